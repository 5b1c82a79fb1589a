// SPDX-License-Identifier: GPL-3.0-or-later
// The two hubs as a pupil uses them: the tab strip decides which texts and
// which picture show and whether "Tovább >>" leads to a lesson; the hubs keep
// their state while the pupil is away, each its own.

#include "support/test_main.h"

#include "driver.h"
#include "program.h"
#include "screen_window.h"

using namespace testek;
using namespace testek::model;

namespace {

// The four button fields hold "Screen.Control" paths, the form the driver's clicks take, while
// name is the bare screen name that snapshots list under shown.
struct HubUnderTest {
    QString name;
    QString menuButton; // the main menu's button that opens it
    QString next;       // "Tovább >>"
    QString back;       // "Vissza a főoldalra"
    QString exit;       // "Kilépés a programból"
};

// The two hubs number their buttons differently: Button2 leads on to the lesson in Form2 but back
// to the main menu in Form3, and Button1 the other way round. Tests go through these fields so
// that one body serves both hubs.
const HubUnderTest surface{"Form2", "Form1.Button1", "Form2.Button2", "Form2.Button1", "Form2.Button3"};
const HubUnderTest volume{"Form3", "Form1.Button2", "Form3.Button1", "Form3.Button2", "Form3.Button3"};

// Any name other than "Form2" yields volume, so data rows must spell the hub exactly. The
// reference is to a constant of this file and stays valid for the whole test.
const HubUnderTest& hubNamed(const QString& name)
{
    return name == surface.name ? surface : volume;
}

// Splits the target at its first dot: "Form2.Button2" looks up control "Button2" on screen
// "Form2". The result is returned by value because the snapshot it comes from ends with this call.
// A control that is not found gives a default ControlSnapshot, not a failure.
ControlSnapshot controlState(const Driver& driver, const QString& target)
{
    const Snapshot snapshot = driver.snapshot();
    const ControlSnapshot* c = snapshot.control(target.section(u'.', 0, 0), target.section(u'.', 1));
    return c ? *c : ControlSnapshot{};
}

// True also when other screens are shown beside this one. Tests that must rule that out compare
// the whole shown list with a list of one name.
bool isShown(const Driver& driver, const QString& screen)
{
    return driver.snapshot().shown.contains(screen);
}

// What the tab strip shows: which of its labels and figures are visible, the
// selected tab and whether "Tovább >>" is enabled.
struct HubView {
    // Stays -1 if the screen has no tab strip, which matches no tab a test expects.
    int tab = -1;
    QStringList shownLabels;
    QStringList hiddenLabels;
    QStringList shownFigures;
    bool nextEnabled = false;
};

HubView view(const Driver& driver, const HubUnderTest& hub)
{
    HubView v;
    // Held in a variable so that the controls looped over below outlive the loop's header. The hub
    // must be in the snapshot but need not be shown: nextRoutesToLesson reads it after the lesson
    // has taken its place.
    const Snapshot snapshot = driver.snapshot();
    for (const ControlSnapshot& c : snapshot.screen(hub.name)->controls) {
        if (c.kind == model::Kind::TabStrip)
            v.tab = c.tabIndex;
        // Labels and figures outside the tab control do not change with the tab and must not
        // count. The strip itself is read before this check, so its own parent does not matter.
        if (c.parent != u"TabControl1")
            continue;
        // Hidden labels are collected too, so that a failure on tab 0 can name them. A hidden
        // figure is left out of both lists.
        if (c.kind == model::Kind::Label)
            (c.visible ? v.shownLabels : v.hiddenLabels) << c.name;
        else if (c.kind == model::Kind::Figure && c.visible)
            v.shownFigures << c.name;
    }
    v.nextEnabled = controlState(driver, hub.next).enabled;
    return v;
}

// The tab's content: tab 0 every label and no figure, tab k only Imagek.
void verifyTabContent(const Driver& driver, const HubUnderTest& hub, int tab)
{
    const HubView v = view(driver, hub);
    QCOMPARE(v.tab, tab);
    if (tab == 0) {
        QVERIFY2(v.hiddenLabels.isEmpty(), qPrintable("hidden: " + v.hiddenLabels.join(u' ')));
        // An empty hidden list would also come from a hub where no label was found at all, so at
        // least one must be seen showing.
        QVERIFY(!v.shownLabels.isEmpty());
        QCOMPARE(v.shownFigures, QStringList());
        QVERIFY(!v.nextEnabled);
    } else {
        QVERIFY2(v.shownLabels.isEmpty(), qPrintable("shown: " + v.shownLabels.join(u' ')));
        // Compares the whole list, so a figure left over from the previous tab fails as well: tab
        // 4 after tab 3 must give just Image4, not Image3 and Image4.
        QCOMPARE(v.shownFigures, QStringList{QStringLiteral("Image%1").arg(tab)});
        QVERIFY(v.nextEnabled);
    }
}

void verifyOk(const Driver::Result& result)
{
    // Puts the driver's own reason into the test log. By Qt Test's default a failed check returns
    // from this helper only; the test is marked failed, but its caller runs on.
    QVERIFY2(result.ok, qPrintable(result.reason));
}

// Needs the main menu on screen, as it is in a new Driver or after a click on a hub's back button.
void openHub(Driver& driver, const HubUnderTest& hub)
{
    verifyOk(driver.click(hub.menuButton));
    QVERIFY(isShown(driver, hub.name));
}

void selectTab(Driver& driver, const HubUnderTest& hub, int tab)
{
    verifyOk(driver.tab(hub.name + ".TabControl1", tab));
}

} // namespace

// Qt Test runs each private slot as a test and takes its rows from the slot of the same name
// ending in _data. Every test body builds its own Driver, so no tab selection carries over from
// one row to the next.
class HubsTest : public QObject {
    Q_OBJECT
private slots:
    void tabChange_data();
    void tabChange();
    void nextRoutesToLesson_data();
    void nextRoutesToLesson();
    void returningShowsTheTabLeft_data();
    void returningShowsTheTabLeft();
    void hubsKeepTheirTabsApart();
    void arrowKeysChangeTheTab_data();
    void arrowKeysChangeTheTab();
    void backAndExit_data();
    void backAndExit();
};

void HubsTest::tabChange_data()
{
    QTest::addColumn<QString>("hub");
    QTest::addColumn<int>("before"); // tab selected first, -1: none since start
    QTest::addColumn<int>("tab");

    QTest::newRow("Form2 at start shows the general facts, Tovább disabled") << "Form2" << -1 << 0;
    // Selects tab 0 twice, unlike the row above, which selects nothing and so checks the state the
    // hub starts in.
    QTest::newRow("Form2 clicking the selected tab 0 changes nothing") << "Form2" << 0 << 0;
    QTest::newRow("Form2 tab 1 back to tab 0 shows all labels, disables Tovább") << "Form2" << 1 << 0;
    QTest::newRow("Form2 tab 1 shows Image1 only and enables Tovább") << "Form2" << 0 << 1;
    QTest::newRow("Form2 tab 2 shows Image2 only and enables Tovább") << "Form2" << 6 << 2;
    QTest::newRow("Form2 tab 3 shows Image3 only and enables Tovább") << "Form2" << 0 << 3;
    QTest::newRow("Form2 tab 4 after tab 3 swaps the figure") << "Form2" << 3 << 4;
    QTest::newRow("Form2 tab 5 shows Image5 only and enables Tovább") << "Form2" << 0 << 5;
    QTest::newRow("Form2 tab 6 after tab 1 swaps the figure") << "Form2" << 1 << 6;
    QTest::newRow("Form3 at start shows the general facts, Tovább disabled") << "Form3" << -1 << 0;
    QTest::newRow("Form3 tab 1 back to tab 0 shows all labels, disables Tovább") << "Form3" << 1 << 0;
    QTest::newRow("Form3 tab 6 back to tab 0 shows all labels, disables Tovább") << "Form3" << 6 << 0;
    QTest::newRow("Form3 tab 1 shows Image1 only and enables Tovább") << "Form3" << 0 << 1;
    QTest::newRow("Form3 tab 2 after tab 5 swaps the figure") << "Form3" << 5 << 2;
    QTest::newRow("Form3 tab 3 shows Image3 only and enables Tovább") << "Form3" << 0 << 3;
    QTest::newRow("Form3 tab 4 shows Image4 only and enables Tovább") << "Form3" << 0 << 4;
    QTest::newRow("Form3 tab 5 after tab 6 swaps the figure") << "Form3" << 6 << 5;
    QTest::newRow("Form3 tab 6 shows Image6 only and enables Tovább") << "Form3" << 0 << 6;
}

void HubsTest::tabChange()
{
    QFETCH(QString, hub);
    QFETCH(int, before);
    QFETCH(int, tab);
    const HubUnderTest& h = hubNamed(hub);
    Driver driver;
    openHub(driver, h);
    if (before >= 0)
        selectTab(driver, h, before);
    // Skipped just for before -1 with tab 0, where a click would hide what the hub shows
    // unprompted. With before 0 and tab 0 both selections run.
    if (before >= 0 || tab != 0)
        selectTab(driver, h, tab);
    verifyTabContent(driver, h, tab);
    QVERIFY(isShown(driver, hub));
}

void HubsTest::nextRoutesToLesson_data()
{
    QTest::addColumn<QString>("hub");
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("target"); // empty: "Tovább >>" cannot be clicked

    QTest::newRow("Form2 tab 0 refuses Tovább") << "Form2" << 0 << "";
    // On Form2 the lesson's number is the tab plus 4: tab 1 opens Form5, tab 6 opens Form10.
    QTest::newRow("Form2 cube opens Form5") << "Form2" << 1 << "Form5";
    QTest::newRow("Form2 cuboid opens Form6") << "Form2" << 2 << "Form6";
    QTest::newRow("Form2 prism opens Form7") << "Form2" << 3 << "Form7";
    QTest::newRow("Form2 cylinder opens Form8") << "Form2" << 4 << "Form8";
    QTest::newRow("Form2 pyramid opens Form9") << "Form2" << 5 << "Form9";
    QTest::newRow("Form2 cone opens Form10") << "Form2" << 6 << "Form10";
    QTest::newRow("Form3 tab 0 refuses Tovább") << "Form3" << 0 << "";
    // On Form3 the lesson's number is the tab plus 22: tab 1 opens Form23, tab 6 opens Form28.
    QTest::newRow("Form3 cube opens Form23, not Form22") << "Form3" << 1 << "Form23";
    QTest::newRow("Form3 cuboid opens Form24") << "Form3" << 2 << "Form24";
    QTest::newRow("Form3 prism opens Form25") << "Form3" << 3 << "Form25";
    QTest::newRow("Form3 cylinder opens Form26") << "Form3" << 4 << "Form26";
    QTest::newRow("Form3 pyramid opens Form27") << "Form3" << 5 << "Form27";
    QTest::newRow("Form3 cone opens Form28") << "Form3" << 6 << "Form28";
}

void HubsTest::nextRoutesToLesson()
{
    QFETCH(QString, hub);
    QFETCH(int, tab);
    QFETCH(QString, target);
    const HubUnderTest& h = hubNamed(hub);
    Driver driver;
    openHub(driver, h);
    // Through another tab, so that tab 0 is the handler's work too.
    selectTab(driver, h, tab == 0 ? 2 : 0);
    selectTab(driver, h, tab);

    // Kept as a result and not passed straight to verifyOk, because on tab 0 the refusal is the
    // expected outcome.
    const Driver::Result click = driver.click(h.next);
    if (target.isEmpty()) {
        QVERIFY(!click.ok);
        QCOMPARE(driver.snapshot().shown, QStringList{hub});
        return;
    }
    verifyOk(click);
    // The list must hold the lesson alone, so this also proves that the hub is no longer shown.
    QCOMPARE(driver.snapshot().shown, QStringList{target});
    QCOMPARE(driver.snapshot().active, target);
    // Leaving leaves the hub as it was.
    verifyTabContent(driver, h, tab);
}

void HubsTest::returningShowsTheTabLeft_data()
{
    QTest::addColumn<QString>("hub");
    QTest::addColumn<int>("tab");
    QTest::addColumn<bool>("throughLesson"); // else through the main menu

    QTest::newRow("Form2 pyramid tab, back from the main menu") << "Form2" << 5 << false;
    QTest::newRow("Form2 cylinder tab, back from its lesson") << "Form2" << 4 << true;
    QTest::newRow("Form2 general tab, back from the main menu") << "Form2" << 0 << false;
    QTest::newRow("Form3 cone tab, back from its lesson") << "Form3" << 6 << true;
    QTest::newRow("Form3 cuboid tab, back from the main menu") << "Form3" << 2 << false;
}

void HubsTest::returningShowsTheTabLeft()
{
    QFETCH(QString, hub);
    QFETCH(int, tab);
    QFETCH(bool, throughLesson);
    const HubUnderTest& h = hubNamed(hub);
    Driver driver;
    openHub(driver, h);
    // No row uses tab 3, so the tab under test is always reached by a change. For the row with tab
    // 0 this tells a remembered selection from a hub never touched.
    selectTab(driver, h, 3);
    selectTab(driver, h, tab);

    if (throughLesson) {
        verifyOk(driver.click(h.next));
        // The rows do not name the lesson, so it is read here and compared after the second click.
        // value(0) gives an empty string if nothing is shown, where an index would be out of
        // range.
        const QString lesson = driver.snapshot().shown.value(0);
        // The lesson's way back only shows the hub, as every lesson does.
        view::Program* program = driver.program();
        program->session().navigate(program->screen(lesson)->model(), hub);
        QCOMPARE(driver.snapshot().shown, QStringList{hub});
        verifyTabContent(driver, h, tab);
        // A second "Tovább >>" opens the same lesson again.
        verifyOk(driver.click(h.next));
        QCOMPARE(driver.snapshot().shown, QStringList{lesson});
    } else {
        verifyOk(driver.click(h.back));
        QCOMPARE(driver.snapshot().shown, QStringList{"Form1"});
        openHub(driver, h);
        QCOMPARE(driver.snapshot().shown, QStringList{hub});
        verifyTabContent(driver, h, tab);
    }
}

// Each hub is left on a tab the other is not on. If they shared one selection, volume would open
// on 2 instead of 0, and surface would return on 5 instead of 2. The last round sets surface to 0
// and expects volume still on 5, so going back to the general tab does not spill over either.
void HubsTest::hubsKeepTheirTabsApart()
{
    Driver driver;
    openHub(driver, surface);
    selectTab(driver, surface, 2);
    verifyOk(driver.click(surface.back));
    openHub(driver, volume);
    verifyTabContent(driver, volume, 0);
    selectTab(driver, volume, 5);
    verifyOk(driver.click(volume.back));

    openHub(driver, surface);
    verifyTabContent(driver, surface, 2);
    selectTab(driver, surface, 0);
    verifyOk(driver.click(surface.back));
    openHub(driver, volume);
    verifyTabContent(driver, volume, 5);
}

void HubsTest::arrowKeysChangeTheTab_data()
{
    QTest::addColumn<QString>("hub");
    QTest::addColumn<int>("from");
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("to");

    QTest::newRow("Form2 right from the general tab to the cube") << "Form2" << 0 << "right" << 1;
    QTest::newRow("Form2 left from the cube to the general tab") << "Form2" << 1 << "left" << 0;
    QTest::newRow("Form2 right from the pyramid to the cone") << "Form2" << 5 << "right" << 6;
    QTest::newRow("Form3 right from the prism to the cylinder") << "Form3" << 3 << "right" << 4;
    QTest::newRow("Form3 left from the cuboid to the cube") << "Form3" << 2 << "left" << 1;
    QTest::newRow("Form3 left from the cube to the general tab") << "Form3" << 1 << "left" << 0;
}

void HubsTest::arrowKeysChangeTheTab()
{
    QFETCH(QString, hub);
    QFETCH(int, from);
    QFETCH(QString, key);
    QFETCH(int, to);
    const HubUnderTest& h = hubNamed(hub);
    Driver driver;
    openHub(driver, h);
    // A row starting from 0 relies on the hub opening on tab 0 and sends the key to a strip on
    // which no tab has been selected yet.
    if (from != 0)
        selectTab(driver, h, from);
    // The key is addressed to the strip by name, so the result does not depend on where the focus
    // was.
    verifyOk(driver.key(hub + ".TabControl1", key));
    verifyTabContent(driver, h, to);
}

void HubsTest::backAndExit_data()
{
    QTest::addColumn<QString>("hub");
    QTest::addColumn<int>("tab");
    QTest::addColumn<bool>("exit"); // else "Vissza a főoldalra"

    QTest::newRow("Form2 exit from the general tab") << "Form2" << 0 << true;
    QTest::newRow("Form2 exit from the cone tab") << "Form2" << 6 << true;
    QTest::newRow("Form3 exit from the cylinder tab") << "Form3" << 4 << true;
    QTest::newRow("Form2 back to the main menu from the cube tab") << "Form2" << 1 << false;
    QTest::newRow("Form3 back to the main menu from the general tab") << "Form3" << 0 << false;
}

void HubsTest::backAndExit()
{
    QFETCH(QString, hub);
    QFETCH(int, tab);
    QFETCH(bool, exit);
    const HubUnderTest& h = hubNamed(hub);
    Driver driver;
    openHub(driver, h);
    if (tab != 0)
        selectTab(driver, h, tab);
    verifyOk(driver.click(exit ? h.exit : h.back));
    if (exit) {
        QVERIFY(driver.ended());
    } else {
        // Both buttons leave the hub, so going back must also be shown not to end the program.
        QVERIFY(!driver.ended());
        QCOMPARE(driver.snapshot().shown, QStringList{"Form1"});
        QCOMPARE(driver.snapshot().active, QStringLiteral("Form1"));
    }
}

TESTEK_TEST_MAIN(HubsTest)
#include "test_hubs.moc"
