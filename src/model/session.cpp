// SPDX-License-Identifier: GPL-3.0-or-later
#include "session.h"

#include <QStringList>

#include <set>
#include <stdexcept>

namespace testek {

Session::Session(std::vector<ScreenDefinition> definitions)
{
    QStringList faults;
    std::set<QString> names;
    for (const ScreenDefinition& d : definitions)
        if (!names.insert(d.screen.name).second)
            faults << QStringLiteral("two screens named %1").arg(d.screen.name);
    for (const ScreenDefinition& d : definitions)
        for (const QString& link : d.links)
            if (!names.contains(link))
                faults << QStringLiteral("%1 leads to %2, which is not a screen").arg(d.screen.name, link);
    if (!faults.isEmpty())
        throw std::invalid_argument(qPrintable(faults.join(u"; ")));

    m_screens.reserve(definitions.size());
    for (ScreenDefinition& d : definitions) {
        m_screens.push_back(std::make_unique<ScreenModel>(std::move(d.screen)));
        m_screens.back()->setLinks(std::move(d.links));
    }
    for (size_t i = 0; i < definitions.size(); ++i)
        if (definitions[i].attach)
            definitions[i].attach(*m_screens[i], *this);
}

Session::~Session()
{
    destroyScreens();
}

void Session::start()
{
    if (ScreenModel* main = mainScreen())
        show(*main);
}

ScreenModel* Session::screen(const QString& name) const
{
    for (const auto& s : m_screens)
        if (s->name() == name)
            return s.get();
    return nullptr;
}

std::vector<ScreenModel*> Session::shownScreens() const
{
    std::vector<ScreenModel*> shown;
    for (const auto& s : m_screens)
        if (s->shown())
            shown.push_back(s.get());
    return shown;
}

void Session::show(ScreenModel& target)
{
    if (m_ended)
        return;
    const bool arriving = !target.shown();
    target.setScreenShown(true);
    if (arriving)
        target.arrive();
    if (m_view)
        m_view->screenShown(target);
}

void Session::navigate(ScreenModel& from, const QString& to, const std::function<void()>& reset)
{
    if (m_ended)
        return;
    ScreenModel* target = screen(to);
    if (!target)
        throw std::invalid_argument(
            qPrintable(from.name() + QStringLiteral(" leads to ") + to + QStringLiteral(", which is not a screen")));
    show(*target);
    if (reset)
        reset();
    if (target != &from) {
        from.setScreenShown(false);
        if (m_view)
            m_view->screenHidden(from);
    }
}

void Session::end()
{
    if (m_ended)
        return;
    m_ended = true;
    if (m_view)
        m_view->sessionEnded();
}

void Session::requestClose()
{
    end();
}

void Session::destroyScreens()
{
    std::vector<std::unique_ptr<ScreenModel>> screens;
    screens.swap(m_screens);
    for (auto& s : screens) {
        s.reset();
        ++m_destroyed;
    }
}

} // namespace testek
