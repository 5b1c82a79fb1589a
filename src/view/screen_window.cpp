// SPDX-License-Identifier: GPL-3.0-or-later
#include "screen_window.h"

#include "sheet_dialog.h"

#include "accessibility.h"
#include "appearance.h"
#include "overlays.h"
#include "spoken_text.h"
#include "figure_texts.h"
#include "widgets.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QRadioButton>
#include <QScreen>
#include <QWindow>
#include <qpa/qplatformscreen.h>
#include <qpa/qplatformwindow.h>
#include <QShortcut>
#include <QTabBar>

#include <algorithm>

#include <map>

namespace testek::view {

namespace {

// Watches every key and mouse press of the program. A key pressed on a
// screen makes its focus frame show, and the last press tells whether a
// navigation came from the keyboard.
class InputWatch : public QObject {
public:
    static InputWatch& instance()
    {
        static InputWatch* watch = [] {
            auto* w = new InputWatch(QCoreApplication::instance());
            QCoreApplication::instance()->installEventFilter(w);
            return w;
        }();
        return *watch;
    }
    bool keyboard = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::ShortcutOverride: // a shortcut takes its key before any KeyPress
            keyboard = true;
            if (auto* widget = qobject_cast<QWidget*>(watched))
                if (auto* screen = qobject_cast<ScreenWindow*>(widget->window()))
                    screen->showFocusFrame();
            break;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick: keyboard = false; break;
        default: break;
        }
        return false;
    }

private:
    using QObject::QObject;
};

// Indices of boxes in reading order: by lines from the top, left to right in
// a line.
std::vector<size_t> readingOrder(const std::vector<QRect>& boxes)
{
    std::vector<size_t> order;
    for (const std::vector<size_t>& line : readingLines(boxes))
        order.insert(order.end(), line.begin(), line.end());
    return order;
}

} // namespace

ScreenWindow::ScreenWindow(model::ScreenModel& model) : QWidget(nullptr), m_model(model), m_decl(model.declaration())
{
    installAccessibility();
    setObjectName(m_decl.name);
    setWindowTitle(m_decl.caption);
    // A screen of a fixed size has a fixed frame: without the hint, Windows
    // gives every window a frame the pupil can drag to resize.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | (m_decl.resizable ? Qt::WindowFlags() : Qt::MSWindowsFixedSizeDialogHint));
    setFont(qtFont(m_decl.font));
    InputWatch::instance();
    // The focus frame shows from the first moment, whatever moves the focus.
    m_focusFrame = true;
    setAttribute(Qt::WA_KeyboardFocusChange);
    auto* again = new QShortcut(QKeySequence(Qt::Key_F2), this);
    again->setContext(Qt::WindowShortcut);
    connect(again, &QShortcut::activated, this, &ScreenWindow::readAgain);

    buildMenuBar();
    placeClient();
    m_announcement = new AnnouncementView(m_client);
    const std::vector<QWidget*> windowed = buildControls();
    linkOverlays();
    // Windowed controls lie above every label and figure of their parent.
    for (QWidget* widget : windowed)
        widget->raise();
    setKeyboardOrder(windowed);
    connectToModel();
}

void ScreenWindow::buildMenuBar()
{
    if (m_decl.menu.empty())
        return;
    m_menuBar = new QMenuBar(this);
    m_menuBar->setObjectName(QStringLiteral("MainMenu1"));
    m_menuBar->setNativeMenuBar(false);
    for (const model::Menu& menu : m_decl.menu) {
        QMenu* qmenu = m_menuBar->addMenu(menu.caption);
        qmenu->setObjectName(menu.name);
        for (const model::MenuCommand& command : menu.commands) {
            QAction* action = qmenu->addAction(command.caption);
            action->setObjectName(command.name);
            m_commands[command.name] = action;
        }
        // A menu is heard as a menu when it opens ("Felszín menü"), so that
        // its commands, which the screen reader names, are heard within it:
        // two menus hold commands of one name.
        connect(qmenu, &QMenu::aboutToShow, this,
                [this, qmenu] { speak(m_announcement, spokenMaths(qmenu->title()) + QStringLiteral(" menü")); });
    }
    auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), this);
    f10->setContext(Qt::WindowShortcut);
    connect(f10, &QShortcut::activated, this, &ScreenWindow::openMenu);
    // The exercise screen's topics print: Ctrl+P asks for a sheet of the chosen one.
    auto* print = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_P), this);
    print->setContext(Qt::WindowShortcut);
    connect(print, &QShortcut::activated, this, [this] { askForSheet(m_model, this); });
}

void ScreenWindow::placeClient()
{
    // The client area lies below the menu bar; the window is their sum.
    const int menuHeight = m_menuBar ? model::menuBarHeight : 0;
    const QSize clientSize = model::clientSize(m_decl);
    m_client = new QWidget(this);
    m_client->setObjectName(m_decl.name + QStringLiteral("Client"));
    m_client->setAutoFillBackground(true);
    m_client->setGeometry(0, menuHeight, clientSize.width(), clientSize.height());
    if (m_menuBar)
        m_menuBar->setGeometry(0, 0, clientSize.width(), menuHeight);

    if (m_decl.resizable)
        resize(declaredSize());
    else
        setFixedSize(declaredSize());
    move(place);
}

QSize ScreenWindow::declaredSize() const
{
    const QSize client = model::clientSize(m_decl);
    return {client.width(), client.height() + (m_decl.menu.empty() ? 0 : model::menuBarHeight)};
}

std::vector<QWidget*> ScreenWindow::buildControls()
{
    // Controls in declaration order: creation order is paint order for labels
    // and figures, and keyboard order for windowed controls.
    std::vector<QWidget*> windowed;
    for (const model::Control& c : m_decl.controls) {
        QWidget* parent = c.parent.isEmpty() ? m_client : m_byName.at(c.parent);
        const model::Font font = c.font.value_or(m_decl.font);
        QWidget* widget = nullptr;
        switch (c.kind) {
        case model::Kind::Label: widget = new LabelView(c, font, parent); break;
        case model::Kind::Button: widget = new ButtonView(c, font, parent); break;
        case model::Kind::Figure: widget = new FigureView(c, parent); break;
        case model::Kind::TabStrip: widget = new TabStripView(c, font, parent); break;
        case model::Kind::RadioGroup: widget = new RadioGroupView(c, font, parent); break;
        }
        if (c.kind == model::Kind::Button || c.kind == model::Kind::TabStrip || c.kind == model::Kind::RadioGroup)
            windowed.push_back(widget);
        m_controls.push_back(widget);
        m_byName[c.name] = widget;
    }
    return windowed;
}

void ScreenWindow::linkOverlays()
{
    // A label laid over another's caption is set within that caption's line
    // and read within its sentence; a label beside another on its line
    // follows it.
    const std::vector<int> beneath = model::captionsBeneath(m_decl.controls, m_decl.font);
    std::map<LabelView*, std::vector<const LabelView*>> overlays;
    std::map<QWidget*, std::vector<LabelView*>> labelsOf; // by face, in declaration order
    for (size_t j = 0; j < m_controls.size(); ++j) {
        auto* label = qobject_cast<LabelView*>(m_controls[j]);
        if (!label)
            continue;
        labelsOf[label->parentWidget()].push_back(label);
        if (beneath[j] < 0)
            continue;
        auto* caption = static_cast<LabelView*>(m_controls[size_t(beneath[j])]);
        label->setBeneath(caption);
        overlays[caption].push_back(label);
    }
    for (auto& [caption, overs] : overlays)
        caption->setOverlays(std::move(overs));
    // A label that continues another's line follows its text.
    const std::vector<int> continued = model::linesContinued(m_decl.controls, m_decl.font);
    for (size_t j = 0; j < m_controls.size(); ++j)
        if (continued[j] >= 0)
            static_cast<LabelView*>(m_controls[j])
                ->setContinues(static_cast<LabelView*>(m_controls[size_t(continued[j])]));
    // Each face draws its labels' text over all their backgrounds.
    for (auto& [face, labels] : labelsOf)
        (new TextLayer(face, std::move(labels)))->raise();
    // A radio group answers the labels that stand above it, from the top.
    for (QWidget* widget : m_controls) {
        auto* group = qobject_cast<RadioGroupView*>(widget);
        if (!group)
            continue;
        std::vector<const LabelView*> above;
        for (QWidget* other : m_controls) {
            const auto* label = qobject_cast<LabelView*>(other);
            if (!label || label->parentWidget() != group->parentWidget() || label->readWithin())
                continue;
            const QRect box = label->geometry();
            if (box.bottom() <= group->geometry().top() && box.right() >= group->geometry().left()
                && box.left() <= group->geometry().right())
                above.push_back(label);
        }
        std::stable_sort(above.begin(), above.end(), [](const LabelView* a, const LabelView* b) {
            return a->geometry().top() < b->geometry().top();
        });
        group->setQuestion(std::move(above));
    }
}

void ScreenWindow::setKeyboardOrder(std::vector<QWidget*> windowed)
{
    // Keyboard order follows the screen as it reads: by lines from the top,
    // left to right in a line; the exit button comes last. A radio group's
    // items stand together at its place; only its current item is a stop.
    std::vector<QRect> boxes;
    for (QWidget* widget : windowed)
        boxes.push_back(QRect(widget->mapTo(this, QPoint(0, 0)), widget->size()));
    std::vector<QWidget*> ordered;
    for (size_t i : readingOrder(boxes))
        ordered.push_back(windowed[i]);
    if (QWidget* exit = control(m_model.exitButton())) {
        std::erase(ordered, exit);
        ordered.push_back(exit);
    }
    m_readingOrder.clear();
    for (QWidget* widget : ordered) {
        if (auto* group = qobject_cast<RadioGroupView*>(widget)) {
            for (int i = 0; group->item(i); ++i)
                m_readingOrder.push_back(group->item(i));
            continue;
        }
        m_readingOrder.push_back(widget->focusProxy() ? widget->focusProxy() : widget);
    }
    applyKeyboardOrder(m_readingOrder);
}

void ScreenWindow::applyKeyboardOrder(std::vector<QWidget*> order)
{
    m_keyboardOrder = std::move(order);
    for (size_t i = 1; i < m_keyboardOrder.size(); ++i)
        QWidget::setTabOrder(m_keyboardOrder[i - 1], m_keyboardOrder[i]);
}

void ScreenWindow::keepExitAwayFrom(QWidget* first)
{
    // One key from where the focus starts must not be the exit, which ends
    // the program at once. The exit is the last stop; when the control the
    // focus starts on stands just before it, as "Feladatok" beside
    // "Kilépés" on a lesson's last line, that control goes before the stop
    // ahead of it for this visit. With no stop ahead of it, Tab from it does
    // not lead on (focusNextPrevChild).
    m_firstFocus = first;
    std::vector<QWidget*> order = m_readingOrder;
    applyKeyboardOrder(order);
    QWidget* exit = control(m_model.exitButton());
    const std::vector<QWidget*> stops = keyboardStops();
    const auto at = std::find(stops.begin(), stops.end(), first);
    if (!exit || at == stops.end() || at == stops.begin() || at + 1 == stops.end() || *(at + 1) != exit)
        return;
    QWidget* ahead = *(at - 1);
    std::erase(order, first);
    auto place = std::find(order.begin(), order.end(), ahead);
    // Not between the items of an answer group.
    while (place != order.begin() && qobject_cast<QRadioButton*>(ahead)
           && (*(place - 1))->parentWidget() == ahead->parentWidget())
        --place;
    order.insert(place, first);
    applyKeyboardOrder(std::move(order));
}

std::vector<QWidget*> ScreenWindow::keyboardStops() const
{
    std::vector<QWidget*> stops;
    for (QWidget* widget : m_keyboardOrder)
        if ((widget->focusPolicy() & Qt::TabFocus) && widget->isVisibleTo(this) && widget->isEnabled())
            stops.push_back(widget);
    return stops;
}

bool ScreenWindow::focusNextPrevChild(bool next)
{
    // The keyboard order has two ends: Tab on the last stop and Shift+Tab on
    // the first stay where they are, so that no key leads round to the exit
    // button.
    const std::vector<QWidget*> stops = keyboardStops();
    if (!stops.empty() && focusWidget() == (next ? stops.back() : stops.front()))
        return true;
    // Where the exit is the only other stop, it is not one key from where
    // the focus started: the pupil takes the screen's step first.
    const auto at = std::find(stops.begin(), stops.end(), focusWidget());
    if (m_firstFocus && focusWidget() == m_firstFocus && next && at != stops.end() && at + 1 != stops.end()
        && *(at + 1) == control(m_model.exitButton()))
        return true;
    return QWidget::focusNextPrevChild(next);
}

void ScreenWindow::connectToModel()
{
    // The state as it is now, then every change as it comes.
    for (size_t i = 0; i < m_controls.size(); ++i) {
        controlChanged(int(i));
        bind(int(i));
    }
    for (const auto& command : m_commands)
        connect(command.second, &QAction::triggered, this, [this, name = command.first] {
            Action running(*this);
            m_model.trigger(name);
        });
    // The model keeps the control that has the keyboard focus.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* before, QWidget* now) {
        // A message goes with its control while it holds the focus; it is
        // taken back after the screen reader has heard of the focus moving
        // on, so that taking it back is not heard.
        if (before && before == m_spokenOn && now != before)
            QMetaObject::invokeMethod(
                this,
                [this, spokenOn = QPointer<QWidget>(before)] {
                    if (spokenOn && spokenOn == m_spokenOn && !spokenOn->hasFocus())
                        takeBackSpoken();
                },
                Qt::QueuedConnection);
        for (QWidget* w = now; w && w != this; w = w->parentWidget())
            for (size_t i = 0; i < m_controls.size(); ++i)
                if (m_controls[i] == w) {
                    m_model.noteFocus(m_decl.controls[i].name);
                    return;
                }
    });
    m_model.setView(this);
    // A window built again for a screen already visited takes the focus
    // where the pupil left it.
    if (const int focus = m_model.indexOf(m_model.focus()); focus >= 0)
        focusRequested(focus);
}

ScreenWindow::~ScreenWindow()
{
    m_model.setView(nullptr);
}

void ScreenWindow::bind(int index)
{
    const QString& name = m_decl.controls[size_t(index)].name;
    QWidget* widget = m_controls[size_t(index)];
    if (auto* button = qobject_cast<ButtonView*>(widget)) {
        connect(button, &QPushButton::clicked, this, [this, name] {
            Action action(*this);
            m_model.click(name);
        });
    } else if (auto* strip = qobject_cast<TabStripView*>(widget)) {
        connect(strip, &TabStripView::changed, this, [this, name, strip] {
            if (m_syncing)
                return;
            Action action(*this);
            m_model.selectTab(name, strip->tabIndex());
        });
    } else if (auto* group = qobject_cast<RadioGroupView*>(widget)) {
        connect(group, &RadioGroupView::chosen, this, [this, name, group](int item) {
            if (m_syncing)
                return;
            Action action(*this);
            if (m_model.chooseItem(name, item) && group->choosingInPlace())
                m_messages << group->item(item)->accessibleName() + QStringLiteral(", kiválasztva.");
        });
        connect(group, &RadioGroupView::entered, this, [this, name] {
            Action action(*this);
            m_model.enter(name);
        });
    }
}

void ScreenWindow::controlChanged(int index)
{
    const model::ControlState& state = m_model.controls()[size_t(index)];
    QWidget* widget = m_controls[size_t(index)];
    const bool wasSyncing = m_syncing;
    m_syncing = true;
    // What the pupil's action brings into view is spoken when it ends: a
    // label or drawing shown, a new caption of a label whose captions are
    // messages.
    if (m_acting && isVisible() && (qobject_cast<LabelView*>(widget) || qobject_cast<FigureView*>(widget))) {
        const auto* label = qobject_cast<LabelView*>(widget);
        const bool revealed = widget->isHidden() && state.shown;
        const bool message = label && (m_decl.controls[size_t(index)].state & model::announced)
                             && label->caption() != state.caption && !state.caption.trimmed().isEmpty();
        if ((revealed || message) && std::find(m_revealed.begin(), m_revealed.end(), widget) == m_revealed.end())
            m_revealed.push_back(widget);
    }
    // A control that loses the focus by the action leaves it free; where it
    // goes is decided when the action ends, after what it revealed is known.
    if (QWidget* focused = focusWidget(); m_acting && focused && focused->hasFocus()
                                          && (focused == widget || widget->isAncestorOf(focused))
                                          && (!state.shown || !state.enabled)) {
        m_lostFocus = focused;
        focused->clearFocus();
    }
    if (auto* label = qobject_cast<LabelView*>(widget)) {
        label->setSpokenInstead(state.spoken);
        label->setCaption(state.caption);
    } else if (auto* button = qobject_cast<ButtonView*>(widget)) {
        // A new caption of the button that keeps the focus is heard: the
        // screen reader does not speak a new name of the focused control.
        if (m_acting && button->hasFocus() && button->text() != state.caption && state.shown && state.enabled)
            m_renamed = buttonName(index, state.caption) + u'.';
        if (button->text() != state.caption)
            button->setText(state.caption);
        button->setAccessibleName(buttonName(index, state.caption));
    } else if (auto* strip = qobject_cast<TabStripView*>(widget)) {
        strip->setTabIndex(state.tabIndex);
    } else if (auto* group = qobject_cast<RadioGroupView*>(widget)) {
        group->setTag(state.tag);
        if (group->items() != state.items)
            group->setItems(state.items);
        group->setItemIndex(state.itemIndex);
    }
    if (widget->isHidden() == state.shown)
        widget->setVisible(state.shown);
    if (widget->testAttribute(Qt::WA_Disabled) == state.enabled)
        widget->setEnabled(state.enabled);
    m_syncing = wasSyncing;
}

QString ScreenWindow::buttonName(int index, const QString& caption) const
{
    // Buttons declared with one caption (two steps of one name) are told
    // apart by the step each stands for, counted down the screen.
    const std::vector<model::Control>& controls = m_decl.controls;
    const model::Control& own = controls[size_t(index)];
    int same = 0;
    int place = 0;
    for (const model::Control& other : controls) {
        if (other.kind != model::Kind::Button || other.text.trimmed() != own.text.trimmed())
            continue;
        ++same;
        if (std::pair(other.box.top(), other.box.left()) <= std::pair(own.box.top(), own.box.left()))
            ++place;
    }
    const QString name = spokenMaths(caption);
    if (same < 2 || caption != own.text)
        return name;
    return name + QStringLiteral(", ") + QString::number(place) + QStringLiteral(". lépés");
}

void ScreenWindow::focusRequested(int index)
{
    if (m_acting) {
        m_pendingFocus = index;
        return;
    }
    focusWidgetAt(index);
}

void ScreenWindow::announced(const QString& message)
{
    if (m_acting)
        m_messages << message;
    else if (QWidget* focused = focusWidget())
        speak(focused, message);
}

ScreenWindow::Action::~Action()
{
    if (--m_window.m_acting == 0)
        m_window.actionDone();
}

void ScreenWindow::actionDone()
{
    QStringList said = m_messages;
    if (!m_renamed.isEmpty() && focusWidget() && focusWidget()->hasFocus() && m_pendingFocus < 0)
        said.prepend(m_renamed);
    m_renamed.clear();
    std::vector<QWidget*> revealed;
    for (QWidget* widget : m_revealed)
        if (widget->isVisibleTo(this))
            revealed.push_back(widget);
    if (const QString text = readingOf(revealed); !text.isEmpty())
        said << text;
    m_messages.clear();
    m_revealed.clear();
    // Where the focus goes: where the action asked, else on from the control
    // that lost it, in keyboard order, as the toolkit would move it.
    QWidget* target = nullptr;
    const int pending = std::exchange(m_pendingFocus, -1);
    if (pending >= 0 && m_model.usable(m_decl.controls[size_t(pending)].name)) {
        target = m_controls[size_t(pending)];
        if (auto* group = qobject_cast<RadioGroupView*>(target))
            target = group->currentItem();
        else if (target->focusProxy())
            target = target->focusProxy();
    } else if (QWidget* lost = m_lostFocus; lost && !focusWidget()) {
        for (QWidget* next = lost->nextInFocusChain(); next && next != lost; next = next->nextInFocusChain()) {
            if (next->window() == this && (next->focusPolicy() & Qt::TabFocus) && next->isVisibleTo(this)
                && next->isEnabled()) {
                target = next;
                break;
            }
        }
    }
    m_lostFocus = nullptr;
    QWidget* hearer = target ? target : focusWidget();
    if (!said.isEmpty() && hearer)
        speak(hearer, said.join(u' '));
    if (pending >= 0 && m_model.usable(m_decl.controls[size_t(pending)].name))
        focusWidgetAt(pending);
    else if (target)
        target->setFocus(keyboardInUse() ? Qt::TabFocusReason : Qt::OtherFocusReason);
}

void ScreenWindow::speak(QWidget* target, const QString& message)
{
    takeBackSpoken();
    m_spokenOn = target;
    m_lastSpoken = message;
    // Orca reads a control that takes the focus with its description, and
    // speaks a new name of the control that has it; a new description of
    // that one it cannot speak from this toolkit. A tab strip's focus is on
    // its selected tab.
    if (target == m_announcement) {
        m_announcement->say(message);
    } else if (auto* bar = qobject_cast<QTabBar*>(target)) {
        m_spokenTab = bar->currentIndex();
        bar->setAccessibleTabName(m_spokenTab, bar->tabText(m_spokenTab).trimmed() + QStringLiteral(". ") + message);
    } else if (target->hasFocus()) {
        m_announcement->say(message);
    } else {
        target->setAccessibleDescription(message);
    }
}

void ScreenWindow::takeBackSpoken()
{
    QWidget* target = std::exchange(m_spokenOn, nullptr);
    if (!target)
        return;
    if (auto* bar = qobject_cast<QTabBar*>(target); bar && m_spokenTab >= 0 && m_spokenTab < bar->count())
        bar->setAccessibleTabName(m_spokenTab, bar->tabText(m_spokenTab).trimmed());
    else
        target->setAccessibleDescription(QString());
    m_spokenTab = -1;
}

QString ScreenWindow::readingOf(std::vector<QWidget*> items) const
{
    std::vector<QRect> textBoxes;
    QStringList texts;
    std::vector<std::pair<int, QString>> drawings; // by their tops
    std::vector<const LabelView*> read;            // a sentence is read once, whichever of its labels showed
    for (QWidget* widget : items) {
        if (auto* label = qobject_cast<LabelView*>(widget)) {
            // A label read within another is heard in that one's sentence.
            const LabelView* reading = label;
            while (reading->readWithin())
                reading = reading->beneath();
            if (std::find(read.begin(), read.end(), reading) != read.end())
                continue;
            read.push_back(reading);
            // A caption without a word or a number (a dash for a verdict to
            // come) says nothing.
            const QString text = spokenMaths(reading->spokenCaption());
            if (std::any_of(text.begin(), text.end(), [](QChar c) { return c.isLetterOrNumber(); })) {
                textBoxes.push_back(QRect(reading->mapTo(this, QPoint(0, 0)), reading->size()));
                texts << text;
            }
        } else if (auto* figure = qobject_cast<FigureView*>(widget)) {
            if (const FigureText* words = figureText(figure->resource()))
                drawings.emplace_back(widget->mapTo(this, QPoint(0, 0)).y(),
                                      QStringLiteral("Ábra: ") + QString::fromUtf8(words->title) + u'.');
        }
    }
    // The text by lines, so that no drawing breaks a sentence, then the
    // drawings from the top.
    QStringList words;
    for (size_t k : readingOrder(textBoxes))
        words << texts[int(k)];
    std::stable_sort(drawings.begin(), drawings.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& drawing : drawings)
        words << drawing.second;
    return words.join(u' ');
}

QString ScreenWindow::spokenTitle() const
{
    if (m_decl.lessonSteps <= 0)
        return windowTitle();
    return windowTitle() + QStringLiteral(", ") + QString::number(m_decl.lessonStep) + QStringLiteral(". lépés ")
           + outOf(m_decl.lessonSteps);
}

QString ScreenWindow::spokenText() const
{
    std::vector<QWidget*> shown;
    for (QWidget* widget : m_controls)
        if ((qobject_cast<LabelView*>(widget) || qobject_cast<FigureView*>(widget)) && widget->isVisibleTo(this))
            shown.push_back(widget);
    return readingOf(shown);
}

void ScreenWindow::arrive()
{
    // The control that takes the focus: the one the screen placed it on,
    // else the first one the pupil can use, as on a first visit.
    QString focus = m_model.focus();
    if (focus.isEmpty() || !m_model.usable(focus)) {
        m_model.requestFirstFocus();
        focus = m_model.focus();
    }
    const int i = focus.isEmpty() ? -1 : m_model.indexOf(focus);
    if (i < 0)
        return;
    focusWidgetAt(i);
    QWidget* target = focusWidget();
    keepExitAwayFrom(target);
    // The title and the place are the window's name, heard first. Arriving
    // on the tabs, nothing is added: the screen reader reads the face of the
    // selected tab with its text as the focus enters it, and the tab list
    // takes its name from the selected tab, so the text in that name would
    // be heard twice.
    const QString said = withGuidance(spokenText());
    takeBackSpoken();
    if (target && !said.isEmpty() && !qobject_cast<QTabBar*>(target))
        speak(target, said);
}

QString ScreenWindow::withGuidance(const QString& text) const
{
    const QString& guidance = m_model.guidance();
    if (guidance.isEmpty())
        return text;
    return text.isEmpty() ? guidance : text + u' ' + guidance;
}

void ScreenWindow::readAgain()
{
    // The focus stays where it is, so the screen reader hears the
    // notification; a new name of the focused tab it would not speak.
    if (QWidget* focused = focusWidget())
        speak(qobject_cast<QTabBar*>(focused) ? m_announcement : focused,
              spokenTitle() + QStringLiteral(". ") + withGuidance(spokenText()));
}

void ScreenWindow::hideEvent(QHideEvent* event)
{
    // What was said belongs to the visit: nothing of it is heard again when
    // the screen is next shown.
    takeBackSpoken();
    m_announcement->clear();
    QWidget::hideEvent(event);
}

void ScreenWindow::focusWidgetAt(int index)
{
    QWidget* widget = m_controls[size_t(index)];
    // Moved by a key, the focus shows its frame at once.
    const Qt::FocusReason reason = keyboardInUse() ? Qt::TabFocusReason : Qt::OtherFocusReason;
    if (auto* group = qobject_cast<RadioGroupView*>(widget))
        group->takeFocus(reason);
    else
        widget->setFocus(reason);
}

bool ScreenWindow::showsFocusFrame() const
{
    return m_focusFrame && testAttribute(Qt::WA_KeyboardFocusChange);
}

void ScreenWindow::showFocusFrame()
{
    m_focusFrame = true;
    if (testAttribute(Qt::WA_KeyboardFocusChange))
        return;
    // The style draws focus frames only in windows with this attribute, which
    // Qt sets only when Tab moves the focus, and which may be cleared again
    // when the window is shown.
    setAttribute(Qt::WA_KeyboardFocusChange);
    if (QWidget* focus = focusWidget())
        focus->update();
}

void ScreenWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // At a zoom, the toolkit tells the desktop that the window grows in
    // steps of a zoomed pixel, from a base size of none: a window manager
    // that keeps to the steps makes the window up to a step smaller than its
    // size. Counted from the window's own size, the steps keep it. The
    // widget keeps it for every change of its size limits; the native
    // window, made when first shown, is given it then.
    setBaseSize(declaredSize());
    if (QWindow* handle = windowHandle())
        handle->setBaseSize(declaredSize());
    if (m_focusFrame)
        setAttribute(Qt::WA_KeyboardFocusChange);
}

void ScreenWindow::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && m_focusFrame && isActiveWindow())
        showFocusFrame();
}

bool ScreenWindow::keyboardInUse()
{
    return InputWatch::instance().keyboard;
}

void ScreenWindow::openMenu()
{
    if (!m_menuBar || m_menuBar->actions().isEmpty())
        return;
    // The menu of the command last chosen, that command highlighted; the
    // first menu before any. The session keeps it, so a window built again
    // opens on it too.
    QAction* last = command(m_model.lastCommand());
    QMenu* menu = last ? qobject_cast<QMenu*>(last->parent()) : nullptr;
    QAction* opened = menu ? menu->menuAction() : m_menuBar->actions().constFirst();
    m_menuBar->setActiveAction(opened);
    if (QMenu* shown = opened->menu(); shown && !shown->actions().isEmpty())
        shown->setActiveAction(menu ? last : shown->actions().constFirst());
}

QWidget* ScreenWindow::control(const QString& name) const
{
    auto it = m_byName.find(name);
    return it == m_byName.end() ? nullptr : it->second;
}

LabelView* ScreenWindow::label(const QString& name) const
{
    return qobject_cast<LabelView*>(control(name));
}
ButtonView* ScreenWindow::button(const QString& name) const
{
    return qobject_cast<ButtonView*>(control(name));
}
FigureView* ScreenWindow::figure(const QString& name) const
{
    return qobject_cast<FigureView*>(control(name));
}
TabStripView* ScreenWindow::tabStrip(const QString& name) const
{
    return qobject_cast<TabStripView*>(control(name));
}
RadioGroupView* ScreenWindow::radioGroup(const QString& name) const
{
    return qobject_cast<RadioGroupView*>(control(name));
}

QAction* ScreenWindow::command(const QString& name) const
{
    auto it = m_commands.find(name);
    return it == m_commands.end() ? nullptr : it->second;
}

std::vector<QAction*> ScreenWindow::commands() const
{
    std::vector<QAction*> all;
    for (const model::Menu& menu : m_decl.menu)
        for (const model::MenuCommand& command : menu.commands)
            all.push_back(m_commands.at(command.name));
    return all;
}

void ScreenWindow::prepare(Reach reach)
{
    ensurePolished();
    for (QWidget* control : m_controls) {
        if (auto* label = qobject_cast<LabelView*>(control))
            label->layout();
        else if (auto* figure = qobject_cast<FigureView*>(control))
            if (reach == Reach::Everything || figure->isVisibleTo(this))
                figure->prepare();
    }
    if (isVisible())
        return;
    // Drawn once into a picture of one pixel, so that the glyphs of its
    // captions are in the font caches before its first paint: the text is
    // shaped and its glyphs rasterised before the painter clips them away,
    // and no picture of the whole window is made.
    QImage scratch(1, 1, QImage::Format_ARGB32_Premultiplied);
    scratch.setDevicePixelRatio(devicePixelRatioF());
    QPainter painter(&scratch);
    m_client->render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
}

void ScreenWindow::releaseHiddenFigures()
{
    for (QWidget* control : m_controls)
        if (auto* figure = qobject_cast<FigureView*>(control); figure && !figure->isVisibleTo(this))
            figure->release();
}

void ScreenWindow::resizeEvent(QResizeEvent* event)
{
    placeContent();
    QWidget::resizeEvent(event);
}

void ScreenWindow::placeContent()
{
    // In a window the menu bar spans it and the controls keep their places
    // and sizes; full screen, the menu bar and the client area are centred.
    const int menuHeight = m_menuBar ? model::menuBarHeight : 0;
    QPoint origin;
    if (m_fullScreen)
        origin = QPoint((width() - m_client->width()) / 2, (height() - m_client->height() - menuHeight) / 2);
    if (m_menuBar)
        m_menuBar->setGeometry(origin.x(), origin.y(), m_fullScreen ? m_client->width() : width(), menuHeight);
    m_client->move(origin + QPoint(0, menuHeight));
}

void ScreenWindow::setFullScreen(bool on)
{
    if (on == m_fullScreen)
        return;
    m_fullScreen = on;
    const int menuHeight = m_menuBar ? model::menuBarHeight : 0;
    const QSize windowSize(m_client->width(), m_client->height() + menuHeight);
    if (on) {
        m_windowedGeometry = geometry();
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        setWindowState(windowState() | Qt::WindowFullScreen);
        // Without a window manager nothing acts on the state: an unframed
        // window takes its display itself, in device pixels, as the
        // program's pixels may not add up to the display's at every zoom. A
        // framed one is the window manager's to place.
        QPlatformWindow* native = windowHandle() ? windowHandle()->handle() : nullptr;
        if (QScreen* display = screen(); display && native && native->frameMargins().isNull())
            native->setGeometry(display->handle()->geometry());
    } else {
        // The fixed size first: a window manager that sees a window of no
        // fixed size leave full screen frames it as a resizable one, whose
        // wider frame may no longer fit the display.
        if (!m_decl.resizable)
            setFixedSize(windowSize);
        setWindowState(windowState() & ~Qt::WindowFullScreen);
        setGeometry(m_windowedGeometry);
    }
    placeContent();
}

void ScreenWindow::closeEvent(QCloseEvent* event)
{
    // The program itself decides what a close request means; the window
    // never just disappears.
    event->ignore();
    if (onCloseRequest)
        onCloseRequest();
}

} // namespace testek::view
