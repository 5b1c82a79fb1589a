// SPDX-License-Identifier: GPL-3.0-or-later
#include <QTest>

#include "catalogue.h"
#include "shipped.h"
#include "lessons/lessons.h"
#include "lessons/mechanics.h"
#include "lessons/validation.h"

#include <QStringList>

#include <functional>

using namespace testek::model::lessons;
using namespace testek::model;

// Tests validateLesson() from two sides: the declared lessons must draw no error, and a small
// sound fixture with one change made to it must draw the message for that change. The rows carry
// whole Lesson values, which is why the type is declared to Qt's meta-type system. Helpers look up
// a screen, a navigation row or a step by name and return a reference into the lesson, so a row
// can edit its own copy in place. Errors are plain strings that start with the screen's name or
// with "lesson", and both tests rely on that wording.
Q_DECLARE_METATYPE(testek::model::lessons::Lesson)

namespace {

// Puts one error on each line for the failure text; no errors give an empty string.
QString joined(const std::vector<QString>& errors)
{
    QStringList list;
    for (const QString& e : errors)
        list << e;
    return list.join(u'\n');
}

// A small sound lesson: a first screen without steps, a middle screen whose
// two steps enable Next (the second step button declared hidden but enabled,
// left disabled by the reset), and a last screen with Feladatok.
Lesson fixture()
{
    using enum Role;
    // clang-format off
    return {
        .hub = "Form3",
        .screens = {
            {.name = "Form23",
             .caption = "Kocka térfogata",
             .controls = {
                 label ("Label1",  { 16,  16, 100, 13}, "Első",                      bold(11)),
                 button("Button1", { 16, 376,  75, 25}, "<< Vissza",                 bold(11)),
                 button("Button2", { 16, 336,  75, 25}, "Tovább >>",                 bold(11)),
                 button("Button3", {416, 336, 145, 25}, "Vissza a térfogat oldalra", bold(11)),
                 button("Button4", {416, 376, 145, 25}, "Kilépés a programból",      bold(11)),
             },
             .navigation = {{"Button1", Back, "Form3"}, {"Button2", Next, "Form22"},
                            {"Button3", Hub, "Form3"},  {"Button4", Exit}}},
            {.name = "Form22",
             .caption = "Kocka térfogata",
             .controls = {
                 label ("Label1",  { 16,  16, 100, 13}, "Egy",                       bold(11), hidden),
                 label ("Label2",  { 16,  40, 100, 13}, "Kettő",                     bold(11), hidden),
                 button("Button1", { 16, 376,  75, 25}, "<< Vissza",                 bold(11)),
                 button("Button2", { 16, 336,  75, 25}, "Tovább >>",                 bold(11), disabled),
                 button("Button3", {416, 336, 145, 25}, "Vissza a térfogat oldalra", bold(11)),
                 button("Button4", {416, 376, 145, 25}, "Kilépés a programból",      bold(11)),
                 button("Button5", {200,  48, 165, 25}, "Első lépés",                bold(11)),
                 button("Button6", {200,  96, 165, 25}, "Második lépés",             bold(11), hidden),
             },
             .navigation = {{"Button1", Back, "Form23"}, {"Button2", Next, "Form29"},
                            {"Button3", Hub, "Form3"},   {"Button4", Exit}},
             .steps = {{"Button5", {show("Label1"), show("Button6"), enable("Button6"), disable("Button5")}},
                       {"Button6", {show("Label2"), disable("Button6"), enable("Button2")}}},
             .reset = {hide("Label1"), hide("Label2"), enable("Button5"), hide("Button6"), disable("Button6"),
                       disable("Button2")}},
            {.name = "Form29",
             .caption = "Kocka térfogata",
             .controls = {
                 button("Button1", { 16, 376,  75, 25}, "<< Vissza",                 bold(11)),
                 button("Button2", {416, 336, 145, 25}, "Vissza a térfogat oldalra", bold(11)),
                 button("Button3", {416, 376, 145, 25}, "Kilépés a programból",      bold(11)),
                 button("Button4", {200, 376, 105, 25}, "Feladatok",                 bold(11)),
             },
             .navigation = {{"Button1", Back, "Form22"}, {"Button2", Hub, "Form3"},
                            {"Button3", Exit},           {"Button4", Exercises, "Form4"}}},
        }};
    // clang-format on
}

// The screens of a program around the fixture.
const std::vector<QString> fixtureProgram{"Form1", "Form2", "Form3", "Form4", "Form22", "Form23", "Form29"};

// The names of the catalogue's screens, which validateLesson() takes as the screens a lesson may
// lead to.
std::vector<QString> programScreens()
{
    std::vector<QString> names;
    for (const testek::model::ScreenSlot& slot : testek::content::catalogue())
        names.push_back(slot.name);
    return names;
}

// Each call builds a new fixture and hands it to the change by reference, so no row sees the edit
// of another.
Lesson changed(const std::function<void(Lesson&)>& change)
{
    Lesson lesson = fixture();
    change(lesson);
    return lesson;
}

// Returns the first screen of that name as a reference, so that edits reach the caller's lesson. A
// name not found ends the whole run through qFatal, which does not return; a misspelt name in a
// row therefore cannot go unnoticed.
LessonScreen& screen(Lesson& lesson, const QString& name)
{
    for (LessonScreen& s : lesson.screens)
        if (s.name == name)
            return s;
    qFatal("no screen %s", qPrintable(name));
}

// Finds the row by its button and returns it for editing; callers change its target, its button or
// the whole row. The reference holds only until the navigation vector is resized.
Navigation& row(LessonScreen& s, const QString& button)
{
    for (Navigation& r : s.navigation)
        if (r.button == button)
            return r;
    qFatal("no row %s", qPrintable(button));
}

// Gives the change list of the step that the button takes, for rows that add a change to it or
// erase one.
std::vector<Change>& stepChanges(LessonScreen& s, const QString& button)
{
    for (Step& step : s.steps)
        if (step.button == button)
            return step.changes;
    qFatal("no step %s", qPrintable(button));
}

// Removes the changes equal to the given one. If none is equal the list stays as it was, the
// lesson stays sound, and the row fails for want of its message.
void erase(std::vector<Change>& changes, const Change& change)
{
    std::erase(changes, change);
}

} // namespace

class LessonsTest : public QObject {
    Q_OBJECT
private slots:
    void declaredScreensAreSound_data();
    void declaredScreensAreSound();
    void validatorCatches_data();
    void validatorCatches();
};

// Makes one row per screen rather than per lesson, so that a failure names the screen at fault.
void LessonsTest::declaredScreensAreSound_data()
{
    QTest::addColumn<Lesson>("lesson");
    QTest::addColumn<QString>("screen");
    for (const Lesson* lesson : testek::content::allLessons()) {
        // front() and back() below need at least one screen.
        if (lesson->screens.empty())
            continue;
        // Prefixes the row with the ends of its chain: a lesson built like the fixture would give
        // "Form23..Form29 Form22".
        const QString chain = lesson->screens.front().name + QStringLiteral("..") + lesson->screens.back().name;
        for (const LessonScreen& s : lesson->screens)
            QTest::addRow("%s %s", qPrintable(chain), qPrintable(s.name)) << *lesson << s.name;
    }
}

// Each row checks one screen; lesson-wide faults show on every row.
void LessonsTest::declaredScreensAreSound()
{
    QFETCH(Lesson, lesson);
    QFETCH(QString, screen);
    std::vector<QString> errors;
    // Keeps this screen's errors and the lesson-wide ones; those of other screens show on their
    // own rows. The colon matters: without it Form2 would also take the errors of Form22.
    for (const QString& e : validateLesson(lesson, programScreens()))
        if (e.startsWith(screen + u':') || e.startsWith(u"lesson"))
            errors.push_back(e);
    QVERIFY2(errors.empty(), qPrintable(joined(errors)));
}

// The first row is sound, and each of the others makes one change to the fixture and gives the
// message it must cause. The texts are matched as a whole, so a new wording in the validator has
// to be carried over here.
void LessonsTest::validatorCatches_data()
{
    QTest::addColumn<Lesson>("lesson");
    QTest::addColumn<QString>("expected"); // a part of the message; empty: no fault

    // Button6 is declared hidden but enabled, and the reset leaves it hidden and disabled. That
    // difference is no fault, because the step of Button5 enables it in the same go as it shows
    // it.
    QTest::newRow("sound fixture, reset leaving a hidden button disabled") << fixture() << QString();

    // Without its own disable, Button5 stays shown and enabled after the first click, so the
    // shortest path to the fault is Button5, Button5.
    QTest::newRow("step that does not disable itself")
        << changed([](Lesson& l) { erase(stepChanges(screen(l, "Form22"), "Button5"), disable("Button5")); })
        << "Form22: step Button5 can be taken twice on one visit (clicks Button5, Button5): a step is taken once, "
           "so expected it to hide or disable Button5, or a later step to";
    // Button5 disables itself but stays shown, so when Button6 enables it again a third click can
    // take the step a second time.
    QTest::newRow("later step enabling an earlier one")
        << changed([](Lesson& l) { stepChanges(screen(l, "Form22"), "Button6").push_back(enable("Button5")); })
        << "Form22: step Button5 can be taken twice on one visit (clicks Button5, Button6, Button5): a step is "
           "taken once, so expected it to hide or disable Button5, or a later step to";
    // Label2 is shown by Button6, which can be clicked only after Button5; that is why the message
    // lists both clicks.
    QTest::newRow("reset that forgets a label")
        << changed([](Lesson& l) { erase(screen(l, "Form22").reset, hide("Label2")); })
        << "Form22: leaving after Button5, Button6 leaves Label2 shown and enabled, declared hidden and enabled";
    // Button5 disables itself when taken, so a single click is enough to show that the reset no
    // longer enables it.
    QTest::newRow("reset that leaves a shown step button disabled")
        << changed([](Lesson& l) { erase(screen(l, "Form22").reset, enable("Button5")); })
        << "Form22: leaving after Button5 leaves Button5 shown and disabled, declared shown and enabled";
    // The counterpart of the sound row: once no step enables Button6, the reset's disable would
    // last, and a later visit would show a dead button. No click is needed, since running the
    // reset on the declared state already makes the difference.
    QTest::newRow("reset disabling a hidden button that a step shows but does not enable")
        << changed([](Lesson& l) { erase(stepChanges(screen(l, "Form22"), "Button5"), enable("Button6")); })
        << "Form22: leaving in the declared state leaves Button6 hidden and disabled, declared hidden and enabled";
    // The list already hides Label1, so the added show contradicts it.
    QTest::newRow("reset that both hides and shows")
        << changed([](Lesson& l) { screen(l, "Form22").reset.push_back(show("Label1")); })
        << "Form22: the Reset list both shows and hides Label1";

    // Form29 is a real screen of the program, so what is wrong here is the order of the chain and
    // not an unknown target.
    QTest::newRow("Next that skips a screen")
        << changed([](Lesson& l) { row(screen(l, "Form23"), "Button2").target = "Form29"; })
        << "Form23: Next Button2 leads to Form29, but the next screen of the chain is Form22";
    QTest::newRow("Back that does not walk the chain back")
        << changed([](Lesson& l) { row(screen(l, "Form29"), "Button1").target = "Form23"; })
        << "Form29: Back Button1 leads to Form23, but the previous screen of the chain is Form22";
    // Nothing comes before the first screen in the chain, so its Back is held to the hub, here
    // Form3.
    QTest::newRow("first screen's Back to the main menu")
        << changed([](Lesson& l) { row(screen(l, "Form23"), "Button1").target = "Form1"; })
        << "Form23: Back Button1 leads to Form1, but the first screen's Back leads to the hub Form3";
    QTest::newRow("Hub to the other hub")
        << changed([](Lesson& l) { row(screen(l, "Form22"), "Button3").target = "Form2"; })
        << "Form22: Hub Button3 leads to Form2, but the lesson's hub is Form3";
    QTest::newRow("Exercises elsewhere than Form4")
        << changed([](Lesson& l) { row(screen(l, "Form29"), "Button4").target = "Form1"; })
        << "Form29: Exercises Button4 leads to Form1, but the exercise screen is Form4";
    // Form0 is not in fixtureProgram. It is not the next screen of the chain either, so other
    // messages may stand beside this one.
    QTest::newRow("target that is no screen of the program")
        << changed([](Lesson& l) { row(screen(l, "Form22"), "Button2").target = "Form0"; })
        << "Form22: Next Button2 leads to \"Form0\", which is no screen of the program";
    // A fault of the lesson as a whole is named by its first screen and starts with "lesson", the
    // prefix that declaredScreensAreSound() looks for.
    QTest::newRow("hub that is no screen of the program")
        << changed([](Lesson& l) { l.hub = "Form5"; })
        << "lesson from Form23: its hub \"Form5\" is no screen of the program";
    QTest::newRow("Exit with a target") << changed([](Lesson& l) {
        row(screen(l, "Form22"), "Button4").target = "Form1";
    }) << "Form22: Exit Button4 leads to Form1; Exit only ends the program";
    // The whole row is replaced, so the button that led to the exercises becomes a Next; its
    // target Form4 is a known screen, which leaves the role as the fault.
    QTest::newRow("Next on the last screen") << changed([](Lesson& l) {
        row(screen(l, "Form29"), "Button4") = {"Button4", Role::Next, "Form4"};
    }) << "Form29: has a Next button, which belongs on every screen but the last of the chain";
    // Only the navigation row goes; the control Button4 stays on the screen, now without a
    // handler.
    QTest::newRow("last screen without Feladatok") << changed([](Lesson& l) {
        std::erase_if(screen(l, "Form29").navigation, [](const Navigation& r) { return r.role == Role::Exercises; });
    }) << "Form29: has no Exercises button; expected a nav row exercises";

    QTest::newRow("step showing a missing control")
        << changed([](Lesson& l) { stepChanges(screen(l, "Form22"), "Button6").push_back(show("Label9")); })
        << "Form22: step Button6 (show) names Label9, which is not a control of the screen";
    // Label1 does exist on Form23, so the name is found and it is the kind of control that is
    // refused.
    QTest::newRow("navigation row on a label")
        << changed([](Lesson& l) { row(screen(l, "Form23"), "Button2").button = "Label1"; })
        << "Form23: the Navigation table names Label1, which is not a button; expected a button";
    QTest::newRow("step enabling a label")
        << changed([](Lesson& l) { stepChanges(screen(l, "Form22"), "Button5").push_back(enable("Label1")); })
        << "Form22: step Button5 (enable) names Label1, which is not a button; expected a button";
    // Takes off the last step, that of Button6, while the control itself and the changes that name
    // it remain.
    QTest::newRow("button without a handler")
        << changed([](Lesson& l) { screen(l, "Form22").steps.pop_back(); })
        << "Form22: Button6 has no row in the Navigation or the Steps table; expected one nav or step row";
    // The state is checked after each step and not only on entry: Button4 is sound as declared and
    // is lost once Button5 has been clicked.
    QTest::newRow("step disabling Exit") << changed([](Lesson& l) {
        stepChanges(screen(l, "Form22"), "Button5").push_back(disable("Button4"));
    }) << "Form22: Exit Button4 is shown and disabled after Button5; expected it shown and enabled at all times";
}

void LessonsTest::validatorCatches()
{
    QFETCH(Lesson, lesson);
    QFETCH(QString, expected);
    // The fixture's own list of screens is used, so these rows do not depend on the screens of the
    // catalogue.
    const std::vector<QString> errors = validateLesson(lesson, fixtureProgram);
    // An empty text marks the sound row, where a single error is a failure; the early return keeps
    // it from the search below.
    if (expected.isEmpty()) {
        QVERIFY2(errors.empty(), qPrintable(joined(errors)));
        return;
    }
    // The expected text must equal one whole error, not just a part of it. Further errors beside
    // it are allowed, because one change can break several rules.
    QVERIFY2(std::find(errors.begin(), errors.end(), expected) != errors.end(),
             qPrintable(QStringLiteral("expected: ") + expected + QStringLiteral("\ngot:\n") + joined(errors)));
}

QTEST_GUILESS_MAIN(LessonsTest)
#include "test_lessons.moc"
