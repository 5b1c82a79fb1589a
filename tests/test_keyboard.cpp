// SPDX-License-Identifier: GPL-3.0-or-later
// The program by keyboard alone: where the focus starts and goes, the answer
// group as one stop, the focus after a lesson step, focus frames, F10, and
// where a screen opens.

#include "support/test_main.h"
#include "shipped.h"
#include "catalogue.h"
#include "exercises/question_set.h"

#include "program.h"
#include "driver.h"
#include "lessons/lessons.h"
#include "lessons/mechanics.h"
#include "probe_commands.h"
#include "screen_window.h"
#include "widgets.h"

#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QScreen>

#include <algorithm>
#include <climits>
#include <cmath>

using namespace testek;
using namespace testek::model;
using namespace testek::view;

namespace {

const QString checkCaption = QStringLiteral("Kattints ide, ha bejelölted a választ!");
const QString judgedCaption = QStringLiteral("Tovább");
const QString noVerdict = QStringLiteral(" ");

ScreenWindow* onScreen(const Driver& d)
{
    const auto screens = d.program()->shownScreens();
    return screens.size() == 1 ? screens.front() : nullptr;
}

QString focus(const Driver& d)
{
    ScreenWindow* s = onScreen(d);
    return s ? focusName(*s) : QString();
}

// Shows a screen as a navigation from the shown one does.
void go(Driver& d, const QString& screen)
{
    d.program()->session().navigate(onScreen(d)->model(), screen);
    QCoreApplication::processEvents();
}

bool press(Driver& d, const QString& key)
{
    return d.key("focus", key).ok;
}

// Opens Form4 from the main menu by keyboard and starts a set of the first
// topic with F10 and Enter.
void startSet(Driver& d)
{
    QVERIFY(d.seed(7).ok);
    QVERIFY(d.key("Form1.Button3", "space").ok);
    QCOMPARE(onScreen(d)->name(), QString("Form4"));
    QVERIFY(press(d, "f10"));
    QVERIFY(press(d, "enter"));
    QCOMPARE(focus(d), QString("RadioGroup1"));
}

const model::lessons::LessonScreen* lessonScreen(const QString& name)
{
    for (const model::lessons::Lesson* lesson : content::allLessons())
        for (const model::lessons::LessonScreen& screen : lesson->screens)
            if (screen.name == name)
                return &screen;
    return nullptr;
}

const model::lessons::Step* stepOf(const model::lessons::LessonScreen& screen, const QString& button)
{
    for (const model::lessons::Step& step : screen.steps)
        if (step.button == button)
            return &step;
    return nullptr;
}

QString captionOf(const model::lessons::LessonScreen& screen, const QString& control)
{
    for (const model::Control& c : screen.controls)
        if (c.name == control)
            return c.text;
    return {};
}

bool usable(const QWidget* w)
{
    return w && !w->isHidden() && w->isEnabled();
}

// The first shown and enabled windowed control of a screen, in declaration order.
QString firstUsableControl(const ScreenWindow& s)
{
    const auto& decls = s.declaration().controls;
    for (size_t i = 0; i < decls.size(); ++i)
        if (decls[i].kind != Kind::Label && decls[i].kind != Kind::Figure && usable(s.controls()[i]))
            return decls[i].name;
    return {};
}

// What is wrong with the keys around the focus where the screen placed it:
// one Tab or one Shift+Tab from it reaching the exit button, or Tab from it
// not running on to the exit as the last stop where another stop lies
// between them.
QString exitNearTheFocus(Driver& d)
{
    const QString exit = onScreen(d)->model().exitButton();
    const QString first = focus(d);
    if (exit.isEmpty() || first.isEmpty())
        return QStringLiteral("no exit button or no focus");
    if (first == exit)
        return QStringLiteral("the focus starts on the exit");
    for (const QString key : {QStringLiteral("tab"), QStringLiteral("backtab")}) {
        press(d, key);
        if (focus(d) == exit)
            return key + QStringLiteral(" from ") + first + QStringLiteral(" goes to the exit");
        if (focus(d) != first)
            press(d, key == u"tab" ? QStringLiteral("backtab") : QStringLiteral("tab"));
        if (focus(d) != first)
            return key + QStringLiteral(" and back does not return to ") + first;
    }
    if (onScreen(d)->keyboardStops().size() <= 2)
        return {};
    for (int i = 0; i < 30 && focus(d) != exit; ++i)
        press(d, QStringLiteral("tab"));
    if (focus(d) != exit)
        return QStringLiteral("Tab from ") + first + QStringLiteral(" never reaches the exit");
    press(d, QStringLiteral("tab"));
    if (focus(d) != exit)
        return QStringLiteral("Tab goes on past the exit to ") + focus(d);
    return {};
}

} // namespace

class KeyboardTest : public QObject {
    Q_OBJECT
private slots:
    void answerGroupIsOneStop_data();
    void answerGroupIsOneStop();
    void arrowsMoveTheSelection_data();
    void arrowsMoveTheSelection();
    void enterOnTheAnswersChecks();
    void arrowsOnAButtonDoNothing();
    void f10OpensTheFirstMenu();
    void nextFocusOfAStep_data();
    void nextFocusOfAStep();
    void focusAfterEveryStep_data();
    void focusAfterEveryStep();
    void leavingAfterStepsRestartsTheFocus();
    void arrivalFocus_data();
    void arrivalFocus();
    void focusFrameFromTheStart_data();
    void focusFrameFromTheStart();
    void placeInside_data();
    void placeInside();
    void screenOpensWhereTheLastOneStood();
};

void KeyboardTest::answerGroupIsOneStop_data()
{
    QTest::addColumn<int>("marked");
    for (int k = -1; k < 5; ++k)
        QTest::addRow(k < 0 ? "no answer marked" : "answer %d marked", k + 1) << k;
}

// Tab runs as the screen reads, the answers, the check button, "Vissza a
// főoldalra", the exit last, and no further; Shift+Tab back to the answers
// and no further, whichever answer is marked.
void KeyboardTest::answerGroupIsOneStop()
{
    QFETCH(int, marked);
    Driver d;
    startSet(d);
    if (marked >= 0)
        QVERIFY(d.choose("Form4.RadioGroup1", marked).ok);
    const QStringList order{"RadioGroup1", "Button3", "Button1", "Button2", "Button2"};
    for (int i = 1; i < order.size(); ++i) {
        QVERIFY(press(d, "tab"));
        QCOMPARE(focus(d), order[i]);
    }
    for (int i = order.size() - 3; i >= -1; --i) {
        QVERIFY(press(d, "backtab"));
        QCOMPARE(focus(d), order[std::max(i, 0)]);
    }
    // Back in the group the focus is on the marked answer.
    RadioGroupView* group = onScreen(d)->radioGroup("RadioGroup1");
    QCOMPARE(onScreen(d)->focusWidget(), static_cast<QWidget*>(group->item(std::max(marked, 0))));
    QCOMPARE(group->itemIndex(), marked);
}

void KeyboardTest::arrowsMoveTheSelection_data()
{
    QTest::addColumn<int>("marked");
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("selected");
    QTest::newRow("down from none") << -1 << "down" << 1;
    QTest::newRow("right from none") << -1 << "right" << 1;
    QTest::newRow("space on none selects the first") << -1 << "space" << 0;
    QTest::newRow("enter on none chooses the first, as space does") << -1 << "enter" << 0;
    QTest::newRow("up from none goes round to the last") << -1 << "up" << 4;
    QTest::newRow("up from the third") << 2 << "up" << 1;
    QTest::newRow("left from the third") << 2 << "left" << 1;
    QTest::newRow("down from the third") << 2 << "down" << 3;
    QTest::newRow("down from the last goes round") << 4 << "down" << 0;
    QTest::newRow("tab leaves the selection") << 3 << "tab" << 3;
    QTest::newRow("escape leaves the selection") << 3 << "escape" << 3;
}

void KeyboardTest::arrowsMoveTheSelection()
{
    QFETCH(int, marked);
    QFETCH(QString, key);
    QFETCH(int, selected);
    Driver d;
    startSet(d);
    RadioGroupView* group = onScreen(d)->radioGroup("RadioGroup1");
    if (marked >= 0) {
        QVERIFY(d.choose("Form4.RadioGroup1", marked).ok);
        group->takeFocus();
    }
    QVERIFY(press(d, key));
    QCOMPARE(group->itemIndex(), selected);
    QCOMPARE(onScreen(d)->name(), QString("Form4"));
    if (key != u"tab")
        QCOMPARE(focus(d), QString("RadioGroup1"));
    QCOMPARE(onScreen(d)->button("Button3")->text(), checkCaption);
}

// Enter on the answers judges as the check button does and hands the focus
// to "Tovább"; Enter there shows the next question with the focus back on
// the answers. After the seventh the set is over and nothing is left usable
// but the ways off the screen.
void KeyboardTest::enterOnTheAnswersChecks()
{
    Driver d;
    startSet(d);
    ScreenWindow* form4 = onScreen(d);
    for (int question = 1; question <= model::exercises::QuestionSet::setSize; ++question) {
        QVERIFY(press(d, "down"));
        QVERIFY(press(d, "enter"));
        QCOMPARE(form4->button("Button3")->text(), judgedCaption);
        QVERIFY(form4->label("Label1")->caption() != noVerdict);
        QCOMPARE(focus(d), QString("Button3"));
        QVERIFY(press(d, "enter"));
        if (question < model::exercises::QuestionSet::setSize) {
            QCOMPARE(form4->label("Label2")->caption(), QString("%1. kérdés").arg(question + 1));
            QCOMPARE(focus(d), QString("RadioGroup1"));
            QCOMPARE(form4->radioGroup("RadioGroup1")->itemIndex(), -1);
        }
    }
    QCOMPARE(form4->label("Label2")->caption(), QString("Vége a feladatsornak."));
    QVERIFY(!form4->button("Button3")->isEnabled());
    QCOMPARE(focus(d), QString("Button1"));
    QCOMPARE(onScreen(d), form4);
}

// Arrows pressed while picking answers never carry the focus from "Tovább"
// to "Vissza a főoldalra".
void KeyboardTest::arrowsOnAButtonDoNothing()
{
    Driver d;
    startSet(d);
    QVERIFY(press(d, "enter")); // chooses the first answer
    QVERIFY(press(d, "enter")); // checks it
    QCOMPARE(focus(d), QString("Button3"));
    for (const char* key : {"down", "up", "left", "right"}) {
        QVERIFY(press(d, key));
        QCOMPARE(focus(d), QString("Button3"));
    }
    QVERIFY(press(d, "enter"));
    QCOMPARE(onScreen(d)->name(), QString("Form4"));
}

// F10 opens "Felszín" with "Kocka" highlighted; the arrows walk the menus,
// Escape closes the menu and then leaves the menu bar for the control that
// had the focus. Once a topic has been chosen, F10 opens on it.
void KeyboardTest::f10OpensTheFirstMenu()
{
    Driver d;
    QVERIFY(d.key("Form1.Button3", "enter").ok);
    ScreenWindow* form4 = onScreen(d);
    QCOMPARE(focus(d), QString("Button3"));
    QVERIFY(press(d, "f10"));
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(menu);
    QCOMPARE(menu->objectName(), QString("Felszn1"));
    QCOMPARE(form4->menuBar()->activeAction(), menu->menuAction());
    QCOMPARE(menu->activeAction(), form4->command("Kocka1"));
    QVERIFY(press(d, "right"));
    QCOMPARE(focus(d), QString("Trfogat1"));
    QVERIFY(press(d, "escape"));
    QCOMPARE(focus(d), QString("MainMenu1"));
    QVERIFY(press(d, "escape"));
    QCOMPARE(focus(d), QString("Button3"));
    QVERIFY(press(d, "f10"));
    QVERIFY(press(d, "right"));
    QVERIFY(press(d, "down"));
    QVERIFY(press(d, "enter")); // Térfogat, Téglatest
    QCOMPARE(form4->label("Label2")->caption(), QString("1. kérdés"));
    QCOMPARE(focus(d), QString("RadioGroup1"));
    QVERIFY(!QApplication::activePopupWidget());
    QVERIFY(press(d, "f10"));
    menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(menu);
    QCOMPARE(menu->objectName(), QString("Trfogat1"));
    QCOMPARE(menu->activeAction(), form4->command("Tglatest2"));
    QVERIFY(press(d, "escape"));
    QVERIFY(press(d, "escape"));
}

void KeyboardTest::nextFocusOfAStep_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("step");
    QTest::addColumn<QString>("next");
    QTest::newRow("Form11 folding out leads to the unfolding") << "Form11"
                                                               << "Button5"
                                                               << "Button6";
    QTest::newRow("Form11 the net leads to Tovább") << "Form11"
                                                    << "Button6"
                                                    << "Button2";
    QTest::newRow("Form28 the cone leads to Tovább") << "Form28"
                                                     << "Button5"
                                                     << "Button2";
    QTest::newRow("Form40 the volume leads to the first cone") << "Form40"
                                                               << "Button7"
                                                               << "Button4";
    QTest::newRow("Form40 the third cone leads to the step it shows") << "Form40"
                                                                      << "Button6"
                                                                      << "Button9";
    QTest::newRow("Form40 the last step leads to Feladatok") << "Form40"
                                                             << "Button9"
                                                             << "Button8";
    QTest::newRow("Form33 the remark leads to Feladatok, not Back") << "Form33"
                                                                    << "Button4"
                                                                    << "Button5";
    // Every other step, by the rule: a step button it enables, else Next or Exercises.
    for (const model::lessons::Lesson* lesson : content::allLessons())
        for (const model::lessons::LessonScreen& screen : lesson->screens)
            for (const model::lessons::Step& step : screen.steps)
                QTest::addRow("%s %s", qPrintable(screen.name), qPrintable(captionOf(screen, step.button)))
                    << screen.name << step.button << QString();
}

void KeyboardTest::nextFocusOfAStep()
{
    QFETCH(QString, screen);
    QFETCH(QString, step);
    QFETCH(QString, next);
    const model::lessons::LessonScreen* table = lessonScreen(screen);
    QVERIFY(table);
    const model::lessons::Step* row = stepOf(*table, step);
    QVERIFY(row);
    const QString chosen = model::lessons::nextFocus(*table, *row);
    if (!next.isEmpty())
        QCOMPARE(chosen, next);
    QVERIFY2(chosen != step, "a step keeps the focus on its own button");
    bool stepButton = false;
    for (const model::lessons::Step& s : table->steps)
        stepButton |= s.button == chosen;
    if (stepButton) {
        QVERIFY2(std::find(row->changes.begin(), row->changes.end(), model::lessons::enable(chosen))
                     != row->changes.end(),
                 "a step button the step does not enable");
    } else {
        const auto nav = std::find_if(table->navigation.begin(), table->navigation.end(),
                                      [&](const auto& n) { return n.button == chosen; });
        QVERIFY2(nav != table->navigation.end(), qPrintable("not a step or a standard button: " + chosen));
        QVERIFY2(nav->role == model::lessons::Role::Next || nav->role == model::lessons::Role::Exercises,
                 qPrintable("leads the focus to " + captionOf(*table, chosen)));
    }
}

void KeyboardTest::focusAfterEveryStep_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("step");
    for (const model::lessons::Lesson* lesson : content::allLessons())
        for (const model::lessons::LessonScreen& screen : lesson->screens)
            for (const model::lessons::Step& step : screen.steps)
                QTest::addRow("%s %s", qPrintable(screen.name), qPrintable(captionOf(screen, step.button)))
                    << screen.name << step.button;
}

// Space on a step, reached after the steps before it: the focus lands on the
// control the step leads to, never on Back, the hub or the exit, and a
// second Space does not leave the lesson backwards.
void KeyboardTest::focusAfterEveryStep()
{
    QFETCH(QString, screen);
    QFETCH(QString, step);
    const model::lessons::LessonScreen& table = *lessonScreen(screen);
    Driver d;
    go(d, screen);
    ScreenWindow* form = onScreen(d);
    QCOMPARE(form->name(), screen);
    // The steps before it, in table order, until it can be pressed.
    for (const model::lessons::Step& earlier : table.steps) {
        if (usable(form->control(step)))
            break;
        if (earlier.button != step && usable(form->control(earlier.button)))
            QVERIFY(d.key(screen + u'.' + earlier.button, "space").ok);
    }
    QVERIFY2(usable(form->control(step)), "the step cannot be reached");
    QVERIFY(d.key(screen + u'.' + step, "space").ok);
    QCOMPARE(onScreen(d), form);
    const QString expected = model::lessons::nextFocus(table, *stepOf(table, step));
    QVERIFY2(usable(form->control(expected)), qPrintable(expected + " is not usable after the step"));
    QCOMPARE(focus(d), expected);
    QVERIFY(press(d, "space"));
    for (const model::lessons::Navigation& nav : table.navigation)
        if (nav.role == model::lessons::Role::Back || nav.role == model::lessons::Role::Hub)
            QVERIFY2(onScreen(d)->name() != nav.target || nav.target == screen,
                     qPrintable("Space after the step went to " + nav.target));
}

// A Next enabled by the steps loses the focus to the reset on leaving; back
// on the screen, the focus is on the first step again, as on every arrival,
// not on the control after Next (the hub).
void KeyboardTest::leavingAfterStepsRestartsTheFocus()
{
    Driver d;
    go(d, "Form11");
    QCOMPARE(focus(d), QString("Button5"));
    QVERIFY(press(d, "space"));
    QVERIFY(press(d, "space"));
    QCOMPARE(focus(d), QString("Button2"));
    QVERIFY(press(d, "space"));
    QCOMPARE(onScreen(d)->name(), QString("Form12"));
    QVERIFY(d.key("Form12.Button1", "space").ok);
    QCOMPARE(onScreen(d)->name(), QString("Form11"));
    QCOMPARE(focus(d), QString("Button5"));
}

void KeyboardTest::arrivalFocus_data()
{
    QTest::addColumn<QString>("screen");
    for (int i = 1; i <= content::screenCount(); ++i)
        QTest::addRow("Form%d", i) << QString("Form%1").arg(i);
}

// Every arrival, the first and the ones after, puts the focus where the
// pupil goes next: on a lesson screen the first step button that can be
// pressed, else "Tovább >>", else "Feladatok"; elsewhere the first usable
// control on the first visit (on Form4 "Vissza a főoldalra"). Never on Back,
// the hub or the exit while one of those can be pressed, and never one Tab
// or one Shift+Tab from the exit, which stays the last stop.
void KeyboardTest::arrivalFocus()
{
    QFETCH(QString, screen);
    Driver d;
    const model::lessons::LessonScreen* table = lessonScreen(screen);
    for (int visit = 1; visit <= 2; ++visit) {
        if (onScreen(d)->name() != screen)
            go(d, screen);
        ScreenWindow* form = onScreen(d);
        QCOMPARE(form->name(), screen);
        if (!table) {
            // A hub names its selected tab: the focus is on the tabs.
            if (form->tabStrip("TabControl1"))
                QCOMPARE(focus(d), QString("TabControl1"));
            else if (visit == 1 && screen != u"Form4")
                QCOMPARE(focus(d), firstUsableControl(*form));
            // Before a set, the check button, which says how to begin.
            if (screen == u"Form4" && visit == 1)
                QCOMPARE(focus(d), QString("Button3"));
        } else {
            QString expected;
            for (const model::Control& c : table->controls)
                if (expected.isEmpty() && stepOf(*table, c.name) && usable(form->control(c.name)))
                    expected = c.name;
            for (model::lessons::Role role : {model::lessons::Role::Next, model::lessons::Role::Exercises})
                for (const model::lessons::Navigation& nav : table->navigation)
                    if (expected.isEmpty() && nav.role == role && usable(form->control(nav.button)))
                        expected = nav.button;
            QVERIFY2(!expected.isEmpty(), "a lesson screen with nothing to press next");
            QCOMPARE(focus(d), expected);
        }
        // Where the screen places the focus, on every visit to a lesson or
        // a hub and on the first to the others.
        if (visit == 1 || table || form->tabStrip("TabControl1")) {
            const QString fault = exitNearTheFocus(d);
            QVERIFY2(fault.isEmpty(), qPrintable(QString("visit %1: %2").arg(visit).arg(fault)));
        }
        // Away, a Tab pressed there first, and back again.
        QVERIFY(press(d, "tab"));
        go(d, screen == u"Form1" ? "Form2" : "Form1");
    }
}

void KeyboardTest::focusFrameFromTheStart_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("screen");
    QTest::newRow("the main screen as it opens") << ""
                                                 << "Form1";
    QTest::newRow("clicked to the hub") << "click Form1.Button1"
                                        << "Form2";
    QTest::newRow("Space to the hub") << "key Form1.Button1 space"
                                      << "Form2";
    QTest::newRow("the hub's tabs") << "key Form1.Button1 space\nkey focus tab\nkey focus tab"
                                    << "Form2";
    QTest::newRow("Enter to the exercises") << "key Form1.Button3 enter"
                                            << "Form4";
    QTest::newRow("an answer") << "key Form1.Button3 enter\nkey focus f10\nkey focus enter"
                               << "Form4";
}

// The focused control shows its focus frame from the first moment, however
// the screen was reached: a line at least two pixels wide, with at least 3:1
// contrast against what it is drawn on.
void KeyboardTest::focusFrameFromTheStart()
{
    QFETCH(QString, how);
    QFETCH(QString, screen);
    Driver d;
    for (const QString& line : how.split(u'\n', Qt::SkipEmptyParts))
        QVERIFY(probe::run(d, line)["ok"].toBool());
    ScreenWindow* form = onScreen(d);
    QCOMPARE(form->name(), screen);
    QVERIFY(form->showsFocusFrame());
    QWidget* focused = form->focusWidget();
    QVERIFY(focused);
    const QImage seen = focused->grab().toImage();
    focused->clearFocus();
    const QImage unframed = focused->grab().toImage();
    focused->setFocus();
    QVERIFY2(seen != unframed, "the focus makes no difference to the drawing");
    auto luminance = [](QRgb c) {
        auto channel = [](int v) {
            const double s = v / 255.0;
            return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(qRed(c)) + 0.7152 * channel(qGreen(c)) + 0.0722 * channel(qBlue(c));
    };
    auto contrast = [&](QRgb a, QRgb b) {
        const double la = luminance(a), lb = luminance(b);
        return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
    };
    // Along the middle row and column, from each edge inwards: the first run
    // of pixels the frame changed is its line there.
    int narrowest = INT_MAX;
    double weakest = 1e9;
    const int w = seen.width(), h = seen.height();
    const std::vector<std::pair<QPoint, QPoint>> rays{
        {{0, h / 2}, {1, 0}}, {{w - 1, h / 2}, {-1, 0}}, {{w / 2, 0}, {0, 1}}, {{w / 2, h - 1}, {0, -1}}};
    int crossed = 0;
    for (const auto& [start, step] : rays) {
        QPoint p = start;
        while (seen.rect().contains(p) && seen.pixel(p) == unframed.pixel(p))
            p += step;
        int width = 0;
        for (; seen.rect().contains(p) && seen.pixel(p) != unframed.pixel(p); p += step) {
            ++width;
            weakest = std::min(weakest, contrast(seen.pixel(p), unframed.pixel(p)));
        }
        if (width > 0) {
            ++crossed;
            narrowest = std::min(narrowest, width);
        }
    }
    QVERIFY2(crossed >= 2, "the frame crosses the middle lines");
    QVERIFY2(narrowest >= 2, qPrintable(QString("a frame %1 pixel wide").arg(narrowest)));
    QVERIFY2(weakest >= 3.0, qPrintable(QString("contrast %1:1").arg(weakest)));
}

void KeyboardTest::placeInside_data()
{
    QTest::addColumn<QRect>("frame");
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QPoint>("place");
    const QRect desktop(0, 0, 640, 512);
    QTest::newRow("inside stays") << QRect(192, 107, 300, 200) << desktop << QPoint(192, 107);
    QTest::newRow("off the bottom right") << QRect(192, 107, 600, 450) << desktop << QPoint(40, 62);
    QTest::newRow("off the top left") << QRect(-50, -20, 300, 200) << desktop << QPoint(0, 0);
    QTest::newRow("larger than the area keeps its top left inside")
        << QRect(100, 100, 800, 600) << desktop << QPoint(0, 0);
    QTest::newRow("on a second display") << QRect(1900, 900, 600, 450) << QRect(1280, 0, 1024, 768)
                                         << QPoint(1704, 318);
    QTest::newRow("under a panel at the top") << QRect(192, 0, 300, 200) << QRect(0, 24, 1280, 1000) << QPoint(192, 24);
}

void KeyboardTest::placeInside()
{
    QFETCH(QRect, frame);
    QFETCH(QRect, area);
    QFETCH(QPoint, place);
    QCOMPARE(testek::view::placeInside(frame, area), place);
}

// The pupil moves the main menu; the hub opens where it stood and the main
// menu again where the hub stood, each inside the display; the probe still
// reports the declared place.
void KeyboardTest::screenOpensWhereTheLastOneStood()
{
    Driver d;
    ScreenWindow* form1 = onScreen(d);
    form1->move(20, 30);
    QVERIFY(d.click("Form1.Button1").ok);
    ScreenWindow* form2 = onScreen(d);
    QCOMPARE(form2->pos(), QPoint(20, 30));
    form2->move(form2->screen()->availableGeometry().bottomRight() - QPoint(100, 100));
    QVERIFY(d.click("Form2.Button1").ok);
    QCOMPARE(onScreen(d), form1);
    QVERIFY(form1->screen()->availableGeometry().contains(form1->frameGeometry()));
    QCOMPARE(form1->pos(), testek::view::placeInside(QRect(form2->pos(), form1->frameGeometry().size()),
                                                     form1->screen()->availableGeometry()));
    for (const ScreenSnapshot& s : d.snapshot().screens)
        QCOMPARE(s.place, ScreenWindow::place);
}

TESTEK_TEST_MAIN(KeyboardTest)
#include "test_keyboard.moc"
