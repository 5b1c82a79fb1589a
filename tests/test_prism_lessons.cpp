// SPDX-License-Identifier: GPL-3.0-or-later
// The two prism lessons as a pupil walks them: from the hub's prism tab
// through every screen and step to the exercise screen, what each step
// reveals, that a screen left half-way starts afresh, the way back to the
// hub, the exit, and the volume lesson's last screen, which lets the pupil
// leave only after its remark has been read.

#include "support/test_main.h"

#include "support/lesson_walk.h"

namespace walk = testek::walk;
using namespace testek::walk;
using testek::Driver;

namespace {

const QString remarkCaption = "Fontos !";

const int prismTab = 3;

const Lesson surface{"Form1.Button1", "Form2", prismTab, {"Form7", "Form15", "Form16"}};
const Lesson volume{"Form1.Button2", "Form3", prismTab, {"Form25", "Form32", "Form33"}, {"Form33"}};

} // namespace

class PrismLessonsTest : public QObject {
    Q_OBJECT
private slots:
    void walkThrough_data();
    void walkThrough() { walk::walkThrough(); }
    void leftScreenStartsAfresh_data();
    void leftScreenStartsAfresh() { walk::leftScreenStartsAfresh(); }
    void wayToTheHub_data();
    void wayToTheHub() { walk::wayToTheHub(); }
    void exitEndsAtOnce_data();
    void exitEndsAtOnce() { walk::exitEndsAtOnce(); }
    void volumeFormulaHoldsThePupilUntilTheRemark_data();
    void volumeFormulaHoldsThePupilUntilTheRemark();
};

void PrismLessonsTest::walkThrough_data()
{
    addWalkColumns();

    // clang-format off
    QTest::newRow("prism surface") << surface << Stages{
        {"Form7", {}, {"prism-oblique"}, {"Ferde hasáb:", "Paralelogrammák."}, {"Egyenes hasáb"}},
        {"Form7", "Egyenes hasáb", {"prism-oblique", "prism-right"},
         {"Annyi oldalapja van, ahány szögű az alaplap.",
          "A későbbiekben csak az egyenes hasáb felszínével foglalkozunk."},
         {"Tovább >>"}},
        {"Form15", {}, {"prism-marked-edges"}, {"Hajtsuk le-és fel a két alaplapját!"}, {"Alap-és fedőlapok kihajtása"}},
        {"Form15", "Alap-és fedőlapok kihajtása", {"prism-marked-edges", "prism-opened"},
         {"Terítsük ki a síkba a hasábot!"}, {"A test kiterítése"}},
        {"Form15", "A test kiterítése", {"prism-marked-edges", "prism-net", "prism-opened"}, {}, {"Tovább >>"}},
        {"Form16", {}, {"prism-net-edges"}, {"HÁLÓ.", "A = 2 * T      +   K      * m    "}, {"Feladatok"}},
    };
    QTest::newRow("prism volume") << volume << Stages{
        {"Form25", {}, {"prism-oblique"}, {"Ferde hasáb:", "Az élek találkozásánál keletkeik."}, {"Egyenes hasáb"}},
        {"Form25", "Egyenes hasáb", {"prism-oblique", "prism-right"},
         {"Annyi oldallapja van., ahány szögű az alaplap.",
          "A későbbiekben csak egyenes hasáb térfogatával foglalkozunk."},
         {"Tovább >>"}},
        {"Form32", {}, {}, {"Rakjuk ki a hasáb alaplapját egységnyi térfogatú kiskockával!"}, {"Az alaplap kirakása"}},
        {"Form32", "Az alaplap kirakása", {"prism-glass-layer"},
         {"Egy rétegben éppen annyi egységkocka fér el, mint amennyi az alaplap területének a mérőszáma.",
          "(         db )"},
         {"A hasáb kirakása"}},
        {"Form32", "A hasáb kirakása", {"prism-glass-column", "prism-glass-layer"},
         {"Ha erre a rétegre       db ugyanilyen réteget rakunk, akkor a kiskockák kitöltik a hasáb teljes térfogatát."},
         {"Tovább >>"}},
        {"Form33", {}, {"prism-height"}, {"A hasáb térfogata:", "V =         *          "}, {remarkCaption}, true},
        {"Form33", remarkCaption, {"prism-height"},
         {"A hézagmentes kirakás miatt előfordulhat, hogy néhány egységkockát el kell darabolni,és a levágott részeket máshová kell helyezni. De így is igaz, hogy egy rétegben          db egységnyi térfogatú kiskocka van."},
         {"Feladatok"}},
    };
    // clang-format on
}

void PrismLessonsTest::leftScreenStartsAfresh_data()
{
    addLeaveColumns();

    const QStringList rightPrism{"Egyenes hasáb"};
    const QStringList cutOpen{"Alap-és fedőlapok kihajtása", "A test kiterítése"};
    const QStringList filled{"Az alaplap kirakása", "A hasáb kirakása"};
    const QStringList remark{remarkCaption};
    QTest::newRow("Form7 right prism, back to the hub") << surface << "Form7" << rightPrism << Way::Back;
    QTest::newRow("Form7 right prism, on to Form15 and back") << surface << "Form7" << rightPrism << Way::Next;
    QTest::newRow("Form15 bases folded out, back to Form7") << surface << "Form15" << cutOpen.mid(0, 1) << Way::Back;
    QTest::newRow("Form15 spread out, on to Form16 and back") << surface << "Form15" << cutOpen << Way::Next;
    QTest::newRow("Form15 spread out, to the hub") << surface << "Form15" << cutOpen << Way::Hub;
    QTest::newRow("Form25 right prism, to the hub") << volume << "Form25" << rightPrism << Way::Hub;
    QTest::newRow("Form25 right prism, on to Form32 and back") << volume << "Form25" << rightPrism << Way::Next;
    QTest::newRow("Form32 one layer, back to Form25") << volume << "Form32" << filled.mid(0, 1) << Way::Back;
    QTest::newRow("Form32 filled, on to Form33 and back") << volume << "Form32" << filled << Way::Next;
    QTest::newRow("Form32 filled, to the hub") << volume << "Form32" << filled << Way::Hub;
    QTest::newRow("Form33 remark read, back to Form32") << volume << "Form33" << remark << Way::Back;
    QTest::newRow("Form33 remark read, to the hub") << volume << "Form33" << remark << Way::Hub;
    QTest::newRow("Form33 remark read, to the exercises") << volume << "Form33" << remark << Way::Exercises;
}

void PrismLessonsTest::wayToTheHub_data()
{
    addHubColumns();

    QTest::newRow("prism surface, back along the chain") << surface << "Form16" << QStringList{} << Way::Back;
    QTest::newRow("prism volume, back along the chain") << volume << "Form33" << QStringList{} << Way::Back;
}

void PrismLessonsTest::exitEndsAtOnce_data()
{
    addExitColumns();

    QTest::newRow("Form7 right prism") << surface << "Form7" << QStringList{"Egyenes hasáb"};
    QTest::newRow("Form15 bases folded out") << surface << "Form15" << QStringList{"Alap-és fedőlapok kihajtása"};
    QTest::newRow("Form16") << surface << "Form16" << QStringList{};
    QTest::newRow("Form25") << volume << "Form25" << QStringList{};
    QTest::newRow("Form32 one layer") << volume << "Form32" << QStringList{"Az alaplap kirakása"};
    QTest::newRow("Form33 before the remark") << volume << "Form33" << QStringList{};
}

void PrismLessonsTest::volumeFormulaHoldsThePupilUntilTheRemark_data()
{
    QTest::addColumn<Way>("way");
    QTest::addColumn<QString>("destination");

    QTest::newRow("back to the layers") << Way::Back << "Form32";
    QTest::newRow("to the hub") << Way::Hub << "Form3";
    QTest::newRow("to the exercises") << Way::Exercises << "Form4";
}

// On the volume formula no way off but Kilépés responds until "Fontos !" has
// been read, and the keyboard focus starts on "Fontos !", the step to take,
// not on Kilépés, which Space would end the program with; after the remark
// the way leads on. Back on the screen, it holds the pupil again.
void PrismLessonsTest::volumeFormulaHoldsThePupilUntilTheRemark()
{
    QFETCH(Way, way);
    QFETCH(QString, destination);
    const QString screen = "Form33";

    Driver d;
    const QString reached = reach(d, volume, screen);
    QVERIFY2(reached.isEmpty(), qPrintable(reached));
    QVERIFY(!wayButton(d, volume, screen, way).isEmpty());
    QVERIFY(!take(d, volume, way));
    QCOMPARE(shownScreen(d), screen);
    QVERIFY(canTake(d, volume, screen, Way::Exit));
    QCOMPARE(focusedControl(d, screen), clickableButton(d, screen, remarkCaption));

    QVERIFY(press(d, remarkCaption));
    QVERIFY(take(d, volume, way));
    QCOMPARE(shownScreens(d), QStringList{destination});

    const QString back = walkTo(d, volume, screen);
    QVERIFY2(back.isEmpty(), qPrintable(back));
    QVERIFY(!take(d, volume, way));
    QCOMPARE(shownScreen(d), screen);
    QVERIFY(!clickableButton(d, screen, remarkCaption).isEmpty());
}

TESTEK_TEST_MAIN(PrismLessonsTest)
#include "test_prism_lessons.moc"
