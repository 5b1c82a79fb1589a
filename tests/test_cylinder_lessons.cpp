// SPDX-License-Identifier: GPL-3.0-or-later
// The two cylinder lessons as a pupil walks them: from the hub's cylinder tab
// through every screen and step to the exercise screen, what each step
// reveals and which buttons it opens, that a screen left half-way starts
// afresh, the way back to the hub, and the exit from every screen. The hub
// button of Form36 reads "Vissza térfogat oldalra"; the walk knows it.

#include "support/test_main.h"

#include "support/lesson_walk.h"

namespace walk = testek::walk;
using namespace testek::walk;

namespace {

const int cylinderTab = 4;

const Lesson surface{"Form1.Button1", "Form2", cylinderTab, {"Form8", "Form17", "Form18"}};
const Lesson volume{"Form1.Button2", "Form3", cylinderTab, {"Form26", "Form34", "Form35", "Form36"}};

} // namespace

class CylinderLessonsTest : public QObject {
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

void CylinderLessonsTest::walkThrough_data()
{
    addWalkColumns();

    // clang-format off
    const QString piNote = "A pi értéke közelítőleg  3,14159.                       35 tizedesjegyre pontos értékét LUDOLF  Van Ceulen határozta meg. Ezért szokás Ludolf-féle számnak is nevezni.                                          A periféria /kerület / szó görög kezdőbetűje.";
    QTest::newRow("cylinder surface: cut along its rims and a generator, unrolled") << surface << Stages{
        {"Form8", {}, {"cylinder-oblique"}, {"A hengernek nincsenek oldallapjai, ezért nincs éle és csúcsa sincs."},
         {"Egyenes henger"}},
        {"Form8", "Egyenes henger", {"cylinder-oblique", "cylinder-right-axis"},
         {"Ha a henger alkotója merőleges az alapok síkjára.", "Körhenger: ", "Forgástengely: ",
          "A későbbiekben csak az egyenes körhenger felszínével foglalkozunk."},
         {"Tovább >>"}},
        {"Form17", {}, {"cylinder-cut-rims"}, {"körvonalak", "Hajtsuk fel-és le a két alaplapot!"},
         {"A két alaplap kihajtása"}},
        {"Form17", "A két alaplap kihajtása", {"cylinder-bases-folded", "cylinder-cut-rims"},
         {"alkotója", "Terítsük ki a síkba a hengert!"}, {"A test kiterítése"}},
        {"Form17", "A test kiterítése", {"cylinder-bases-folded", "cylinder-cut-rims", "cylinder-net"}, {},
         {"Tovább >>"}},
        {"Form18", {}, {"cylinder-net-measures"}, {"HÁLÓ.", "A = 2 * r     *pi + 2 * r * pi * m"},
         {"Feladatok", "Mi a pi?"}},
        {"Form18", "Mi a pi?", {"cylinder-net-measures"}, {piNote}, {"Feladatok"}},
    };

    const QStringList bases{"cylinder-base-12", "cylinder-base-18", "cylinder-base-6"};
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
         {"A pi értéke közelítőleg 3,14159.                                              35 tizedesjegyre pontos értékét LUDOLF Van Ceulen határozta meg. Ezért szokás Ludolf-féle számnak is nevezni.                     A periféria /kerület / szó görög kezdőbetűje."},
         {"Feladatok"}},
    };
    // clang-format on
}

void CylinderLessonsTest::leftScreenStartsAfresh_data()
{
    addLeaveColumns();

    const QStringList right{"Egyenes henger"};
    const QStringList unrolled{"A két alaplap kihajtása", "A test kiterítése"};
    const QStringList built{"A test kialakítása", "A test kialakítása"};
    const QStringList explained{"A keletkező testek alaplapja", "A henger térfogata", "Mi a pi?"};
    QTest::newRow("Form8 right cylinder, back to the hub") << surface << "Form8" << right << Way::Back;
    QTest::newRow("Form8 right cylinder, on to Form17 and back") << surface << "Form8" << right << Way::Next;
    QTest::newRow("Form17 bases folded, back to Form8") << surface << "Form17" << unrolled.mid(0, 1) << Way::Back;
    QTest::newRow("Form17 bases folded, to the hub") << surface << "Form17" << unrolled.mid(0, 1) << Way::Hub;
    QTest::newRow("Form17 unrolled, on to Form18 and back") << surface << "Form17" << unrolled << Way::Next;
    QTest::newRow("Form18 pi explained, back to Form17") << surface << "Form18" << QStringList{"Mi a pi?"} << Way::Back;
    QTest::newRow("Form18 pi explained, to the exercises")
        << surface << "Form18" << QStringList{"Mi a pi?"} << Way::Exercises;
    QTest::newRow("Form26 right cylinder, to the hub") << volume << "Form26" << right << Way::Hub;
    QTest::newRow("Form34 solid built, back to Form26") << volume << "Form34" << built.mid(0, 1) << Way::Back;
    QTest::newRow("Form35 solid of 12, back to Form34") << volume << "Form35" << built.mid(0, 1) << Way::Back;
    QTest::newRow("Form35 solid of 18, on to Form36 and back") << volume << "Form35" << built << Way::Next;
    QTest::newRow("Form36 bases explained, back to Form35") << volume << "Form36" << explained.mid(0, 1) << Way::Back;
    QTest::newRow("Form36 formula shown, to the hub") << volume << "Form36" << explained.mid(0, 2) << Way::Hub;
    QTest::newRow("Form36 pi explained, to the exercises") << volume << "Form36" << explained << Way::Exercises;
}

void CylinderLessonsTest::wayToTheHub_data()
{
    addHubColumns();

    QTest::newRow("cylinder surface, back along the chain") << surface << "Form18" << QStringList{} << Way::Back;
    QTest::newRow("cylinder volume, back along the chain") << volume << "Form36" << QStringList{} << Way::Back;
    QTest::newRow("Form36 hub button, formula shown")
        << volume << "Form36" << QStringList{"A keletkező testek alaplapja", "A henger térfogata"} << Way::Hub;
}

void CylinderLessonsTest::exitEndsAtOnce_data()
{
    addExitColumns();

    QTest::newRow("Form8") << surface << "Form8" << QStringList{};
    QTest::newRow("Form17 bases folded") << surface << "Form17" << QStringList{"A két alaplap kihajtása"};
    QTest::newRow("Form18 pi explained") << surface << "Form18" << QStringList{"Mi a pi?"};
    QTest::newRow("Form26 right cylinder") << volume << "Form26" << QStringList{"Egyenes henger"};
    QTest::newRow("Form34") << volume << "Form34" << QStringList{};
    QTest::newRow("Form35 solid of 12") << volume << "Form35" << QStringList{"A test kialakítása"};
    QTest::newRow("Form36 formula shown")
        << volume << "Form36" << QStringList{"A keletkező testek alaplapja", "A henger térfogata"};
}

TESTEK_TEST_MAIN(CylinderLessonsTest)
#include "test_cylinder_lessons.moc"
