// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The one walk of the lesson tests. A pupil enters a lesson from the main
// menu through the hub's tab of its solid, reads the screen shown, takes its
// steps, walks on along the chain, leaves a screen and comes back, and ends
// the program. Each lesson test is tables of stages and ways (Qt Test _data
// rows in the columns below); the test bodies here run them.
//
// Every read of the program's state goes through the functions under "The
// program as a pupil sees it", so that the source of that state can change
// in one place.

#include "program.h"
#include "driver.h"
#include "shipped.h"
#include "lessons/lessons.h"
#include "lessons/mechanics.h"
#include "screen_window.h"
#include "text_layout.h"
#include "widgets.h"

#include <QMetaType>
#include <QObject>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QTest>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace testek::walk {

// ---------------------------------------------------------------------------
// The program as a pupil sees it: screens and controls by name.

// The names of the screens shown now.
inline QStringList shownScreens(const Driver& d)
{
    QStringList names;
    for (view::ScreenWindow* s : d.program()->shownScreens())
        names << s->name();
    return names;
}

// The one screen a pupil sees, or empty when none or several are shown.
inline QString shownScreen(const Driver& d)
{
    const QStringList shown = shownScreens(d);
    return shown.size() == 1 ? shown.front() : QString();
}

inline QWidget* widget(const Driver& d, const QString& screen, const QString& control)
{
    const view::ScreenWindow* form = d.program()->screen(screen);
    return form ? form->control(control) : nullptr;
}

// The names of a screen's controls, in declaration order.
inline QStringList controls(const Driver& d, const QString& screen)
{
    QStringList names;
    if (const view::ScreenWindow* form = d.program()->screen(screen))
        for (const QWidget* w : form->controls())
            names << w->objectName();
    return names;
}

inline bool isButton(const Driver& d, const QString& screen, const QString& control)
{
    return qobject_cast<view::ButtonView*>(widget(d, screen, control));
}

inline bool isLabel(const Driver& d, const QString& screen, const QString& control)
{
    return qobject_cast<view::LabelView*>(widget(d, screen, control));
}

inline bool isVisible(const Driver& d, const QString& screen, const QString& control)
{
    const QWidget* w = widget(d, screen, control);
    return w && !w->isHidden();
}

inline bool isEnabled(const Driver& d, const QString& screen, const QString& control)
{
    const QWidget* w = widget(d, screen, control);
    return w && w->isEnabled();
}

// What a button or a label reads.
inline QString caption(const Driver& d, const QString& screen, const QString& control)
{
    QWidget* w = widget(d, screen, control);
    if (const auto* b = qobject_cast<view::ButtonView*>(w))
        return b->text();
    if (const auto* l = qobject_cast<view::LabelView*>(w))
        return l->caption();
    return {};
}

// The drawing a figure shows, empty for any other control.
inline QString figure(const Driver& d, const QString& screen, const QString& control)
{
    const auto* f = qobject_cast<view::FigureView*>(widget(d, screen, control));
    return f ? f->resource() : QString();
}

// The selected tab of a tab strip.
inline int tabIndex(const Driver& d, const QString& screen, const QString& strip = "TabControl1")
{
    return d.program()->screen(screen)->tabStrip(strip)->tabIndex();
}

// The control of a screen that holds the keyboard focus, or empty.
inline QString focusedControl(const Driver& d, const QString& screen)
{
    const QWidget* w = d.program()->screen(screen)->focusWidget();
    return w ? w->objectName() : QString();
}

inline bool ended(const Driver& d)
{
    return d.ended();
}

// The box of a control on its screen, and the boxes of a label's letters
// there.
inline QRectF box(const Driver& d, const QString& screen, const QString& control)
{
    return QRectF(widget(d, screen, control)->geometry());
}

// The bodies of a label's letters where they are drawn, in its face's
// coordinates (a label set within another's line is moved there).
inline std::vector<QRectF> letterBoxes(const Driver& d, const QString& screen, const QString& label)
{
    const view::LabelView* l = d.program()->screen(screen)->label(label);
    std::vector<QRectF> boxes;
    for (const QRectF& letter : view::inkBoxes(l->layout()))
        boxes.push_back(letter.translated(QPointF(l->pos()) + l->placement().shift));
    return boxes;
}

// Clicks "FormN.Control" as a pupil would: the driver refuses a hidden or
// disabled control, or one on a screen not shown.
inline bool click(Driver& d, const QString& target)
{
    return d.click(target).ok;
}

inline bool selectTab(Driver& d, const QString& screen, int index)
{
    return d.tab(screen + ".TabControl1", index).ok;
}

// Runs `look` when the program asks to end, once the exit handler has
// returned but before the driver destroys the screens; for as long as the
// returned object lives.
inline std::unique_ptr<QObject> whenEnding(Driver& d, std::function<void()> look)
{
    auto context = std::make_unique<QObject>();
    QObject::connect(d.program(), &view::Program::endRequested, context.get(), std::move(look), Qt::QueuedConnection);
    return context;
}

// ---------------------------------------------------------------------------
// What a pupil reads off a screen, from the reads above.

// Whether a caption reads `wanted`, outer spaces and case aside.
inline bool reads(const QString& caption, const QString& wanted)
{
    return caption.trimmed().compare(wanted.trimmed(), Qt::CaseInsensitive) == 0;
}

inline bool clickable(const Driver& d, const QString& screen, const QString& control)
{
    return isVisible(d, screen, control) && isEnabled(d, screen, control);
}

// The first shown button reading `wanted`, clickable or not; empty when none.
inline QString shownButton(const Driver& d, const QString& screen, const QString& wanted)
{
    for (const QString& c : controls(d, screen))
        if (isButton(d, screen, c) && isVisible(d, screen, c) && reads(caption(d, screen, c), wanted))
            return c;
    return {};
}

// The first clickable button reading `wanted`; empty when none.
inline QString clickableButton(const Driver& d, const QString& screen, const QString& wanted)
{
    for (const QString& c : controls(d, screen))
        if (isButton(d, screen, c) && clickable(d, screen, c) && reads(caption(d, screen, c), wanted))
            return c;
    return {};
}

// The drawings of the figures shown, sorted.
inline QStringList shownFigures(const Driver& d, const QString& screen)
{
    QStringList names;
    for (const QString& c : controls(d, screen))
        if (const QString f = figure(d, screen, c); !f.isEmpty() && isVisible(d, screen, c))
            names << f;
    names.sort();
    return names;
}

// A text of a stage marked as a piece of a caption rather than a whole one.
inline QString part(const QString& piece)
{
    return QStringLiteral("…") + piece;
}

// Whether a shown label reads `text`: the whole caption, or holding it when
// the text is a part().
inline bool showsText(const Driver& d, const QString& screen, const QString& text)
{
    const bool piece = text.startsWith(u'…');
    const QString wanted = piece ? text.mid(1) : text;
    for (const QString& c : controls(d, screen)) {
        if (!isLabel(d, screen, c) || !isVisible(d, screen, c))
            continue;
        const QString shown = caption(d, screen, c);
        if (piece ? shown.contains(wanted) : shown == wanted)
            return true;
    }
    return false;
}

// What a pupil can tell apart on a screen: each control shown or not, and
// each shown one enabled or not.
inline QStringList look(const Driver& d, const QString& screen)
{
    QStringList states;
    for (const QString& c : controls(d, screen))
        states << c + (!isVisible(d, screen, c) ? " hidden" : isEnabled(d, screen, c) ? " shown" : " disabled");
    return states;
}

// The look of a lesson screen as its declaration sets it out.
inline QStringList declaredLook(const QString& screen)
{
    QStringList states;
    for (const model::lessons::Lesson* lesson : content::allLessons())
        for (const model::lessons::LessonScreen& s : lesson->screens)
            if (s.name == screen)
                for (const model::Control& c : s.controls)
                    states << c.name + (c.hidden() ? " hidden" : c.disabled() ? " disabled" : " shown");
    return states;
}

// The controls shown now that the screen's declaration hides, sorted.
inline QStringList revealed(const Driver& d, const QString& screen)
{
    const QStringList first = declaredLook(screen);
    QStringList names;
    for (const QString& c : controls(d, screen))
        if (isVisible(d, screen, c) && first.contains(c + " hidden"))
            names << c;
    names.sort();
    return names;
}

// ---------------------------------------------------------------------------
// Lessons and the ways off their screens.

// How a pupil reaches a lesson and moves through it.
struct Lesson {
    QString menuButton;    // the main menu's button that opens the hub
    QString hub;           // Form2 or Form3
    int tab = 0;           // the hub's tab of the lesson's solid
    QStringList chain;     // the lesson's screens in the order Tovább walks them
    QStringList holding{}; // screens that let the pupil off only after their steps
};

// How a pupil reaches the lesson of the content that starts at `first`: the
// main menu's button to its hub, the hub's tab whose row leads to it, its
// chain; a screen whose Back or hub button starts disabled holds the pupil.
inline Lesson lessonFrom(const QString& first)
{
    const model::reader::Content& content = content::shippedContent();
    Lesson w;
    for (const model::lessons::Lesson* lesson : content::allLessons()) {
        if (lesson->screens.front().name != first)
            continue;
        w.hub = lesson->hub;
        for (const model::menu::MenuLink& link : content.mainMenu.links)
            if (link.target == lesson->hub)
                w.menuButton = content.mainMenu.screen.name + u'.' + link.button;
        for (const model::hubs::Hub& hub : content.hubs)
            if (hub.screen.name == lesson->hub)
                for (size_t t = 0; t < hub.tabs.size(); ++t)
                    if (hub.tabs[t].lesson == first)
                        w.tab = int(t + 1);
        for (const model::lessons::LessonScreen& screen : lesson->screens) {
            w.chain << screen.name;
            for (const model::lessons::Navigation& row : screen.navigation)
                if (row.role == model::lessons::Role::Back || row.role == model::lessons::Role::Hub)
                    for (const model::Control& c : screen.controls)
                        if (c.name == row.button && c.disabled() && !w.holding.contains(screen.name))
                            w.holding << screen.name;
        }
    }
    return w;
}

// The ways off a lesson screen.
enum class Way { Back, Next, Hub, Exercises, Exit };

// What the buttons of a way read on a lesson's screens, in every spelling the
// lessons use; reads() takes "<< Vissza " as "<< Vissza".
inline QStringList captions(const Lesson& lesson, Way way)
{
    switch (way) {
    case Way::Back: return {"<< Vissza"};
    case Way::Next: return {"Tovább >>"};
    case Way::Hub:
        if (lesson.hub == "Form2")
            return {"Vissza a felszín oldalra"};
        return {"Vissza a térfogat oldalra"};
    case Way::Exercises: return {"Feladatok"};
    case Way::Exit: return {"Kilépés a programból"};
    }
    return {};
}

inline bool readsAs(const Lesson& lesson, Way way, const QString& text)
{
    const QStringList wanted = captions(lesson, way);
    return std::any_of(wanted.begin(), wanted.end(), [&](const QString& c) { return reads(text, c); });
}

// Whether a caption is one of the ways off a lesson screen rather than a step.
inline bool isWay(const Lesson& lesson, const QString& text)
{
    for (Way way : {Way::Back, Way::Next, Way::Hub, Way::Exercises, Way::Exit})
        if (readsAs(lesson, way, text))
            return true;
    return false;
}

// The first shown button of a way, clickable or not; empty when none.
inline QString wayButton(const Driver& d, const Lesson& lesson, const QString& screen, Way way)
{
    for (const QString& c : controls(d, screen))
        if (isButton(d, screen, c) && isVisible(d, screen, c) && readsAs(lesson, way, caption(d, screen, c)))
            return c;
    return {};
}

inline bool canTake(const Driver& d, const Lesson& lesson, const QString& screen, Way way)
{
    const QString button = wayButton(d, lesson, screen, way);
    return !button.isEmpty() && isEnabled(d, screen, button);
}

// The captions of the buttons a pupil can click besides Back, the hub button
// and Exit, sorted.
inline QStringList usable(const Driver& d, const Lesson& lesson, const QString& screen)
{
    QStringList captionsShown;
    for (const QString& c : controls(d, screen)) {
        const QString text = caption(d, screen, c);
        if (isButton(d, screen, c) && clickable(d, screen, c) && !readsAs(lesson, Way::Back, text)
            && !readsAs(lesson, Way::Hub, text) && !readsAs(lesson, Way::Exit, text))
            captionsShown << text;
    }
    captionsShown.sort();
    return captionsShown;
}

// Clicks the clickable button reading `wanted` on the screen shown.
inline bool press(Driver& d, const QString& wanted)
{
    const QString screen = shownScreen(d);
    const QString button = screen.isEmpty() ? QString() : clickableButton(d, screen, wanted);
    return !button.isEmpty() && click(d, screen + u'.' + button);
}

// Takes a way off the screen shown.
inline bool take(Driver& d, const Lesson& lesson, Way way)
{
    const QString screen = shownScreen(d);
    const QString button = screen.isEmpty() ? QString() : wayButton(d, lesson, screen, way);
    return !button.isEmpty() && click(d, screen + u'.' + button);
}

// Clicks the steps of the screen shown, one after the other as they come up,
// until none is left.
inline void takeEveryStep(Driver& d, const Lesson& lesson)
{
    for (int round = 0; round < 10; ++round) {
        const QString screen = shownScreen(d);
        QString step;
        for (const QString& c : controls(d, screen))
            if (isButton(d, screen, c) && clickable(d, screen, c) && !isWay(lesson, caption(d, screen, c))) {
                step = c;
                break;
            }
        if (step.isEmpty() || !click(d, screen + u'.' + step))
            return;
    }
}

// From wherever the pupil is to `target`, the way a pupil goes: from the
// exercise screen by the main menu, from the menu to the hub (still on the
// lesson's tab), from the hub by its "Tovább >>", then along the chain,
// taking the steps that open a screen's way on. Every lesson screen arrived
// at shows its first state. Returns what went wrong, or empty.
inline QString walkTo(Driver& d, const Lesson& lesson, const QString& target)
{
    const qsizetype goal = lesson.chain.indexOf(target);
    for (int guard = 0; guard < 20; ++guard) {
        const QString at = shownScreen(d);
        if (at.isEmpty())
            return "no one screen shown but " + shownScreens(d).join(u", ");
        const qsizetype index = lesson.chain.indexOf(at);
        if (index >= 0 && look(d, at) != declaredLook(at))
            return at + " not in its first state: " + look(d, at).join(u", ");
        if (at == target)
            return {};
        bool ok = false;
        if (at == "Form4") {
            ok = click(d, "Form4.Button1");
        } else if (at == "Form1") {
            ok = click(d, lesson.menuButton);
            if (ok && shownScreen(d) == lesson.hub && tabIndex(d, lesson.hub) != lesson.tab)
                return lesson.hub + " on tab " + QString::number(tabIndex(d, lesson.hub));
        } else if (at == lesson.hub) {
            ok = press(d, captions(lesson, Way::Next).front());
        } else if (index >= 0) {
            const Way way = index < goal ? Way::Next : Way::Back;
            if (way == Way::Next || (lesson.holding.contains(at) && !canTake(d, lesson, at, way)))
                takeEveryStep(d, lesson);
            ok = take(d, lesson, way);
        }
        if (!ok)
            return "stuck on " + at + " on the way to " + target;
    }
    return "did not reach " + target;
}

// From the main menu through the hub's tab of the solid to the lesson's first
// screen. Returns what went wrong, or empty.
inline QString enter(Driver& d, const Lesson& lesson)
{
    if (!click(d, lesson.menuButton) || !selectTab(d, lesson.hub, lesson.tab))
        return "cannot open " + lesson.hub + " on tab " + QString::number(lesson.tab);
    if (!press(d, captions(lesson, Way::Next).front()))
        return lesson.hub + "'s Tovább cannot be clicked";
    return walkTo(d, lesson, lesson.chain.front());
}

// Enters the lesson and walks to `target`.
inline QString reach(Driver& d, const Lesson& lesson, const QString& target)
{
    const QString fault = enter(d, lesson);
    return fault.isEmpty() ? walkTo(d, lesson, target) : fault;
}

// ---------------------------------------------------------------------------
// The tables and the test bodies that run them. A lesson test's slot calls
// the body of the same name; its _data() adds the columns and the rows.

// One stage of a walk: arriving at a screen (no step) or clicking one of its
// steps; then the drawings shown, the texts that have come up (whole
// captions, or part()s of one), the buttons a pupil can click besides Back,
// the hub button and Exit, and whether Back and the hub button are refused
// (Exit never is). `revealed`, where given, names every control shown now
// that the first state hides.
struct Stage {
    QString screen;
    QString step;
    QStringList figures;
    QStringList texts;
    QStringList usable;
    bool held = false;
    QStringList revealed{};
};
using Stages = std::vector<Stage>;

} // namespace testek::walk

Q_DECLARE_METATYPE(testek::walk::Lesson)
Q_DECLARE_METATYPE(testek::walk::Way)
Q_DECLARE_METATYPE(testek::walk::Stages)

namespace testek::walk {

inline QStringList sorted(QStringList list)
{
    list.sort();
    return list;
}

// Columns: lesson, stages.
inline void addWalkColumns()
{
    QTest::addColumn<Lesson>("lesson");
    QTest::addColumn<Stages>("stages");
}

// The hub, the solid's tab, Tovább, then each stage in turn: the screen in
// its first state on arrival, each step clickable in its turn and not again,
// what it brings up; off each screen by Tovább, off the last by Feladatok to
// the exercise screen. Back in the lesson later, every screen shows its
// first state again.
inline void walkThrough()
{
    QFETCH(Lesson, lesson);
    QFETCH(Stages, stages);

    Driver d;
    const QString entered = enter(d, lesson);
    QVERIFY2(entered.isEmpty(), qPrintable(entered));
    for (size_t i = 0; i < stages.size(); ++i) {
        const Stage& stage = stages[i];
        const QString& screen = stage.screen;
        QCOMPARE(shownScreen(d), screen);
        if (stage.step.isEmpty()) {
            QCOMPARE(look(d, screen), declaredLook(screen));
        } else {
            for (const QString& text : stage.texts)
                QVERIFY2(!showsText(d, screen, text), qPrintable(text + " before " + stage.step));
            const QString step = clickableButton(d, screen, stage.step);
            QVERIFY2(!step.isEmpty(), qPrintable(stage.step + " cannot be clicked"));
            QVERIFY(click(d, screen + u'.' + step));
            QCOMPARE(shownScreen(d), screen);
            QVERIFY2(!clickable(d, screen, step), qPrintable(stage.step + " can be clicked again"));
        }
        QCOMPARE(shownFigures(d, screen), sorted(stage.figures));
        for (const QString& text : stage.texts)
            QVERIFY2(showsText(d, screen, text), qPrintable(text));
        QCOMPARE(usable(d, lesson, screen), sorted(stage.usable));
        QVERIFY2(canTake(d, lesson, screen, Way::Exit), qPrintable(screen));
        QCOMPARE(canTake(d, lesson, screen, Way::Back), !stage.held);
        QCOMPARE(canTake(d, lesson, screen, Way::Hub), !stage.held);
        if (!stage.revealed.isEmpty())
            QCOMPARE(revealed(d, screen), sorted(stage.revealed));

        if (i + 1 == stages.size() || stages[i + 1].screen != screen) {
            QVERIFY(take(d, lesson, screen == lesson.chain.back() ? Way::Exercises : Way::Next));
            QVERIFY(shownScreen(d) != screen);
        }
    }
    QCOMPARE(shownScreens(d), QStringList{"Form4"});

    const QString again = walkTo(d, lesson, lesson.chain.back());
    QVERIFY2(again.isEmpty(), qPrintable(again));
}

// Columns: lesson, screen, steps (captions), leaveBy.
inline void addLeaveColumns()
{
    QTest::addColumn<Lesson>("lesson");
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<Way>("leaveBy");
}

// A screen left half or all revealed, and come back to the way a pupil
// would, shows its first state, its steps to be taken again.
inline void leftScreenStartsAfresh()
{
    QFETCH(Lesson, lesson);
    QFETCH(QString, screen);
    QFETCH(QStringList, steps);
    QFETCH(Way, leaveBy);

    Driver d;
    const QString reached = reach(d, lesson, screen);
    QVERIFY2(reached.isEmpty(), qPrintable(reached));
    const QStringList first = look(d, screen);
    for (const QString& step : steps)
        QVERIFY2(press(d, step), qPrintable(step));
    QVERIFY(look(d, screen) != first);
    QVERIFY(take(d, lesson, leaveBy));
    QVERIFY(shownScreen(d) != screen);

    const QString back = walkTo(d, lesson, screen);
    QVERIFY2(back.isEmpty(), qPrintable(back));
    QCOMPARE(look(d, screen), first);
    for (const QString& step : steps)
        QVERIFY2(press(d, step), qPrintable(step + " again"));
}

// Columns: lesson, screen, steps (captions), way (Back or Hub).
inline void addHubColumns()
{
    QTest::addColumn<Lesson>("lesson");
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<Way>("way");
}

// Back walks the chain back a screen at a time, each in its first state, to
// the hub; the hub button goes there at once. The hub still shows the
// solid's tab, and its Tovább starts the lesson afresh.
inline void wayToTheHub()
{
    QFETCH(Lesson, lesson);
    QFETCH(QString, screen);
    QFETCH(QStringList, steps);
    QFETCH(Way, way);

    Driver d;
    const QString reached = reach(d, lesson, screen);
    QVERIFY2(reached.isEmpty(), qPrintable(reached));
    for (const QString& step : steps)
        QVERIFY2(press(d, step), qPrintable(step));
    for (qsizetype at = lesson.chain.indexOf(screen); at >= 0; --at) {
        const QString& here = lesson.chain[at];
        QCOMPARE(shownScreen(d), here);
        if (here != screen)
            QCOMPARE(look(d, here), declaredLook(here));
        if (lesson.holding.contains(here) && !canTake(d, lesson, here, way))
            takeEveryStep(d, lesson);
        QVERIFY2(take(d, lesson, way), qPrintable(here));
        if (way == Way::Hub)
            break;
    }
    QCOMPARE(shownScreens(d), QStringList{lesson.hub});
    QCOMPARE(tabIndex(d, lesson.hub), lesson.tab);

    QVERIFY(press(d, captions(lesson, Way::Next).front()));
    const QString again = walkTo(d, lesson, screen);
    QVERIFY2(again.isEmpty(), qPrintable(again));
}

// Columns: lesson, screen, steps (captions).
inline void addExitColumns()
{
    QTest::addColumn<Lesson>("lesson");
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QStringList>("steps");
}

// Kilépés ends the program at once: the screen stays as it was, nothing
// reset, no other screen shown.
inline void exitEndsAtOnce()
{
    QFETCH(Lesson, lesson);
    QFETCH(QString, screen);
    QFETCH(QStringList, steps);

    Driver d;
    const QString reached = reach(d, lesson, screen);
    QVERIFY2(reached.isEmpty(), qPrintable(reached));
    for (const QString& step : steps)
        QVERIFY2(press(d, step), qPrintable(step));
    const QStringList before = look(d, screen);

    QStringList screensAtEnd;
    QStringList lookAtEnd;
    const auto watch = whenEnding(d, [&] {
        screensAtEnd = shownScreens(d);
        lookAtEnd = look(d, screen);
    });
    QVERIFY(take(d, lesson, Way::Exit));
    QVERIFY(ended(d));
    QCOMPARE(screensAtEnd, QStringList{screen});
    QCOMPARE(lookAtEnd, before);
}

} // namespace testek::walk
