// SPDX-License-Identifier: GPL-3.0-or-later
// The two pyramid lessons as a pupil reads them: from the hub's pyramid tab
// through every screen and step to the exercise screen, what each step
// brings up and which way on it opens. The walks every lesson shares are in
// test_lesson_walks.cpp.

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

const Lesson surface = lessonFrom("Form9");
const Lesson volume = lessonFrom("Form27");

} // namespace

class PyramidLessonsTest : public QObject {
    Q_OBJECT
private slots:
    void walkThrough_data();
    void walkThrough() { walk::walkThrough(); }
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
        {"Form9", euler, {"pyramid-parts"}, {"l + c = e + 2 ", "További összefüggések:"}, {"Tovább >>"}},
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
         {"Töltsünk meg 3 gúlát vízzel, majd öntsük bele a hasábba egyesével:"}, {firstPyramid}},
        {"Form38", firstPyramid, {"pyramid-and-prism", "pyramid-pouring-one-third"}, {}, {secondPyramid}},
        {"Form38", secondPyramid, {"pyramid-and-prism", "pyramid-pouring-two-thirds"}, {}, {thirdPyramid}},
        {"Form38", thirdPyramid, {"pyramid-and-prism", "pyramid-pouring-full"}, {"A gúla térfogata:", "V  =  T   *  m  / 3"},
         {"Feladatok"}},
    };
    // clang-format on
}

TESTEK_TEST_MAIN(PyramidLessonsTest)
#include "test_pyramid_lessons.moc"
