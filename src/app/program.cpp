#include "app/program.h"

#include "ui/screen_window.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

#include <algorithm>

namespace testek {

Program::Program() : Program(catalogue()) {}

Program::Program(std::vector<ScreenDefinition> definitions)
{
    m_screens.reserve(definitions.size());
    for (ScreenDefinition& definition : definitions) {
        auto* window = new ui::ScreenWindow(std::move(definition.screen));
        m_screens.push_back(window);
        connect(window, &QObject::destroyed, this, [this] { ++m_destroyed; });
        window->onCloseRequest = [this, window] {
            if (window == mainScreen())
                closeMainScreen();
            else
                end();
        };
        if (definition.attach)
            definition.attach(*window, *this);
    }
}

Program::~Program()
{
    destroyScreens();
}

void Program::start()
{
    if (!m_screens.empty())
        show(*mainScreen());
}

ui::ScreenWindow* Program::screen(const QString& name) const
{
    for (ui::ScreenWindow* s : m_screens)
        if (s->name() == name)
            return s;
    return nullptr;
}

ui::ScreenWindow* Program::mainScreen() const
{
    return m_screens.empty() ? nullptr : m_screens.front();
}

std::vector<ui::ScreenWindow*> Program::shownScreens() const
{
    std::vector<ui::ScreenWindow*> shown;
    for (ui::ScreenWindow* s : m_screens)
        if (s->isVisible())
            shown.push_back(s);
    return shown;
}

QPoint placeInside(const QRect& frame, const QRect& area)
{
    const int x = std::max(area.left(), std::min(frame.left(), area.left() + area.width() - frame.width()));
    const int y = std::max(area.top(), std::min(frame.top(), area.top() + area.height() - frame.height()));
    return {x, y};
}

namespace {

// The widths of a shown window's frame, which the desktop adds around it.
QMargins frameMargins(const QWidget& window)
{
    const QRect outer = window.frameGeometry();
    const QRect inner = window.geometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

// Keeps a window's frame inside the available area of its display.
void keepInside(QWidget& window, const QMargins& margins)
{
    const QRect frame = window.geometry().marginsAdded(margins);
    QScreen* display = QGuiApplication::screenAt(frame.center());
    if (!display)
        display = window.screen();
    if (!display)
        return;
    const QPoint inside = placeInside(frame, display->availableGeometry());
    if (inside != frame.topLeft())
        window.setGeometry(QRect(inside + QPoint(margins.left(), margins.top()), window.size()));
}

// For a window shown before any frame's widths were known: once it is on the
// desktop, its frame is, and the window is kept inside with it.
class KeepInsideWhenFramed : public QObject {
public:
    explicit KeepInsideWhenFramed(QWidget& window) : QObject(&window), m_window(window)
    {
        window.windowHandle()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Expose && m_window.isVisible()) {
            keepInside(m_window, frameMargins(m_window));
            deleteLater();
        }
        return false;
    }

private:
    QWidget& m_window;
};

} // namespace

void Program::show(ui::ScreenWindow& target)
{
    if (m_ended)
        return;
    // The toolkit knows the widths of a window's frame only while the window
    // is on the desktop: a hidden screen has those it had when last shown,
    // else those of the screen on the desktop. Before any screen has been
    // shown they are not known: the window is kept inside by its client
    // area, and by its frame as soon as the desktop has framed it.
    const auto shown = shownScreens();
    QMargins margins;
    const bool known = target.isVisible() || m_frameMargins.count(&target) || !shown.empty();
    if (target.isVisible())
        margins = frameMargins(target);
    else if (auto last = m_frameMargins.find(&target); last != m_frameMargins.end())
        margins = last->second;
    else if (!shown.empty())
        margins = frameMargins(*shown.front());
    keepInside(target, margins);
    target.show();
    if (!known && target.windowHandle() && QGuiApplication::platformName() != u"offscreen")
        new KeepInsideWhenFramed(target);
    // The headless platform has no stacking order to change.
    if (QGuiApplication::platformName() != u"offscreen")
        target.raise();
    // Hiding the active window activates nothing by itself.
    target.activateWindow();
}

void Program::navigate(ui::ScreenWindow& from, const QString& to, const std::function<void()>& reset)
{
    if (m_ended)
        return;
    ui::ScreenWindow* target = screen(to);
    Q_ASSERT_X(target, "navigate", qPrintable(to));
    if (!target)
        return;
    // The target takes the place of the screen it replaces, on its display.
    if (target != &from)
        target->setGeometry(QRect(from.geometry().topLeft(), target->size()));
    if (ui::ScreenWindow::keyboardInUse())
        target->showFocusFrame();
    show(*target);
    if (reset)
        reset();
    if (target != &from) {
        m_frameMargins[&from] = frameMargins(from);
        from.hide();
    }
}

void Program::end()
{
    if (m_ended)
        return;
    m_ended = true;
    emit endRequested();
    QCoreApplication::exit(0);
}

void Program::closeMainScreen()
{
    end();
}

void Program::destroyScreens()
{
    std::vector<ui::ScreenWindow*> screens;
    screens.swap(m_screens);
    for (ui::ScreenWindow* s : screens)
        delete s;
}

} // namespace testek
