// SPDX-License-Identifier: GPL-3.0-or-later
// The two cube lessons as a pupil reads them: from the hub's cube tab through
// every screen and step to the exercise screen, what each step brings up,
// and the overlay labels of the formulas, which cover only the gaps left for
// them. The walks every lesson shares are in test_lesson_walks.cpp.

#include "support/test_main.h"

#include "support/lesson_walk.h"

namespace walk = testek::walk;
using namespace testek::walk;
using testek::Driver;

namespace {

const Lesson surface = lessonFrom("Form5");
const Lesson volume = lessonFrom("Form23");

const QString openUp = "Alap- és fedőlapok kihajtása";
const QString spreadOut = "A test kiterítése";
const QString layBase = "Az alaplap kirakása";
const QString fillCube = "A nagy kocka kirakása";

QString rectText(const QRectF& r)
{
    return QStringLiteral("x %1..%2, y %3..%4").arg(r.left()).arg(r.right()).arg(r.top()).arg(r.bottom());
}

} // namespace

class CubeLessonsTest : public QObject {
    Q_OBJECT
private slots:
    void walkThrough_data();
    void walkThrough() { walk::walkThrough(); }
    void overlayCoversOnlyItsGap_data();
    void overlayCoversOnlyItsGap();
};

void CubeLessonsTest::walkThrough_data()
{
    addWalkColumns();

    // clang-format off
    QTest::newRow("cube surface: the cube cut open into its net") << surface << Stages{
        {"Form5", {}, {"cube-wireframe"}, {"A kockának ", "6 lapja", "8 csúcsa", "12 éle", "van."}, {"Tovább >>"}},
        {"Form11", {}, {"cube-marked-edges"}, {"Hajtsuk le az alaplapját, és hajtsuk fel a fedőlapját!"}, {openUp}},
        {"Form11", openUp, {"cube-marked-edges", "cube-opened"},
         {"Vágjuk el ismét a kockát a ", "kékkel jelölt él ", "Terítsük ki a síkba a testet!"}, {spreadOut}},
        {"Form11", spreadOut, {"cube-marked-edges", "cube-net", "cube-opened"}, {}, {"Tovább >>"}},
        {"Form12", {}, {"cube-net-areas"}, {"HÁLÓ.", "A  =   6 * a * a  ", "A  =  6 * a", "2"}, {"Feladatok"}},
    };
    QTest::newRow("cube volume: the cube filled with unit cubes") << volume << Stages{
        {"Form23", {}, {"cube-wireframe"}, {"A kockának", "6 lapja", "8 csúcsa", "12 éle"}, {"Tovább >>"}},
        {"Form22", {}, {"cube-empty-red-edges", "unit-cube"}, {"Hány db  kiskocka fér el benne?"}, {"Tovább >>"}},
        {"Form29", {}, {"cube-glass-row"}, {" a   /5/"}, {layBase}},
        {"Form29", layBase, {"cube-glass-base", "cube-glass-row"}, {" a  /5/", " a * a    /5 * 5/"}, {fillCube}},
        {"Form29", fillCube, {"cube-glass-base", "cube-glass-edges", "cube-glass-row"},
         {"( a * a ) * a  / (5 * 5) * 5/", "V = a * a * a", "A kocka térfogata:"}, {"Feladatok"}},
    };
    // clang-format on
}

void CubeLessonsTest::overlayCoversOnlyItsGap_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("overlay");
    QTest::addColumn<QString>("beneath");

    // clang-format off
    QTest::newRow("Form12 exponent 2 of A = 6 * a") << "Form12" << "Label22" << "Label21";
    QTest::newRow("Form29 a /5/ along one edge") << "Form29" << "Label2" << "Label1";
    QTest::newRow("Form29 a /5/ rows on the base") << "Form29" << "Label4" << "Label3";
    QTest::newRow("Form29 a * a /5 * 5/ cubes on the base") << "Form29" << "Label5" << "Label3";
    QTest::newRow("Form29 a /5/ layers") << "Form29" << "Label7" << "Label6";
    QTest::newRow("Form29 (a * a) * a cubes in the cube") << "Form29" << "Label8" << "Label6";
    // clang-format on
}

// A label laid over a run of spaces of an earlier label (or beside its last
// letter, for an exponent) draws its letters clear of that label's letters.
void CubeLessonsTest::overlayCoversOnlyItsGap()
{
    QFETCH(QString, screen);
    QFETCH(QString, overlay);
    QFETCH(QString, beneath);

    Driver d;
    const QRectF topBox = box(d, screen, overlay);
    QVERIFY(topBox.intersects(box(d, screen, beneath)));
    const std::vector<QRectF> over = letterBoxes(d, screen, overlay);
    QVERIFY(!over.empty());
    for (const QRectF& letter : letterBoxes(d, screen, beneath)) {
        // Less than half a pixel of overlap is the edge of an antialiased letter.
        const QRectF onScreen = letter.adjusted(0.5, 0.5, -0.5, -0.5);
        for (const QRectF& top : over)
            QVERIFY2(!onScreen.intersects(top),
                     qPrintable(QStringLiteral("%1 (%2) hides a letter of %3 (%4)")
                                    .arg(overlay, rectText(top), beneath, rectText(onScreen))));
    }
}

TESTEK_TEST_MAIN(CubeLessonsTest)
#include "test_cube_lessons.moc"
