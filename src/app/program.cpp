#include "app/program.h"

#include "ui/screen_window.h"

#include <QGuiApplication>
#include <QScreen>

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

// The window's outer frame at `place`, with the frame's widths of `like`.
QRect frameAt(const QWidget& window, QPoint place, const QWidget& like)
{
    const QMargins margins(like.geometry().left() - like.frameGeometry().left(),
                           like.geometry().top() - like.frameGeometry().top(),
                           like.frameGeometry().right() - like.geometry().right(),
                           like.frameGeometry().bottom() - like.geometry().bottom());
    return QRect(place, window.size().grownBy(margins));
}

} // namespace

void Program::show(ui::ScreenWindow& target)
{
    if (m_ended)
        return;
    // A window that has not been shown has no frame yet: it will get one as
    // wide as the other screens'.
    const auto shown = shownScreens();
    const QWidget& like = target.isVisible() || shown.empty() ? target : *shown.front();
    const QRect frame = frameAt(target, target.pos(), like);
    QScreen* display = QGuiApplication::screenAt(frame.center());
    if (!display)
        display = target.screen();
    if (display) {
        const QPoint inside = placeInside(frame, display->availableGeometry());
        if (inside != target.pos())
            target.move(inside);
    }
    target.show();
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
        target->move(from.pos());
    if (ui::ScreenWindow::keyboardInUse())
        target->showFocusFrame();
    show(*target);
    if (reset)
        reset();
    if (target != &from)
        from.hide();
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
