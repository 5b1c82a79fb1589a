// SPDX-License-Identifier: GPL-3.0-or-later
// The two cuboid lessons as a pupil reads them: from the hub's cuboid tab
// through every screen and step to the exercise screen, what each step
// brings up. The walks every lesson shares are in test_lesson_walks.cpp.

#include "support/test_main.h"

#include "support/lesson_walk.h"

namespace walk = testek::walk;
using namespace testek::walk;

namespace {

const Lesson surface = lessonFrom("Form6");
const Lesson volume = lessonFrom("Form24");

} // namespace

// The slots hold no state of their own; everything a run needs comes from its data row.
class CuboidLessonsTest : public QObject {
    Q_OBJECT
private slots:
    void walkThrough_data();
    void walkThrough() { walk::walkThrough(); }
};

// A stage with an empty second field is the arrival on a screen; otherwise that field is the
// caption pressed. An empty text list, as after "A test kiterítése", marks a step that brings a
// drawing and no words. Drawings are listed alphabetically, not as they appear: on Form13 the
// opened solid comes up before the net, yet the net is listed first.
void CuboidLessonsTest::walkThrough_data()
{
    addWalkColumns();

    // clang-format off
    QTest::newRow("cuboid surface") << surface << Stages{
        {"Form6", {}, {"cuboid-wireframe"}, {"6 lapja", "8 csúcsa", "12 éle"}, {"Tovább >>"}},
        {"Form13", {}, {"cuboid-marked-edges"}, {"Hajtsuk le az alaplapját, és hajtsuk fel a fedőlapját!"},
         {"Alap- és fedőlapok kihajtása"}},
        {"Form13", "Alap- és fedőlapok kihajtása", {"cuboid-marked-edges", "cuboid-opened"},
         {"Terítsük ki a testet a síkba!"}, {"A test kiterítése"}},
        {"Form13", "A test kiterítése", {"cuboid-marked-edges", "cuboid-net", "cuboid-opened"}, {}, {"Tovább >>"}},
        {"Form14", {}, {"cuboid-net-areas"}, {"A = 2 * ( a * b + b * c + a * c )"}, {"Feladatok"}},
    };
    // Form31 builds the solid up by row, base and edges, keeping the earlier drawings, so its list
    // grows from one to three. The runs of spaces inside its strings are part of the expected
    // data; reformatting must leave them as they are.
    QTest::newRow("cuboid volume") << volume << Stages{
        {"Form24", {}, {"cuboid-wireframe"}, {"6 lapja", "8 csúcsa", "12 éle"}, {"Tovább >>"}},
        {"Form30", {}, {"cuboid-empty-coloured-edges", "unit-cube"}, {"Hány db kiskocka fér bele a téglatestbe?"},
         {"Tovább >>"}},
        {"Form31", {}, {"cuboid-glass-row"},
         {"Az      él mentén            db egységnyi térfogatú kis kockát tudunk kirakni."}, {"Az alaplap kirakása"}},
        {"Form31", "Az alaplap kirakása", {"cuboid-glass-base", "cuboid-glass-row"},
         {"Az alaplapra              db sort tudunk kirakni, így az alaplapon ",
          "összesen    *      /   *   /  db egységnyi térfogatú kiskocka van."},
         {"A téglatest kirakása"}},
        {"Form31", "A téglatest kirakása", {"cuboid-glass-base", "cuboid-glass-edges", "cuboid-glass-row"},
         {"A téglatestben            ilyen réteg van, így  (     *     ) *  /     *    *    /   db egységnyi térfogatú kiskocka fér el.    ",
          "A téglatest térfogata:", "V = a * b * c"},
         {"Feladatok"}},
    };
    // clang-format on
}

// The class is defined in this .cpp with Q_OBJECT, so the moc output has to be included after it
// for its slots to be found and linked.
TESTEK_TEST_MAIN(CuboidLessonsTest)
#include "test_cuboid_lessons.moc"
