#include "support/test_main.h"

#include "app/program.h"
#include "driver.h"
#include "lessons/lessons.h"
#include "lessons/mechanics.h"
#include "ui/screen_window.h"
#include "ui/text_layout.h"
#include "ui/widgets.h"
#include "support/lesson_walk.h"

#include <QMap>
#include <QStringList>

using namespace testek;
using lessons::Role;
using walk::shownScreens;

namespace {

// How a pupil reaches a lesson: the main menu's button to the hub, the hub's
// "Tovább >>", the chain of screens in the order Next walks it, and the steps
// that enable a screen's Next where it starts disabled.
struct Route {
    QString menuButton;
    QString hub;
    QString hubNext;
    QStringList chain;
    QMap<QString, QStringList> stepsBeforeNext;
};

const Route cubeSurface{"Form1.Button1", "Form2", "Form2.Button2", {"Form5", "Form11", "Form12"},
                        {{"Form11", {"Button5", "Button6"}}}};
const Route cubeVolume{"Form1.Button2", "Form3", "Form3.Button1", {"Form23", "Form22", "Form29"}, {}};

// One click on a step button and what the screen shows afterwards: the
// controls shown now that its first state hides, and every button a pupil
// can click.
struct Stage {
    QString step;
    QStringList revealed;
    QStringList usable;
};

const lessons::LessonScreen& lessonScreen(const QString& name)
{
    for (const lessons::Lesson* lesson : lessons::allLessons())
        for (const lessons::LessonScreen& s : lesson->screens)
            if (s.name == name)
                return s;
    qFatal("no lesson screen %s", qPrintable(name));
}

// The button that has a role on a screen, as "Form11.Button2".
QString roleButton(const QString& screen, Role role)
{
    for (const lessons::Navigation& row : lessonScreen(screen).navigation)
        if (row.role == role)
            return screen + u'.' + row.button;
    qFatal("%s has no button of role %d", qPrintable(screen), int(role));
}

QStringList sorted(QStringList list)
{
    list.sort();
    return list;
}

QStringList shownControls(const Driver& d, const QString& screen)
{
    QStringList names;
    for (QWidget* w : d.program()->screen(screen)->controls())
        if (!w->isHidden())
            names << w->objectName();
    return sorted(names);
}

QStringList usableButtons(const Driver& d, const QString& screen)
{
    QStringList names;
    for (QWidget* w : d.program()->screen(screen)->controls())
        if (qobject_cast<ui::ButtonView*>(w) && !w->isHidden() && w->isEnabled())
            names << w->objectName();
    return sorted(names);
}

// What the screen shows in its first state: its declared shown controls and
// the declared shown and enabled buttons.
QStringList declaredShown(const QString& screen)
{
    QStringList names;
    for (const ui::Control& c : lessonScreen(screen).controls)
        if (!c.hidden())
            names << c.name;
    return sorted(names);
}

QStringList declaredUsable(const QString& screen)
{
    QStringList names;
    for (const ui::Control& c : lessonScreen(screen).controls)
        if (c.kind == ui::Kind::Button && !c.hidden() && !c.disabled())
            names << c.name;
    return sorted(names);
}

QStringList revealed(const Driver& d, const QString& screen)
{
    QStringList names;
    const QStringList first = declaredShown(screen);
    for (const QString& name : shownControls(d, screen))
        if (!first.contains(name))
            names << name;
    return names;
}

QString rectText(const QRectF& r)
{
    return QStringLiteral("x %1..%2, y %3..%4").arg(r.left()).arg(r.right()).arg(r.top()).arg(r.bottom());
}

int selectedTab(const Driver& d, const QString& hub)
{
    return d.program()->screen(hub)->tabStrip("TabControl1")->tabIndex();
}

} // namespace

Q_DECLARE_METATYPE(Route)
Q_DECLARE_METATYPE(Stage)
Q_DECLARE_METATYPE(testek::lessons::Role)

// Lists of names compared as one text, so that a failure shows both in full.
#define COMPARE_NAMES(actual, expected) QCOMPARE(QStringList(actual).join(u", "), QStringList(expected).join(u", "))

// Clicks as a pupil would: the driver refuses hidden or disabled controls.
#define CLICK(d, target) QVERIFY2((d).click(target).ok, qPrintable(QStringLiteral("cannot click ") + (target)))

// The one screen shown is `screen`, in its first state.
#define VERIFY_FIRST_STATE(d, screen)                                    \
    do {                                                                 \
        COMPARE_NAMES(shownScreens(d), QStringList{screen});             \
        COMPARE_NAMES(shownControls(d, screen), declaredShown(screen));  \
        COMPARE_NAMES(usableButtons(d, screen), declaredUsable(screen)); \
    } while (false)

// Runs a helper that checks as it goes; stops the test at its first failure.
#define STEP(call)                                                       \
    do {                                                                 \
        call;                                                            \
        if (QTest::currentTestFailed())                                  \
            return;                                                      \
    } while (false)

class TestCubeLessons : public QObject {
    Q_OBJECT
private slots:
    void walk_data();
    void walk();
    void revisitShowsFirstState_data();
    void revisitShowsFirstState();
    void exitEndsAtOnce_data();
    void exitEndsAtOnce();
    void hubButtonReturnsToCubeTab_data();
    void hubButtonReturnsToCubeTab();
    void overlayCoversOnlyItsGap_data();
    void overlayCoversOnlyItsGap();

private:
    // From the main menu through the hub's cube tab to the lesson's first screen.
    static void enterLesson(Driver& d, const Route& route);
    // From the lesson screen shown by Next to `screen`.
    static void goForwardTo(Driver& d, const Route& route, const QString& screen);
};

void TestCubeLessons::enterLesson(Driver& d, const Route& route)
{
    CLICK(d, route.menuButton);
    QVERIFY(d.tab(route.hub + ".TabControl1", 1).ok);
    CLICK(d, route.hubNext);
    VERIFY_FIRST_STATE(d, route.chain.front());
}

void TestCubeLessons::goForwardTo(Driver& d, const Route& route, const QString& screen)
{
    for (qsizetype i = route.chain.indexOf(shownScreens(d).value(0)); route.chain[i] != screen; ++i) {
        for (const QString& step : route.stepsBeforeNext.value(route.chain[i]))
            CLICK(d, route.chain[i] + u'.' + step);
        CLICK(d, roleButton(route.chain[i], Role::Next));
        VERIFY_FIRST_STATE(d, route.chain[i + 1]);
    }
}

void TestCubeLessons::walk_data()
{
    QTest::addColumn<Route>("route");
    QTest::addColumn<QString>("stepScreen");
    QTest::addColumn<QList<Stage>>("stages");

    QTest::newRow("cube surface: the cube cut open into its net")
        << cubeSurface << "Form11"
        << QList<Stage>{{"Button5",
                         {"Button6", "Image2", "Label5", "Label6", "Label7", "Label8"},
                         {"Button1", "Button3", "Button4", "Button6"}},
                        {"Button6",
                         {"Button6", "Image2", "Image3", "Label5", "Label6", "Label7", "Label8"},
                         {"Button1", "Button2", "Button3", "Button4"}}};
    QTest::newRow("cube volume: the cube filled with unit cubes")
        << cubeVolume << "Form29"
        << QList<Stage>{{"Button4",
                         {"Button5", "Image2", "Label3", "Label4", "Label5"},
                         {"Button1", "Button2", "Button3", "Button5"}},
                        {"Button5",
                         {"Button5", "Image2", "Image3", "Label10", "Label3", "Label4", "Label5", "Label6", "Label7",
                          "Label8", "Label9"},
                         {"Button1", "Button2", "Button3", "Button6"}}};
}

// Hub, cube tab, Tovább, each screen in its first state, the steps one by one,
// the last screen's Feladatok to the exercise screen; back in the lesson
// later, the last screen is in its first state again.
void TestCubeLessons::walk()
{
    QFETCH(Route, route);
    QFETCH(QString, stepScreen);
    QFETCH(QList<Stage>, stages);

    Driver d;
    STEP(enterLesson(d, route));
    STEP(goForwardTo(d, route, stepScreen));
    for (const Stage& stage : stages) {
        CLICK(d, stepScreen + u'.' + stage.step);
        COMPARE_NAMES(shownScreens(d), QStringList{stepScreen});
        COMPARE_NAMES(revealed(d, stepScreen), stage.revealed);
        COMPARE_NAMES(usableButtons(d, stepScreen), stage.usable);
    }
    const QString last = route.chain.back();
    if (stepScreen != last) {
        // The steps have enabled Tovább.
        CLICK(d, roleButton(stepScreen, Role::Next));
        VERIFY_FIRST_STATE(d, route.chain[route.chain.indexOf(stepScreen) + 1]);
        STEP(goForwardTo(d, route, last));
    }
    CLICK(d, roleButton(last, Role::Exercises));
    COMPARE_NAMES(shownScreens(d), QStringList{"Form4"});

    CLICK(d, "Form4.Button1");
    COMPARE_NAMES(shownScreens(d), QStringList{"Form1"});
    CLICK(d, route.menuButton);
    QCOMPARE(selectedTab(d, route.hub), 1);
    CLICK(d, route.hubNext);
    VERIFY_FIRST_STATE(d, route.chain.front());
    STEP(goForwardTo(d, route, last));
}

void TestCubeLessons::revisitShowsFirstState_data()
{
    QTest::addColumn<Route>("route");
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<Role>("leaveBy");

    QTest::newRow("Form11 opened, Back and Tovább") << cubeSurface << "Form11" << QStringList{"Button5"} << Role::Back;
    QTest::newRow("Form11 unfolded, Tovább and Back")
        << cubeSurface << "Form11" << QStringList{"Button5", "Button6"} << Role::Next;
    QTest::newRow("Form29 base laid, Back and Tovább") << cubeVolume << "Form29" << QStringList{"Button4"} << Role::Back;
    QTest::newRow("Form29 filled, Back and Tovább")
        << cubeVolume << "Form29" << QStringList{"Button4", "Button5"} << Role::Back;
}

// Leaving half or all revealed and coming straight back shows the first
// state, and the steps can be walked again.
void TestCubeLessons::revisitShowsFirstState()
{
    QFETCH(Route, route);
    QFETCH(QString, screen);
    QFETCH(QStringList, steps);
    QFETCH(Role, leaveBy);

    Driver d;
    STEP(enterLesson(d, route));
    STEP(goForwardTo(d, route, screen));
    for (const QString& step : steps)
        CLICK(d, screen + u'.' + step);

    const qsizetype at = route.chain.indexOf(screen);
    const QString neighbour = route.chain[leaveBy == Role::Back ? at - 1 : at + 1];
    CLICK(d, roleButton(screen, leaveBy));
    VERIFY_FIRST_STATE(d, neighbour);
    CLICK(d, roleButton(neighbour, leaveBy == Role::Back ? Role::Next : Role::Back));
    VERIFY_FIRST_STATE(d, screen);

    for (const QString& step : steps)
        CLICK(d, screen + u'.' + step);
}

void TestCubeLessons::exitEndsAtOnce_data()
{
    QTest::addColumn<Route>("route");
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("step");

    QTest::newRow("Form5") << cubeSurface << "Form5" << QString();
    QTest::newRow("Form11 after its first step") << cubeSurface << "Form11" << "Button5";
    QTest::newRow("Form22") << cubeVolume << "Form22" << QString();
    QTest::newRow("Form29 after its first step") << cubeVolume << "Form29" << "Button4";
}

// Kilépés ends the program at once: the screen stays as it was, nothing reset.
void TestCubeLessons::exitEndsAtOnce()
{
    QFETCH(Route, route);
    QFETCH(QString, screen);
    QFETCH(QString, step);

    Driver d;
    STEP(enterLesson(d, route));
    STEP(goForwardTo(d, route, screen));
    if (!step.isEmpty())
        CLICK(d, screen + u'.' + step);
    const QStringList before = shownControls(d, screen);
    const QStringList usableBefore = usableButtons(d, screen);

    // The driver destroys the screens once the program has ended; look at
    // them when the exit handler has returned, before that.
    QStringList screensAtEnd;
    QStringList controlsAtEnd;
    QStringList usableAtEnd;
    QObject context;
    connect(
        d.program(), &Program::endRequested, &context,
        [&] {
            screensAtEnd = shownScreens(d);
            controlsAtEnd = shownControls(d, screen);
            usableAtEnd = usableButtons(d, screen);
        },
        Qt::QueuedConnection);

    CLICK(d, roleButton(screen, Role::Exit));
    QVERIFY(d.ended());
    COMPARE_NAMES(screensAtEnd, QStringList{screen});
    COMPARE_NAMES(controlsAtEnd, before);
    COMPARE_NAMES(usableAtEnd, usableBefore);
}

void TestCubeLessons::hubButtonReturnsToCubeTab_data()
{
    QTest::addColumn<Route>("route");
    QTest::addColumn<QString>("screen");
    QTest::addColumn<Role>("role");
    QTest::addColumn<QString>("step");

    QTest::newRow("Form5 Back") << cubeSurface << "Form5" << Role::Back << QString();
    QTest::newRow("Form5 Hub") << cubeSurface << "Form5" << Role::Hub << QString();
    QTest::newRow("Form11 Hub, opened") << cubeSurface << "Form11" << Role::Hub << "Button5";
    QTest::newRow("Form12 Hub") << cubeSurface << "Form12" << Role::Hub << QString();
    QTest::newRow("Form23 Back") << cubeVolume << "Form23" << Role::Back << QString();
    QTest::newRow("Form23 Hub") << cubeVolume << "Form23" << Role::Hub << QString();
    QTest::newRow("Form22 Hub") << cubeVolume << "Form22" << Role::Hub << QString();
    QTest::newRow("Form29 Hub, base laid") << cubeVolume << "Form29" << Role::Hub << "Button4";
}

// Back on a first screen and the Hub button lead to the hub, still on the
// cube tab; its Tovább starts the lesson again in its first state.
void TestCubeLessons::hubButtonReturnsToCubeTab()
{
    QFETCH(Route, route);
    QFETCH(QString, screen);
    QFETCH(Role, role);
    QFETCH(QString, step);

    Driver d;
    STEP(enterLesson(d, route));
    STEP(goForwardTo(d, route, screen));
    if (!step.isEmpty())
        CLICK(d, screen + u'.' + step);

    CLICK(d, roleButton(screen, role));
    COMPARE_NAMES(shownScreens(d), QStringList{route.hub});
    QCOMPARE(selectedTab(d, route.hub), 1);

    CLICK(d, route.hubNext);
    VERIFY_FIRST_STATE(d, route.chain.front());
    STEP(goForwardTo(d, route, screen));
}

void TestCubeLessons::overlayCoversOnlyItsGap_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("overlay");
    QTest::addColumn<QString>("beneath");

    QTest::newRow("Form12 exponent 2 of A = 6 * a") << "Form12" << "Label22" << "Label21";
    QTest::newRow("Form29 a /5/ along one edge") << "Form29" << "Label2" << "Label1";
    QTest::newRow("Form29 a /5/ rows on the base") << "Form29" << "Label4" << "Label3";
    QTest::newRow("Form29 a * a /5 * 5/ cubes on the base") << "Form29" << "Label5" << "Label3";
    QTest::newRow("Form29 a /5/ layers") << "Form29" << "Label7" << "Label6";
    QTest::newRow("Form29 (a * a) * a cubes in the cube") << "Form29" << "Label8" << "Label6";
}

// A label painted over a run of spaces of an earlier label (or beside its
// last letter, for an exponent) hides none of that label's letters.
void TestCubeLessons::overlayCoversOnlyItsGap()
{
    QFETCH(QString, screen);
    QFETCH(QString, overlay);
    QFETCH(QString, beneath);

    Driver d;
    const ui::ScreenWindow* form = d.program()->screen(screen);
    const ui::LabelView* top = form->label(overlay);
    const ui::LabelView* base = form->label(beneath);
    const QRectF topBox(top->geometry());
    QVERIFY(topBox.intersects(QRectF(base->geometry())));
    for (const QRectF& letter : ui::inkBoxes(base->layout())) {
        // Less than half a pixel of overlap is the edge of an antialiased letter.
        const QRectF onScreen = letter.translated(base->pos()).adjusted(0.5, 0.5, -0.5, -0.5);
        QVERIFY2(!onScreen.intersects(topBox),
                 qPrintable(QStringLiteral("%1 (%2) hides a letter of %3 (%4)")
                                .arg(overlay, rectText(topBox), beneath, rectText(onScreen))));
    }
}

TESTEK_TEST_MAIN(TestCubeLessons)
#include "test_cube_lessons.moc"
