// The two cuboid lessons as a pupil walks them: from the hub's cuboid tab
// through every screen and step to the exercise screen, what each step
// reveals, that a screen left half-way starts afresh, and the way back.

#include "support/test_main.h"

#include "driver.h"
#include "app/program.h"
#include "ui/screen_window.h"
#include "ui/widgets.h"

#include <algorithm>

using namespace testek;
using namespace testek::ui;

namespace {

// The buttons a pupil goes by, found on a screen by what they read.
const QString nextCaption = "Tovább >>";
const QString backCaption = "<< Vissza"; // also read "<< vissza" and "<< Vissza "
const QString exercisesCaption = "Feladatok";
const QString exitCaption = "Kilépés a programból";

struct Lesson {
    QString menuButton; // the main menu's button that opens the hub
    QString hub;
    QString hubButton;  // the lesson screens' way back to the hub
    QStringList chain;
};

const Lesson surface{"Form1.Button1", "Form2", "Vissza a felszín oldalra", {"Form6", "Form13", "Form14"}};
const Lesson volume{"Form1.Button2", "Form3", "Vissza a térfogat oldalra", {"Form24", "Form30", "Form31"}};

// One stage of a walk: arriving at a screen (no step) or clicking one of its
// steps, with the figures shown afterwards and the captions that come up.
struct Stage {
    QString screen;
    QString step;
    QStringList figures;
    QStringList appearing;
};
using Stages = std::vector<Stage>;

ScreenWindow* screen(const Driver& d, const QString& name)
{
    return d.program()->screen(name);
}

QStringList shownScreens(const Driver& d)
{
    QStringList names;
    for (ScreenWindow* s : d.program()->shownScreens())
        names << s->name();
    return names;
}

// The one screen a pupil sees.
ScreenWindow* current(const Driver& d)
{
    const auto shown = d.program()->shownScreens();
    return shown.size() == 1 ? shown.front() : nullptr;
}

bool reads(const QString& caption, const QString& wanted)
{
    return caption.trimmed().compare(wanted.trimmed(), Qt::CaseInsensitive) == 0;
}

// "FormN.ButtonK" of the shown button that reads `caption`, or empty.
QString buttonReading(const ScreenWindow& form, const QString& caption)
{
    for (QWidget* w : form.controls())
        if (auto* b = qobject_cast<ButtonView*>(w); b && !b->isHidden() && reads(b->text(), caption))
            return form.name() + u'.' + b->objectName();
    return {};
}

// Whether the screen has a button reading `caption` that can be clicked.
bool clickable(const ScreenWindow& form, const QString& caption)
{
    const QString target = buttonReading(form, caption);
    return !target.isEmpty() && form.control(target.section(u'.', 1))->isEnabled();
}

QStringList shownFigures(const ScreenWindow& form)
{
    QStringList names;
    for (QWidget* w : form.controls())
        if (auto* f = qobject_cast<FigureView*>(w); f && !f->isHidden())
            names << f->resource();
    names.sort();
    return names;
}

QStringList shownCaptions(const ScreenWindow& form)
{
    QStringList captions;
    for (QWidget* w : form.controls())
        if (auto* l = qobject_cast<LabelView*>(w); l && !l->isHidden())
            captions << l->caption();
    return captions;
}

// What a pupil can tell apart on a screen: each control shown or not, and
// each shown one enabled or not.
QStringList look(const ScreenWindow& form)
{
    QStringList states;
    for (QWidget* w : form.controls())
        states << w->objectName() + (w->isHidden() ? " hidden" : w->isEnabled() ? " shown" : " disabled");
    return states;
}

// Clicks the button reading `caption` on the screen shown.
bool press(Driver& d, const QString& caption)
{
    ScreenWindow* form = current(d);
    if (!form)
        return false;
    const QString target = buttonReading(*form, caption);
    return !target.isEmpty() && d.click(target).ok;
}

// From the main menu through the hub's cuboid tab to the lesson's first screen.
bool enter(Driver& d, const Lesson& lesson)
{
    return d.click(lesson.menuButton).ok && d.tab(lesson.hub + ".TabControl1", 2).ok && press(d, nextCaption);
}

// Clicks the steps of the screen shown, one after the other as they come up
// (a few rounds at most, should a step stay clickable).
void takeEveryStep(Driver& d, const Lesson& lesson)
{
    const QStringList standard{nextCaption, backCaption, exercisesCaption, exitCaption, lesson.hubButton};
    bool clicked = true;
    for (int round = 0; clicked && round < 5; ++round) {
        clicked = false;
        for (QWidget* w : current(d)->controls()) {
            auto* b = qobject_cast<ButtonView*>(w);
            if (b && !b->isHidden() && b->isEnabled()
                && std::none_of(standard.begin(), standard.end(), [b](const QString& c) { return reads(b->text(), c); })) {
                clicked = d.click(current(d)->name() + u'.' + b->objectName()).ok;
                break;
            }
        }
    }
}

// Enters the lesson and walks forward to `target`, through the steps that
// open the way on.
bool reach(Driver& d, const Lesson& lesson, const QString& target)
{
    if (!enter(d, lesson))
        return false;
    for (const QString& name : lesson.chain) {
        if (name == target)
            return current(d) == screen(d, target);
        takeEveryStep(d, lesson);
        if (!press(d, nextCaption))
            return false;
    }
    return false;
}

const Lesson& lessonOf(const QString& screenName)
{
    return surface.chain.contains(screenName) ? surface : volume;
}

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
