#include "ui/screen_window.h"

#include "ui/appearance.h"
#include "ui/widgets.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QShortcut>

namespace testek::ui {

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

} // namespace

ScreenWindow::ScreenWindow(Screen declaration) : QWidget(nullptr), m_decl(std::move(declaration))
{
    setObjectName(m_decl.name);
    setWindowTitle(m_decl.caption);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFont(qtFont(m_decl.font));

    int menuHeight = 0;
    if (!m_decl.menu.empty()) {
        m_menuBar = new QMenuBar(this);
        m_menuBar->setObjectName(QStringLiteral("MainMenu1"));
        m_menuBar->setNativeMenuBar(false);
        for (const Menu& menu : m_decl.menu) {
            QMenu* qmenu = m_menuBar->addMenu(menu.caption);
            qmenu->setObjectName(menu.name);
            for (const MenuCommand& command : menu.commands) {
                QAction* action = qmenu->addAction(command.caption);
                action->setObjectName(command.name);
                m_commands[command.name] = action;
            }
        }
        menuHeight = m_menuBar->sizeHint().height();
    }

    QSize clientSize = m_decl.size;
    if (m_decl.resizable)
        clientSize = m_decl.size - QSize(2 * frameWidth, 2 * frameWidth + titleHeight + menuHeight);

    m_client = new QWidget(this);
    m_client->setObjectName(m_decl.name + QStringLiteral("Client"));
    m_client->setAutoFillBackground(true);
    m_client->setGeometry(0, menuHeight, clientSize.width(), clientSize.height());
    if (m_menuBar)
        m_menuBar->setGeometry(0, 0, clientSize.width(), menuHeight);

    const QSize windowSize(clientSize.width(), clientSize.height() + menuHeight);
    if (m_decl.resizable) {
        resize(windowSize);
    } else {
        setFixedSize(windowSize);
    }
    move(place);

    if (m_menuBar) {
        auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), this);
        f10->setContext(Qt::WindowShortcut);
        connect(f10, &QShortcut::activated, this, &ScreenWindow::openFirstMenu);
    }
    InputWatch::instance();

    // Controls in declaration order: creation order is paint order for labels
    // and figures, and keyboard order for windowed controls.
    std::vector<QWidget*> windowed;
    for (const Control& c : m_decl.controls) {
        QWidget* parent = m_client;
        if (!c.parent.isEmpty())
            parent = m_byName.at(c.parent);
        const Font font = c.font.value_or(m_decl.font);
        QWidget* widget = nullptr;
        switch (c.kind) {
        case Kind::Label: widget = new LabelView(c, font, parent); break;
        case Kind::Button: widget = new ButtonView(c, font, parent); break;
        case Kind::Figure: widget = new FigureView(c, parent); break;
        case Kind::TabStrip: widget = new TabStripView(c, font, parent); break;
        case Kind::RadioGroup: widget = new RadioGroupView(c, font, parent); break;
        }
        if (c.kind == Kind::Button || c.kind == Kind::TabStrip || c.kind == Kind::RadioGroup)
            windowed.push_back(widget);
        m_controls.push_back(widget);
        m_byName[c.name] = widget;
    }
    // A label laid over an earlier one leaves its box to that label's caption.
    for (size_t i = 0; i < m_controls.size(); ++i) {
        auto* beneath = qobject_cast<LabelView*>(m_controls[i]);
        if (!beneath)
            continue;
        std::vector<QRectF> overlays;
        for (size_t j = i + 1; j < m_controls.size(); ++j) {
            auto* over = qobject_cast<LabelView*>(m_controls[j]);
            if (over && over->parentWidget() == beneath->parentWidget()
                && over->geometry().intersects(beneath->geometry()))
                overlays.push_back(QRectF(over->geometry().translated(-beneath->pos())));
        }
        if (!overlays.empty())
            beneath->setOverlays(std::move(overlays));
    }
    // Windowed controls lie above every label and figure of their parent.
    for (QWidget* widget : windowed)
        widget->raise();
    // Keyboard order follows declaration order. A radio group's items stand
    // together at its place; only its current item is a stop.
    QWidget* previous = nullptr;
    auto follow = [&previous](QWidget* target) {
        if (previous)
            QWidget::setTabOrder(previous, target);
        previous = target;
    };
    for (QWidget* widget : windowed) {
        if (auto* group = qobject_cast<RadioGroupView*>(widget)) {
            for (int i = 0; group->item(i); ++i)
                follow(group->item(i));
            continue;
        }
        follow(widget->focusProxy() ? widget->focusProxy() : widget);
    }
}

void ScreenWindow::focusFirstControl()
{
    for (size_t i = 0; i < m_controls.size(); ++i) {
        QWidget* widget = m_controls[i];
        const Kind kind = m_decl.controls[i].kind;
        if (kind == Kind::Label || kind == Kind::Figure || !widget->isVisibleTo(this) || !widget->isEnabled())
            continue;
        if (auto* group = qobject_cast<RadioGroupView*>(widget))
            group->takeFocus();
        else
            widget->setFocus(Qt::OtherFocusReason);
        return;
    }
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

void ScreenWindow::openFirstMenu()
{
    if (!m_menuBar || m_menuBar->actions().isEmpty())
        return;
    QAction* first = m_menuBar->actions().constFirst();
    m_menuBar->setActiveAction(first);
    if (QMenu* menu = first->menu(); menu && !menu->actions().isEmpty())
        menu->setActiveAction(menu->actions().constFirst());
}

QWidget* ScreenWindow::control(const QString& name) const
{
    auto it = m_byName.find(name);
    return it == m_byName.end() ? nullptr : it->second;
}

LabelView* ScreenWindow::label(const QString& name) const { return qobject_cast<LabelView*>(control(name)); }
ButtonView* ScreenWindow::button(const QString& name) const { return qobject_cast<ButtonView*>(control(name)); }
FigureView* ScreenWindow::figure(const QString& name) const { return qobject_cast<FigureView*>(control(name)); }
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
    for (const Menu& menu : m_decl.menu)
        for (const MenuCommand& command : menu.commands)
            all.push_back(m_commands.at(command.name));
    return all;
}

void ScreenWindow::onClick(const QString& buttonName, std::function<void()> handler)
{
    ButtonView* b = button(buttonName);
    Q_ASSERT_X(b, "onClick", qPrintable(m_decl.name + u'.' + buttonName));
    connect(b, &QPushButton::clicked, this, [handler = std::move(handler)] { handler(); });
}

void ScreenWindow::onCommand(const QString& commandName, std::function<void()> handler)
{
    QAction* action = command(commandName);
    Q_ASSERT_X(action, "onCommand", qPrintable(m_decl.name + u'.' + commandName));
    connect(action, &QAction::triggered, this, [handler = std::move(handler)] { handler(); });
}

void ScreenWindow::resizeEvent(QResizeEvent* event)
{
    // The menu bar spans the window; the controls keep their places and sizes.
    if (m_menuBar)
        m_menuBar->resize(width(), m_menuBar->height());
    QWidget::resizeEvent(event);
}

void ScreenWindow::closeEvent(QCloseEvent* event)
{
    // The program itself decides what a close request means; the window
    // never just disappears.
    event->ignore();
    if (onCloseRequest)
        onCloseRequest();
}

} // namespace testek::ui
