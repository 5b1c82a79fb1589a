// The two prism lessons as a pupil walks them: from the hub's prism tab
// through every screen and step to the exercise screen, what each step
// reveals, that a screen left half-way starts afresh, the way back to the
// hub, and the volume lesson's last screen, which lets the pupil leave only
// after its remark has been read.

#include "support/test_main.h"

#include "support/lesson_walk.h"

using namespace testek;
using namespace testek::ui;
using namespace testek::walk;

namespace {

const QString remarkCaption = "Fontos !";

const int prismTab = 3;

const Lesson surface{"Form1.Button1", "Form2", "Vissza a felszín oldalra", {"Form7", "Form15", "Form16"}, prismTab};
const Lesson volume{"Form1.Button2", "Form3", "Vissza a térfogat oldalra", {"Form25", "Form32", "Form33"}, prismTab};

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

// From wherever the pupil is to `target`, the way a pupil would go: from the
// exercise screen by the main menu, from the hub by its "Tovább >>" (the hub
// still on the prism tab), then along the chain, taking the steps that open
// a screen's way on or back.
bool walkTo(Driver& d, const Lesson& lesson, const QString& target)
{
    const qsizetype goal = lesson.chain.indexOf(target);
    for (int guard = 0; guard < 12; ++guard) {
        ScreenWindow* at = current(d);
        if (!at)
            return false;
        if (at->name() == target)
            return true;
        const qsizetype index = lesson.chain.indexOf(at->name());
        bool ok = false;
        if (at->name() == "Form4")
            ok = d.click("Form4.Button1").ok;
        else if (at->name() == "Form1")
            ok = d.click(lesson.menuButton).ok;
        else if (at->name() == lesson.hub)
            ok = press(d, nextCaption);
        else if (index >= 0) {
            const QString way = index < goal ? nextCaption : backCaption;
            if (!clickable(*at, way))
                takeEveryStep(d, lesson);
            ok = press(d, way);
        }
        if (!ok)
            return false;
    }
    return false;
}

// Enters the lesson and walks to `target` as walkTo does.
bool enterAndWalkTo(Driver& d, const Lesson& lesson, const QString& target)
{
    return enter(d, lesson) && walkTo(d, lesson, target);
}

} // namespace

Q_DECLARE_METATYPE(Stages)

class PrismLessonsTest : public QObject {
    Q_OBJECT
private slots:
    void walkThrough_data();
    void walkThrough();
    void leftScreenStartsAfresh_data();
    void leftScreenStartsAfresh();
    void backLeadsToTheHubOnItsTab_data();
    void backLeadsToTheHubOnItsTab();
    void volumeFormulaHoldsThePupilUntilTheRemark_data();
    void volumeFormulaHoldsThePupilUntilTheRemark();
    void exitEndsAtOnce_data();
    void exitEndsAtOnce();
};

void PrismLessonsTest::walkThrough_data()
{
    QTest::addColumn<QString>("lesson");
    QTest::addColumn<Stages>("stages");

    QTest::newRow("prism surface") << "surface" << Stages{
        {"Form7", {}, {"prism-oblique"}, {"Ferde hasáb:", "Paralelogrammák."}},
        {"Form7", "Egyenes hasáb", {"prism-oblique", "prism-right"}, {"Annyi oldalapja van, ahány szögű az alaplap.", "A későbbiekben csak az egyenes hasáb felszínével foglalkozunk."}},
        {"Form15", {}, {"prism-marked-edges"}, {"Hajtsuk le-és fel a két alaplapját!"}},
        {"Form15", "Alap-és fedőlapok kihajtása", {"prism-marked-edges", "prism-opened"}, {"Terítsük ki a síkba a hasábot!"}},
        {"Form15", "A test kiterítése", {"prism-marked-edges", "prism-net", "prism-opened"}, {}},
        {"Form16", {}, {"prism-net-edges"}, {"HÁLÓ.", "A = 2 * T      +   K      * m    "}},
    };
    QTest::newRow("prism volume") << "volume" << Stages{
        {"Form25", {}, {"prism-oblique"}, {"Ferde hasáb:", "Az élek találkozásánál keletkeik."}},
        {"Form25", "Egyenes hasáb", {"prism-oblique", "prism-right"}, {"Annyi oldallapja van., ahány szögű az alaplap.", "A későbbiekben csak egyenes hasáb térfogatával foglalkozunk."}},
        {"Form32", {}, {}, {"Rakjuk ki a hasáb alaplapját egységnyi térfogatú kiskockával!"}},
        {"Form32", "Az alaplap kirakása", {"prism-glass-layer"}, {"Egy rétegben éppen annyi egységkocka fér el, mint amennyi az alaplap területének a mérőszáma.", "(         db )"}},
        {"Form32", "A hasáb kirakása", {"prism-glass-column", "prism-glass-layer"}, {"Ha erre a rétegre       db ugyanilyen réteget rakunk, akkor a kiskockák kitöltik a hasáb teljes térfogatát."}},
        {"Form33", {}, {"prism-height"}, {"A hasáb térfogata:", "V =         *          "}},
        {"Form33", remarkCaption, {"prism-height"}, {"A hézagmentes kirakás miatt előfordulhat, hogy néhány egységkockát el kell darabolni,és a levágott részeket máshová kell helyezni. De így is igaz, hogy egy rétegben          db egységnyi térfogatú kiskocka van."}},
    };
}

// Hub, prism tab, Tovább, each screen, its steps one by one, the last
// screen's Feladatok to the exercise screen.
void PrismLessonsTest::walkThrough()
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
        const QString forward = stage.screen == path.chain.back() ? exercisesCaption : nextCaption;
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
            QCOMPARE(current(d), form);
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

void PrismLessonsTest::leftScreenStartsAfresh_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("leaveBy");

    const QStringList rightPrism{"Egyenes hasáb"};
    const QStringList cutOpen{"Alap-és fedőlapok kihajtása", "A test kiterítése"};
    const QStringList filled{"Az alaplap kirakása", "A hasáb kirakása"};
    const QStringList remark{remarkCaption};
    QTest::newRow("Form7 right prism, back to the hub") << "Form7" << rightPrism << backCaption;
    QTest::newRow("Form7 right prism, on to Form15 and back") << "Form7" << rightPrism << nextCaption;
    QTest::newRow("Form15 bases folded out, back to Form7") << "Form15" << cutOpen.mid(0, 1) << backCaption;
    QTest::newRow("Form15 spread out, on to Form16 and back") << "Form15" << cutOpen << nextCaption;
    QTest::newRow("Form15 spread out, to the hub") << "Form15" << cutOpen << surface.hubButton;
    QTest::newRow("Form25 right prism, to the hub") << "Form25" << rightPrism << volume.hubButton;
    QTest::newRow("Form25 right prism, on to Form32 and back") << "Form25" << rightPrism << nextCaption;
    QTest::newRow("Form32 one layer, back to Form25") << "Form32" << filled.mid(0, 1) << backCaption;
    QTest::newRow("Form32 filled, on to Form33 and back") << "Form32" << filled << nextCaption;
    QTest::newRow("Form32 filled, to the hub") << "Form32" << filled << volume.hubButton;
    QTest::newRow("Form33 remark read, back to Form32") << "Form33" << remark << backCaption;
    QTest::newRow("Form33 remark read, to the hub") << "Form33" << remark << volume.hubButton;
    QTest::newRow("Form33 remark read, to the exercises") << "Form33" << remark << exercisesCaption;
}

// Leaving a screen half or all revealed and coming back the way a pupil
// would shows it as on the first arrival, its steps to be taken again.
void PrismLessonsTest::leftScreenStartsAfresh()
{
    QFETCH(QString, screen);
    QFETCH(QStringList, steps);
    QFETCH(QString, leaveBy);
    const Lesson& lesson = lessonOf(screen);

    Driver d;
    QVERIFY(enterAndWalkTo(d, lesson, screen));
    ScreenWindow* form = current(d);
    const QStringList first = look(*form);
    for (const QString& step : steps)
        QVERIFY2(press(d, step), qPrintable(step));
    QVERIFY(look(*form) != first);
    QVERIFY(press(d, leaveBy));
    QVERIFY(form->isHidden());

    QVERIFY(walkTo(d, lesson, screen));
    QCOMPARE(look(*form), first);
    for (const QString& step : steps)
        QVERIFY2(press(d, step), qPrintable(step + " again"));
}

void PrismLessonsTest::backLeadsToTheHubOnItsTab_data()
{
    QTest::addColumn<QString>("lesson");
    QTest::newRow("prism surface") << "surface";
    QTest::newRow("prism volume") << "volume";
}

// "<< Vissza" from the last screen walks the chain back to the hub, which
// still shows the prism tab; its "Tovább >>" opens the lesson again.
void PrismLessonsTest::backLeadsToTheHubOnItsTab()
{
    QFETCH(QString, lesson);
    const Lesson& path = lesson == "surface" ? surface : volume;

    Driver d;
    QVERIFY(enterAndWalkTo(d, path, path.chain.back()));
    for (qsizetype i = path.chain.size() - 1; i >= 0; --i) {
        QCOMPARE(current(d)->name(), path.chain[i]);
        if (!clickable(*current(d), backCaption))
            takeEveryStep(d, path);
        QVERIFY(press(d, backCaption));
    }
    QCOMPARE(shownScreens(d), QStringList{path.hub});
    QCOMPARE(d.program()->screen(path.hub)->tabStrip("TabControl1")->tabIndex(), prismTab);
    QVERIFY(press(d, nextCaption));
    QCOMPARE(current(d)->name(), path.chain.front());
}

void PrismLessonsTest::volumeFormulaHoldsThePupilUntilTheRemark_data()
{
    QTest::addColumn<QString>("way");
    QTest::addColumn<QString>("destination");

    QTest::newRow("back to the layers") << backCaption << "Form32";
    QTest::newRow("to the hub") << volume.hubButton << "Form3";
    QTest::newRow("to the exercises") << exercisesCaption << "Form4";
}

// On the volume formula no way off but Kilépés responds until "Fontos !" has
// been read, and the keyboard focus starts on Kilépés; after the remark the
// way leads on. Back on the screen, it holds the pupil again.
void PrismLessonsTest::volumeFormulaHoldsThePupilUntilTheRemark()
{
    QFETCH(QString, way);
    QFETCH(QString, destination);

    Driver d;
    QVERIFY(enterAndWalkTo(d, volume, "Form33"));
    ScreenWindow* form = current(d);
    QVERIFY(buttonReading(*form, way));
    QVERIFY(!press(d, way));
    QCOMPARE(current(d), form);
    QVERIFY(clickable(*form, exitCaption));
    QCOMPARE(form->focusWidget(), buttonReading(*form, exitCaption));

    QVERIFY(press(d, remarkCaption));
    QVERIFY(press(d, way));
    QCOMPARE(shownScreens(d), QStringList{destination});

    QVERIFY(walkTo(d, volume, "Form33"));
    QVERIFY(!press(d, way));
    QCOMPARE(current(d), form);
    QVERIFY(clickable(*form, remarkCaption));
}

void PrismLessonsTest::exitEndsAtOnce_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QStringList>("steps");

    QTest::newRow("Form7 right prism") << "Form7" << QStringList{"Egyenes hasáb"};
    QTest::newRow("Form15 bases folded out") << "Form15" << QStringList{"Alap-és fedőlapok kihajtása"};
    QTest::newRow("Form16") << "Form16" << QStringList{};
    QTest::newRow("Form25") << "Form25" << QStringList{};
    QTest::newRow("Form32 one layer") << "Form32" << QStringList{"Az alaplap kirakása"};
    QTest::newRow("Form33 before the remark") << "Form33" << QStringList{};
}

void PrismLessonsTest::exitEndsAtOnce()
{
    QFETCH(QString, screen);
    QFETCH(QStringList, steps);

    Driver d;
    QVERIFY(enterAndWalkTo(d, lessonOf(screen), screen));
    for (const QString& step : steps)
        QVERIFY2(press(d, step), qPrintable(step));
    QVERIFY(press(d, exitCaption));
    QVERIFY(d.ended());
}

TESTEK_TEST_MAIN(PrismLessonsTest)
#include "test_prism_lessons.moc"
