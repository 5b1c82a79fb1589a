// SPDX-License-Identifier: GPL-3.0-or-later
// The two cone lessons as a pupil walks them: from the hub's cone tab through
// every screen and step to the exercise screen, what each step reveals and
// when the way on opens, that the "Mi a pi?" steps are optional, that a
// screen left half-way starts afresh, the way back to the hub, and the exit.

#include "support/test_main.h"

#include "support/lesson_walk.h"

namespace walk = testek::walk;
using namespace testek::walk;

namespace {

const QString whatIsPi = "Mi a pi?";
const int coneTab = 6;

const Lesson surface{"Form1.Button1", "Form2", coneTab, {"Form10", "Form21"}};
const Lesson volume{"Form1.Button2", "Form3", coneTab, {"Form28", "Form39", "Form40"}};

} // namespace

class ConeLessonsTest : public QObject {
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

void ConeLessonsTest::walkThrough_data()
{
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
         {part("A kúp térfogata:"), part("V  =   T    *  m  / 3"), part("V  =  r    *pi  * m"), part("harmadrésze")},
         {"Feladatok", whatIsPi}},
        {"Form40", whatIsPi, {"cone-and-cylinder", "cone-pouring-full"}, {part("3,14159"), part("Ludolf-féle")},
         {"Feladatok"}},
    };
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

void ConeLessonsTest::leftScreenStartsAfresh_data()
{
    addLeaveColumns();

    const QStringList rightCone{"Egyenes körkúp"};
    const QStringList unfolded{"A test kiterítése"};
    const QStringList poured{"Kúp térfogata", "Első kúp", "Második kúp", "Harmadik kúp"};
    QTest::newRow("Form10 right cone, on to Form21 and back") << surface << "Form10" << rightCone << Way::Next;
    QTest::newRow("Form10 right cone, back to the hub") << surface << "Form10" << rightCone << Way::Back;
    QTest::newRow("Form10 right cone, to the hub") << surface << "Form10" << rightCone << Way::Hub;
    QTest::newRow("Form21 unfolded, back to Form10") << surface << "Form21" << unfolded << Way::Back;
    QTest::newRow("Form21 unfolded with pi, to the hub")
        << surface << "Form21" << unfolded + QStringList{whatIsPi} << Way::Hub;
    QTest::newRow("Form21 unfolded, to the exercises") << surface << "Form21" << unfolded << Way::Exercises;
    QTest::newRow("Form28 right cone, on to Form39 and back") << volume << "Form28" << rightCone << Way::Next;
    QTest::newRow("Form28 right cone, to the hub") << volume << "Form28" << rightCone << Way::Hub;
    QTest::newRow("Form40 one third poured, to the hub") << volume << "Form40" << poured.mid(0, 2) << Way::Hub;
    QTest::newRow("Form40 full with pi, back to Form39")
        << volume << "Form40" << poured + QStringList{whatIsPi} << Way::Back;
    QTest::newRow("Form40 full, to the exercises") << volume << "Form40" << poured << Way::Exercises;
}

void ConeLessonsTest::wayToTheHub_data()
{
    addHubColumns();

    QTest::newRow("cone surface, back along the chain") << surface << "Form21" << QStringList{} << Way::Back;
    QTest::newRow("cone volume, back along the chain") << volume << "Form40" << QStringList{} << Way::Back;
}

void ConeLessonsTest::exitEndsAtOnce_data()
{
    addExitColumns();

    QTest::newRow("Form10") << surface << "Form10" << QStringList{};
    QTest::newRow("Form10 right cone") << surface << "Form10" << QStringList{"Egyenes körkúp"};
    QTest::newRow("Form21 unfolded") << surface << "Form21" << QStringList{"A test kiterítése"};
    QTest::newRow("Form28 right cone") << volume << "Form28" << QStringList{"Egyenes körkúp"};
    QTest::newRow("Form39") << volume << "Form39" << QStringList{};
    QTest::newRow("Form40 two thirds poured")
        << volume << "Form40" << QStringList{"Kúp térfogata", "Első kúp", "Második kúp"};
}

TESTEK_TEST_MAIN(ConeLessonsTest)
#include "test_cone_lessons.moc"
