// SPDX-License-Identifier: GPL-3.0-or-later
// The two cuboid lessons as a pupil walks them: from the hub's cuboid tab
// through every screen and step to the exercise screen, what each step
// reveals, that a screen left half-way starts afresh, the way back to the
// hub, and the exit.

#include "support/test_main.h"

#include "support/lesson_walk.h"

namespace walk = testek::walk;
using namespace testek::walk;

namespace {

const int cuboidTab = 2;

const Lesson surface{"Form1.Button1", "Form2", cuboidTab, {"Form6", "Form13", "Form14"}};
const Lesson volume{"Form1.Button2", "Form3", cuboidTab, {"Form24", "Form30", "Form31"}};

} // namespace

class CuboidLessonsTest : public QObject {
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
};

void CuboidLessonsTest::walkThrough_data()
{
    addWalkColumns();

    // clang-format off
    QTest::newRow("cuboid surface") << surface << Stages{
        {"Form6", {}, {"cuboid-wireframe"}, {"6 lapja", "8 csúcsa", "12 éle"}, {"Tovább >>"}},
        {"Form13", {}, {"cuboid-marked-edges"}, {"Hajtsuk le az alaplapját, és hajtsuk fel a fedőlapját!"},
         {"Alap-és fedőlapok kihajtása"}},
        {"Form13", "Alap-és fedőlapok kihajtása", {"cuboid-marked-edges", "cuboid-opened"},
         {"Terítsük ki a testet a síkba!"}, {"A test kiterítése"}},
        {"Form13", "A test kiterítése", {"cuboid-marked-edges", "cuboid-net", "cuboid-opened"}, {}, {"Tovább >>"}},
        {"Form14", {}, {"cuboid-net-areas"}, {"A = 2 * ( a * b + b * c + a * c )"}, {"Feladatok"}},
    };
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

void CuboidLessonsTest::leftScreenStartsAfresh_data()
{
    addLeaveColumns();

    const QStringList cutOpen{"Alap-és fedőlapok kihajtása", "A test kiterítése"};
    const QStringList filled{"Az alaplap kirakása", "A téglatest kirakása"};
    QTest::newRow("Form13 unfolded, on to Form14 and back") << surface << "Form13" << cutOpen << Way::Next;
    QTest::newRow("Form13 unfolded, back to Form6") << surface << "Form13" << cutOpen << Way::Back;
    QTest::newRow("Form13 unfolded, to the hub") << surface << "Form13" << cutOpen << Way::Hub;
    QTest::newRow("Form13 half opened, back to Form6") << surface << "Form13" << cutOpen.mid(0, 1) << Way::Back;
    QTest::newRow("Form31 filled, back to Form30") << volume << "Form31" << filled << Way::Back;
    QTest::newRow("Form31 filled, to the hub") << volume << "Form31" << filled << Way::Hub;
    QTest::newRow("Form31 filled, to the exercises") << volume << "Form31" << filled << Way::Exercises;
    QTest::newRow("Form31 base laid, to the hub") << volume << "Form31" << filled.mid(0, 1) << Way::Hub;
}

void CuboidLessonsTest::wayToTheHub_data()
{
    addHubColumns();

    QTest::newRow("cuboid surface, back along the chain") << surface << "Form14" << QStringList{} << Way::Back;
    QTest::newRow("cuboid volume, back along the chain") << volume << "Form31" << QStringList{} << Way::Back;
}

void CuboidLessonsTest::exitEndsAtOnce_data()
{
    addExitColumns();

    QTest::newRow("Form6") << surface << "Form6" << QStringList{};
    QTest::newRow("Form13 half opened") << surface << "Form13" << QStringList{"Alap-és fedőlapok kihajtása"};
    QTest::newRow("Form14") << surface << "Form14" << QStringList{};
    QTest::newRow("Form24") << volume << "Form24" << QStringList{};
    QTest::newRow("Form30") << volume << "Form30" << QStringList{};
    QTest::newRow("Form31 base laid") << volume << "Form31" << QStringList{"Az alaplap kirakása"};
}

TESTEK_TEST_MAIN(CuboidLessonsTest)
#include "test_cuboid_lessons.moc"
