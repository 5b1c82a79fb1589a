// SPDX-License-Identifier: GPL-3.0-or-later
// Soak test: a seeded random pupil clicks, types, switches tabs, marks
// answers, picks topics, resizes and closes windows for thousands of actions,
// restarting the program whenever it ends. After every action the rules of the
// screens are checked against the program's snapshot. The pupil discovers the
// screens from the snapshot and the lesson tables.
//
// A failure prints the seed, the last actions and the path of the session
// written as a probe script: `testek-probe run FILE` replays it.

#include "support/soak_pupil.h"
#include "shipped.h"
#include "catalogue.h"
#include "exercises/question_set.h"
#include "support/soak_snapshot.h"
#include "support/test_main.h"

#include "driver.h"
#include "probe_commands.h"
#include "lessons/lessons.h"
#include "lessons/mechanics.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QTextStream>

#include <deque>
#include <map>
#include <memory>
#include <set>

using namespace testek;
using namespace testek::model;
using namespace testek::soak;

namespace {

// How often the reading of the built windows is compared with the reading
// of the screens' state.
constexpr int crossCheckEvery = 250;

// Texts that the exercise screen and the hubs show at run time.
// clang-format off
const QString nextCaption      = QStringLiteral("Tovább >>");
// One button carries this caption while a question is being asked and the next one once it has
// been judged. The rules below find that button by its caption and read from it whether the
// question on screen is judged.
const QString checkCaption     = QStringLiteral("Kattints ide, ha bejelölted a választ!");
const QString judgedCaption    = QStringLiteral("Tovább");
const QString rightVerdict     = QStringLiteral("Helyes a válaszod.");
const QString wrongVerdict     = QStringLiteral("Rossz a válaszod.");
// A single space stands for a blank label. The score label is compared with it too while a set is
// running.
const QString noVerdict        = QStringLiteral(" ");
// Filled with the zero-based question index plus one, so index 0 must read "1. kérdés".
const QString questionNumber   = QStringLiteral("%1. kérdés");
const QString setOver          = QStringLiteral("Vége a feladatsornak.");
// The 7 is part of the text and does not follow questionsPerSet, so another set size needs a new
// text here as well.
const QString scoreText        = QStringLiteral("A 7 kérdésből %1 helyes válaszod volt.");
constexpr int questionsPerSet  = model::exercises::QuestionSet::setSize;
// clang-format on

// The lesson tables, by screen name.
std::map<QString, const model::lessons::LessonScreen*> lessonTables()
{
    // The map holds addresses of entries inside each lesson's own list of screens, so the lessons
    // must outlive the map and the Referee that keeps it.
    std::map<QString, const model::lessons::LessonScreen*> tables;
    for (const model::lessons::Lesson* lesson : content::allLessons())
        for (const model::lessons::LessonScreen& screen : lesson->screens)
            tables[screen.name] = &screen;
    return tables;
}

// The exercise screen's counters, as its state reports them: the size of the
// pool, the drawn pool positions, the question on screen and the correct
// answers so far.
struct QuestionSetState {
    int pool = 0;
    // Positions in the pool, in the order they are asked. An empty list means that no set has been
    // drawn.
    std::vector<int> drawOrder;
    // Zero-based; it equals questionsPerSet once the last question is done, so it can stand one
    // past the last position of the draw.
    int questionIndex = 0;
    int correctCount = 0;
    bool running() const { return !drawOrder.empty(); }
};

// Without an exercise state the defaults come back, and these read as "no set drawn", so callers
// need no separate test for a missing state.
QuestionSetState readQuestionSet(const std::optional<model::exercises::ExerciseState>& e)
{
    QuestionSetState s;
    if (!e)
        return s;
    s.pool = e->pool;
    s.drawOrder.assign(e->drawOrder.begin(), e->drawOrder.end());
    s.questionIndex = e->questionIndex;
    s.correctCount = e->correctCount;
    return s;
}

// Checks the rules after one action, given the program before and after.
// It remembers the step buttons clicked on the current visit of a lesson
// screen, and nothing else.
class Referee {
public:
    Referee() : m_lessons(lessonTables()) {}

    // Starts a new program run. It sets the visit and forgets the clicked steps of the run before,
    // so it has to be called before the first check() of each run; otherwise lessonVisits would
    // compare with a screen of a program that is gone.
    QStringList checkStart(const Snapshot& now)
    {
        QStringList problems;
        // value(0) stays in range when no screen is shown; the wrong number of shown screens is
        // then reported below.
        m_visit = now.shown.value(0);
        m_clickedSteps.clear();
        if (now.ended)
            problems << "the program ended at start-up";
        if (now.shown.size() != 1)
            problems << "at start-up shown: " + now.shown.join(u' ');
        // Hidden lesson screens are compared as well, because they must already be in their
        // declared state before the pupil first opens them.
        for (const ScreenSnapshot& s : now.screens)
            if (const auto* table = lessonTable(s))
                declaredState(*table, s, "at start-up", problems);
        stateRules(now, problems);
        return problems;
    }

    // Judges one action in stages. The expectation is compared first, then a refused action and an
    // ended program leave early, because the rules further down compare two living states of the
    // program. Of those rules lessonVisits is the one that changes the referee's memory, so
    // check() has to see the actions of a run one by one and in order.
    QStringList check(const Action& action, const QJsonObject& answer, const Driver& driver, const Snapshot& before,
                      const Snapshot& after)
    {
        QStringList problems;
        const bool ok = answer["ok"].toBool();
        // An action that expects neither outcome passes both tests, whatever the program answers.
        if (action.expect == Action::Expect::Refused && ok)
            problems << "accepted although it should be refused";
        if (action.expect == Action::Expect::Accepted && !ok)
            problems << "refused: " + answer["reason"].toString();
        // A refusal must leave the snapshot exactly as it was. The remaining rules are skipped,
        // since they judge what an accepted action did.
        if (!ok) {
            if (after != before)
                problems << "a refused action changed the program";
            return problems;
        }
        // At the end of the program there is no shown screen to judge. What counts instead is that
        // the snapshot reports the end and that as many screens were destroyed as the catalogue
        // holds.
        if (driver.ended()) {
            if (!after.ended)
                problems << "the driver ended but the state does not say so";
            if (driver.destroyedScreens() != content::screenCount())
                problems << QStringLiteral("%1 screens destroyed at the end").arg(driver.destroyedScreens());
            return problems;
        }
        if (after.shown.size() != 1)
            problems << "shown: " + after.shown.join(u' ');
        unchangedWhileHidden(before, after, problems);
        geometryKept(before, after, problems);
        lessonVisits(action, before, after, problems);
        questionSetTransition(action, before, after, problems);
        focusRules(action, before, after, problems);
        stateRules(after, problems);
        return problems;
    }

private:
    // Returns null for a screen that is not in the lesson tables, which is how callers tell lesson
    // screens from hubs and the exercise screen.
    const model::lessons::LessonScreen* lessonTable(const ScreenSnapshot& s) const
    {
        // With no controls in the snapshot, declaredState would report each declared control as
        // missing, so such a screen is treated as having no table.
        if (s.controls.empty())
            return nullptr;
        auto it = m_lessons.find(s.name);
        return it == m_lessons.end() ? nullptr : it->second;
    }

    // Where the keyboard focus may be after an action: on a shown and enabled
    // control; after a step on the control the step leads to; on the answers
    // after a new question; never moved to another screen by a key that does
    // not press; out of the answer group by Tab, within it by the arrows.
    // A screen operated by a key shows its focus frame.
    void focusRules(const Action& action, const Snapshot& before, const Snapshot& after, QStringList& problems) const
    {
        const ScreenSnapshot* was = before.shownScreen();
        const ScreenSnapshot* now = after.shownScreen();
        if (!now)
            return;
        auto problem = [&](const QString& what) { problems << now->name + ": " + what; };
        // This is null when the focus names no control of the screen; the rule below then has
        // nothing to judge and reports nothing.
        const ControlSnapshot* focused = now->control(now->focus);
        if (focused && !focused->usable())
            problem("the focus is on " + focused->name + ", which is hidden or disabled");
        // False as well when no screen was shown before the action; the rules that compare two
        // states of one screen depend on it.
        const bool sameScreen = was && was->name == now->name;

        if (!action.key.isEmpty()) {
            if (!now->focusFrame)
                problem("a key was pressed but the focus frame does not show");
            // These two keys may press the focused control and so open another screen. For any
            // other key the list of shown screens must stay the same.
            const bool activates = action.key == u"space" || action.key == u"enter";
            if (!activates && before.shown != after.shown)
                problem("\"" + action.key + "\" went to another screen");
        }

        // After a step, the control it leads to.
        if (sameScreen && action.press)
            if (const auto* table = lessonTable(*now))
                for (const model::lessons::Step& step : table->steps)
                    if (step.button == action.control) {
                        const QString next = model::lessons::nextFocus(*table, step);
                        // The focus is compared with the declared target just when that target can
                        // take it. If the target is hidden or disabled after the step, the general
                        // rule above still applies to wherever the focus went.
                        const ControlSnapshot* target = now->control(next);
                        if (target && target->usable() && now->focus != next)
                            problem(QStringLiteral("after the step %1 the focus is on %2, not %3")
                                        .arg(step.button, now->focus, next));
                    }

        // From here on the rules concern the exercise screen, and they need it on screen both
        // before and after the action to have two states to compare.
        if (!sameScreen || !now->exercise.has_value())
            return;
        const ControlSnapshot* answersBefore = was->control("RadioGroup1");
        const ControlSnapshot* answersNow = now->control("RadioGroup1");
        if (!answersBefore || !answersNow)
            return;
        const QuestionSetState a = readQuestionSet(was->exercise);
        const QuestionSetState b = readQuestionSet(now->exercise);
        // A question is new when the index moved or a topic command drew another set. With seven
        // questions, going from index 2 to 3 counts, while going from 6 to 7 ends the set and
        // leaves no question to put the focus on.
        const bool newQuestion = b.running() && b.questionIndex < questionsPerSet
                                 && (a.drawOrder != b.drawOrder || a.questionIndex != b.questionIndex);
        if (newQuestion && now->focus != u"RadioGroup1")
            problem("a new question leaves the focus on " + now->focus);
        // The key rules hold when the focus was on answers that could be used before the key;
        // afterwards they may already be disabled.
        if (action.atFocus && was->focus == u"RadioGroup1" && answersBefore->usable()) {
            const bool arrow = action.key == u"up" || action.key == u"down" || action.key == u"left"
                               || action.key == u"right";
            if (action.key == u"tab" && now->focus == u"RadioGroup1")
                problem("Tab moved the focus within the answers");
            // The answers are the screen's first stop: Shift+Tab stays.
            if (action.key == u"backtab" && now->focus != u"RadioGroup1")
                problem("Shift+Tab left the answers, the first stop");
            // An unchanged selection counts as a failure even when the first or the last answer
            // was marked, so an arrow has to move the mark from there too.
            if (arrow && (now->focus != u"RadioGroup1" || answersNow->itemIndex == answersBefore->itemIndex))
                problem("an arrow key did not move the selection within the answers");
        }
    }

    // Rules that hold in every state of the program.
    void stateRules(const Snapshot& now, QStringList& problems) const
    {
        // Hidden screens are included: a hub's tab and its contents, or a set and its labels, must
        // agree even while nobody sees them.
        for (const ScreenSnapshot& s : now.screens) {
            if (s.controls.empty())
                continue;
            for (const ControlSnapshot& c : s.controls)
                if (c.kind == model::Kind::TabStrip)
                    hubRule(s, c, problems);
            if (s.exercise.has_value())
                questionSetRules(s, problems);
        }
    }

    // No handler changes a hidden screen, and showing one resets nothing.
    static void unchangedWhileHidden(const Snapshot& before, const Snapshot& after, QStringList& problems)
    {
        // The state before the action decides which screens are compared. A screen that this
        // action opens was hidden and is compared, so opening it may not reset it; a screen that
        // this action hides was shown and is left out, so it may reset itself on leaving.
        for (const ScreenSnapshot& was : before.screens) {
            if (was.shown || was.controls.empty())
                continue;
            const ScreenSnapshot* now = after.screen(was.name);
            // The loop below pairs controls by their position in the two lists, so both lists must
            // have the same length.
            if (!now || now->controls.size() != was.controls.size()) {
                problems << was.name + " lost controls";
                continue;
            }
            for (size_t i = 0; i < was.controls.size(); ++i)
                if (!sameState(was.controls[i], now->controls[i]))
                    problems << QStringLiteral("%1.%2 changed while its screen was hidden%3")
                                    .arg(was.name, was.controls[i].name,
                                         now->shown ? QStringLiteral(" (it is shown now)") : QString());
        }
    }

    // Controls keep their place and size (an auto-size label takes the size
    // of a new caption), whatever happens to the window.
    static void geometryKept(const Snapshot& before, const Snapshot& after, QStringList& problems)
    {
        for (const ScreenSnapshot& was : before.screens) {
            const ScreenSnapshot* now = after.screen(was.name);
            if (!now || now->controls.size() != was.controls.size())
                continue;
            for (size_t i = 0; i < was.controls.size(); ++i) {
                const ControlSnapshot& a = was.controls[i];
                const ControlSnapshot& b = now->controls[i];
                // A label whose text went from short to long may grow as long as its top left
                // corner stays. The same label moved by one pixel is reported, and so is a button
                // that changes size with its caption.
                const bool newCaption = a.kind == model::Kind::Label && a.text != b.text;
                if (a.box != b.box && !(newCaption && a.box.topLeft() == b.box.topLeft()))
                    problems << QStringLiteral("%1.%2 moved or resized").arg(was.name, a.name);
            }
        }
    }

    // A lesson screen is in its declared state, except that a button declared
    // hidden but enabled may be hidden and disabled.
    static void declaredState(const model::lessons::LessonScreen& table, const ScreenSnapshot& s, const QString& when,
                              QStringList& problems)
    {
        // The table leads, so a declared control that the screen lacks is reported, while a
        // control that the table does not know is passed over.
        for (const model::Control& declared : table.controls) {
            const ControlSnapshot* c = s.control(declared.name);
            if (!c) {
                problems << s.name + u'.' + declared.name + " is missing";
                continue;
            }
            const bool visible = !declared.hidden();
            const bool enabled = !declared.disabled();
            if (c->visible == visible && c->enabled == enabled)
                continue;
            // The one tolerated difference. A button declared hidden and enabled may be found
            // hidden and disabled, but the same button found shown and disabled is reported.
            const bool hiddenButtonDisabled = declared.kind == model::Kind::Button && !visible && enabled && !c->visible
                                              && !c->enabled;
            if (!hiddenButtonDisabled)
                problems << QStringLiteral("%1.%2 is %3 and %4 %5, declared %6 and %7")
                                .arg(s.name, declared.name, c->visible ? "shown" : "hidden",
                                     c->enabled ? "enabled" : "disabled", when, visible ? "shown" : "hidden",
                                     enabled ? "enabled" : "disabled");
        }
    }

    // Arriving at a lesson screen and leaving it find it in its first state;
    // a step button cannot be used twice on one visit.
    void lessonVisits(const Action& action, const Snapshot& before, const Snapshot& after, QStringList& problems)
    {
        const ScreenSnapshot* was = before.shownScreen();
        const ScreenSnapshot* now = after.shownScreen();
        if (!now)
            return;

        // A step is remembered when the press left the pupil on the visited screen. This has to
        // come before the arrival block, which clears the set, and before the last loop, so that a
        // button still usable right after its click is reported at once.
        if (was && action.press && was->name == m_visit && now->name == m_visit)
            if (const auto* table = lessonTable(*was))
                for (const model::lessons::Step& step : table->steps)
                    if (step.button == action.control)
                        m_clickedSteps.insert(step.button);

        // The screen is looked up in the snapshot after the action, because the reset happens as
        // it is left. Since a hidden screen may not change afterwards, it then stays in its first
        // state until the next arrival.
        if (const ScreenSnapshot* left = was && was->name != now->name ? after.screen(was->name) : nullptr)
            if (const auto* table = lessonTable(*left))
                declaredState(*table, *left, "after leaving it", problems);

        // A change of screen starts a new visit, also when the new screen is no lesson: the
        // clicked steps are dropped, so the same button may be used again when the pupil comes
        // back.
        if (!was || was->name != now->name) {
            m_visit = now->name;
            m_clickedSteps.clear();
            if (const auto* table = lessonTable(*now))
                declaredState(*table, *now, "on arrival", problems);
        }

        // Checked after each accepted action of the visit, not just after the click, so a later
        // step that brings an earlier button back is caught too.
        for (const QString& step : m_clickedSteps)
            if (const ControlSnapshot* c = now->control(step); c && c->usable())
                problems << now->name + u'.' + step + " can be clicked again on the same visit";
    }

    // A hub shows the content of its selected tab: tab 0 every label on the
    // strip and no figure, tab k only Imagek; "Tovább >>" only on a solid's tab.
    static void hubRule(const ScreenSnapshot& hub, const ControlSnapshot& strip, QStringList& problems)
    {
        // On tab 2 the labels on the strip must be hidden, Image2 visible, the other figures
        // hidden and the "Tovább >>" button enabled. On tab 0 the labels show, no figure does and
        // the button is disabled.
        const int tab = strip.tabIndex;
        const QString figure = QStringLiteral("Image%1").arg(tab);
        // Tab 0 has no figure of its own, so it starts as found. For the other tabs the loop has
        // to meet the matching name, or a missing figure would go unnoticed.
        bool figureFound = tab == 0;
        const ControlSnapshot* next = nullptr;
        for (const ControlSnapshot& c : hub.controls) {
            // Tested before the filter on the parent, because the button need not lie on the tab
            // strip.
            if (c.kind == model::Kind::Button && c.text == nextCaption)
                next = &c;
            if (c.parent != strip.name)
                continue;
            if (c.kind == model::Kind::Label && c.visible != (tab == 0))
                problems << QStringLiteral("%1.%2 is %3 on tab %4")
                                .arg(hub.name, c.name, c.visible ? "shown" : "hidden")
                                .arg(tab);
            if (c.kind == model::Kind::Figure) {
                figureFound |= c.name == figure;
                if (c.visible != (c.name == figure))
                    problems << QStringLiteral("%1.%2 is %3 on tab %4")
                                    .arg(hub.name, c.name, c.visible ? "shown" : "hidden")
                                    .arg(tab);
            }
        }
        if (!figureFound)
            problems << QStringLiteral("%1 has no %2 for tab %3").arg(hub.name, figure).arg(tab);
        if (!next)
            problems << hub.name + " has no \"Tovább >>\" button";
        else if (next->enabled != (tab != 0))
            problems << QStringLiteral("%1.%2 is %3 on tab %4")
                            .arg(hub.name, next->name, next->enabled ? "enabled" : "disabled")
                            .arg(tab);
    }

    // The pointers lead into the snapshot's list of controls and are valid as long as that
    // snapshot is. A null member means that the control was not found.
    struct ExerciseControls {
        const ControlSnapshot* question = nullptr;
        const ControlSnapshot* verdict = nullptr;
        const ControlSnapshot* number = nullptr;
        const ControlSnapshot* score = nullptr;
        const ControlSnapshot* check = nullptr;
        const ControlSnapshot* answers = nullptr;
    };

    static ExerciseControls exerciseControls(const ScreenSnapshot& s)
    {
        // The four lookups fill the members in the order of their declaration, so reordering the
        // struct would mix up the labels. The last two members stay null until the loop finds
        // them.
        ExerciseControls e{s.control("KerdesLabel"), s.control("Label1"), s.control("Label2"), s.control("Label3")};
        for (const ControlSnapshot& c : s.controls) {
            // The button is known by its caption. With some third caption it is not found, and
            // questionSetRules then reports a missing control.
            if (c.kind == model::Kind::Button && (c.text == checkCaption || c.text == judgedCaption))
                e.check = &c;
            if (c.kind == model::Kind::RadioGroup)
                e.answers = &c;
        }
        return e;
    }

    // The drawn set, the question number, the verdict and the score agree
    // with the exercise screen's counters.
    static void questionSetRules(const ScreenSnapshot& s, QStringList& problems)
    {
        const QuestionSetState set = readQuestionSet(s.exercise);
        const ExerciseControls e = exerciseControls(s);
        if (!e.question || !e.verdict || !e.number || !e.score || !e.check || !e.answers) {
            problems << s.name + " lacks a control of the exercise screen";
            return;
        }
        auto problem = [&](const QString& what) { problems << s.name + ": " + what; };
        // Before the first topic is chosen there are no questions to compare with the labels; it
        // is enough that both counters are still zero.
        if (!set.running()) {
            if (set.questionIndex != 0 || set.correctCount != 0)
                problem("counters run without a drawn set");
            return;
        }
        if (int(set.drawOrder.size()) != questionsPerSet)
            problem(QStringLiteral("%1 questions drawn").arg(set.drawOrder.size()));
        // insert() reports false in its second member for a position that is already there, which
        // shows a question drawn twice.
        std::set<int> distinct;
        for (int position : set.drawOrder) {
            if (position < 0 || position >= set.pool)
                problem(QStringLiteral("position %1 outside a pool of %2").arg(position).arg(set.pool));
            if (!distinct.insert(position).second)
                problem(QStringLiteral("position %1 drawn twice").arg(position));
        }
        const int index = set.questionIndex;
        const int correct = set.correctCount;
        // A right answer is counted while its question is still on screen, so index 0 allows one
        // correct answer. At the end, index 7 of a set of seven gives the smaller of 8 and 7, so
        // at most 7. The rules below build texts from these numbers and are skipped when they are
        // out of range.
        if (index < 0 || index > questionsPerSet || correct < 0 || correct > std::min(index + 1, questionsPerSet)) {
            problem(QStringLiteral("question index %1 with %2 correct").arg(index).arg(correct));
            return;
        }
        // The finished set keeps its draw and so still counts as running; the index alone marks
        // it. The button must be back on its asking caption, which questionSetTransition relies on
        // when it follows the last "Tovább".
        if (index == questionsPerSet) {
            if (e.number->text != setOver)
                problem("finished set shows \"" + e.number->text + '"');
            if (e.score->text != scoreText.arg(correct))
                problem(QStringLiteral("score \"%1\" with %2 correct").arg(e.score->text).arg(correct));
            if (e.verdict->text != noVerdict)
                problem("finished set shows the verdict \"" + e.verdict->text + '"');
            if (e.check->enabled || e.check->text != checkCaption || e.answers->enabled || e.question->enabled)
                problem("finished set leaves the check button, the answers or the question usable");
            return;
        }
        if (e.number->text != questionNumber.arg(index + 1))
            problem(QStringLiteral("question %1 numbered \"%2\"").arg(index + 1).arg(e.number->text));
        if (e.score->text != noVerdict)
            problem("a running set shows the score \"" + e.score->text + '"');
        if (!e.check->enabled || !e.question->enabled)
            problem("a running set has its check button or question disabled");
        // The tag holds the number of the correct answer counted from 1, while itemIndex counts
        // from 0 and is -1 when nothing is marked.
        if (e.answers->items.size() != 5 || e.answers->tag < 1 || e.answers->tag > 5)
            problem(
                QStringLiteral("%1 answers with correct number %2").arg(e.answers->items.size()).arg(e.answers->tag));
        if (e.check->text == judgedCaption) {
            if (e.answers->enabled)
                problem("the answers can be changed after judging");
            // Right for the correct item; a record that offers the correct
            // text twice may take either copy as right.
            const int marked = e.answers->itemIndex;
            // With item index 2 marked and tag 3, the third answer is both marked and correct.
            const bool markedCorrect = marked + 1 == e.answers->tag;
            // The range tests come first because both numbers are used as indexes; with nothing
            // marked the result is false.
            const bool sameText = marked >= 0 && marked < e.answers->items.size() && e.answers->tag >= 1
                                  && e.answers->tag <= e.answers->items.size()
                                  && e.answers->items[marked] == e.answers->items[e.answers->tag - 1];
            // "Helyes" needs the text of the correct answer; otherwise the verdict must be "Rossz"
            // and the marked item not the correct one. If answers 2 and 4 have the same text and
            // the tag is 2, marking 4 may be judged either way, while marking 2 must be judged
            // right.
            if (e.verdict->text == rightVerdict ? !sameText : (e.verdict->text != wrongVerdict || markedCorrect))
                problem(QStringLiteral("verdict \"%1\" for answer %2 when %3 is correct")
                            .arg(e.verdict->text)
                            .arg(marked + 1)
                            .arg(e.answers->tag));
            if (correct > index + 1)
                problem(QStringLiteral("%1 correct after %2 judged").arg(correct).arg(index + 1));
        } else {
            if (!e.answers->enabled)
                problem("the answers are disabled while asking");
            if (e.verdict->text != noVerdict)
                problem("a verdict \"" + e.verdict->text + "\" before judging");
            // Stricter than the range test above: while question 3 is being asked, at index 2, two
            // questions have been judged, so at most two can be correct.
            if (correct > index)
                problem(QStringLiteral("%1 correct after %2 judged").arg(correct).arg(index));
        }
    }

    // Between two actions the set only moves as the check-and-next cycle or a
    // topic command moves it.
    static void questionSetTransition(const Action& action, const Snapshot& before, const Snapshot& after,
                                      QStringList& problems)
    {
        // The set is followed on hidden screens too, so a set that moves while the pupil is
        // elsewhere is noticed.
        for (const ScreenSnapshot& now : after.screens) {
            const ScreenSnapshot* was = before.screen(now.name);
            if (!now.exercise.has_value() || now.controls.empty() || !was)
                continue;
            const QuestionSetState a = readQuestionSet(was->exercise);
            const QuestionSetState b = readQuestionSet(now.exercise);
            const ExerciseControls ea = exerciseControls(*was);
            const ExerciseControls eb = exerciseControls(now);
            // A control missing after the action is reported by questionSetRules, so this rule
            // just passes over the screen.
            if (!ea.check || !eb.check || !eb.answers || !eb.verdict)
                continue;
            auto problem = [&](const QString& what) { problems << now.name + ": " + what; };
            // What a topic command must leave behind: first question, nothing counted, nothing
            // marked, and the button waiting for an answer.
            const bool fresh = b.running() && b.questionIndex == 0 && b.correctCount == 0 && eb.answers->itemIndex == -1
                               && eb.check->text == checkCaption;
            // The new draw is not compared with the old one, since a random draw could repeat it.
            if (action.menu && action.screen == now.name) {
                if (!fresh)
                    problem("a topic command did not start a fresh set at its first question");
                continue;
            }
            // A key in an open menu may choose a topic, or only move in the menu.
            if (action.inMenu && action.screen == now.name && fresh && a.drawOrder != b.drawOrder)
                continue;
            // Past this test both states belong to the same draw, which is what makes their
            // question indexes comparable.
            if (a.drawOrder != b.drawOrder) {
                problem("the drawn set changed without a topic command");
                continue;
            }
            // The state of the set is its index together with whether the question is judged. The
            // cycle runs from index 2 asking to 2 judged to 3 asking. The last "Tovább" goes from
            // 6 judged to 7 asking, because a finished set shows the asking caption again, so it
            // counts as a next question.
            const bool judgedA = ea.check->text == judgedCaption;
            const bool judgedB = eb.check->text == judgedCaption;
            const bool same = a.questionIndex == b.questionIndex && judgedA == judgedB;
            const bool judged = a.questionIndex == b.questionIndex && !judgedA && judgedB;
            const bool nextQuestion = b.questionIndex == a.questionIndex + 1 && judgedA && !judgedB;
            if (same) {
                if (a.correctCount != b.correctCount)
                    problem("the number of correct answers changed without judging");
            } else if (judged) {
                // The verdict on screen decides the expected gain, which ties the counter to what
                // the pupil was told: 3 correct before and "Helyes" now must give 4.
                const int gained = eb.verdict->text == rightVerdict ? 1 : 0;
                if (b.correctCount != a.correctCount + gained)
                    problem(QStringLiteral("%1 correct after \"%2\" with %3 before")
                                .arg(b.correctCount)
                                .arg(eb.verdict->text)
                                .arg(a.correctCount));
            } else if (nextQuestion) {
                if (b.correctCount != a.correctCount)
                    problem("the number of correct answers changed on \"Tovább\"");
                // The step that finishes the set is exempt, as no new question follows it.
                if (b.questionIndex < questionsPerSet && eb.answers->itemIndex != -1)
                    problem("a new question starts with an answer marked");
            } else {
                // Reached by the moves outside the cycle, such as a skipped question, a step back
                // or a next question without judging.
                problem(QStringLiteral("the set jumped from question %1%2 to %3%4")
                            .arg(a.questionIndex + 1)
                            .arg(judgedA ? " judged" : "")
                            .arg(b.questionIndex + 1)
                            .arg(judgedB ? " judged" : ""));
            }
        }
    }

    std::map<QString, const model::lessons::LessonScreen*> m_lessons;
    QString m_visit;                  // the lesson screen being visited
    std::set<QString> m_clickedSteps; // its step buttons clicked on this visit
};

// The last actions for the failure report, and the whole current session as
// a probe script.
class ActionLog {
public:
    // The recent actions are kept across a restart, so a failure early in a run still shows how
    // the run before it ended.
    void startSession() { m_session.clear(); }
    void add(const QString& line)
    {
        m_session.push_back(line);
        m_recent.push_back(line);
        if (m_recent.size() > 30)
            m_recent.pop_front();
    }
    // Besides building the text it writes the session to a file, so calling it has an effect on
    // disk.
    QString report(quint32 seed, int action, int session, const QStringList& problems, const Snapshot& before,
                   const Snapshot& after) const
    {
        QString text;
        QTextStream out(&text);
        out << "seed " << seed << ", action " << action << ", program run " << session << ":\n";
        for (const QString& p : problems)
            out << "  " << p << '\n';
        out << "last actions:\n";
        for (const QString& line : m_recent)
            out << "  " << line << '\n';
        out << "what the last action changed:\n";
        for (const ScreenSnapshot& now : after.screens) {
            const ScreenSnapshot* was = before.screen(now.name);
            if (was && was->shown != now.shown)
                out << "  " << now.name << (now.shown ? " shown" : " hidden") << '\n';
            // The test of the pointer comes first, so a screen without an earlier snapshot gives
            // no lines, and the two bounds keep the pairing by position in range when the lists
            // differ in length.
            for (size_t i = 0; was && i < now.controls.size() && i < was->controls.size(); ++i)
                if (!sameState(was->controls[i], now.controls[i]))
                    out << "  " << now.name << '.' << now.controls[i].name << ": " << describe(was->controls[i])
                        << " -> " << describe(now.controls[i]) << '\n';
        }
        // The name depends on the seed alone, so a later failure of the same seed replaces the
        // script.
        const QString path = QDir::temp().filePath(QStringLiteral("testek-soak-%1.txt").arg(seed));
        QFile file(path);
        // If the file cannot be opened the report is still returned, just without the line that
        // names the script.
        if (file.open(QIODevice::WriteOnly | QIODevice::Text)) {
            // Declared after the file, so it is destroyed first and writes out its buffer while
            // the file still exists.
            QTextStream script(&file);
            for (const QString& line : m_session)
                script << line << '\n';
            out << "this program run as a probe script: " << path << '\n';
        }
        return text;
    }

private:
    static QString describe(const ControlSnapshot& c)
    {
        // The texts are put in by one call of arg() with several strings, so a percent sign and
        // digit inside a caption is not taken for a place to fill.
        return QStringLiteral("%1 %2 \"%3\"%4")
            .arg(c.visible ? "shown" : "hidden", c.enabled ? "enabled" : "disabled", c.text,
                 c.kind == model::Kind::RadioGroup ? QStringLiteral(" item %1 tag %2").arg(c.itemIndex).arg(c.tag)
                 : c.kind == model::Kind::TabStrip ? QStringLiteral(" tab %1").arg(c.tabIndex)
                                                   : QString());
    }

    std::deque<QString> m_recent;
    std::vector<QString> m_session;
};

// What a row reached, printed so that a change of weights can be judged.
struct Reach {
    int runs = 0;
    int refused = 0;
    int finishedSets = 0;
    std::set<QString> screens;

    void add(const QJsonObject& answer, const Snapshot& before, const Snapshot& after)
    {
        refused += answer["ok"].toBool() ? 0 : 1;
        for (const QString& name : after.shown)
            screens.insert(name);
        for (const ScreenSnapshot& now : after.screens) {
            const ScreenSnapshot* was = before.screen(now.name);
            // Counted on the action that brings the index to the end, so further actions on a
            // finished set do not count it again.
            if (now.exercise.has_value() && was && readQuestionSet(now.exercise).questionIndex == questionsPerSet
                && readQuestionSet(was->exercise).questionIndex != questionsPerSet)
                ++finishedSets;
        }
    }
    QString summary(int actions) const
    {
        return QStringLiteral("%1 actions, %2 program runs, %3 refused, %4 screens visited, %5 exercise sets finished")
            .arg(actions)
            .arg(runs)
            .arg(refused)
            .arg(screens.size())
            .arg(finishedSets);
    }
};

} // namespace

// The class has Q_OBJECT inside a source file, which is why the generated moc file is included at
// the end.
class SoakTest : public QObject {
    Q_OBJECT

private slots:
    void randomPupil_data();
    void randomPupil();
};

// Qt Test calls this first and then runs randomPupil once for each row added here.
void SoakTest::randomPupil_data()
{
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<int>("actions");
    // Under AddressSanitizer every allocation costs several times more, so
    // the rows are shorter there. TESTEK_SOAK_ACTIONS sets the length of
    // every row, for a longer soak by hand.
    const quint32 rows = 8;
#if defined(__SANITIZE_ADDRESS__)
    int actions = 800;
#else
    int actions = 2500;
#endif
    // The variable replaces either default. Text that is not a number reads as 0, and the rows
    // then perform no actions.
    if (qEnvironmentVariableIsSet("TESTEK_SOAK_ACTIONS"))
        actions = qEnvironmentVariableIntValue("TESTEK_SOAK_ACTIONS");
    // The seed is in the row's name, so a failing row can be run again by itself with the same
    // seed.
    for (quint32 seed = 1; seed <= rows; ++seed)
        QTest::addRow("seed %u", seed) << seed << actions;
}

void SoakTest::randomPupil()
{
    QFETCH(quint32, seed);
    QFETCH(int, actions);

    // The pupil, the referee and the log live through the whole row, while the driver is replaced
    // at each restart. What the pupil has learnt therefore carries over, and the other two are set
    // back at the start of each run.
    Pupil pupil(seed);
    Referee referee;
    ActionLog log;
    std::unique_ptr<Driver> driver;
    Snapshot before;
    int session = 0;
    Reach reach;
    for (int n = 1; n <= actions; ++n) {
        if (!driver || driver->ended()) {
            // The old program is destroyed before the new one is built. Assigning directly would
            // construct the second Driver while the first still exists.
            driver.reset();
            driver = std::make_unique<Driver>();
            ++session;
            log.startSession();
            // Taken before the session's first line runs and used as the earlier state for the
            // first action.
            before = driver->snapshot();
            const QStringList problems = referee.checkStart(before);
            if (!problems.isEmpty())
                QFAIL(qPrintable(log.report(seed, n, session, problems, before, before)));
            // This line is logged so that a replay begins the same way. No snapshot is taken after
            // it, so a change it made to the screens would be put down to the pupil's first
            // action.
            const Action seedDraws = pupil.startSession();
            log.add(seedDraws.line);
            probe::run(*driver, seedDraws.line);
        }
        const Action action = pupil.next(before);
        // Logged before it runs, so that the report and the script include the action that broke a
        // rule.
        log.add(action.line);
        const QJsonObject answer = probe::run(*driver, action.line);
        Snapshot after = driver->snapshot();
        QStringList problems = referee.check(action, answer, *driver, before, after);
        // True for actions 1, 251, 501 and so on, so even a short row compares the two readings at
        // least once.
        if (n % crossCheckEvery == 1)
            problems << readingsDisagree(*driver, after);
        if (!problems.isEmpty())
            QFAIL(qPrintable(log.report(seed, n, session, problems, before, after)));
        // The pupil learns once the action has passed the rules, and together with the reach count
        // this must come before the snapshot is moved away below.
        pupil.learn(action, answer["ok"].toBool(), before, after);
        reach.add(answer, before, after);
        // The state after this action is the state before the next, which saves reading the
        // program twice per action.
        before = std::move(after);
    }
    // Filled in at the end, because the loop counts the runs itself. A failed row returns from
    // QFAIL earlier and prints no summary.
    reach.runs = session;
    qInfo().noquote() << reach.summary(actions);
}

TESTEK_TEST_MAIN(SoakTest)
#include "test_soak.moc"
