// SPDX-License-Identifier: GPL-3.0-or-later
// The two pyramid lessons as a pupil walks them: from the hub's pyramid tab
// through every screen and step to the exercise screen, what each step
// reveals and which way on it opens, that a screen left half-way starts
// afresh, the way back to the hub, and the exit.

#include "support/test_main.h"

#include "support/lesson_walk.h"

namespace walk = testek::walk;
using namespace testek::walk;

namespace {

const QString regularPyramid = "Szabályos gúla";
const QString euler = "Euler tétele";
const QString unfold = "Az oldallapok kihajtása";
const QString pouring = "Gúla térfogata";
const QString firstPyramid = "Első gúla";
const QString secondPyramid = "Második gúla";
const QString thirdPyramid = "Harmadik gúla";

const int pyramidTab = 5;

const Lesson surface{"Form1.Button1", "Form2", pyramidTab, {"Form9", "Form19", "Form20"}};
const Lesson volume{"Form1.Button2", "Form3", pyramidTab, {"Form27", "Form37", "Form38"}};

} // namespace

class PyramidLessonsTest : public QObject {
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

void PyramidLessonsTest::walkThrough_data()
{
    addWalkColumns();

    // clang-format off
    // "Euler tétele" is optional: the way on opens with "Szabályos gúla".
    QTest::newRow("pyramid surface") << surface << Stages{
        {"Form9", {}, {"pyramid-parts"}, {"Alaplap:", "Tetszőleges oldalú sokszög."}, {regularPyramid}},
        {"Form9", regularPyramid, {"pyramid-parts"},
         {"alaplap", "Csúcsa az alap középpontjában az alapra emelt merőlegesen van."}, {euler, "Tovább >>"}},
        {"Form9", euler, {"pyramid-parts"}, {"l + c = e +2 ", "További összefüggések:"}, {"Tovább >>"}},
        {"Form19", {}, {"pyramid-closed"}, {"oldalélek", "oldallapokat"}, {unfold}},
        {"Form19", unfold, {"pyramid-closed", "pyramid-net"}, {}, {"Tovább >>"}},
        {"Form20", {}, {"pyramid-net"}, {"A test felszíne a határoló lapok területének összege."}, {"Feladatok"}},
    };
    // Exactly one stage of the pouring shows once it has begun.
    QTest::newRow("pyramid volume") << volume << Stages{
        {"Form27", {}, {"pyramid-parts"}, {"Alaplap:", "Tetszőleges oldalú sokszög."}, {regularPyramid}},
        {"Form27", regularPyramid, {"pyramid-parts"},
         {"alaplap", "Csúcsa az alaplap középpontjában az alapra emelt merőlegesen van."}, {euler, "Tovább >>"}},
        {"Form27", euler, {"pyramid-parts"}, {"l + c = e + 2", "További összefüggések:"}, {"Tovább >>"}},
        {"Form37", {}, {"litre-equals-cubic-decimetre"}, {"1 l  = 1 dm     ", "3"}, {"Tovább >>"}},
        {"Form38", {}, {"pyramid-and-prism"}, {}, {pouring}},
        {"Form38", pouring, {"pyramid-and-prism", "pyramid-pouring-start"},
         {"Töltsünk meg 3 gúlát vízzel,majd öntsük bele a hasábba egyesével:"}, {firstPyramid}},
        {"Form38", firstPyramid, {"pyramid-and-prism", "pyramid-pouring-one-third"}, {}, {secondPyramid}},
        {"Form38", secondPyramid, {"pyramid-and-prism", "pyramid-pouring-two-thirds"}, {}, {thirdPyramid}},
        {"Form38", thirdPyramid, {"pyramid-and-prism", "pyramid-pouring-full"}, {"A gúla térfogata:", "V  =  T   *  m  / 3"},
         {"Feladatok"}},
    };
    // clang-format on
}

void PyramidLessonsTest::leftScreenStartsAfresh_data()
{
    addLeaveColumns();

    const QStringList regular{regularPyramid};
    const QStringList withEuler{regularPyramid, euler};
    const QStringList poured{pouring, firstPyramid, secondPyramid, thirdPyramid};
    QTest::newRow("Form9 regular pyramid only, on to Form19 and back") << surface << "Form9" << regular << Way::Next;
    QTest::newRow("Form9 with Euler, to the hub") << surface << "Form9" << withEuler << Way::Hub;
    QTest::newRow("Form9 with Euler, back to the hub") << surface << "Form9" << withEuler << Way::Back;
    QTest::newRow("Form19 unfolded, on to Form20 and back") << surface << "Form19" << QStringList{unfold} << Way::Next;
    QTest::newRow("Form19 unfolded, back to Form9") << surface << "Form19" << QStringList{unfold} << Way::Back;
    QTest::newRow("Form19 unfolded, to the hub") << surface << "Form19" << QStringList{unfold} << Way::Hub;
    QTest::newRow("Form27 regular pyramid only, on to Form37 and back") << volume << "Form27" << regular << Way::Next;
    QTest::newRow("Form27 with Euler, back to the hub") << volume << "Form27" << withEuler << Way::Back;
    QTest::newRow("Form38 two thirds, back to Form37") << volume << "Form38" << poured.mid(0, 3) << Way::Back;
    QTest::newRow("Form38 instruction, to the hub") << volume << "Form38" << poured.mid(0, 1) << Way::Hub;
    QTest::newRow("Form38 full, to the exercises") << volume << "Form38" << poured << Way::Exercises;
}

void PyramidLessonsTest::wayToTheHub_data()
{
    addHubColumns();

    QTest::newRow("pyramid surface, back along the chain") << surface << "Form20" << QStringList{} << Way::Back;
    QTest::newRow("pyramid volume, back along the chain") << volume << "Form38" << QStringList{} << Way::Back;
}

void PyramidLessonsTest::exitEndsAtOnce_data()
{
    addExitColumns();

    QTest::newRow("Form9 regular pyramid") << surface << "Form9" << QStringList{regularPyramid};
    QTest::newRow("Form19 unfolded") << surface << "Form19" << QStringList{unfold};
    QTest::newRow("Form20") << surface << "Form20" << QStringList{};
    QTest::newRow("Form27 with Euler") << volume << "Form27" << QStringList{regularPyramid, euler};
    QTest::newRow("Form37") << volume << "Form37" << QStringList{};
    QTest::newRow("Form38 one third") << volume << "Form38" << QStringList{pouring, firstPyramid};
}

TESTEK_TEST_MAIN(PyramidLessonsTest)
#include "test_pyramid_lessons.moc"
