// The two cylinder lessons as a pupil walks them: from the hub's cylinder tab
// through every screen and step to the exercise screen, what each step
// reveals and which buttons it opens, that a screen left half-way starts
// afresh, the way back along the chain, and the exit from every screen.

#include "support/test_main.h"

#include "support/lesson_walk.h"

#include <algorithm>

using namespace testek;
using namespace testek::ui;

// Buttons are found by this file's own reading of captions (below), so only
// the helpers that do not read a caption are taken from the shared walk.
using walk::backCaption;
using walk::current;
using walk::enter;
using walk::exercisesCaption;
using walk::exitCaption;
using walk::Lesson;
using walk::look;
using walk::nextCaption;
using walk::screen;
using walk::shownCaptions;
using walk::shownFigures;
using walk::shownScreens;

namespace {

const int cylinderTab = 4;

const Lesson surface{"Form1.Button1", "Form2", "Vissza a felszín oldalra", {"Form8", "Form17", "Form18"}, cylinderTab};
const Lesson volume{"Form1.Button2", "Form3", "Vissza a térfogat oldalra", {"Form26", "Form34", "Form35", "Form36"},
                    cylinderTab};

const Lesson& lessonOf(const QString& screenName)
{
    return walk::lessonOf(screenName, surface, volume);
}

// One stage of a walk: arriving at a screen (no step) or clicking one of its
// steps; then the figures shown, captions that have come up, and the buttons
// a pupil can click besides Back, the hub button and Exit.
struct Stage {
    QString screen;
    QString step;
    QStringList figures;
    QStringList appearing;
    QStringList usable;
};
using Stages = std::vector<Stage>;

// A caption as a pupil reads it: spacing and case aside, and the hub button
// of Form36 ("Vissza térfogat oldalra") read as the others.
QString reading(const QString& caption)
{
    return caption.simplified().toLower().replace(QString("vissza térfogat"), QString("vissza a térfogat"));
}

bool reads(const QString& caption, const QString& wanted)
{
    return reading(caption) == reading(wanted);
}

bool usable(const QWidget* w)
{
    return !w->isHidden() && w->isEnabled();
}

// The shown and enabled button reading `caption`, or null.
ButtonView* clickableButton(const ScreenWindow& form, const QString& caption)
{
    for (QWidget* w : form.controls())
        if (auto* b = qobject_cast<ButtonView*>(w); b && usable(b) && reads(b->text(), caption))
            return b;
    return nullptr;
}

bool clickable(const ScreenWindow& form, const QString& caption)
{
    return clickableButton(form, caption) != nullptr;
}

// Clicks the button reading `caption` on the screen shown.
bool press(Driver& d, const QString& caption)
{
    ScreenWindow* form = current(d);
    ButtonView* button = form ? clickableButton(*form, caption) : nullptr;
    return button && d.click(form->name() + u'.' + button->objectName()).ok;
}

bool isStandard(const QString& caption, const Lesson& lesson)
{
    return reads(caption, backCaption) || reads(caption, exitCaption) || reads(caption, lesson.hubButton);
}

// The captions of the buttons that can be clicked, Back, hub and Exit left out.
QStringList usableButtons(const ScreenWindow& form, const Lesson& lesson)
{
    QStringList captions;
    for (QWidget* w : form.controls())
        if (auto* b = qobject_cast<ButtonView*>(w); b && usable(b) && !isStandard(b->text(), lesson))
            captions << b->text();
    captions.sort();
    return captions;
}

// Clicks the steps of the screen shown as they come up, until none is left.
void takeTheSteps(Driver& d, const Lesson& lesson)
{
    for (int round = 0; round < 5; ++round) {
        ScreenWindow* form = current(d);
        const auto controls = form->controls();
        const auto step = std::find_if(controls.begin(), controls.end(), [&](QWidget* w) {
            auto* b = qobject_cast<ButtonView*>(w);
            return b && usable(b) && !isStandard(b->text(), lesson) && !reads(b->text(), nextCaption)
                   && !reads(b->text(), exercisesCaption);
        });
        if (step == controls.end() || !d.click(form->name() + u'.' + (*step)->objectName()).ok)
            return;
    }
}

// Enters the lesson and walks forward to `target`, taking the steps that
// open the way on.
bool walkForwardTo(Driver& d, const Lesson& lesson, const QString& target)
{
    if (!enter(d, lesson))
        return false;
    for (const QString& name : lesson.chain) {
        if (current(d) != screen(d, name))
            return false;
        if (name == target)
            return true;
        takeTheSteps(d, lesson);
        if (!press(d, nextCaption))
            return false;
    }
    return false;
}

} // namespace

Q_DECLARE_METATYPE(Stages)

class CylinderLessonsTest : public QObject {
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

void CylinderLessonsTest::walkThrough_data()
{
    QTest::addColumn<QString>("lesson");
    QTest::addColumn<Stages>("stages");

    const QString piNote = "A pi értéke közelítőleg  3,14159.                       35 tizedesjegyre pontos értékét LUDOLF  Van Ceulen határozta meg. Ezért szokás Ludolf-féle számnak is nevezni.                                          A periféria /kerület / szó görög kezdőbetűje.";
    QTest::newRow("cylinder surface: cut along its rims and a generator, unrolled") << "surface" << Stages{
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
    QTest::newRow("cylinder volume: sliced and laid into a cuboid-like solid") << "volume" << Stages{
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
}

void CylinderLessonsTest::walkThrough()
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

        if (!stage.step.isEmpty()) {
            const QStringList before = shownCaptions(*form);
            for (const QString& text : stage.appearing)
                QVERIFY2(!before.contains(text), qPrintable(text + " before " + stage.step));
            ButtonView* step = clickableButton(*form, stage.step);
            QVERIFY2(step, qPrintable(stage.step));
            QVERIFY(d.click(form->name() + u'.' + step->objectName()).ok);
            QVERIFY2(!usable(step), qPrintable(stage.step + " can be clicked again"));
        }
        QCOMPARE(shownFigures(*form), stage.figures);
        const QStringList captions = shownCaptions(*form);
        for (const QString& text : stage.appearing)
            QVERIFY2(captions.contains(text), qPrintable(text));
        QStringList wanted = stage.usable;
        wanted.sort();
        QCOMPARE(usableButtons(*form, path), wanted);
        // Back, the way to the hub and Exit stay usable throughout.
        QVERIFY(clickable(*form, backCaption));
        QVERIFY(clickable(*form, path.hubButton));
        QVERIFY(clickable(*form, exitCaption));

        const bool leaving = i + 1 == stages.size() || stages[i + 1].screen != stage.screen;
        if (leaving) {
            QVERIFY(press(d, stage.screen == path.chain.back() ? exercisesCaption : nextCaption));
            QVERIFY(form->isHidden());
        }
    }
    QCOMPARE(shownScreens(d), QStringList{"Form4"});
}

void CylinderLessonsTest::leftScreenStartsAfresh_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("leaveBy");

    const QStringList right{"Egyenes henger"};
    const QStringList unrolled{"A két alaplap kihajtása", "A test kiterítése"};
    const QStringList built{"A test kialakítása", "A test kialakítása"};
    const QStringList explained{"A keletkező testek alaplapja", "A henger térfogata", "Mi a pi?"};
    QTest::newRow("Form8 right cylinder, back to the hub") << "Form8" << right << backCaption;
    QTest::newRow("Form8 right cylinder, on to Form17 and back") << "Form8" << right << nextCaption;
    QTest::newRow("Form17 bases folded, back to Form8") << "Form17" << unrolled.mid(0, 1) << backCaption;
    QTest::newRow("Form17 bases folded, to the hub") << "Form17" << unrolled.mid(0, 1) << surface.hubButton;
    QTest::newRow("Form17 unrolled, on to Form18 and back") << "Form17" << unrolled << nextCaption;
    QTest::newRow("Form18 pi explained, back to Form17") << "Form18" << QStringList{"Mi a pi?"} << backCaption;
    QTest::newRow("Form18 pi explained, to the exercises") << "Form18" << QStringList{"Mi a pi?"} << exercisesCaption;
    QTest::newRow("Form26 right cylinder, to the hub") << "Form26" << right << volume.hubButton;
    QTest::newRow("Form34 solid built, back to Form26") << "Form34" << built.mid(0, 1) << backCaption;
    QTest::newRow("Form35 solid of 12, back to Form34") << "Form35" << built.mid(0, 1) << backCaption;
    QTest::newRow("Form35 solid of 18, on to Form36 and back") << "Form35" << built << nextCaption;
    QTest::newRow("Form36 bases explained, back to Form35") << "Form36" << explained.mid(0, 1) << backCaption;
    QTest::newRow("Form36 formula shown, to the hub") << "Form36" << explained.mid(0, 2) << volume.hubButton;
    QTest::newRow("Form36 pi explained, to the exercises") << "Form36" << explained << exercisesCaption;
}

void CylinderLessonsTest::leftScreenStartsAfresh()
{
    QFETCH(QString, screen);
    QFETCH(QStringList, steps);
    QFETCH(QString, leaveBy);
    const Lesson& lesson = lessonOf(screen);

    Driver d;
    QVERIFY(walkForwardTo(d, lesson, screen));
    ScreenWindow* form = current(d);
    const QStringList first = look(*form);
    for (const QString& step : steps)
        QVERIFY2(press(d, step), qPrintable(step));
    QVERIFY(look(*form) != first);
    QVERIFY(press(d, leaveBy));
    QVERIFY(form->isHidden());

    // Back the way a pupil would come: from the exercise screen by the main
    // menu, from the hub by its "Tovább >>" (the hub still on the cylinder
    // tab), along the chain through the steps that open each screen's way on.
    const qsizetype target = lesson.chain.indexOf(screen);
    for (int guard = 0; current(d) != form && guard < 12; ++guard) {
        ScreenWindow* at = current(d);
        QVERIFY(at);
        if (at->name() == "Form4") {
            QVERIFY(d.click("Form4.Button1").ok);
        } else if (at->name() == "Form1") {
            QVERIFY(d.click(lesson.menuButton).ok);
        } else if (at->name() == lesson.hub) {
            QVERIFY(press(d, nextCaption));
        } else if (lesson.chain.indexOf(at->name()) < target) {
            takeTheSteps(d, lesson);
            QVERIFY2(press(d, nextCaption), qPrintable(at->name()));
        } else {
            QVERIFY2(press(d, backCaption), qPrintable(at->name()));
        }
    }
    QCOMPARE(current(d), form);
    QCOMPARE(look(*form), first);
}

void CylinderLessonsTest::backLeadsToTheHubOnItsTab_data()
{
    QTest::addColumn<QString>("lesson");
    QTest::newRow("cylinder surface") << "surface";
    QTest::newRow("cylinder volume") << "volume";
}

void CylinderLessonsTest::backLeadsToTheHubOnItsTab()
{
    QFETCH(QString, lesson);
    const Lesson& path = lesson == "surface" ? surface : volume;

    Driver d;
    QVERIFY(walkForwardTo(d, path, path.chain.back()));
    for (qsizetype i = path.chain.size() - 1; i >= 0; --i) {
        QCOMPARE(current(d)->name(), path.chain[i]);
        QVERIFY(press(d, backCaption));
    }
    QCOMPARE(shownScreens(d), QStringList{path.hub});
    QCOMPARE(screen(d, path.hub)->tabStrip("TabControl1")->tabIndex(), cylinderTab);
    QVERIFY(press(d, nextCaption));
    QCOMPARE(current(d)->name(), path.chain.front());
}

void CylinderLessonsTest::exitEndsAtOnce_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QStringList>("steps");

    QTest::newRow("Form8") << "Form8" << QStringList{};
    QTest::newRow("Form17 bases folded") << "Form17" << QStringList{"A két alaplap kihajtása"};
    QTest::newRow("Form18 pi explained") << "Form18" << QStringList{"Mi a pi?"};
    QTest::newRow("Form26 right cylinder") << "Form26" << QStringList{"Egyenes henger"};
    QTest::newRow("Form34") << "Form34" << QStringList{};
    QTest::newRow("Form35 solid of 12") << "Form35" << QStringList{"A test kialakítása"};
    QTest::newRow("Form36 formula shown") << "Form36" << QStringList{"A keletkező testek alaplapja", "A henger térfogata"};
}

void CylinderLessonsTest::exitEndsAtOnce()
{
    QFETCH(QString, screen);
    QFETCH(QStringList, steps);

    Driver d;
    QVERIFY(walkForwardTo(d, lessonOf(screen), screen));
    for (const QString& step : steps)
        QVERIFY2(press(d, step), qPrintable(step));
    QVERIFY(press(d, exitCaption));
    QVERIFY(d.ended());
}

TESTEK_TEST_MAIN(CylinderLessonsTest)
#include "test_cylinder_lessons.moc"
