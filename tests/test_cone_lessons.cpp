// The two cone lessons as a pupil walks them: from the hub's cone tab through
// every screen and step to the exercise screen, what each step reveals and
// when the way on opens, that the "Mi a pi?" steps are optional, that a screen
// left half-way starts afresh, and the way back.

#include "support/test_main.h"

#include "support/lesson_walk.h"

using namespace testek;
using namespace testek::ui;
using namespace testek::walk;

namespace {

const QString whatIsPi = "Mi a pi?";
const int coneTab = 6;
// Rounds of steps taken on a screen on the way: Form40 pours in several steps.
const int stepRounds = 8;

const Lesson surface{"Form1.Button1", "Form2", "Vissza a felszín oldalra", {"Form10", "Form21"}, coneTab};
const Lesson volume{"Form1.Button2", "Form3", "Vissza a térfogat oldalra", {"Form28", "Form39", "Form40"}, coneTab};

const Lesson& lessonOf(const QString& screenName)
{
    return walk::lessonOf(screenName, surface, volume);
}

// One stage of a walk: arriving at a screen (no step) or clicking one of its
// steps; the figures shown afterwards, pieces of text that come up with the
// step, and whether the way on (Next, or Feladatok on the last screen) can be
// taken now.
struct Stage {
    QString screen;
    QString step;
    QStringList figures;
    QStringList appearing;
    bool wayOn = false;
};
using Stages = std::vector<Stage>;

// Whether a shown label's caption holds `piece`.
bool showsText(const ScreenWindow& form, const QString& piece)
{
    for (QWidget* w : form.controls())
        if (auto* l = qobject_cast<LabelView*>(w); l && !l->isHidden() && l->caption().contains(piece))
            return true;
    return false;
}

} // namespace

Q_DECLARE_METATYPE(Stages)

class ConeLessonsTest : public QObject {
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

void ConeLessonsTest::walkThrough_data()
{
    QTest::addColumn<QString>("lesson");
    QTest::addColumn<Stages>("stages");

    const Stages surfaceWalk{
        {"Form10", {}, {"cone-oblique-parts"}, {"A kúpnak nincs éle.", "Ferde kúp:"}, false},
        {"Form10", "Egyenes körkúp", {"cone-oblique-parts", "cone-right-circular"},
         {"az alapja egy kör;", "forgástengelye", "felszínével foglalkozunk."}, true},
        {"Form21", {}, {"cone-marked-cuts"}, {"Terítsük ki a síkba a kúpot!"}, false},
        {"Form21", "A test kiterítése", {"cone-marked-cuts", "cone-net"},
         {"területének összege.", "alapkör kerülete", "2 * r * pi", "A = r    * pi  +  r * pi * a"}, true},
        {"Form21", whatIsPi, {"cone-marked-cuts", "cone-net"}, {"3,14159", "Ludolf-féle"}, true},
    };
    const Stages volumeWalk{
        {"Form28", {}, {"cone-oblique-parts"}, {"A kúpnak nincs éle."}, false},
        {"Form28", "Egyenes körkúp", {"cone-oblique-parts", "cone-right-circular-light-label"},
         {"az alapja egy kör;", "forgástengelye", "térfogatával foglalkozunk."}, true},
        {"Form39", {}, {"litre-equals-cubic-decimetre"}, {"1 liter vízzel", "1  l  =  1  dm"}, true},
        {"Form40", {}, {"cone-and-cylinder"}, {"Tekintsünk egy kúpot"}, false},
        {"Form40", "Kúp térfogata", {"cone-and-cylinder", "cone-pouring-start"}, {"Töltsünk meg"}, false},
        {"Form40", "Első kúp", {"cone-and-cylinder", "cone-pouring-one-third"}, {}, false},
        {"Form40", "Második kúp", {"cone-and-cylinder", "cone-pouring-two-thirds"}, {}, false},
        {"Form40", "Harmadik kúp", {"cone-and-cylinder", "cone-pouring-full"},
         {"A kúp térfogata:", "V  =   T    *  m  / 3", "V  =  r    *pi  * m", "harmadrésze"}, true},
        {"Form40", whatIsPi, {"cone-and-cylinder", "cone-pouring-full"}, {"3,14159", "Ludolf-féle"}, true},
    };
    const auto withoutPi = [](Stages stages) {
        stages.pop_back();
        return stages;
    };
    QTest::newRow("cone surface") << "surface" << surfaceWalk;
    QTest::newRow("cone surface, pi skipped") << "surface" << withoutPi(surfaceWalk);
    QTest::newRow("cone volume") << "volume" << volumeWalk;
    QTest::newRow("cone volume, pi skipped") << "volume" << withoutPi(volumeWalk);
}

void ConeLessonsTest::walkThrough()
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
        // The steps still to come on this screen, pi included where the row skips it.
        QStringList steps;
        for (size_t j = i + 1; j < stages.size() && stages[j].screen == stage.screen; ++j)
            steps << stages[j].step;
        const bool lastStage = steps.isEmpty();

        if (!stage.step.isEmpty()) {
            for (const QString& text : stage.appearing)
                QVERIFY2(!showsText(*form, text), qPrintable(text + " before " + stage.step));
            QVERIFY2(press(d, stage.step), qPrintable(stage.step));
            QVERIFY2(!clickable(*form, stage.step), qPrintable(stage.step + " can be clicked again"));
        }
        // Only the next step can be taken; the ones after it wait their turn.
        if (!steps.isEmpty())
            QVERIFY2(clickable(*form, steps.front()), qPrintable(steps.front()));
        for (const QString& step : std::as_const(steps).mid(1))
            QVERIFY2(!clickable(*form, step), qPrintable(step + " before its turn"));

        QCOMPARE(shownFigures(*form), stage.figures);
        for (const QString& text : stage.appearing)
            QVERIFY2(showsText(*form, text), qPrintable(text));
        QVERIFY2(clickable(*form, backCaption) && clickable(*form, path.hubButton) && clickable(*form, exitCaption),
                 qPrintable(form->name()));
        QCOMPARE(clickable(*form, forward), stage.wayOn);

        if (lastStage) {
            QVERIFY(press(d, forward));
            QVERIFY(form->isHidden());
        }
    }
    QCOMPARE(shownScreens(d), QStringList{"Form4"});
}

void ConeLessonsTest::leftScreenStartsAfresh_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("leaveBy");

    const QStringList rightCone{"Egyenes körkúp"};
    const QStringList unfolded{"A test kiterítése"};
    const QStringList poured{"Kúp térfogata", "Első kúp", "Második kúp", "Harmadik kúp"};
    QTest::newRow("Form10 right cone, on to Form21 and back") << "Form10" << rightCone << nextCaption;
    QTest::newRow("Form10 right cone, back to the hub") << "Form10" << rightCone << backCaption;
    QTest::newRow("Form10 right cone, to the hub") << "Form10" << rightCone << surface.hubButton;
    QTest::newRow("Form21 unfolded, back to Form10") << "Form21" << unfolded << backCaption;
    QTest::newRow("Form21 unfolded with pi, to the hub") << "Form21" << unfolded + QStringList{whatIsPi} << surface.hubButton;
    QTest::newRow("Form21 unfolded, to the exercises") << "Form21" << unfolded << exercisesCaption;
    QTest::newRow("Form28 right cone, on to Form39 and back") << "Form28" << rightCone << nextCaption;
    QTest::newRow("Form28 right cone, to the hub") << "Form28" << rightCone << volume.hubButton;
    QTest::newRow("Form40 one third poured, to the hub") << "Form40" << poured.mid(0, 2) << volume.hubButton;
    QTest::newRow("Form40 full with pi, back to Form39") << "Form40" << poured + QStringList{whatIsPi} << backCaption;
    QTest::newRow("Form40 full, to the exercises") << "Form40" << poured << exercisesCaption;
}

void ConeLessonsTest::leftScreenStartsAfresh()
{
    QFETCH(QString, screen);
    QFETCH(QStringList, steps);
    QFETCH(QString, leaveBy);
    const Lesson& lesson = lessonOf(screen);

    Driver d;
    QVERIFY(reach(d, lesson, screen, stepRounds));
    ScreenWindow* form = current(d);
    const QStringList first = look(*form);
    for (const QString& step : steps)
        QVERIFY2(press(d, step), qPrintable(step));
    QVERIFY(look(*form) != first);
    QVERIFY(press(d, leaveBy));
    QVERIFY(form->isHidden());

    // Back the way a pupil would come: from the exercise screen by the main
    // menu, from the hub by its "Tovább >>" (the hub still on the cone tab),
    // then along the chain, through the steps that open a screen's Next.
    const qsizetype target = lesson.chain.indexOf(screen);
    for (int guard = 0; current(d) != form && guard < 10; ++guard) {
        ScreenWindow* at = current(d);
        QVERIFY(at);
        if (at->name() == "Form4") {
            QVERIFY(d.click("Form4.Button1").ok);
        } else if (at->name() == "Form1") {
            QVERIFY(d.click(lesson.menuButton).ok);
        } else if (at->name() == lesson.hub) {
            QVERIFY(press(d, nextCaption));
        } else if (lesson.chain.indexOf(at->name()) < target) {
            takeEveryStep(d, lesson, stepRounds);
            QVERIFY2(press(d, nextCaption), qPrintable(at->name()));
        } else {
            QVERIFY2(press(d, backCaption), qPrintable(at->name()));
        }
    }
    QCOMPARE(current(d), form);
    QCOMPARE(look(*form), first);
}

void ConeLessonsTest::backLeadsToTheHubOnItsTab_data()
{
    QTest::addColumn<QString>("lesson");
    QTest::newRow("cone surface") << "surface";
    QTest::newRow("cone volume") << "volume";
}

void ConeLessonsTest::backLeadsToTheHubOnItsTab()
{
    QFETCH(QString, lesson);
    const Lesson& path = lesson == "surface" ? surface : volume;

    Driver d;
    QVERIFY(reach(d, path, path.chain.back(), stepRounds));
    for (qsizetype i = path.chain.size() - 1; i >= 0; --i) {
        QCOMPARE(current(d)->name(), path.chain[i]);
        QVERIFY(press(d, backCaption));
    }
    QCOMPARE(shownScreens(d), QStringList{path.hub});
    QCOMPARE(screen(d, path.hub)->tabStrip("TabControl1")->tabIndex(), coneTab);
    QVERIFY(press(d, nextCaption));
    QCOMPARE(current(d)->name(), path.chain.front());
    QVERIFY(!clickable(*current(d), nextCaption));
}

void ConeLessonsTest::exitEndsAtOnce_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QStringList>("steps");

    QTest::newRow("Form10") << "Form10" << QStringList{};
    QTest::newRow("Form10 right cone") << "Form10" << QStringList{"Egyenes körkúp"};
    QTest::newRow("Form21 unfolded") << "Form21" << QStringList{"A test kiterítése"};
    QTest::newRow("Form28 right cone") << "Form28" << QStringList{"Egyenes körkúp"};
    QTest::newRow("Form39") << "Form39" << QStringList{};
    QTest::newRow("Form40 two thirds poured") << "Form40" << QStringList{"Kúp térfogata", "Első kúp", "Második kúp"};
}

void ConeLessonsTest::exitEndsAtOnce()
{
    QFETCH(QString, screen);
    QFETCH(QStringList, steps);

    Driver d;
    QVERIFY(reach(d, lessonOf(screen), screen, stepRounds));
    for (const QString& step : steps)
        QVERIFY2(press(d, step), qPrintable(step));
    QVERIFY(press(d, exitCaption));
    QVERIFY(d.ended());
}

TESTEK_TEST_MAIN(ConeLessonsTest)
#include "test_cone_lessons.moc"
