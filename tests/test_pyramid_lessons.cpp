// The two pyramid lessons as a pupil walks them: from the hub's pyramid tab
// through every screen and step to the exercise screen, what each step
// reveals and which way on it opens, that a screen left half-way starts
// afresh, and the way back.

#include "support/test_main.h"

#include "support/lesson_walk.h"

using namespace testek;
using namespace testek::ui;
using namespace testek::walk;

namespace {

const QString regularPyramid = "Szabályos gúla";
const QString euler = "Euler tétele";
const QString unfold = "Az oldallapok kihajtása";
const QString pouring = "Gúla térfogata";
const QString firstPyramid = "Első gúla";
const QString secondPyramid = "Második gúla";
const QString thirdPyramid = "Harmadik gúla";

constexpr int pyramidTab = 5;

const Lesson surface{"Form1.Button1", "Form2", "Vissza a felszín oldalra", {"Form9", "Form19", "Form20"}, pyramidTab};
const Lesson volume{"Form1.Button2", "Form3", "Vissza a térfogat oldalra", {"Form27", "Form37", "Form38"}, pyramidTab};

const Lesson& lessonOf(const QString& screenName)
{
    return walk::lessonOf(screenName, surface, volume);
}

// One stage of a walk: arriving at a screen (no step) or clicking one of its
// steps, with the figures shown afterwards, the captions that come up, and
// whether the way on (Tovább, or Feladatok on the last screen) is open then.
struct Stage {
    QString screen;
    QString step;
    QStringList figures;
    QStringList appearing;
    bool wayOn = false;
};
using Stages = std::vector<Stage>;

} // namespace

Q_DECLARE_METATYPE(Stages)

class PyramidLessonsTest : public QObject {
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

void PyramidLessonsTest::walkThrough_data()
{
    QTest::addColumn<QString>("lesson");
    QTest::addColumn<Stages>("stages");

    // "Euler tétele" is optional: the way on opens with "Szabályos gúla".
    QTest::newRow("pyramid surface") << "surface" << Stages{
        {"Form9", {}, {"pyramid-parts"}, {"Alaplap:", "Tetszőleges oldalú sokszög."}, false},
        {"Form9", regularPyramid, {"pyramid-parts"}, {"alaplap", "Csúcsa az alap középpontjában az alapra emelt merőlegesen van."}, true},
        {"Form9", euler, {"pyramid-parts"}, {"l + c = e +2 ", "További összefüggések:"}, true},
        {"Form19", {}, {"pyramid-closed"}, {"oldalélek", "oldallapokat"}, false},
        {"Form19", unfold, {"pyramid-closed", "pyramid-net"}, {}, true},
        {"Form20", {}, {"pyramid-net"}, {"A test felszíne a határoló lapok területének összege."}, true},
    };
    // Exactly one stage of the pouring shows once it has begun.
    QTest::newRow("pyramid volume") << "volume" << Stages{
        {"Form27", {}, {"pyramid-parts"}, {"Alaplap:", "Tetszőleges oldalú sokszög."}, false},
        {"Form27", regularPyramid, {"pyramid-parts"}, {"alaplap", "Csúcsa az alaplap középpontjában az alapra emelt merőlegesen van."}, true},
        {"Form27", euler, {"pyramid-parts"}, {"l + c = e + 2", "További összefüggések:"}, true},
        {"Form37", {}, {"litre-equals-cubic-decimetre"}, {"1 l  = 1 dm     ", "3"}, true},
        {"Form38", {}, {"pyramid-and-prism"}, {}, false},
        {"Form38", pouring, {"pyramid-and-prism", "pyramid-pouring-start"}, {"Töltsünk meg 3 gúlát vízzel,majd öntsük bele a hasábba egyesével:"}, false},
        {"Form38", firstPyramid, {"pyramid-and-prism", "pyramid-pouring-one-third"}, {}, false},
        {"Form38", secondPyramid, {"pyramid-and-prism", "pyramid-pouring-two-thirds"}, {}, false},
        {"Form38", thirdPyramid, {"pyramid-and-prism", "pyramid-pouring-full"}, {"A gúla térfogata:", "V  =  T   *  m  / 3"}, true},
    };
}

void PyramidLessonsTest::walkThrough()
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

        if (!stage.step.isEmpty()) {
            const QStringList before = shownCaptions(*form);
            for (const QString& text : stage.appearing)
                QVERIFY2(!before.contains(text), qPrintable(text + " before " + stage.step));
            QVERIFY2(press(d, stage.step), qPrintable(stage.step));
            QVERIFY2(!clickable(*form, stage.step), qPrintable(stage.step + " can be clicked again"));
        }
        // Only the next step in turn can be clicked.
        if (!steps.isEmpty())
            QVERIFY2(clickable(*form, steps.front()), qPrintable(steps.front()));
        for (const QString& step : std::as_const(steps).mid(1))
            QVERIFY2(!clickable(*form, step), qPrintable(step + " before its turn"));

        QCOMPARE(shownFigures(*form), stage.figures);
        const QStringList captions = shownCaptions(*form);
        for (const QString& text : stage.appearing)
            QVERIFY2(captions.contains(text), qPrintable(text));

        QCOMPARE(clickable(*form, forward), stage.wayOn);
        if (steps.isEmpty()) {
            QVERIFY(press(d, forward));
            QVERIFY(form->isHidden());
        }
    }
    QCOMPARE(shownScreens(d), QStringList{"Form4"});
}

void PyramidLessonsTest::leftScreenStartsAfresh_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("leaveBy");

    const QStringList regular{regularPyramid};
    const QStringList withEuler{regularPyramid, euler};
    const QStringList poured{pouring, firstPyramid, secondPyramid, thirdPyramid};
    QTest::newRow("Form9 regular pyramid only, on to Form19 and back") << "Form9" << regular << nextCaption;
    QTest::newRow("Form9 with Euler, to the hub") << "Form9" << withEuler << surface.hubButton;
    QTest::newRow("Form9 with Euler, back to the hub") << "Form9" << withEuler << backCaption;
    QTest::newRow("Form19 unfolded, on to Form20 and back") << "Form19" << QStringList{unfold} << nextCaption;
    QTest::newRow("Form19 unfolded, back to Form9") << "Form19" << QStringList{unfold} << backCaption;
    QTest::newRow("Form19 unfolded, to the hub") << "Form19" << QStringList{unfold} << surface.hubButton;
    QTest::newRow("Form27 regular pyramid only, on to Form37 and back") << "Form27" << regular << nextCaption;
    QTest::newRow("Form27 with Euler, back to the hub") << "Form27" << withEuler << backCaption;
    QTest::newRow("Form38 two thirds, back to Form37") << "Form38" << poured.mid(0, 3) << backCaption;
    QTest::newRow("Form38 instruction, to the hub") << "Form38" << poured.mid(0, 1) << volume.hubButton;
    QTest::newRow("Form38 full, to the exercises") << "Form38" << poured << exercisesCaption;
}

void PyramidLessonsTest::leftScreenStartsAfresh()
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
    // menu, from the hub by its "Tovább >>" (the hub still on the pyramid
    // tab), then along the chain.
    const qsizetype target = lesson.chain.indexOf(screen);
    for (int guard = 0; current(d) != form && guard < 10; ++guard) {
        ScreenWindow* at = current(d);
        QVERIFY(at);
        if (at->name() == "Form4")
            QVERIFY(d.click("Form4.Button1").ok);
        else if (at->name() == "Form1")
            QVERIFY(d.click(lesson.menuButton).ok);
        else if (at->name() == lesson.hub)
            QVERIFY(press(d, nextCaption));
        else if (lesson.chain.indexOf(at->name()) < target) {
            takeEveryStep(d, lesson);
            QVERIFY2(press(d, nextCaption), qPrintable(at->name()));
        } else {
            QVERIFY2(press(d, backCaption), qPrintable(at->name()));
        }
    }
    QCOMPARE(current(d), form);
    QCOMPARE(look(*form), first);
}

void PyramidLessonsTest::backLeadsToTheHubOnItsTab_data()
{
    QTest::addColumn<QString>("lesson");
    QTest::newRow("pyramid surface") << "surface";
    QTest::newRow("pyramid volume") << "volume";
}

void PyramidLessonsTest::backLeadsToTheHubOnItsTab()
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
    QCOMPARE(screen(d, path.hub)->tabStrip("TabControl1")->tabIndex(), pyramidTab);
    QVERIFY(press(d, nextCaption));
    QCOMPARE(current(d)->name(), path.chain.front());
}

void PyramidLessonsTest::exitEndsAtOnce_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QStringList>("steps");

    QTest::newRow("Form9 regular pyramid") << "Form9" << QStringList{regularPyramid};
    QTest::newRow("Form19 unfolded") << "Form19" << QStringList{unfold};
    QTest::newRow("Form20") << "Form20" << QStringList{};
    QTest::newRow("Form27 with Euler") << "Form27" << QStringList{regularPyramid, euler};
    QTest::newRow("Form37") << "Form37" << QStringList{};
    QTest::newRow("Form38 one third") << "Form38" << QStringList{pouring, firstPyramid};
}

void PyramidLessonsTest::exitEndsAtOnce()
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

TESTEK_TEST_MAIN(PyramidLessonsTest)
#include "test_pyramid_lessons.moc"
