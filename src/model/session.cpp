// SPDX-License-Identifier: GPL-3.0-or-later
#include "session.h"

#include <QStringList>

#include <optional>
#include <set>
#include <stdexcept>
#include <utility>

namespace testek::model {

// Holds the screens in slots and makes each model only when it is first asked for. Names and links
// are checked here for all slots at once, before any screen exists; made() later runs a slot's
// define, builds the model and lets attach set it up. show and navigate switch screens on and off
// and tell the view, until end() sets the flag that stops them both.
Session::Session(std::vector<ScreenSlot> screenSlots)
{
    QStringList faults;
    std::set<QString> names;
    for (const ScreenSlot& s : screenSlots)
        if (!names.insert(s.name).second)
            faults << QStringLiteral("two screens named %1").arg(s.name);
    // A second pass, because a link may lead to a screen listed further down, whose name the first
    // pass has not yet collected.
    for (const ScreenSlot& s : screenSlots)
        for (const QString& link : s.links)
            if (!names.contains(link))
                faults << QStringLiteral("%1 leads to %2, which is not a screen").arg(s.name, link);
    if (!faults.isEmpty())
        throw std::invalid_argument(qPrintable(faults.join(u"; ")));

    m_slots.reserve(screenSlots.size());
    for (ScreenSlot& s : screenSlots)
        m_slots.push_back({std::move(s.name), std::move(s.links), std::move(s.define), nullptr});
}

std::vector<ScreenSlot> slotsOf(std::vector<ScreenDefinition> definitions)
{
    std::vector<ScreenSlot> screenSlots;
    screenSlots.reserve(definitions.size());
    for (ScreenDefinition& d : definitions) {
        // Name and links are copied out first, since the closure below takes the whole definition;
        // it hands that definition out once and keeps an empty one.
        QString name = d.screen.name;
        std::vector<QString> links = d.links;
        screenSlots.push_back({std::move(name), std::move(links),
                               [d = std::move(d)]() mutable { return std::exchange(d, ScreenDefinition{}); }});
    }
    return screenSlots;
}

// Puts the index of FormN at place N-1 and then reads the places in order: for Form2, Form1 the
// result is 1, 0. Faults are added to the list instead of thrown.
std::vector<size_t> creationOrder(const std::vector<QString>& names, QStringList& faults)
{
    const int count = int(names.size());
    std::vector<std::optional<size_t>> ordered(static_cast<size_t>(count));
    for (size_t i = 0; i < names.size(); ++i) {
        const QString& name = names[i];
        bool ok = false;
        const int number = name.startsWith(u"Form") ? name.mid(4).toInt(&ok) : 0;
        // Rebuilding the name from its number rejects spellings such as Form01, which toInt also
        // reads as 1.
        if (!ok || number < 1 || number > count || name != QStringLiteral("Form%1").arg(number)) {
            faults << QStringLiteral("%1 is not a screen Form1..Form%2").arg(name).arg(count);
            continue;
        }
        std::optional<size_t>& place = ordered[size_t(number - 1)];
        // The first of two equal names keeps the place. As there are as many places as names, a
        // duplicate also leaves a gap: Form1, Form1 reports Form1 given twice and Form2 missing.
        if (place) {
            faults << QStringLiteral("%1 is given twice").arg(name);
            continue;
        }
        place = i;
    }
    std::vector<size_t> order;
    for (int n = 1; n <= count; ++n) {
        if (ordered[size_t(n - 1)])
            order.push_back(*ordered[size_t(n - 1)]);
        else
            faults << QStringLiteral("Form%1 is missing").arg(n);
    }
    return order;
}

std::vector<ScreenDefinition> inCreationOrder(std::vector<ScreenDefinition> definitions)
{
    std::vector<QString> names;
    for (const ScreenDefinition& definition : definitions)
        names.push_back(definition.screen.name);
    QStringList faults;
    const std::vector<size_t> order = creationOrder(names, faults);
    if (!faults.isEmpty())
        throw std::invalid_argument(qPrintable(QStringLiteral("The screen catalogue is wrong: ") + faults.join(u"; ")));
    std::vector<ScreenDefinition> screens;
    screens.reserve(order.size());
    // With no faults the order holds every index exactly once, so no definition is moved from
    // twice.
    for (size_t index : order)
        screens.push_back(std::move(definitions[index]));
    return screens;
}

Session::Session(std::vector<ScreenDefinition> definitions) : Session(slotsOf(std::move(definitions))) {}

ScreenModel& Session::made(size_t index) const
{
    Slot& slot = m_slots[index];
    if (!slot.model) {
        ScreenDefinition d = std::exchange(slot.define, {})();
        if (d.screen.name != slot.name || d.links != slot.links)
            throw std::logic_error(
                qPrintable(QStringLiteral("%1 is made as %2, or with other links than it is listed with")
                               .arg(slot.name, d.screen.name)));
        // The model is in its slot before attach runs, so an attach that looks up its own screen
        // gets this model instead of entering the making again.
        slot.model = std::make_unique<ScreenModel>(std::move(d.screen));
        slot.model->setLinks(std::move(d.links));
        if (d.attach)
            d.attach(*slot.model, const_cast<Session&>(*this));
    }
    return *slot.model;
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

// Looking a screen up makes it if need be; an unknown name gives null.
ScreenModel* Session::screen(const QString& name) const
{
    for (size_t i = 0; i < m_slots.size(); ++i)
        if (m_slots[i].name == name)
            return &made(i);
    return nullptr;
}

// Compares addresses of models already made and makes none.
int Session::indexOf(const ScreenModel& screen) const
{
    for (size_t i = 0; i < m_slots.size(); ++i)
        if (m_slots[i].model.get() == &screen)
            return int(i);
    return -1;
}

std::vector<ScreenModel*> Session::screens() const
{
    std::vector<ScreenModel*> all;
    all.reserve(m_slots.size());
    for (size_t i = 0; i < m_slots.size(); ++i)
        all.push_back(&made(i));
    return all;
}

std::vector<ScreenModel*> Session::shownScreens() const
{
    // A screen not made has never been shown.
    std::vector<ScreenModel*> shown;
    for (const Slot& s : m_slots)
        if (s.model && s.model->shown())
            shown.push_back(s.model.get());
    return shown;
}

void Session::show(ScreenModel& target)
{
    if (m_ended)
        return;
    // Read before the flag is set: showing a screen that is already shown tells the view again but
    // does not run its arrival handler.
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
    // The target is shown first, then reset runs while the old screen is still shown, and only
    // then is that one hidden. A screen that leads to itself is reset but stays shown.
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
    // Set before the view is told, so that a call of end() from within sessionEnded returns at
    // once.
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
    std::vector<Slot> screenSlots;
    // The slots are emptied first, so a lookup made while a model is being destroyed finds no
    // screen, and a second call has nothing left to destroy or count.
    screenSlots.swap(m_slots);
    for (Slot& s : screenSlots) {
        s.model.reset();
        ++m_destroyed;
    }
}

} // namespace testek::model
