// SPDX-License-Identifier: GPL-3.0-or-later
#include "pupil_walk.h"

#include "probe_commands.h"

#include <limits>

namespace testek {

namespace {

// How often, in 1,000 actions, the pupil tries something the program must
// refuse, and ends the program on purpose.
constexpr quint32 refusedPerMille = 50;
constexpr quint32 endingPerMille = 5;

// The keys a pupil presses wherever the focus is, with their weights.
struct FocusKey {
    const char* name;
    // Relative to the weights of the other candidates in the same list, not a percentage.
    quint32 weight;
};
// `pick` goes through candidates in order, so reordering these entries changes the walk a seed
// makes, just as changing a weight does.
constexpr FocusKey focusKeys[] = {{"tab", 3},  {"backtab", 2}, {"space", 2}, {"enter", 2}, {"up", 1},
                                  {"down", 1}, {"left", 1},    {"right", 1}, {"f10", 1},   {"escape", 1}};

// This spelling is both what the command lines carry and what `m_ending` stores, so lookups there
// depend on the two staying the same.
QString target(const ScreenSnapshot& screen, const ControlSnapshot& control)
{
    return screen.name + u'.' + control.name;
}

QString number(qsizetype n)
{
    return QString::number(n);
}

} // namespace

// Only the addition changes the stored state; the mixing works on a copy. The sums and products
// are meant to wrap at 64 bits, which unsigned arithmetic guarantees.
quint64 RandomPupil::draw()
{
    quint64 z = (m_state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

quint32 RandomPupil::below(quint32 bound)
{
    // Draws past the last whole multiple of `bound` are drawn again, so
    // that the remainders are equally likely.
    constexpr quint64 top = std::numeric_limits<quint64>::max();
    // For a bound of 1000, `top` ends in 615, so the limit is `top` - 615 and the few draws from
    // there up are repeated. A bound of 0 would divide by zero.
    const quint64 limit = top - top % bound;
    quint64 r = draw();
    while (r >= limit)
        r = draw();
    return quint32(r % bound);
}

// The draws made here, in the candidate lists and in `pick` all come from one generator, so an
// added, dropped or moved draw changes every later step of the walk.
QString RandomPupil::next(const Snapshot& now, bool newRun)
{
    // The exercise screen's seed comes from the pupil's own generator, so the walk's seed settles
    // the exercises too. The cast keeps it within what the "seed" command can read.
    if (newRun)
        return "seed " + QString::number(quint32(draw()));
    const ScreenSnapshot* here = now.shownScreen();
    if (!here)
        return "pause";
    // One number decides the sort of action: 0 to 4 ends the program, 5 to 54 tries something
    // refused, and 55 to 999 is an ordinary try.
    const quint32 r = below(1000);
    if (r < endingPerMille)
        return pick(endings(*here));
    if (r < endingPerMille + refusedPerMille) {
        const Candidates refused = refusals(now, *here);
        // With nothing to refuse, the step becomes an ordinary try; `pick` must not get an empty
        // list.
        if (!refused.empty())
            return pick(refused);
    }
    const Candidates valid = tries(*here);
    return valid.empty() ? pick(endings(*here)) : pick(valid);
}

void RandomPupil::learn(const QString& action, bool accepted, const Snapshot& after)
{
    if (!accepted || !after.ended)
        return;
    const QStringList words = action.split(u' ');
    // Only presses that name their control count. After "key focus space", a menu command or a
    // close, the action does not tell which button ended the program, so nothing is stored.
    const bool press = words.size() == 2 ? words[0] == u"click"
                                         : words.size() == 3 && words[0] == u"key" && words[1] != u"focus"
                                               && (words[2] == u"space" || words[2] == u"enter");
    if (press)
        m_ending.insert(words[1]);
}

// What a pupil could try on the shown screen, but the presses seen to end
// the program.
RandomPupil::Candidates RandomPupil::tries(const ScreenSnapshot& here)
{
    Candidates c;
    for (const ControlSnapshot& control : here.controls) {
        if (!control.usable())
            continue;
        const QString name = target(here, control);
        switch (control.kind) {
        case model::Kind::Button:
            // Leaves out all four actions on this button, then goes on with the next control.
            if (m_ending.count(name))
                break;
            c.push_back({12, "click " + name});
            c.push_back({2, "key " + name + " space"});
            c.push_back({2, "key " + name + " enter"});
            c.push_back({1, "key " + name + " tab"});
            break;
        case model::Kind::TabStrip:
            // One candidate for each tab, so a strip with four tabs weighs 12, as much as a click
            // on one button, plus 2 for its arrow keys.
            for (qsizetype k = 0; k < control.tabs.size(); ++k)
                c.push_back({3, "tab " + name + u' ' + number(k)});
            c.push_back({1, "key " + name + " left"});
            c.push_back({1, "key " + name + " right"});
            break;
        case model::Kind::RadioGroup:
            for (qsizetype k = 0; k < control.items.size(); ++k)
                c.push_back({3, "choose " + name + u' ' + number(k)});
            c.push_back({1, "key " + name + " left"});
            c.push_back({1, "key " + name + " right"});
            c.push_back({1, "key " + name + " space"});
            break;
        case model::Kind::Label:
        case model::Kind::Figure: break;
        }
    }
    // Space and Enter on a button seen to end the program are left out.
    const ControlSnapshot* focused = here.control(here.focus);
    const bool endingFocus = focused && m_ending.count(target(here, *focused));
    for (const FocusKey& key : focusKeys) {
        const QString name = QString::fromLatin1(key.name);
        if (!(endingFocus && (name == u"space" || name == u"enter")))
            c.push_back({key.weight, "key focus " + name});
    }
    for (const QString& command : here.commands())
        c.push_back({1, "menu " + here.name + u'.' + command});
    // Sizes that fit the display of either build, which may keep a window
    // inside it.
    if (here.resizable) {
        // Gives widths from 200 to 759 and heights from 150 to 569. Separate initialisers fix the
        // order of the two draws; as arguments of one call, compilers could order them
        // differently.
        const quint32 width = 200 + below(560), height = 150 + below(420);
        c.push_back({1, QStringLiteral("resize %1 %2 %3").arg(here.name).arg(width).arg(height)});
    }
    return c;
}

// Actions the program must refuse without changing anything.
RandomPupil::Candidates RandomPupil::refusals(const Snapshot& now, const ScreenSnapshot& here)
{
    Candidates c;
    for (const ControlSnapshot& control : here.controls) {
        const QString name = target(here, control);
        if (control.kind == model::Kind::Button && !control.usable()) {
            c.push_back({3, "click " + name});
            c.push_back({1, "key " + name + " space"});
        } else if (control.kind == model::Kind::TabStrip) {
            // Indexes just outside the range: with three tabs, 3 or -1. The draw is made for each
            // strip, whether or not its candidate is picked later.
            c.push_back({1, "tab " + name + u' ' + (below(2) ? number(control.tabs.size()) : QStringLiteral("-1"))});
        } else if (control.kind == model::Kind::RadioGroup) {
            c.push_back(
                {1, "choose " + name + u' ' + (below(2) ? number(control.items.size()) : QStringLiteral("-1"))});
        }
    }
    if (!here.resizable)
        c.push_back({1, "resize " + here.name + " 400 300"});
    // A control of a screen that is not shown.
    std::vector<const ScreenSnapshot*> elsewhere;
    for (const ScreenSnapshot& s : now.screens)
        if (!s.shown && !s.controls.empty())
            elsewhere.push_back(&s);
    if (!elsewhere.empty()) {
        const ScreenSnapshot& there = *elsewhere[below(quint32(elsewhere.size()))];
        const ControlSnapshot& control = there.controls[below(quint32(there.controls.size()))];
        c.push_back({3, "click " + target(there, control)});
        c.push_back({1, "close " + there.name});
    }
    return c;
}

// Ways to end the program from the shown screen.
RandomPupil::Candidates RandomPupil::endings(const ScreenSnapshot& here)
{
    // The close command is there from the start, so this list is never empty.
    Candidates c{{1, "close " + here.name}};
    for (const ControlSnapshot& control : here.controls)
        if (control.usable() && m_ending.count(target(here, control)))
            c.push_back({1, "click " + target(here, control)});
    return c;
}

// Picks by weight; the list must not be empty. With weights 12, 2, 2 and 1, `r` is from 0 to 16:
// 13 passes the first, leaving 1, which is below 2 and takes the second.
QString RandomPupil::pick(const Candidates& candidates)
{
    quint32 total = 0;
    for (const auto& candidate : candidates)
        total += candidate.first;
    quint32 r = below(total);
    for (const auto& candidate : candidates) {
        if (r < candidate.first)
            return candidate.second;
        r -= candidate.first;
    }
    return candidates.back().second;
}

Walk::Walk(quint64 seed) : m_pupil(seed)
{
    startProgram();
}

Walk::~Walk() = default;

void Walk::startProgram()
{
    // The old program is destroyed before the new one is built. Assignment alone would build the
    // second while the first still existed.
    m_driver.reset();
    m_driver = std::make_unique<Driver>();
    m_driver->zoom(100);
    m_driver->pause();
    m_state = m_driver->snapshot();
    m_newRun = true;
}

WalkStep Walk::step()
{
    WalkStep s;
    if (m_driver->ended()) {
        // A restart is a step of its own, with `accepted` left true and the digest of the new
        // program's first state. The pupil is not reset, so it keeps its generator's position and
        // the endings it has learnt.
        s.action = "restart";
        startProgram();
    } else {
        s.action = m_pupil.next(m_state, m_newRun);
        m_newRun = false;
        s.accepted = probe::run(*m_driver, s.action)["ok"].toBool();
        if (!m_driver->ended())
            m_driver->pause();
        // Taken after the pause, and before `learn`, which needs to see whether this action ended
        // the program. The next step chooses from this same snapshot.
        m_state = m_driver->snapshot();
        m_pupil.learn(s.action, s.accepted, m_state);
    }
    s.digest = probe::digest(m_state);
    return s;
}

} // namespace testek
