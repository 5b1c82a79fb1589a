// The two cuboid lessons as a pupil walks them: from the hub's cuboid tab
// through every screen and step to the exercise screen, what each step
// reveals, that a screen left half-way starts afresh, and the way back.

#include "support/test_main.h"

#include "support/lesson_walk.h"

using namespace testek;
using namespace testek::ui;
using namespace testek::walk;

namespace {

const int cuboidTab = 2;

const Lesson surface{"Form1.Button1", "Form2", "Vissza a felszín oldalra", {"Form6", "Form13", "Form14"}, cuboidTab};
const Lesson volume{"Form1.Button2", "Form3", "Vissza a térfogat oldalra", {"Form24", "Form30", "Form31"}, cuboidTab};

const Lesson& lessonOf(const QString& screenName)
{
    return walk::lessonOf(screenName, surface, volume);
}

// One stage of a walk: arriving at a screen (no step) or clicking one of its
// steps, with the figures shown afterwards and the captions that come up.
struct Stage {
    QString screen;
    QString step;
    QStringList figures;
    QStringList appearing;
};
using Stages = std::vector<Stage>;

} // namespace

Q_DECLARE_METATYPE(Stages)

class CuboidLessonsTest : public QObject {
    Q_OBJECT
private slots:
    void walkThrough_data();
    void walkThrough();
    void leftScreenStartsAfresh_data();
    void leftScreenStartsAfresh();
    void backLeadsToTheHubOnItsTab_data();
    void backLeadsToTheHubOnItsTab();
    void exitEndsAtOnce_data();
    void exitEndsAtOnce();
};

void CuboidLessonsTest::walkThrough_data()
{
    QTest::addColumn<QString>("lesson");
    QTest::addColumn<Stages>("stages");

    QTest::newRow("cuboid surface") << "surface" << Stages{
        {"Form6", {}, {"cuboid-wireframe"}, {"6 lapja", "8 csúcsa", "12 éle"}},
        {"Form13", {}, {"cuboid-marked-edges"}, {"Hajtsuk le az alaplapját, és hajtsuk fel a fedőlapját!"}},
        {"Form13", "Alap-és fedőlapok kihajtása", {"cuboid-marked-edges", "cuboid-opened"}, {"Terítsük ki a testet a síkba!"}},
        {"Form13", "A test kiterítése", {"cuboid-marked-edges", "cuboid-net", "cuboid-opened"}, {}},
        {"Form14", {}, {"cuboid-net-areas"}, {"A = 2 * ( a * b + b * c + a * c )"}},
    };
    QTest::newRow("cuboid volume") << "volume" << Stages{
        {"Form24", {}, {"cuboid-wireframe"}, {"6 lapja", "8 csúcsa", "12 éle"}},
        {"Form30", {}, {"cuboid-empty-coloured-edges", "unit-cube"}, {"Hány db kiskocka fér bele a téglatestbe?"}},
        {"Form31", {}, {"cuboid-glass-row"}, {"Az      él mentén            db egységnyi térfogatú kis kockát tudunk kirakni."}},
        {"Form31", "Az alaplap kirakása", {"cuboid-glass-base", "cuboid-glass-row"}, {"Az alaplapra              db sort tudunk kirakni, így az alaplapon ", "összesen    *      /   *   /  db egységnyi térfogatú kiskocka van."}},
        {"Form31", "A téglatest kirakása", {"cuboid-glass-base", "cuboid-glass-edges", "cuboid-glass-row"},
         {"A téglatestben            ilyen réteg van, így  (     *     ) *  /     *    *    /   db egységnyi térfogatú kiskocka fér el.    ", "A téglatest térfogata:", "V = a * b * c"}},
    };
}

void CuboidLessonsTest::walkThrough()
{
    QFETCH(QString, lesson);
    QFETCH(Stages, stages);
    const Lesson& path = lesson == "surface" ? surface : volume;

    Driver d;
    QVERIFY(enter(d, path));
    for (size_t i = 0; i < stages.size(); ++i) {
        const Stage& stage = stages[i];
        ScreenWindow* form = current(d);
        QVERIFY2(form && form->name() == stage.screen, qPrintable(shownScreens(d).join(u',')));
        const bool lastScreen = stage.screen == path.chain.back();
        const QString forward = lastScreen ? exercisesCaption : nextCaption;
        // The steps still to come on this screen.
        QStringList steps;
        for (size_t j = i + 1; j < stages.size() && stages[j].screen == stage.screen; ++j)
            steps << stages[j].step;

        if (stage.step.isEmpty()) {
            if (!steps.isEmpty())
                QVERIFY2(clickable(*form, steps.front()), qPrintable(steps.front()));
            for (const QString& step : std::as_const(steps).mid(1))
                QVERIFY2(!clickable(*form, step), qPrintable(step + " before its turn"));
        } else {
            const QStringList before = shownCaptions(*form);
            for (const QString& text : stage.appearing)
                QVERIFY2(!before.contains(text), qPrintable(text + " before " + stage.step));
            QVERIFY2(press(d, stage.step), qPrintable(stage.step));
            QVERIFY2(!clickable(*form, stage.step), qPrintable(stage.step + " can be clicked again"));
            if (!steps.isEmpty())
                QVERIFY2(clickable(*form, steps.front()), qPrintable(steps.front()));
        }
        QCOMPARE(shownFigures(*form), stage.figures);
        const QStringList captions = shownCaptions(*form);
        for (const QString& text : stage.appearing)
            QVERIFY2(captions.contains(text), qPrintable(text));

        // The way on opens only once every step has been taken.
        QCOMPARE(clickable(*form, forward), steps.isEmpty());
        if (steps.isEmpty()) {
            QVERIFY(press(d, forward));
            QVERIFY(form->isHidden());
        }
    }
    QCOMPARE(shownScreens(d), QStringList{"Form4"});
}

void CuboidLessonsTest::leftScreenStartsAfresh_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("leaveBy");

    const QStringList cutOpen{"Alap-és fedőlapok kihajtása", "A test kiterítése"};
    const QStringList filled{"Az alaplap kirakása", "A téglatest kirakása"};
    QTest::newRow("Form13 unfolded, on to Form14 and back") << "Form13" << cutOpen << nextCaption;
    QTest::newRow("Form13 unfolded, back to Form6") << "Form13" << cutOpen << backCaption;
    QTest::newRow("Form13 unfolded, to the hub") << "Form13" << cutOpen << surface.hubButton;
    QTest::newRow("Form13 half opened, back to Form6") << "Form13" << cutOpen.mid(0, 1) << backCaption;
    QTest::newRow("Form31 filled, back to Form30") << "Form31" << filled << backCaption;
    QTest::newRow("Form31 filled, to the hub") << "Form31" << filled << volume.hubButton;
    QTest::newRow("Form31 filled, to the exercises") << "Form31" << filled << exercisesCaption;
    QTest::newRow("Form31 base laid, to the hub") << "Form31" << filled.mid(0, 1) << volume.hubButton;
}

void CuboidLessonsTest::leftScreenStartsAfresh()
{
    QFETCH(QString, screen);
    QFETCH(QStringList, steps);
    QFETCH(QString, leaveBy);
    const Lesson& lesson = lessonOf(screen);

    Driver d;
    QVERIFY(reach(d, lesson, screen));
    ScreenWindow* form = current(d);
    const QStringList first = look(*form);
    for (const QString& step : steps)
        QVERIFY2(press(d, step), qPrintable(step));
    QVERIFY(look(*form) != first);
    QVERIFY(press(d, leaveBy));
    QVERIFY(form->isHidden());

    // Back the way a pupil would come: from the exercise screen by the main
    // menu, from the hub by its "Tovább >>" (the hub still on the cuboid tab),
    // then along the chain.
    const qsizetype target = lesson.chain.indexOf(screen);
    for (int guard = 0; current(d) != form && guard < 10; ++guard) {
        ScreenWindow* at = current(d);
        QVERIFY(at);
        if (at->name() == "Form4")
            QVERIFY(d.click("Form4.Button1").ok);
        else if (at->name() == "Form1")
            QVERIFY(d.click(lesson.menuButton).ok);
        else
            QVERIFY2(press(d, at->name() == lesson.hub || lesson.chain.indexOf(at->name()) < target ? nextCaption : backCaption),
                     qPrintable(at->name()));
    }
    QCOMPARE(current(d), form);
    QCOMPARE(look(*form), first);
}

void CuboidLessonsTest::backLeadsToTheHubOnItsTab_data()
{
    QTest::addColumn<QString>("lesson");
    QTest::newRow("cuboid surface") << "surface";
    QTest::newRow("cuboid volume") << "volume";
}

void CuboidLessonsTest::backLeadsToTheHubOnItsTab()
{
    QFETCH(QString, lesson);
    const Lesson& path = lesson == "surface" ? surface : volume;

    Driver d;
    QVERIFY(reach(d, path, path.chain.back()));
    for (qsizetype i = path.chain.size() - 1; i >= 0; --i) {
        QCOMPARE(current(d)->name(), path.chain[i]);
        QVERIFY(press(d, backCaption));
    }
    QCOMPARE(shownScreens(d), QStringList{path.hub});
    QCOMPARE(screen(d, path.hub)->tabStrip("TabControl1")->tabIndex(), 2);
    QVERIFY(press(d, nextCaption));
    QCOMPARE(current(d)->name(), path.chain.front());
}

void CuboidLessonsTest::exitEndsAtOnce_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QStringList>("steps");

    QTest::newRow("Form6") << "Form6" << QStringList{};
    QTest::newRow("Form13 half opened") << "Form13" << QStringList{"Alap-és fedőlapok kihajtása"};
    QTest::newRow("Form14") << "Form14" << QStringList{};
    QTest::newRow("Form24") << "Form24" << QStringList{};
    QTest::newRow("Form30") << "Form30" << QStringList{};
    QTest::newRow("Form31 base laid") << "Form31" << QStringList{"Az alaplap kirakása"};
}

void CuboidLessonsTest::exitEndsAtOnce()
{
    QFETCH(QString, screen);
    QFETCH(QStringList, steps);

    Driver d;
    QVERIFY(reach(d, lessonOf(screen), screen));
    for (const QString& step : steps)
        QVERIFY2(press(d, step), qPrintable(step));
    QVERIFY(press(d, exitCaption));
    QVERIFY(d.ended());
}

TESTEK_TEST_MAIN(CuboidLessonsTest)
#include "test_cuboid_lessons.moc"
