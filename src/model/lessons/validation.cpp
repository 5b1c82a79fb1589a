// SPDX-License-Identifier: GPL-3.0-or-later
#include "lessons/validation.h"

#include <QStringList>

#include <algorithm>
#include <deque>
#include <map>
#include <set>

namespace testek::model::lessons {

namespace {

// Turns a role into the word used in fault messages. checkRoles also lowers it to name the
// expected table row, so a missing Back reads "has no Back button; expected a nav row back".
QString roleName(Role role)
{
    switch (role) {
    case Role::Back: return QStringLiteral("Back");
    case Role::Next: return QStringLiteral("Next");
    case Role::Hub: return QStringLiteral("Hub");
    case Role::Exercises: return QStringLiteral("Exercises");
    case Role::Exit: return QStringLiteral("Exit");
    }
    // Reached only by a value outside the cases above; the result is then a null string, which
    // prints as nothing.
    return {};
}

// The word goes in brackets after the table's name, as in "step Button6 (show)", so that a message
// tells which change of a row is at fault.
QString opName(Change::Op op)
{
    switch (op) {
    case Change::Show: return QStringLiteral("show");
    case Change::Hide: return QStringLiteral("hide");
    case Change::Enable: return QStringLiteral("enable");
    case Change::Disable: return QStringLiteral("disable");
    }
    return {};
}

// What a step or a reset can change on a lesson screen: per control, in
// declaration order, whether it is shown and whether it is enabled.
struct Flags {
    bool shown = true;
    bool enabled = true;
    // Supplies equality and an ordering, which lets a whole ScreenState be compared and serve as a
    // key in the sets and maps of walkSteps.
    auto operator<=>(const Flags&) const = default;
};
using ScreenState = std::vector<Flags>;

QString describe(Flags flags)
{
    return QStringLiteral("%1 and %2").arg(flags.shown ? "shown" : "hidden", flags.enabled ? "enabled" : "disabled");
}

// The clicks that led to a state, for messages.
QString describe(const QStringList& clicks)
{
    return clicks.isEmpty() ? QStringLiteral("in the declared state") : QStringLiteral("after ") + clicks.join(u", ");
}

// Checks one screen of a lesson and appends what it finds to the caller's fault list. The tables
// are checked first, by name; only if every name resolves does walkSteps simulate the clicks on a
// vector of flags, one per control. The object keeps references to the lesson, the screen names
// and the fault list, so all three must outlive it. It is built for a single run().
class ScreenCheck {
public:
    // The index must be below the number of the lesson's screens, since the element is taken
    // without a check.
    ScreenCheck(const Lesson& lesson, size_t index, const std::vector<QString>& screens,
                std::vector<LessonFault>& errors)
        : m_lesson(lesson), m_index(index), m_screen(lesson.screens[index]), m_screens(screens), m_errors(errors)
    {
    }

    // The clicks that reach each distinct state, found by the walk below.
    const std::vector<QStringList>& reached() const { return m_reached; }

    void run()
    {
        // Has to come before the test of m_tablesSound, because this is the call that can clear
        // it. The other two checks work on names alone and so can run on unsound tables too.
        checkNamedControls();
        checkRows();
        checkRoles();
        // The walk through the steps needs every named control to exist.
        if (m_tablesSound)
            walkSteps();
    }

private:
    // A fault of the screen, at the table row and the name on it at fault,
    // when there is one.
    void error(const QString& message, const QString& row = {}, const QString& field = {})
    {
        // The screen's name is put in front here, so callers pass only the rest of the sentence.
        m_errors.push_back({m_screen.name, row, field, m_screen.name + QStringLiteral(": ") + message});
    }

    // The first control of that name wins. The position also indexes ScreenState, which is built
    // in the same order. The walk casts the result to size_t without testing for -1, which holds
    // only because run() skips the walk when a name is unknown.
    int indexOf(const QString& name) const
    {
        for (size_t i = 0; i < m_screen.controls.size(); ++i)
            if (m_screen.controls[i].name == name)
                return int(i);
        return -1;
    }

    // A control that a table names: it must exist, and be a button where one is needed.
    // `row` is the table row the name stands on.
    void checkNamed(const QString& name, bool mustBeButton, const QString& where, const QString& row)
    {
        const int i = indexOf(name);
        if (i < 0) {
            error(QStringLiteral("%1 names %2, which is not a control of the screen").arg(where, name), row, name);
            m_tablesSound = false;
        } else if (mustBeButton && m_screen.controls[size_t(i)].kind != model::Kind::Button) {
            error(QStringLiteral("%1 names %2, which is not a button; expected a button").arg(where, name), row, name);
            m_tablesSound = false;
        }
    }

    void checkChanges(const std::vector<Change>& changes, const QString& where, const QString& row)
    {
        for (const Change& change : changes) {
            // Enabling and disabling apply to buttons only, while showing and hiding apply to any
            // control: show("Label15") passes, enable("Label15") would be a fault.
            const bool enabling = change.op == Change::Enable || change.op == Change::Disable;
            checkNamed(change.control, enabling, QStringLiteral("%1 (%2)").arg(where, opName(change.op)), row);
        }
    }

    void checkNamedControls()
    {
        // The strings "nav Button1", "step Button6" and "reset" identify the table row in a
        // LessonFault, so the same forms are used in the later checks.
        for (const Navigation& row : m_screen.navigation)
            checkNamed(row.button, true, QStringLiteral("the Navigation table"), QStringLiteral("nav ") + row.button);
        for (const Step& step : m_screen.steps) {
            const QString row = QStringLiteral("step ") + step.button;
            checkNamed(step.button, true, QStringLiteral("the Steps table"), row);
            checkChanges(step.changes, row, row);
        }
        checkChanges(m_screen.reset, QStringLiteral("the Reset list"), QStringLiteral("reset"));

        // Gathers the distinct operations per control. apply() runs the changes in order and the
        // last one wins, so a list holding opposites would have a result that depends on its
        // order. Repeating the same operation is no fault, as the set keeps it once.
        std::map<QString, std::set<Change::Op>> resetOps;
        for (const Change& change : m_screen.reset)
            resetOps[change.control].insert(change.op);
        for (const auto& [control, ops] : resetOps) {
            if (ops.contains(Change::Show) && ops.contains(Change::Hide))
                error(QStringLiteral("the Reset list both shows and hides %1").arg(control), QStringLiteral("reset"),
                      control);
            if (ops.contains(Change::Enable) && ops.contains(Change::Disable))
                error(QStringLiteral("the Reset list both enables and disables %1").arg(control),
                      QStringLiteral("reset"), control);
        }
    }

    // Every button has one handler: one row in the Navigation or the Steps table.
    void checkRows()
    {
        // One count over both tables, so a button with a nav row and a step row reaches 2, just as
        // one with two step rows does.
        std::map<QString, int> rows;
        for (const Navigation& row : m_screen.navigation)
            ++rows[row.button];
        for (const Step& step : m_screen.steps)
            ++rows[step.button];
        for (const model::Control& control : m_screen.controls) {
            if (control.kind != model::Kind::Button)
                continue;
            // The lookup creates a zero entry for a button that no table mentions, which is the
            // case reported next.
            const int count = rows[control.name];
            if (count == 0)
                error(QStringLiteral("%1 has no row in the Navigation or the Steps table; expected one nav or step row")
                          .arg(control.name),
                      QStringLiteral("control ") + control.name);
            else if (count > 1)
                error(QStringLiteral("%1 has more than one row in the Navigation and Steps tables; expected one")
                          .arg(control.name),
                      QStringLiteral("control ") + control.name);
        }
    }

    // Works in two passes: the loop checks where each row leads, then expect() checks how many
    // buttons of each role the screen has.
    void checkRoles()
    {
        // A lesson of one screen is both first and last: its Back must lead to the hub, it needs
        // Exercises, and it must have no Next.
        const bool first = m_index == 0;
        const bool last = m_index + 1 == m_lesson.screens.size();
        std::map<Role, int> count;
        for (const Navigation& row : m_screen.navigation) {
            // Counted before any check of the target, so a button that leads to the wrong place is
            // not also reported as missing.
            ++count[row.role];
            const QString button = roleName(row.role) + u' ' + row.button;
            const QString at = QStringLiteral("nav ") + row.button;
            if (row.role == Role::Exit) {
                if (!row.target.isEmpty())
                    error(QStringLiteral("%1 leads to %2; Exit only ends the program").arg(button, row.target), at,
                          row.target);
                continue;
            }
            // An unknown target ends the checks of this row, so it yields one fault and not a
            // second about the expected screen.
            if (std::find(m_screens.begin(), m_screens.end(), row.target) == m_screens.end()) {
                error(QStringLiteral("%1 leads to \"%2\", which is no screen of the program").arg(button, row.target),
                      at, row.target);
                continue;
            }
            QString expected;
            QString why;
            switch (row.role) {
            case Role::Back:
                // For a lesson with hub Form2 and screens Form9, Form19 and Form20, Back on Form9
                // must lead to Form2 and Back on Form19 to Form9.
                expected = first ? m_lesson.hub : m_lesson.screens[m_index - 1].name;
                why = first ? QStringLiteral("the first screen's Back leads to the hub")
                            : QStringLiteral("the previous screen of the chain is");
                break;
            case Role::Next:
                // There is no following screen to compare with, and reading one would go past the
                // end of the list. The continue leaves the switch and goes on to the next row.
                if (last)
                    continue; // reported below
                expected = m_lesson.screens[m_index + 1].name;
                why = QStringLiteral("the next screen of the chain is");
                break;
            case Role::Hub:
                expected = m_lesson.hub;
                why = QStringLiteral("the lesson's hub is");
                break;
            case Role::Exercises:
                expected = QStringLiteral("Form4");
                why = QStringLiteral("the exercise screen is");
                break;
            case Role::Exit: break;
            }
            if (row.target != expected)
                error(QStringLiteral("%1 leads to %2, but %3 %4").arg(button, row.target, why, expected), at,
                      row.target);
        }

        // Gives at most one fault per role. The unwanted case is tested before the duplicate one,
        // so two Next buttons on the last screen are reported once, as not belonging there.
        // `where` is read only in the unwanted case, which is why roles that every screen needs
        // pass it empty.
        auto expect = [&](Role role, bool wanted, const QString& where) {
            const int n = count[role];
            if (wanted && n == 0)
                error(QStringLiteral("has no %1 button; expected a nav row %2")
                          .arg(roleName(role), roleName(role).toLower()));
            else if (!wanted && n > 0)
                error(QStringLiteral("has a %1 button, which belongs %2").arg(roleName(role), where));
            else if (n > 1)
                error(QStringLiteral("has more than one %1 button; expected one").arg(roleName(role)));
        };
        expect(Role::Back, true, {});
        expect(Role::Next, !last, QStringLiteral("on every screen but the last of the chain"));
        expect(Role::Hub, true, {});
        expect(Role::Exercises, last, QStringLiteral("on the last screen of the chain only"));
        expect(Role::Exit, true, {});
    }

    // Entry i describes control i, the same numbering that indexOf() returns; apply() and the
    // reset comparison depend on that.
    ScreenState declared() const
    {
        ScreenState state;
        for (const model::Control& control : m_screen.controls)
            state.push_back({!control.hidden(), !control.disabled()});
        return state;
    }

    // Changes take effect in list order, so a later one overrides an earlier one on the same
    // control. Every control named must exist on the screen.
    void apply(ScreenState& state, const std::vector<Change>& changes) const
    {
        for (const Change& change : changes) {
            Flags& flags = state[size_t(indexOf(change.control))];
            switch (change.op) {
            case Change::Show: flags.shown = true; break;
            case Change::Hide: flags.shown = false; break;
            case Change::Enable: flags.enabled = true; break;
            case Change::Disable: flags.enabled = false; break;
            }
        }
    }

    // The one difference from the declared state that a reset may leave:
    // a button declared hidden but enabled left hidden and disabled, provided
    // that every step that shows it enables it in the same click, so that
    // the difference never shows.
    bool acceptedAfterReset(size_t i, Flags left, Flags wanted) const
    {
        const model::Control& control = m_screen.controls[i];
        // Past this line the button is hidden on both sides and differs only in being disabled
        // instead of enabled.
        if (control.kind != model::Kind::Button || wanted.shown || !wanted.enabled || left.shown || left.enabled)
            return false;
        for (const Step& step : m_screen.steps) {
            const bool shows = std::find(step.changes.begin(), step.changes.end(), show(control.name))
                               != step.changes.end();
            const bool enables = std::find(step.changes.begin(), step.changes.end(), enable(control.name))
                                 != step.changes.end();
            // Steps that do not show the button have no bearing on it; if no step shows it, the
            // difference is accepted.
            if (shows && !enables)
                return false;
        }
        return true;
    }

    // Clicks the shown and enabled step buttons in every order, from the
    // declared state and from every state in which a navigation leaves the
    // screen for the next visit; checks each step is clickable once per visit
    // and that leaving from every state reached restores the declared state.
    void walkSteps()
    {
        // A point in the walk: the flags of the controls, which steps were taken on this visit (by
        // index in the Steps table), and the path that led here, kept for messages.
        struct Visit {
            ScreenState state;
            std::vector<bool> clicked;
            QStringList clicks;
        };
        const ScreenState declaredState = declared();
        // Keyed by flags and taken steps together, because equal flags with different steps taken
        // differ in which click would be a repeat. Both are finite, so the walk ends.
        std::set<std::pair<ScreenState, std::vector<bool>>> seen;
        std::map<ScreenState, QStringList> reached;
        // This set and the next limit the faults to one per button or control, however many paths
        // lead to the same one.
        std::set<QString> clickedTwice;
        std::set<QString> resetFaults;
        bool exitReported = false;
        std::set<ScreenState> starts;
        // First in, first out: shorter paths are handled before longer ones, so the clicks quoted
        // for a state are as few as possible.
        std::deque<Visit> queue;

        auto startVisit = [&](const ScreenState& state, const QStringList& clicks) {
            // A start state is queued once, which keeps repeated returns to the screen from
            // starting the same visit again.
            if (starts.insert(state).second)
                queue.push_back({state, std::vector<bool>(m_screen.steps.size(), false), clicks});
        };
        startVisit(declaredState, {});

        const int exitButton = exitIndex();
        while (!queue.empty()) {
            Visit visit = std::move(queue.front());
            queue.pop_front();
            // Different click orders can queue the same point more than once; duplicates are
            // dropped here, and the path found first is the one kept.
            if (!seen.insert({visit.state, visit.clicked}).second)
                continue;

            // Without an Exit row there is nothing to watch, and checkRoles() has already reported
            // the absence.
            if (exitButton >= 0) {
                const Flags exit = visit.state[size_t(exitButton)];
                if ((!exit.shown || !exit.enabled) && !exitReported) {
                    exitReported = true;
                    const QString& name = m_screen.controls[size_t(exitButton)].name;
                    error(QStringLiteral("Exit %1 is %2 %3; expected it shown and enabled at all times")
                              .arg(name, describe(exit), describe(visit.clicks)),
                          QStringLiteral("control ") + name);
                }
            }

            // The reset depends on the flags alone, so it is tried once per distinct state. On
            // Form38 the steps run Button7, Button4, Button5, Button6, each disabling itself and
            // enabling the next, which gives five states including the declared one.
            if (!reached.contains(visit.state)) {
                reached.emplace(visit.state, visit.clicks);
                // States first found on a later visit are checked but kept out of reached(), whose
                // lists hold only step buttons. The first list is empty and stands for the
                // declared state.
                if (!visit.clicks.contains(leavingAndComingBack))
                    m_reached.push_back(visit.clicks);
                // The reset is applied to a copy, since the steps below go on from the state
                // before leaving.
                ScreenState left = visit.state;
                apply(left, m_screen.reset);
                bool sound = true;
                for (size_t i = 0; i < left.size(); ++i) {
                    if (left[i] == declaredState[i])
                        continue;
                    if (acceptedAfterReset(i, left[i], declaredState[i]))
                        continue;
                    sound = false;
                    const QString& name = m_screen.controls[i].name;
                    if (resetFaults.insert(name).second)
                        error(QStringLiteral("leaving %1 leaves %2 %3, declared %4")
                                  .arg(describe(visit.clicks), name, describe(left[i]), describe(declaredState[i])),
                              QStringLiteral("reset"));
                }
                // A new visit starts only from a state whose differences were all accepted. After
                // a faulty reset the walk does not go on from the wrong state, so one bad reset
                // does not bring further faults with it.
                if (sound && left != declaredState) {
                    QStringList next = visit.clicks;
                    next << leavingAndComingBack;
                    startVisit(left, next);
                }
            }

            for (size_t s = 0; s < m_screen.steps.size(); ++s) {
                const Step& step = m_screen.steps[s];
                const Flags button = visit.state[size_t(indexOf(step.button))];
                if (!button.shown || !button.enabled)
                    continue;
                QStringList clicks = visit.clicks;
                clicks << step.button;
                // The step was taken on this visit and its button can still be clicked. The repeat
                // is reported but not followed, so a visit never holds more clicks than there are
                // steps.
                if (visit.clicked[s]) {
                    if (clickedTwice.insert(step.button).second)
                        error(QStringLiteral("step %1 can be taken twice on one visit (clicks %2): a step is "
                                             "taken once, so expected it to hide or disable %1, or a later step to")
                                  .arg(step.button, clicks.join(u", ")),
                              QStringLiteral("step ") + step.button);
                    continue;
                }
                // Each step branches from its own copy, so the other steps in this loop still
                // start from the unchanged state.
                Visit next{visit.state, visit.clicked, clicks};
                apply(next.state, step.changes);
                next.clicked[s] = true;
                queue.push_back(std::move(next));
            }
        }
    }

    // Gives the control index of the first Exit row, or -1 if there is none.
    int exitIndex() const
    {
        for (const Navigation& row : m_screen.navigation)
            if (row.role == Role::Exit)
                return indexOf(row.button);
        return -1;
    }

    const Lesson& m_lesson;
    size_t m_index;
    const LessonScreen& m_screen;
    const std::vector<QString>& m_screens;
    std::vector<LessonFault>& m_errors;
    // Cleared by checkNamed() and never set again, so a single bad name keeps the walk from
    // running.
    bool m_tablesSound = true;
    std::vector<QStringList> m_reached;
    // Stands in the click list like a button name, so it reads naturally in messages, and is also
    // searched for to recognise a path that goes past the first visit.
    static inline const QString leavingAndComingBack = QStringLiteral("leaving and coming back");
};

} // namespace

// Faults of the lesson as a whole come first and leave screen, row and field empty; then those of
// each screen follow in chain order.
std::vector<LessonFault> lessonFaults(const Lesson& lesson, const std::vector<QString>& screens)
{
    std::vector<LessonFault> faults;
    // A lesson has no name of its own here, so messages refer to it by its first screen, as in
    // "lesson from Form9".
    const QString lessonName = lesson.screens.empty() ? QStringLiteral("lesson")
                                                      : QStringLiteral("lesson from %1").arg(lesson.screens[0].name);
    if (std::find(screens.begin(), screens.end(), lesson.hub) == screens.end())
        faults.push_back(
            {{}, {}, {}, QStringLiteral("%1: its hub \"%2\" is no screen of the program").arg(lessonName, lesson.hub)});
    if (lesson.screens.empty())
        faults.push_back({{}, {}, {}, QStringLiteral("%1: has no screens").arg(lessonName)});
    for (size_t i = 0; i < lesson.screens.size(); ++i)
        ScreenCheck(lesson, i, screens, faults).run();
    return faults;
}

// Keeps only the message of each fault, in the same order; an empty result means that no fault was
// found.
std::vector<QString> validateLesson(const Lesson& lesson, const std::vector<QString>& screens)
{
    std::vector<QString> messages;
    for (const LessonFault& fault : lessonFaults(lesson, screens))
        messages.push_back(fault.message);
    return messages;
}

// Lists the click paths to the distinct states of one screen, the shortest first. `screen` must be
// a valid index. The result is empty if a table names an unknown control or a non-button where a
// button is needed, because the walk is then skipped.
std::vector<QStringList> reachableStates(const Lesson& lesson, size_t screen)
{
    std::vector<LessonFault> errors;
    // Only the walk through the steps is wanted; where buttons lead is not.
    const std::vector<QString> anyScreens;
    // With no screen names given, each row other than Exit counts as leading nowhere; those faults
    // land in the local list and are dropped with it.
    ScreenCheck check(lesson, screen, anyScreens, errors);
    check.run();
    // Returned by value, so the lists outlive the local check object.
    return check.reached();
}

} // namespace testek::model::lessons
