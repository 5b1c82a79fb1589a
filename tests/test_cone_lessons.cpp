// SPDX-License-Identifier: GPL-3.0-or-later
// The two cone lessons as a pupil reads them: from the hub's cone tab through
// every screen and step to the exercise screen, what each step brings up and
// when the way on opens, and that the "Mi a pi?" steps are optional. The
// walks every lesson shares are in test_lesson_walks.cpp.

#include "support/test_main.h"

#include "support/lesson_walk.h"

namespace walk = testek::walk;
using namespace testek::walk;

namespace {

// The same caption is pressed as a step (second field of a stage) and offered as a way on (last
// field), so one constant keeps the two spellings alike.
const QString whatIsPi = "Mi a pi?";
// The screen named here is also the one the first stage of the matching walk stands on; change
// both together.
const Lesson surface = lessonFrom("Form10");
const Lesson volume = lessonFrom("Form28");

} // namespace

class ConeLessonsTest : public QObject {
    Q_OBJECT
private slots:
    void walkThrough_data();
    // Qt calls walkThrough_data first, then this slot once per row. The walk:: qualifier matters:
    // inside the class a bare walkThrough() would find this member and call itself without end.
    void walkThrough() { walk::walkThrough(); }
};

void ConeLessonsTest::walkThrough_data()
{
    // The columns have to exist before the first newRow, and each row streams its values in column
    // order: the lesson, then its stages.
    addWalkColumns();

    // clang-format off
    const Stages surfaceWalk{
        {"Form10", {}, {"cone-oblique-parts"}, {part("A kúpnak nincs éle."), part("Ferde kúp:")}, {"Egyenes körkúp"}},
        {"Form10", "Egyenes körkúp", {"cone-oblique-parts", "cone-right-circular"},
         {part("az alapja egy kör;"), part("forgástengelye"), part("felszínével foglalkozunk.")}, {"Tovább >>"}},
        {"Form21", {}, {"cone-marked-cuts"}, {part("Terítsük ki a síkba a kúpot!")}, {"A test kiterítése"}},
        {"Form21", "A test kiterítése", {"cone-marked-cuts", "cone-net"},
         {part("területének összege."), part("alapkör kerülete"), part("2 * r * pi"),
          part("A = r    * pi  +  r * pi * a")},
         {"Feladatok", whatIsPi}},
        {"Form21", whatIsPi, {"cone-marked-cuts", "cone-net"}, {part("3,14159"), part("Ludolf-féle")}, {"Feladatok"}},
    };
    // On Form40 the pouring drawings replace one another, start, one third, two thirds, full,
    // while cone-and-cylinder stays throughout. Elsewhere a step adds its drawing to those already
    // there, as the right circular cone joins the oblique one on Form28.
    const Stages volumeWalk{
        {"Form28", {}, {"cone-oblique-parts"}, {part("A kúpnak nincs éle.")}, {"Egyenes körkúp"}},
        {"Form28", "Egyenes körkúp", {"cone-oblique-parts", "cone-right-circular-light-label"},
         {part("az alapja egy kör;"), part("forgástengelye"), part("térfogatával foglalkozunk.")}, {"Tovább >>"}},
        {"Form39", {}, {"litre-equals-cubic-decimetre"}, {part("1 liter vízzel"), part("1  l  =  1  dm")}, {"Tovább >>"}},
        {"Form40", {}, {"cone-and-cylinder"}, {part("Tekintsünk egy kúpot")}, {"Kúp térfogata"}},
        {"Form40", "Kúp térfogata", {"cone-and-cylinder", "cone-pouring-start"}, {part("Töltsünk meg")}, {"Első kúp"}},
        {"Form40", "Első kúp", {"cone-and-cylinder", "cone-pouring-one-third"}, {}, {"Második kúp"}},
        {"Form40", "Második kúp", {"cone-and-cylinder", "cone-pouring-two-thirds"}, {}, {"Harmadik kúp"}},
        {"Form40", "Harmadik kúp", {"cone-and-cylinder", "cone-pouring-full"},
         {part("A kúp térfogata:"), part("V  =   T    *  m  / 3"), part("V  =  r    *pi  * m  / 3"), part("harmadrésze")},
         {"Feladatok", whatIsPi}},
        {"Form40", whatIsPi, {"cone-and-cylinder", "cone-pouring-full"}, {part("3,14159"), part("Ludolf-féle")},
         {"Feladatok"}},
    };
    // The parameter is a copy, so pop_back leaves the full table intact for its own row. It relies
    // on the pi stage being the last one: the nine volume stages become eight, ending at "Harmadik
    // kúp", where "Feladatok" is already among the ways on.
    const auto withoutPi = [](Stages stages) {
        stages.pop_back();
        return stages;
    };
    QTest::newRow("cone surface") << surface << surfaceWalk;
    QTest::newRow("cone surface, pi skipped") << surface << withoutPi(surfaceWalk);
    QTest::newRow("cone volume") << volume << volumeWalk;
    QTest::newRow("cone volume, pi skipped") << volume << withoutPi(volumeWalk);
    // clang-format on
}

TESTEK_TEST_MAIN(ConeLessonsTest)
#include "test_cone_lessons.moc"
