// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A random pupil for the soak test: from what the shown screen offers (its
// controls, their kinds and states, its menu commands) it picks the next
// action. Clicks of usable buttons weigh most, then tab selections and
// answer choices, then Space, Enter, Tab and the arrow keys on a control or
// wherever the focus is, F10 and Escape, menu commands, resizes and reseeds. About one action in sixteen is one that
// the program must refuse (a hidden or disabled control, a screen not shown, a tab or an item that does not exist);
// about one in 250 ends the program on purpose. It knows no screen by heart; it only remembers which presses led away
// or ended the program, so that a run lasts long enough to reach deep screens, and each run has its own temper: how
// readily it leaves a screen.

#include "support/soak_snapshot.h"

#include <QRandomGenerator>

#include <set>
#include <utility>
#include <vector>

namespace testek::soak {

struct Action {
    enum class Expect { Accepted, Refused, Either };

    QString line; // the probe command: `testek-probe run` replays it
    Expect expect = Expect::Accepted;
    QString screen;
    QString control;
    bool press = false;   // a click, or Space or Enter, on a button
    bool menu = false;    // a menu command
    QString key;          // the key pressed, for a key command
    bool atFocus = false; // a key pressed wherever the focus is
    bool inMenu = false;  // a key pressed in an open menu, which may choose a topic

    QString target() const { return control.isEmpty() ? screen : screen + u'.' + control; }
};

class Pupil {
public:
    explicit Pupil(quint32 seed) : m_random(seed) {}

    // A new run of the program: its exercise draws seeded, and a new temper.
    Action startSession()
    {
        static constexpr double tempers[] = {0.1, 0.3, 1.0};
        m_restless = tempers[m_random.bounded(3)];
        return seedAction();
    }

    Action next(const Snapshot& now)
    {
        const ScreenSnapshot* here = now.shownScreen();
        if (!here)
            return {"dump", Action::Expect::Either};
        const double r = m_random.generateDouble();
        if (r < endChance)
            return pick(endings(*here));
        if (r < endChance + refusedChance) {
            Candidates refused = refusals(now, *here);
            if (!refused.empty())
                return pick(refused);
        }
        Candidates valid = tries(*here);
        if (valid.empty())
            return pick(endings(*here)); // a screen with nothing to use: give up
        return pick(valid);
    }

    // Remembers presses that left the screen or ended the program.
    void learn(const Action& done, bool accepted, const Snapshot& before, const Snapshot& after)
    {
        if (!done.press || !accepted)
            return;
        if (after.ended)
            m_ending.insert(done.target());
        else if (after.shown != before.shown)
            m_leaving.insert(done.target());
    }

private:
    using Candidates = std::vector<std::pair<double, Action>>;

    static constexpr double endChance = 0.004;
    static constexpr double refusedChance = 0.06;

    static Action command(const QString& verb, const ScreenSnapshot& screen, const ControlSnapshot& c,
                          const QString& argument = {}, Action::Expect expect = Action::Expect::Accepted)
    {
        Action a;
        a.line = verb + u' ' + screen.name + u'.' + c.name + (argument.isEmpty() ? QString() : u' ' + argument);
        a.expect = expect;
        a.screen = screen.name;
        a.control = c.name;
        a.press = c.kind == model::Kind::Button && (verb == u"click" || argument == u"space" || argument == u"enter");
        if (verb == u"key")
            a.key = argument;
        return a;
    }

    // A key pressed wherever the focus is on the shown screen; a press when
    // the focus is on a button.
    static Action keyAtFocus(const ScreenSnapshot& screen, const QString& key)
    {
        Action a;
        a.line = "key focus " + key;
        a.screen = screen.name;
        a.key = key;
        a.atFocus = true;
        const ControlSnapshot* focused = screen.control(screen.focus);
        const bool activates = key == u"space" || key == u"enter";
        if (focused) {
            a.control = focused->name;
            a.press = activates && focused->kind == model::Kind::Button;
        }
        a.inMenu = !focused && !screen.focus.isEmpty();
        return a;
    }

    static Action onScreen(const QString& line, const ScreenSnapshot& screen,
                           Action::Expect expect = Action::Expect::Accepted)
    {
        Action a;
        a.line = line;
        a.expect = expect;
        a.screen = screen.name;
        return a;
    }

    Action seedAction() { return {"seed " + QString::number(m_random.generate()), Action::Expect::Either}; }

    Action resizeAction(const ScreenSnapshot& screen, Action::Expect expect)
    {
        int w = 0, h = 0;
        switch (m_random.bounded(8)) {
        case 0:
            w = m_random.bounded(1, 60);
            h = m_random.bounded(1, 60);
            break; // tiny
        case 1:
            w = m_random.bounded(1600, 2400);
            h = m_random.bounded(1200, 1800);
            break; // huge
        default:
            w = m_random.bounded(200, 1300);
            h = m_random.bounded(150, 1000);
            break;
        }
        return onScreen(QStringLiteral("resize %1 %2 %3").arg(screen.name).arg(w).arg(h), screen, expect);
    }

    // What a pupil could try on the shown screen, leaving out what was seen
    // to end the program.
    Candidates tries(const ScreenSnapshot& here)
    {
        Candidates c;
        for (const ControlSnapshot& control : here.controls) {
            if (!control.usable())
                continue;
            if (control.kind == model::Kind::Button) {
                const QString target = here.name + u'.' + control.name;
                if (m_ending.count(target))
                    continue;
                const double w = m_leaving.count(target) ? m_restless : 1.0;
                c.push_back({10 * w, command("click", here, control)});
                c.push_back({1.5 * w, command("key", here, control, "space")});
                c.push_back({1.5 * w, command("key", here, control, "enter")});
                c.push_back({0.1, command("key", here, control, "tab")});
            } else if (control.kind == model::Kind::TabStrip) {
                const auto n = control.tabs.size();
                for (qsizetype k = 0; k < n; ++k)
                    c.push_back({8.0 / double(n), command("tab", here, control, QString::number(k))});
                c.push_back({1, command("key", here, control, "left")});
                c.push_back({1, command("key", here, control, "right")});
                c.push_back({0.2, command("key", here, control, "tab")});
            } else if (control.kind == model::Kind::RadioGroup) {
                const auto n = control.items.size();
                for (qsizetype k = 0; k < n; ++k)
                    c.push_back({8.0 / double(n), command("choose", here, control, QString::number(k))});
                c.push_back({0.5, command("key", here, control, "left")});
                c.push_back({0.5, command("key", here, control, "right")});
                c.push_back({0.5, command("key", here, control, "space")});
                c.push_back({0.2, command("key", here, control, "tab")});
            }
        }
        // Keys where the focus is, as a pupil types; Space and Enter on a
        // button seen to leave or end weigh as a click of it does.
        static const std::pair<const char*, double> keys[] = {
            {"tab", 1.5},  {"backtab", 0.8}, {"space", 1},   {"enter", 1}, {"up", 0.4},
            {"down", 0.6}, {"left", 0.4},    {"right", 0.6}, {"f10", 0.3}, {"escape", 0.4}};
        for (const auto& [key, weight] : keys) {
            Action a = keyAtFocus(here, QString::fromLatin1(key));
            double w = weight;
            if (a.press && m_ending.count(a.target()))
                continue;
            if (a.press && m_leaving.count(a.target()))
                w *= m_restless;
            c.push_back({w, a});
        }
        for (const QString& name : here.commands()) {
            Action a = onScreen("menu " + here.name + u'.' + name, here);
            a.control = name;
            a.menu = true;
            c.push_back({1.5 / double(here.commands().size()), a});
        }
        if (here.resizable)
            c.push_back({0.5, resizeAction(here, Action::Expect::Accepted)});
        if (c.empty())
            return c;
        c.push_back({0.1, seedAction()});
        return c;
    }

    // Ways to end the program from the shown screen.
    Candidates endings(const ScreenSnapshot& here)
    {
        Candidates c{{1, onScreen("close " + here.name, here)}};
        for (const ControlSnapshot& control : here.controls)
            if (control.usable() && m_ending.count(here.name + u'.' + control.name))
                c.push_back({1, command("click", here, control)});
        return c;
    }

    // Actions the program must refuse without changing anything.
    Candidates refusals(const Snapshot& now, const ScreenSnapshot& here)
    {
        constexpr auto refused = Action::Expect::Refused;
        Candidates c;
        for (const ControlSnapshot& control : here.controls) {
            if (control.kind == model::Kind::Button && !control.usable()) {
                c.push_back({1, command("click", here, control, {}, refused)});
                c.push_back({0.3, command("key", here, control, "space", refused)});
                c.push_back({0.3, command("key", here, control, "enter", refused)});
            } else if (control.kind == model::Kind::TabStrip) {
                const QString outside = QString::number(m_random.bounded(2) ? control.tabs.size() : -1);
                c.push_back({0.5, control.usable() ? command("tab", here, control, outside, refused)
                                                   : command("tab", here, control, "0", refused)});
            } else if (control.kind == model::Kind::RadioGroup) {
                if (control.usable()) {
                    const QString outside = QString::number(m_random.bounded(2) ? control.items.size() : -1);
                    c.push_back({0.5, command("choose", here, control, outside, refused)});
                } else {
                    const int k = int(m_random.bounded(int(std::max<qsizetype>(1, control.items.size()))));
                    c.push_back({1, command("choose", here, control, QString::number(k), refused)});
                    c.push_back({0.3, command("key", here, control, "space", refused)});
                }
            }
        }
        if (!here.resizable)
            c.push_back({0.3, resizeAction(here, refused)});

        // Anything on a screen that is not shown.
        std::vector<const ScreenSnapshot*> elsewhere;
        for (const ScreenSnapshot& s : now.screens)
            if (!s.shown && !s.controls.empty())
                elsewhere.push_back(&s);
        if (!elsewhere.empty()) {
            const ScreenSnapshot& there = *elsewhere[m_random.bounded(int(elsewhere.size()))];
            const ControlSnapshot& control = there.controls[m_random.bounded(int(there.controls.size()))];
            if (control.kind == model::Kind::TabStrip)
                c.push_back({2, command("tab", there, control,
                                        QString::number(m_random.bounded(int(control.tabs.size()))), refused)});
            else if (control.kind == model::Kind::RadioGroup)
                c.push_back({2, command("choose", there, control, "0", refused)});
            else
                c.push_back({2, command("click", there, control, {}, refused)});
            if (!there.commands().isEmpty())
                c.push_back({0.5, onScreen("menu " + there.name + u'.'
                                               + there.commands()[m_random.bounded(int(there.commands().size()))],
                                           there, refused)});
            c.push_back({0.3, onScreen("close " + there.name, there, refused)});
        }
        return c;
    }

    Action pick(const Candidates& candidates)
    {
        double total = 0;
        for (const auto& [weight, action] : candidates)
            total += weight;
        double r = m_random.generateDouble() * total;
        for (const auto& [weight, action] : candidates) {
            if (r < weight)
                return action;
            r -= weight;
        }
        return candidates.back().second;
    }

    QRandomGenerator m_random;
    double m_restless = 1;
    std::set<QString> m_ending;  // presses seen to end the program
    std::set<QString> m_leaving; // presses seen to lead to another screen
};

} // namespace testek::soak
