// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up, the screen registry, navigation and the two ways of ending.

#include "support/test_main.h"
#include "catalogue.h"
#include "shipped.h"

#include "program.h"
#include "driver.h"
#include "screen_window.h"
#include "widgets.h"

#include "probe_commands.h"
#include "support/soak_snapshot.h"

#include <QAccessible>
#include <QApplication>
#include <QMenu>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>

#include <set>

using namespace testek;
using namespace testek::model;
using namespace testek::view;

namespace {

// Two screens that lead to each other, each with an exit button; the resets
// write down which windows are on the desktop while they run.
std::vector<ScreenDefinition> twoScreens(std::vector<QString>& log, Program*& program)
{
    // Called twice with the names swapped, so each screen leads only to the other. Both outer
    // variables are captured by reference, so they have to outlive the Program. The pointer is
    // read when a handler runs, not when the definitions are made.
    auto screen = [&log, &program](const QString& name, const QString& other) {
        return ScreenDefinition{Screen{.name = name,
                                       .caption = name,
                                       .controls = {button("Go", {10, 10, 75, 25}, "Go", bold(11)),
                                                    button("Exit", {10, 50, 75, 25}, "Exit", bold(11))}},
                                {other},
                                [&log, &program, name, other](ScreenModel& form, Session& session) {
                                    // The two names are copied into the handler because it runs
                                    // long after this binding function has returned. The form and
                                    // the session are held by reference and must still exist at
                                    // the click.
                                    form.onClick("Go", [&, name, other] {
                                        // The last argument is the reset, which runs inside the
                                        // navigation. It logs both windows' visibility at that
                                        // moment, so "reset First: 1 shown 1" means the screen
                                        // being left and its target were both on the desktop.
                                        session.navigate(form, other, [&, name, other] {
                                            log.push_back(QString("reset %1: %2 shown %3")
                                                              .arg(name)
                                                              .arg(program->screen(name)->isVisible())
                                                              .arg(program->screen(other)->isVisible()));
                                        });
                                    });
                                    form.onClick("Exit", [&session] { session.end(); });
                                }};
    };
    // First stands at the head of the list and is the screen start() shows; the tests below rely
    // on that.
    return {screen("First", "Second"), screen("Second", "First")};
}

} // namespace

class ProgramTest : public QObject {
    Q_OBJECT
private slots:
    void startsWithOnlyTheMainScreen();
    void everyScreenStartsInItsDeclaredState();
    void navigationShowsTargetBeforeHiding();
    void leavingAndReturningKeepsState();
    void focusStartsOnFirstControlAndIsRestored();
    void tabKeyFollowsTheScreen_data();
    void tabKeyFollowsTheScreen();
    void ending_data();
    void ending();
    void endedProgramTakesNoMoreActions();
    void programRunsBesideOneWhoseScreensAreDestroyed();
    void windowsAreBuiltWhenFirstShown();
    void windowsAndStateReadAlike();
    void farWindowsAreGivenBackAndBuiltAgain();
    void windowBuiltAgainDrawsButtonFacesWithTheSamePalettes();
};

void ProgramTest::startsWithOnlyTheMainScreen()
{
    Driver driver;
    const Snapshot state = driver.snapshot();
    QCOMPARE(state.ended, false);
    QCOMPARE(state.shown, QStringList({"Form1"}));
    QCOMPARE(state.active, QString("Form1"));
    QCOMPARE(state.screens.size(), size_t(content::screenCount()));
    for (size_t i = 0; i < state.screens.size(); ++i) {
        const ScreenSnapshot& s = state.screens[i];
        QCOMPARE(s.name, QString("Form%1").arg(i + 1));
        QCOMPARE(s.shown, i == 0);
        QCOMPARE(s.place, QPoint(192, 107));
        QVERIFY(!s.caption.isEmpty());
        QCOMPARE(s.resizable, s.name == "Form4");
    }
    QCOMPARE(state.screen("Form9")->clientSize.width(), 591);
    QCOMPARE(state.screen("Form24")->clientSize.height(), 416);
    QCOMPARE(state.screen("Form25")->clientSize.height(), 416);
    QCOMPARE(state.screen("Form12")->clientSize, QSize(592, 423));
    QCOMPARE(state.screen("Form4")->clientSize, QSize(592, 405));
}

void ProgramTest::everyScreenStartsInItsDeclaredState()
{
    Driver driver;
    for (ScreenWindow* screen : driver.program()->screens()) {
        const auto& decls = screen->declaration().controls;
        QCOMPARE(screen->controls().size(), decls.size());
        for (size_t i = 0; i < decls.size(); ++i) {
            QWidget* w = screen->controls()[i];
            const QString where = screen->name() + '.' + decls[i].name;
            QVERIFY2(w->objectName() == decls[i].name, qPrintable(where));
            QVERIFY2(w->isHidden() == decls[i].hidden(), qPrintable(where));
            // The exercise screen's placeholder answers wait for a set.
            const bool placeholder = where == u"Form4.RadioGroup1";
            QVERIFY2(w->testAttribute(Qt::WA_Disabled) == (decls[i].disabled() || placeholder), qPrintable(where));
            QVERIFY2(w->geometry() == decls[i].box, qPrintable(where));
        }
    }
}

void ProgramTest::navigationShowsTargetBeforeHiding()
{
    std::vector<QString> log;
    // The definitions keep a reference to this pointer, which can only be filled in once the
    // Program exists. It must be set before the first click, because the reset dereferences it.
    Program* self = nullptr;
    Program program(twoScreens(log, self));
    self = &program;
    program.start();
    ScreenWindow& first = *program.screen("First");
    QVERIFY(first.isVisible());
    QTest::mouseClick(first.button("Go"), Qt::LeftButton);
    // One entry proves that the reset ran exactly once, and the two ones in it that the target was
    // already shown while the old screen had not yet been hidden.
    QCOMPARE(log, std::vector<QString>({"reset First: 1 shown 1"}));
    QVERIFY(!first.isVisible());
    QVERIFY(program.screen("Second")->isVisible());
    QCOMPARE(program.shownScreens().size(), size_t(1));
}

void ProgramTest::leavingAndReturningKeepsState()
{
    Driver driver;
    ScreenWindow* form1 = driver.program()->screen("Form1");
    // Copied out at once: the Snapshot asked here is a temporary that ends with this statement,
    // and the comparison below needs the values from before the click.
    const ScreenSnapshot before = *driver.snapshot().screen("Form1");
    QVERIFY(driver.click("Form1.Button1").ok);
    QVERIFY(!form1->isVisible());
    QVERIFY(!driver.ended()); // the main screen hidden does not end the program
    QCOMPARE(driver.snapshot().shown, QStringList({"Form2"}));
    QVERIFY(driver.click("Form2.Button1").ok); // "Vissza a főoldalra"
    const ScreenSnapshot after = *driver.snapshot().screen("Form1");
    QCOMPARE(after.controls.size(), before.controls.size());
    for (size_t i = 0; i < before.controls.size(); ++i) {
        ControlSnapshot was = before.controls[i];
        ControlSnapshot now = after.controls[i];
        was.focused = now.focused = false; // the click moved the focus
        QVERIFY2(was == now, qPrintable(was.name));
    }
}

void ProgramTest::focusStartsOnFirstControlAndIsRestored()
{
    Driver driver;
    ScreenWindow* form1 = driver.program()->screen("Form1");
    // focusWidget() names the control that holds the focus within this window, so the check does
    // not depend on the desktop having made the window active.
    QCOMPARE(form1->focusWidget(), form1->control("Button1"));
    QVERIFY(driver.key("Form1.Button1", "tab").ok);
    QCOMPARE(form1->focusWidget(), form1->control("Button2"));
    QVERIFY(driver.key("Form1.Button2", "enter").ok); // Térfogat
    QCOMPARE(driver.snapshot().shown, QStringList({"Form3"}));
    // Leaves Form3 through the session itself, with no button and no reset, so nothing but the
    // navigation can have put the focus back on Form1.
    driver.program()->session().navigate(driver.program()->screen("Form3")->model(), "Form1");
    QCoreApplication::processEvents();
    QCOMPARE(driver.snapshot().active, QString("Form1"));
    // Button2 had the focus when Form1 was left. Button1 here would mean that the window had
    // started afresh.
    QCOMPARE(form1->focusWidget(), form1->control("Button2"));
}

void ProgramTest::tabKeyFollowsTheScreen_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QStringList>("order");
    QTest::newRow("main menu") << "Form1" << QStringList{"Button1", "Button2", "Button3", "Button4"};
    // "Tovább >>" is declared after the exit on the surface hub, before the
    // tabs on the volume hub; it stands below them on both.
    QTest::newRow("surface hub, a solid's tab")
        << "Form2" << QStringList{"TabControl1Tabs", "Button2", "Button1", "Button3"};
    QTest::newRow("volume hub, a solid's tab")
        << "Form3" << QStringList{"TabControl1Tabs", "Button1", "Button2", "Button3"};
    // The step buttons at the top come first, the exit last.
    QTest::newRow("lesson with steps") << "Form11" << QStringList{"Button5", "Button3", "Button1", "Button4"};
    // "Feladatok", where the focus starts, is not left beside the exit on
    // its line: it goes before "<< Vissza".
    QTest::newRow("lesson's last screen") << "Form12" << QStringList{"Button2", "Button4", "Button1", "Button3"};
}

// Tab visits the controls as the screen reads, top to bottom and left to
// right, the exit last, and stops at both ends: no key leads round to the
// exit.
void ProgramTest::tabKeyFollowsTheScreen()
{
    QFETCH(QString, screen);
    QFETCH(QStringList, order);
    Driver driver;
    driver.program()->session().navigate(driver.program()->mainScreen()->model(), screen);
    QCoreApplication::processEvents();
    ScreenWindow* form = driver.program()->screen(screen);
    if (form->tabStrip("TabControl1"))
        QVERIFY(driver.tab(screen + ".TabControl1", 1).ok);
    QWidget* first = form->findChild<QWidget*>(order.front());
    QVERIFY(first);
    first->setFocus(Qt::TabFocusReason);
    for (int i = 1; i < order.size(); ++i) {
        QVERIFY(driver.key("focus", "tab").ok);
        QCOMPARE(form->focusWidget()->objectName(), order[i]);
    }
    QVERIFY(driver.key("focus", "tab").ok);
    QCOMPARE(form->focusWidget()->objectName(), order.back());
    for (int i = order.size() - 2; i >= 0; --i) {
        QVERIFY(driver.key("focus", "backtab").ok);
        QCOMPARE(form->focusWidget()->objectName(), order[i]);
    }
    QVERIFY(driver.key("focus", "backtab").ok);
    QCOMPARE(form->focusWidget()->objectName(), order.front());
}

void ProgramTest::ending_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("main menu's exit button") << "click Form1.Button4";
    QTest::newRow("close request on the main screen") << "close Form1";
    QTest::newRow("exit key on the main menu") << "key Form1.Button4 space";
}

void ProgramTest::ending()
{
    QFETCH(QString, how);
    Driver driver;
    QVERIFY(probe::run(driver, how)["ok"].toBool());
    QVERIFY(driver.ended());
    QCOMPARE(driver.destroyedScreens(), content::screenCount());
    const Snapshot state = driver.snapshot();
    QCOMPARE(state.ended, true);
    QCOMPARE(state.shown, QStringList());
}

void ProgramTest::endedProgramTakesNoMoreActions()
{
    std::vector<QString> log;
    Program* self = nullptr;
    Program program(twoScreens(log, self));
    self = &program;
    program.start();
    // This counter is declared after the Program and so goes out of scope before it. The explicit
    // destroyScreens() below makes the windows send their signals while the counter still exists.
    int destroyed = 0;
    for (ScreenWindow* s : program.screens())
        connect(s, &QObject::destroyed, [&] { ++destroyed; });
    ScreenWindow& first = *program.screen("First");
    QTest::mouseClick(first.button("Go"), Qt::LeftButton);
    ScreenWindow& second = *program.screen("Second");
    QTest::mouseClick(second.button("Exit"), Qt::LeftButton);
    QVERIFY(program.ended());
    // Ending hides and resets nothing.
    QVERIFY(second.isVisible());
    // The single entry comes from the earlier click on "Go"; the exit button added none.
    QCOMPARE(log.size(), size_t(1));
    // Once the session has ended, a navigation is ignored: First stays hidden although it is a
    // valid target.
    program.session().navigate(second.model(), "First");
    QVERIFY(!first.isVisible());
    program.destroyScreens();
    QCOMPARE(destroyed, 2);
}

// A program whose screens were destroyed (as the browser's page sets its own
// aside) lets another run: keys, clicks and focus changes in the other's
// windows pass its filter without touching the windows it had.
void ProgramTest::programRunsBesideOneWhoseScreensAreDestroyed()
{
    std::vector<QString> log;
    Program* self = nullptr;
    Program program(twoScreens(log, self));
    self = &program;
    program.start();
    QTest::mouseClick(program.screen("First")->button("Go"), Qt::LeftButton);
    program.destroyScreens();

    Driver other;
    for (const QString& key : {"tab", "backtab", "escape"})
        QVERIFY(other.key("focus", key).ok);
    QVERIFY(other.click("Form1.Button3").ok);
    QVERIFY(other.click("Form4.Button1").ok);
    const Snapshot state = other.snapshot();
    QCOMPARE(state.shown, QStringList{"Form1"});
    QCOMPARE(state.active, QString("Form1"));
    QVERIFY(!program.ended());
}

// The windows that exist: the shown screen's, and, once the pupil has read
// it a while, those of the screens it leads to; no others.
QStringList builtWindows(Driver& driver)
{
    // qWait() keeps the event loop running, so the program can begin preparing windows during the
    // pause. The wait after it then polls until that work is finished, for five seconds at most.
    QTest::qWait(Program::readingPauseMs);
    // The list read next shows it when the program did not settle in time.
    (void)QTest::qWaitFor([&] { return !driver.program()->preparing(); }, 5000);
    QStringList built;
    // Walks the session's models and asks builtScreen(), which gives null for a screen without a
    // window. Calling screen() instead would build the very windows being counted. The names come
    // out in the session's order, which the expected lists follow.
    for (const auto& model : driver.program()->session().screens())
        if (driver.program()->builtScreen(*model))
            built << model->name();
    return built;
}

void ProgramTest::windowsAreBuiltWhenFirstShown()
{
    Driver driver;
    // Reading the state of every screen builds no window.
    QCOMPARE(driver.snapshot().screens.size(), size_t(content::screenCount()));
    QCOMPARE(builtWindows(driver), QStringList({"Form1", "Form2", "Form3", "Form4"}));
    QVERIFY2(!driver.click("Form5.Button2").ok, "a hidden screen takes no clicks");
    QVERIFY(driver.click("Form1.Button1").ok);
    // The volume hub and the exercises are two clicks away now: their
    // windows are given back.
    QStringList ready{"Form1", "Form2"};
    for (const model::hubs::HubTab& tab : content::shippedContent().hubs.front().tabs)
        ready << tab.lesson;
    QStringList inOrder;
    for (const auto& model : driver.program()->session().screens())
        if (ready.contains(model->name()))
            inOrder << model->name();
    QCOMPARE(builtWindows(driver), inOrder);
    // A window made ready shows what its screen's state says when it opens.
    ScreenWindow* lesson = driver.program()->builtScreen(*driver.program()->session().screen("Form5"));
    QVERIFY(lesson && !lesson->isVisible());
    QVERIFY(driver.click("Form2.Button1").ok);
    QVERIFY(driver.click("Form1.Button2").ok);
    QVERIFY(driver.tab("Form3.TabControl1", 1).ok);
    QVERIFY(driver.click("Form3.Button1").ok);
    QCOMPARE(driver.snapshot().shown, QStringList({"Form23"}));
}

void ProgramTest::windowsAndStateReadAlike()
{
    // Every screen after a walk that changes its hub, a lesson step and an
    // exercise set: read from its state, then from its window, built now.
    Driver driver;
    // The commands build on one another, since a click needs its screen to be shown by an earlier
    // step. A refused command therefore stops the test and reports its own text.
    for (const char* line :
         {"click Form1.Button2", "tab Form3.TabControl1 2", "click Form3.Button1", "click Form24.Button2",
          "click Form30.Button1", "click Form31.Button4", "click Form31.Button5", "click Form31.Button6", "seed 5",
          "menu Form4.Kocka2", "choose Form4.RadioGroup1 1"})
        QVERIFY2(probe::run(driver, line)["ok"].toBool(), line);
    // Called only for its effect: asking for a screen's window builds it if there is none, so the
    // comparison below has a window to read for every screen.
    for (const QString& name : driver.screenNames())
        driver.program()->screen(name);
    const QStringList problems = soak::readingsDisagree(driver, driver.snapshot());
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
}

void ProgramTest::farWindowsAreGivenBackAndBuiltAgain()
{
    Driver driver;
    for (const char* line :
         {"click Form1.Button3", "resize Form4 700 500", "seed 5", "menu Form4.Kocka2", "choose Form4.RadioGroup1 1"})
        QVERIFY2(probe::run(driver, line)["ok"].toBool(), line);
    driver.program()->session().navigate(driver.program()->screen("Form4")->model(), "Form1");
    // Back on the main screen the exercises are one click away: kept.
    QVERIFY(builtWindows(driver).contains("Form4"));
    const QPointer<ScreenWindow> first = driver.program()->builtScreen(*driver.program()->session().screen("Form4"));
    const ScreenSnapshot drawn = *driver.snapshot().screen("Form4");
    const QString focus = driver.program()->session().screen("Form4")->focus();
    QVERIFY(!focus.isEmpty());

    QVERIFY(driver.click("Form1.Button1").ok);
    QVERIFY(!builtWindows(driver).contains("Form4"));
    QVERIFY(first.isNull());
    // The state reads as the window showed it.
    const ScreenSnapshot kept = driver.modelSnapshot("Form4");
    QCOMPARE(kept.controls.size(), drawn.controls.size());
    for (size_t i = 0; i < kept.controls.size(); ++i) {
        ControlSnapshot a = drawn.controls[i];
        ControlSnapshot b = kept.controls[i];
        a.focused = b.focused = false;
        a.accessibleName = b.accessibleName = a.accessibleDescription = b.accessibleDescription = QString();
        QVERIFY2(a == b, qPrintable(a.name));
    }

    driver.program()->session().navigate(driver.program()->screen("Form2")->model(), "Form1");
    QVERIFY(driver.click("Form1.Button3").ok);
    ScreenWindow* again = driver.program()->builtScreen(*driver.program()->session().screen("Form4"));
    QVERIFY(again && again->isVisible());
    // Built again: the pupil's size, the focus where it was, named controls,
    // and every control as the state says.
    QCOMPARE(again->size(), QSize(700, 500));
    QCOMPARE(focusName(*again), focus);
    for (const char* control : {"Button1", "Button3", "RadioGroup1"}) {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(again->control(control));
        QVERIFY2(accessible && !accessible->text(QAccessible::Name).isEmpty(), control);
    }
    const QStringList problems = soak::readingsDisagree(driver, driver.snapshot());
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
    // F10 opens on the topic last chosen, in the window built again too.
    again->openMenu();
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(menu);
    QCOMPARE(menu->objectName(), QString("Trfogat1"));
    QCOMPARE(menu->activeAction(), again->command("Kocka2"));
    menu->close();
}

namespace {

// Under the program's style: writes down the palette of every button face
// it is asked to draw.
class FaceRecorder final : public QProxyStyle {
public:
    // The proxy takes ownership of the Fusion style it wraps and passes every call on to it, so
    // the buttons look as usual while being recorded.
    FaceRecorder() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override
    {
        // The key identifies the palette's shared data: copies of one palette have the same key,
        // while a palette made separately gets another even when its colours are equal.
        if (element == PE_PanelButtonCommand)
            palettes.insert(option->palette.cacheKey());
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
    // Mutable because drawPrimitive() is const in QStyle and still has to record.
    mutable std::set<qint64> palettes;
};

} // namespace

void ProgramTest::windowBuiltAgainDrawsButtonFacesWithTheSamePalettes()
{
    // The style keeps the faces it drew under keys that name the palette;
    // a window built again with palettes of its own would add keys to the
    // cache every time, for good.
    auto* style = qobject_cast<QProxyStyle*>(QApplication::style());
    QVERIFY(style);
    auto* faces = new FaceRecorder;
    // Ownership passes to the application's style here, so the raw pointer stays valid only until
    // the base style is replaced at the end.
    style->setBaseStyle(faces);
    {
        // The inner scope destroys the driver and its windows before the recorder they draw
        // through is deleted.
        Driver driver;
        auto drawn = [&] {
            // Emptied first, so each call returns the palettes of one drawing only. grab() renders
            // the window even though it is not on the desktop.
            faces->palettes.clear();
            (void)driver.program()->screen("Form2")->grab();
            return faces->palettes;
        };
        QVERIFY(builtWindows(driver).contains("Form2"));
        const QPointer<ScreenWindow> first = driver.program()->screen("Form2");
        const std::set<qint64> before = drawn();
        // Two empty sets would compare equal and prove nothing.
        QVERIFY(!before.empty());
        QVERIFY(driver.click("Form1.Button3").ok);
        QVERIFY(!builtWindows(driver).contains("Form2"));
        QVERIFY(first.isNull());
        driver.program()->session().navigate(driver.program()->screen("Form4")->model(), "Form1");
        QVERIFY(builtWindows(driver).contains("Form2"));
        // Equal keys, not merely equal colours: the rebuilt window must reuse the palettes of the
        // one that was deleted.
        QVERIFY(drawn() == before);
    }
    // Puts a plain Fusion style back and deletes the recorder with it, so nothing is left
    // recording.
    style->setBaseStyle(QStyleFactory::create(QStringLiteral("Fusion")));
}

TESTEK_TEST_MAIN(ProgramTest)
#include "test_program.moc"
