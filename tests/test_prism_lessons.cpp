// SPDX-License-Identifier: GPL-3.0-or-later
// The two prism lessons as a pupil reads them: from the hub's prism tab
// through every screen and step to the exercise screen, what each step
// brings up, and the volume lesson's last screen, which lets the pupil leave
// only after its remark has been read. The walks every lesson shares are in
// test_lesson_walks.cpp.

#include "support/test_main.h"

#include "support/lesson_walk.h"

namespace walk = testek::walk;
using namespace testek::walk;
using testek::Driver;

namespace {

const QString remarkCaption = "Fontos !";

const Lesson surface = lessonFrom("Form7");
const Lesson volume = lessonFrom("Form25");

} // namespace

class PrismLessonsTest : public QObject {
    Q_OBJECT
private slots:
    void walkThrough_data();
    void walkThrough() { walk::walkThrough(); }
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
         {"Annyi oldallapja van, ahány szögű az alaplap.",
          "A későbbiekben csak az egyenes hasáb felszínével foglalkozunk."},
         {"Tovább >>"}},
        {"Form15", {}, {"prism-marked-edges"}, {"Hajtsuk le és fel a két alaplapját!"}, {"Alap- és fedőlapok kihajtása"}},
        {"Form15", "Alap- és fedőlapok kihajtása", {"prism-marked-edges", "prism-opened"},
         {"Terítsük ki a síkba a hasábot!"}, {"A test kiterítése"}},
        {"Form15", "A test kiterítése", {"prism-marked-edges", "prism-net", "prism-opened"}, {}, {"Tovább >>"}},
        {"Form16", {}, {"prism-net-edges"}, {"HÁLÓ.", "A = 2 * T      +   K      * m    "}, {"Feladatok"}},
    };
    QTest::newRow("prism volume") << volume << Stages{
        {"Form25", {}, {"prism-oblique"}, {"Ferde hasáb:", "Az élek találkozásánál keletkezik."}, {"Egyenes hasáb"}},
        {"Form25", "Egyenes hasáb", {"prism-oblique", "prism-right"},
         {"Annyi oldallapja van, ahány szögű az alaplap.",
          "A későbbiekben csak egyenes hasáb térfogatával foglalkozunk."},
         {"Tovább >>"}},
        {"Form32", {}, {}, {"Rakjuk ki a hasáb alaplapját egységnyi térfogatú kiskockával!"}, {"Az alaplap kirakása"}},
        {"Form32", "Az alaplap kirakása", {"prism-glass-layer"},
         {"Egy rétegben éppen annyi egységkocka fér el, mint amennyi az alaplap területének a mérőszáma.",
          "(         db )"},
         {"A hasáb kirakása"}},
        {"Form32", "A hasáb kirakása", {"prism-glass-column", "prism-glass-layer"},
         {"Ha egymásra       db ugyanilyen réteget rakunk, akkor a kiskockák kitöltik a hasáb teljes térfogatát."},
         {"Tovább >>"}},
        {"Form33", {}, {"prism-height"}, {"A hasáb térfogata:", "V =         *          "}, {remarkCaption}, true},
        {"Form33", remarkCaption, {"prism-height"},
         {"A hézagmentes kirakás miatt előfordulhat, hogy néhány egységkockát el kell darabolni, és a levágott részeket máshová kell helyezni. De így is igaz, hogy egy rétegben          db egységnyi térfogatú kiskocka van."},
         {"Feladatok"}},
    };
    // clang-format on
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
