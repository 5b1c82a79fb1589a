/*
 * Builds a top-level window from a declaration and gives access to its parts by name. The
 * constructor makes the menu bar, the client area and then the controls, entering each in a name
 * table so that a later control can be placed inside an earlier one. Once all exist, labels learn
 * which labels lie over them, windowed controls are raised and the tab order is chained. Callers
 * then look up controls and menu actions and attach handlers. Resizing stretches only the menu
 * bar, and a close request goes to a callback.
 */
#include "ui/screen_window.h"

#include "ui/appearance.h"
#include "ui/widgets.h"

#include <QCloseEvent>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>

#include <map>

namespace testek::ui {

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
        // Keeps the bar inside the window on platforms with a shared menu bar, since its height is
        // counted into the layout below.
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

    // A fixed window declares its client size, a resizable one its outer size, which loses frame,
    // title and menu here. windowSize adds the menu back: a 20-pixel menu bar makes a fixed 400 by
    // 300 window 320 high, but in a resizable one it only shortens the client area.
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

    // Controls in declaration order: creation order is paint order for labels
    // and figures, and keyboard order for windowed controls.
    std::vector<QWidget*> windowed;
    for (const Control& c : m_decl.controls) {
        QWidget* parent = m_client;
        // A parent has to be declared before its children: at() throws for a name not yet in the
        // table.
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
    // A label laid over an earlier one, or resting on its top edge, leaves
    // its box to that label's caption.
    std::map<QWidget*, std::vector<LabelView*>> labelsOf; // by parent, in declaration order
    for (QWidget* widget : m_controls)
        if (auto* label = qobject_cast<LabelView*>(widget))
            labelsOf[label->parentWidget()].push_back(label);
    for (const auto& [parent, labels] : labelsOf) {
        // Siblings share one coordinate system, so their boxes can be compared directly; positions
        // in boxes match those in labels.
        std::vector<QRect> boxes;
        for (const LabelView* label : labels)
            boxes.push_back(label->geometry());
        for (size_t i = 0; i < labels.size(); ++i) {
            std::vector<const LabelView*> overlays;
            for (size_t j : overlaysOf(boxes, i))
                overlays.push_back(labels[j]);
            if (!overlays.empty())
                labels[i]->setOverlays(std::move(overlays));
        }
    }
    // Windowed controls lie above every label and figure of their parent.
    for (QWidget* widget : windowed)
        widget->raise();
    // Keyboard order follows declaration order.
    QWidget* previous = nullptr;
    for (QWidget* widget : windowed) {
        // The chain has to link widgets that take focus: the tab bar inside a tab strip, and the
        // first button of a radio group, which takes no focus itself.
        QWidget* target = widget->focusProxy() ? widget->focusProxy() : widget;
        if (auto* group = qobject_cast<RadioGroupView*>(widget))
            target = group->item(0) ? static_cast<QWidget*>(group->item(0)) : widget;
        if (previous)
            QWidget::setTabOrder(previous, target);
        previous = target;
    }
}

QWidget* ScreenWindow::control(const QString& name) const
{
    auto it = m_byName.find(name);
    return it == m_byName.end() ? nullptr : it->second;
}

// The typed lookups give null both for an unknown name and for a control of another kind.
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
    // Walks the declaration because the table of actions does not keep menu order.
    for (const Menu& menu : m_decl.menu)
        for (const MenuCommand& command : menu.commands)
            all.push_back(m_commands.at(command.name));
    return all;
}

// The name has to be that of a declared button, and the handler must not be empty, since calling
// an empty std::function throws. Handlers add up: a second one for the same button runs after the
// first.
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
    // The event is already refused at this point, so close() alone does not shut the window; the
    // callback has to hide it or quit by other means.
    if (onCloseRequest)
        onCloseRequest();
}

} // namespace testek::ui
