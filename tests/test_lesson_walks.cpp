// SPDX-License-Identifier: GPL-3.0-or-later
// Every lesson of the content walked as its own tables imply: entered from
// its hub's tab, each step once and what it changes, every state its steps
// reach left by each way and come back to afresh, the ways back to the hub,
// and the exit. The rows are made from content::allLessons(), so a lesson added to
// the content is walked without a line here; the lessons' own tests keep
// what a pupil reads at each stage.

#include "support/test_main.h"

#include "support/lesson_walk.h"

#include "shipped.h"
#include "lessons/validation.h"

#include <map>

namespace walk = testek::walk;
using namespace testek;
using namespace testek::model;
using walk::Way;

namespace {

walk::Lesson walkOf(const model::lessons::Lesson& lesson)
{
    return walk::lessonFrom(lesson.screens.front().name);
}

QString chainName(const model::lessons::Lesson& lesson)
{
    return lesson.screens.front().name + QStringLiteral("..") + lesson.screens.back().name;
}

struct Flags {
    bool shown = true;
    bool enabled = true;
};

// Each control of the screen as its declaration sets it out, then as the
// steps clicked change it.
std::map<QString, Flags> flagsAfter(const model::lessons::LessonScreen& screen, const QStringList& clicks)
{
    std::map<QString, Flags> flags;
    for (const model::Control& c : screen.controls)
        flags[c.name] = {!c.hidden(), !c.disabled()};
    for (const QString& click : clicks)
        for (const model::lessons::Step& step : screen.steps)
            if (step.button == click)
                for (const model::lessons::Change& change : step.changes) {
                    Flags& f = flags[change.control];
                    switch (change.op) {
                    case model::lessons::Change::Show: f.shown = true; break;
                    case model::lessons::Change::Hide: f.shown = false; break;
                    case model::lessons::Change::Enable: f.enabled = true; break;
                    case model::lessons::Change::Disable: f.enabled = false; break;
                    }
                }
    return flags;
}

// The look (as walk::look() reads it) that the clicks leave.
QStringList lookAfter(const model::lessons::LessonScreen& screen, const QStringList& clicks)
{
    const std::map<QString, Flags> flags = flagsAfter(screen, clicks);
    QStringList states;
    for (const model::Control& c : screen.controls) {
        const Flags& f = flags.at(c.name);
        states << c.name + (!f.shown ? " hidden" : f.enabled ? " shown" : " disabled");
    }
    return states;
}

QStringList captionsOf(const model::lessons::LessonScreen& screen, const QStringList& buttons)
{
    QStringList captions;
    for (const QString& button : buttons)
        for (const model::Control& c : screen.controls)
            if (c.name == button)
                captions << c.text;
    return captions;
}

// The navigation button of a way, if the screen has one.
QString buttonOf(const model::lessons::LessonScreen& screen, model::lessons::Role role)
{
    for (const model::lessons::Navigation& row : screen.navigation)
        if (row.role == role)
            return row.button;
    return {};
}

// Whether the way's button can be clicked after the clicks.
bool usableAfter(const model::lessons::LessonScreen& screen, const QStringList& clicks, model::lessons::Role role)
{
    const QString button = buttonOf(screen, role);
    if (button.isEmpty())
        return false;
    const Flags f = flagsAfter(screen, clicks).at(button);
    return f.shown && f.enabled;
}

QString described(const QStringList& clicks)
{
    return clicks.isEmpty() ? QStringLiteral("first state") : QStringLiteral("after ") + clicks.join(u", ");
}

// Every state a screen's steps reach on one visit, each with its clicks.
template <typename Row> void forEveryState(Row row)
{
    for (const model::lessons::Lesson* lesson : content::allLessons())
        for (size_t i = 0; i < lesson->screens.size(); ++i)
            for (const QStringList& clicks : model::lessons::reachableStates(*lesson, i))
                row(*lesson, lesson->screens[i], clicks);
}

} // namespace

class LessonWalksTest : public QObject {
    Q_OBJECT
private slots:
    void everyStepDoesWhatItsTableSays_data();
    void everyStepDoesWhatItsTableSays();
    void leftScreenStartsAfresh_data();
    void leftScreenStartsAfresh() { walk::leftScreenStartsAfresh(); }
    void wayToTheHub_data();
    void wayToTheHub() { walk::wayToTheHub(); }
    void exitEndsAtOnce_data();
    void exitEndsAtOnce() { walk::exitEndsAtOnce(); }
};

void LessonWalksTest::everyStepDoesWhatItsTableSays_data()
{
    QTest::addColumn<const model::lessons::Lesson*>("lesson");
    for (const model::lessons::Lesson* lesson : content::allLessons())
        QTest::addRow("%s", qPrintable(chainName(*lesson))) << lesson;
}

// From the hub's tab through every screen: each screen arrives in its
// declared state, each step is clicked once as it comes up, changes exactly
// what its row of the Steps table says and cannot be clicked again; every
// step of the table is taken on the way; Tovább, and Feladatok on the last
// screen, lead on.
void LessonWalksTest::everyStepDoesWhatItsTableSays()
{
    QFETCH(const model::lessons::Lesson*, lesson);
    const walk::Lesson way = walkOf(*lesson);
    Driver d;
    const QString entered = walk::enter(d, way);
    QVERIFY2(entered.isEmpty(), qPrintable(entered));
    for (const model::lessons::LessonScreen& screen : lesson->screens) {
        QCOMPARE(walk::shownScreen(d), screen.name);
        QCOMPARE(walk::look(d, screen.name), lookAfter(screen, {}));
        QStringList clicked;
        for (size_t round = 0; round <= screen.steps.size(); ++round) {
            QString next;
            for (const model::Control& c : screen.controls)
                for (const model::lessons::Step& step : screen.steps)
                    if (next.isEmpty() && step.button == c.name && walk::clickable(d, screen.name, c.name))
                        next = c.name;
            if (next.isEmpty())
                break;
            QVERIFY2(!clicked.contains(next), qPrintable(next + " can be clicked twice"));
            QVERIFY(walk::click(d, screen.name + u'.' + next));
            clicked << next;
            QCOMPARE(walk::shownScreen(d), screen.name);
            QCOMPARE(walk::look(d, screen.name), lookAfter(screen, clicked));
        }
        QCOMPARE(clicked.size(), qsizetype(screen.steps.size()));
        const bool last = &screen == &lesson->screens.back();
        QVERIFY(walk::take(d, way, last ? Way::Exercises : Way::Next));
    }
    QCOMPARE(walk::shownScreens(d), QStringList{"Form4"});
}

void LessonWalksTest::leftScreenStartsAfresh_data()
{
    walk::addLeaveColumns();
    forEveryState([](const model::lessons::Lesson& lesson, const model::lessons::LessonScreen& screen,
                     const QStringList& clicks) {
        if (clicks.isEmpty())
            return;
        const bool last = screen.name == lesson.screens.back().name;
        for (auto [role, way, name] : {std::tuple{model::lessons::Role::Back, Way::Back, "Back"},
                                       std::tuple{model::lessons::Role::Hub, Way::Hub, "hub button"},
                                       last ? std::tuple{model::lessons::Role::Exercises, Way::Exercises, "Feladatok"}
                                            : std::tuple{model::lessons::Role::Next, Way::Next, "Tovább"}})
            if (usableAfter(screen, clicks, role))
                QTest::addRow("%s %s, %s", qPrintable(screen.name), qPrintable(described(clicks)), name)
                    << walkOf(lesson) << screen.name << captionsOf(screen, clicks) << way;
    });
}

void LessonWalksTest::wayToTheHub_data()
{
    walk::addHubColumns();
    forEveryState([](const model::lessons::Lesson& lesson, const model::lessons::LessonScreen& screen,
                     const QStringList& clicks) {
        if (usableAfter(screen, clicks, model::lessons::Role::Hub))
            QTest::addRow("%s %s, hub button", qPrintable(screen.name), qPrintable(described(clicks)))
                << walkOf(lesson) << screen.name << captionsOf(screen, clicks) << Way::Hub;
        // Back along the chain, from the first state of each screen.
        if (clicks.isEmpty())
            QTest::addRow("%s back along the chain", qPrintable(screen.name))
                << walkOf(lesson) << screen.name << QStringList{} << Way::Back;
    });
}

void LessonWalksTest::exitEndsAtOnce_data()
{
    walk::addExitColumns();
    forEveryState([](const model::lessons::Lesson& lesson, const model::lessons::LessonScreen& screen,
                     const QStringList& clicks) {
        QTest::addRow("%s %s", qPrintable(screen.name), qPrintable(described(clicks)))
            << walkOf(lesson) << screen.name << captionsOf(screen, clicks);
    });
}

TESTEK_TEST_MAIN(LessonWalksTest)
#include "test_lesson_walks.moc"
