#pragma once

// Helpers for the lesson tests that walk a lesson as a pupil does: find the
// buttons by what they read, look at the one screen shown, press, enter a
// lesson from the main menu through its hub tab, take a screen's steps and
// walk on along the chain.

#include "app/program.h"
#include "driver.h"
#include "ui/screen_window.h"
#include "ui/widgets.h"

#include <QString>
#include <QStringList>

#include <algorithm>

namespace testek::walk {

// The buttons a pupil goes by, found on a screen by what they read; Back
// also reads "<< vissza" and "<< Vissza " on some screens.
inline const QString nextCaption = "Tovább >>";
inline const QString backCaption = "<< Vissza";
inline const QString exercisesCaption = "Feladatok";
inline const QString exitCaption = "Kilépés a programból";

// How a pupil reaches a lesson and moves through it.
struct Lesson {
    QString menuButton; // the main menu's button that opens the hub
    QString hub;
    QString hubButton;  // the lesson screens' way back to the hub
    QStringList chain;  // the lesson's screens in the order Tovább walks them
    int tab = 0;        // the hub tab of the lesson's solid
};

inline ui::ScreenWindow* screen(const Driver& d, const QString& name)
{
    return d.program()->screen(name);
}

// The names of the screens shown now.
inline QStringList shownScreens(const Driver& d)
{
    QStringList names;
    for (ui::ScreenWindow* s : d.program()->shownScreens())
        names << s->name();
    return names;
}

// The one screen a pupil sees, or null when none or several are shown.
inline ui::ScreenWindow* current(const Driver& d)
{
    const auto shown = d.program()->shownScreens();
    return shown.size() == 1 ? shown.front() : nullptr;
}

// Whether a button's caption reads `wanted`, outer spaces and case aside.
inline bool reads(const QString& caption, const QString& wanted)
{
    return caption.trimmed().compare(wanted.trimmed(), Qt::CaseInsensitive) == 0;
}

// The first shown button that reads `caption`, or null.
inline ui::ButtonView* buttonReading(const ui::ScreenWindow& form, const QString& caption)
{
    for (QWidget* w : form.controls())
        if (auto* b = qobject_cast<ui::ButtonView*>(w); b && !b->isHidden() && reads(b->text(), caption))
            return b;
    return nullptr;
}

// Whether the screen shows a button reading `caption` that can be clicked.
inline bool clickable(const ui::ScreenWindow& form, const QString& caption)
{
    const ui::ButtonView* b = buttonReading(form, caption);
    return b && b->isEnabled();
}

// The resources of the figures shown, sorted.
inline QStringList shownFigures(const ui::ScreenWindow& form)
{
    QStringList names;
    for (QWidget* w : form.controls())
        if (auto* f = qobject_cast<ui::FigureView*>(w); f && !f->isHidden())
            names << f->resource();
    names.sort();
    return names;
}

// The captions of the labels shown, in declaration order.
inline QStringList shownCaptions(const ui::ScreenWindow& form)
{
    QStringList captions;
    for (QWidget* w : form.controls())
        if (auto* l = qobject_cast<ui::LabelView*>(w); l && !l->isHidden())
            captions << l->caption();
    return captions;
}

// What a pupil can tell apart on a screen: each control shown or not, and
// each shown one enabled or not.
inline QStringList look(const ui::ScreenWindow& form)
{
    QStringList states;
    for (QWidget* w : form.controls())
        states << w->objectName() + (w->isHidden() ? " hidden" : w->isEnabled() ? " shown" : " disabled");
    return states;
}

// Clicks the button reading `caption` on the screen shown; the driver
// refuses a hidden or disabled one.
inline bool press(Driver& d, const QString& caption)
{
    ui::ScreenWindow* form = current(d);
    const ui::ButtonView* b = form ? buttonReading(*form, caption) : nullptr;
    return b && d.click(form->name() + u'.' + b->objectName()).ok;
}

// Whether a caption is one of the ways off a lesson screen rather than a step.
inline bool isStandard(const Lesson& lesson, const QString& caption)
{
    const QStringList standard{nextCaption, backCaption, exercisesCaption, exitCaption, lesson.hubButton};
    return std::any_of(standard.begin(), standard.end(), [&](const QString& c) { return reads(caption, c); });
}

// From the main menu through the hub's tab of the solid to the lesson's first screen.
inline bool enter(Driver& d, const Lesson& lesson)
{
    return d.click(lesson.menuButton).ok && d.tab(lesson.hub + ".TabControl1", lesson.tab).ok
           && press(d, nextCaption);
}

// Clicks the steps of the screen shown, one after the other as they come up
// (`rounds` at most, should a step stay clickable).
inline void takeEveryStep(Driver& d, const Lesson& lesson, int rounds = 5)
{
    bool clicked = true;
    for (int round = 0; clicked && round < rounds; ++round) {
        clicked = false;
        for (QWidget* w : current(d)->controls()) {
            auto* b = qobject_cast<ui::ButtonView*>(w);
            if (b && !b->isHidden() && b->isEnabled() && !isStandard(lesson, b->text())) {
                clicked = d.click(current(d)->name() + u'.' + b->objectName()).ok;
                break;
            }
        }
    }
}

// Enters the lesson and walks forward to `target`, through the steps that
// open the way on (`rounds` as for takeEveryStep).
inline bool reach(Driver& d, const Lesson& lesson, const QString& target, int rounds = 5)
{
    if (!enter(d, lesson))
        return false;
    for (const QString& name : lesson.chain) {
        if (name == target)
            return current(d) == screen(d, target);
        takeEveryStep(d, lesson, rounds);
        if (!press(d, nextCaption))
            return false;
    }
    return false;
}

// The lesson, of the two given, whose chain holds `screenName`.
inline const Lesson& lessonOf(const QString& screenName, const Lesson& surface, const Lesson& volume)
{
    return surface.chain.contains(screenName) ? surface : volume;
}

} // namespace testek::walk
