// SPDX-License-Identifier: GPL-3.0-or-later
// The two cylinder lessons as a pupil reads them: from the hub's cylinder tab
// through every screen and step to the exercise screen, what each step
// brings up and which buttons it opens. The walks every lesson shares are in
// test_lesson_walks.cpp.

#include "support/test_main.h"

#include "support/lesson_walk.h"

namespace walk = testek::walk;
using namespace testek::walk;

namespace {

// Form8 and Form26 open the two walks below; each stands again as the screen of its table's first
// stage.
const Lesson surface = lessonFrom("Form8");
const Lesson volume = lessonFrom("Form26");

} // namespace

class CylinderLessonsTest : public QObject {
    Q_OBJECT
private slots:
    void walkThrough_data();
    // Qualified so that the shared walk runs; the unqualified name would be this slot itself.
    void walkThrough() { walk::walkThrough(); }
};

// Each table is a script in order, and a stage's place in it counts. Where a screen offers both
// "Feladatok" and "Mi a pi?", the exercises are open before the pi note has been read, so that
// step is no gate.
void CylinderLessonsTest::walkThrough_data()
{
    addWalkColumns();

    // clang-format off
    const QString piNote = "A pi értéke közelítőleg  3,14159.                       35 tizedesjegyre pontos értékét LUDOLF  van Ceulen határozta meg. Ezért szokás Ludolf-féle számnak is nevezni.                                          A periféria /kerület / szó görög kezdőbetűje.";
    // piNote serves this lesson only. The volume lesson's note has the same words but different
    // runs of spaces, so it is written out separately below; merging the two would change the
    // expected text of one of them.
    QTest::newRow("cylinder surface: cut along its rims and a generator, unrolled") << surface << Stages{
        {"Form8", {}, {"cylinder-oblique"}, {"A hengernek nincsenek oldallapjai, ezért nincs éle és csúcsa sincs."},
         {"Egyenes henger"}},
        {"Form8", "Egyenes henger", {"cylinder-oblique", "cylinder-right-axis"},
         {"Ha a henger alkotója merőleges az alapok síkjára.", "Körhenger: ", "Forgástengely: ",
          "A későbbiekben csak az egyenes körhenger felszínével foglalkozunk."},
         {"Tovább >>"}},
        {"Form17", {}, {"cylinder-cut-rims"}, {"körvonalak", "Hajtsuk fel és le a két alaplapot!"},
         {"A két alaplap kihajtása"}},
        {"Form17", "A két alaplap kihajtása", {"cylinder-bases-folded", "cylinder-cut-rims"},
         {"alkotója", "Terítsük ki a síkba a hengert!"}, {"A test kiterítése"}},
        {"Form17", "A test kiterítése", {"cylinder-bases-folded", "cylinder-cut-rims", "cylinder-net"}, {},
         {"Tovább >>"}},
        {"Form18", {}, {"cylinder-net-measures"}, {"HÁLÓ.", "A = 2 * r     *pi + 2 * r * pi * m"},
         {"Feladatok", "Mi a pi?"}},
        {"Form18", "Mi a pi?", {"cylinder-net-measures"}, {piNote}, {"Feladatok"}},
    };

    // All three strips are on Form36 from arrival to the last step, so one list serves its four
    // stages and only the texts and the ways on change. The order is that of strings, not of
    // numbers: 12, 18, 6.
    const QStringList bases{"cylinder-base-12", "cylinder-base-18", "cylinder-base-6"};
    // Form35 has two stages running with the same caption, "A test kialakítása": the first press
    // brings up the 12 laid slices, the second adds the 18. Screen and caption together therefore
    // do not identify a stage, and swapping or merging these two would break the walk.
    QTest::newRow("cylinder volume: sliced and laid into a cuboid-like solid") << volume << Stages{
        {"Form26", {}, {"cylinder-oblique"}, {"Ferde henger:"}, {"Egyenes henger"}},
        {"Form26", "Egyenes henger", {"cylinder-oblique", "cylinder-right-axis"},
         {"Körhenger:   Ha az alap kör.", "A későbbiekben csak az egyenes körhenger térfogatával foglalkozunk."},
         {"Tovább >>"}},
        {"Form34", {}, {"cylinder-sliced-6"}, {"Tekintsünk egy egyenes körhengert! / A henger magassága: m /"},
         {"A test kialakítása"}},
        {"Form34", "A test kialakítása", {"cylinder-laid-6", "cylinder-sliced-6"},
         {"Az egyik szeletet még ketté kell vágni ahhoz, hogy ilyen testet kapjunk."}, {"Tovább >>"}},
        {"Form35", {}, {"cylinder-sliced-12"}, {}, {"A test kialakítása"}},
        {"Form35", "A test kialakítása", {"cylinder-laid-12", "cylinder-sliced-12"},
         {"Ha 18 egyenlő részre daraboljuk fel a hengert, akkor a keletkező test:"}, {"A test kialakítása"}},
        {"Form35", "A test kialakítása", {"cylinder-laid-12", "cylinder-laid-18", "cylinder-sliced-12"}, {},
         {"Tovább >>"}},
        {"Form36", {}, bases, {"A keletkező testek alaplapja a következőképpen alakul:"},
         {"A keletkező testek alaplapja"}},
        {"Form36", "A keletkező testek alaplapja", bases,
         {"A kapott test magassága egyenlő a henger magasságával."}, {"A henger térfogata"}},
        {"Form36", "A henger térfogata", bases, {"V = r    *  pi  *  m", "2"}, {"Feladatok", "Mi a pi?"}},
        {"Form36", "Mi a pi?", bases,
         {"A pi értéke közelítőleg 3,14159.                                              35 tizedesjegyre pontos értékét LUDOLF van Ceulen határozta meg. Ezért szokás Ludolf-féle számnak is nevezni.                     A periféria /kerület / szó görög kezdőbetűje."},
         {"Feladatok"}},
    };
    // clang-format on
}

TESTEK_TEST_MAIN(CylinderLessonsTest)
#include "test_cylinder_lessons.moc"
