#include "app/program.h"

#include "ui/screen_window.h"

#include <QGuiApplication>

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

void Program::show(ui::ScreenWindow& target)
{
    if (m_ended)
        return;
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
