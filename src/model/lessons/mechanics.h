// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A lesson is data: each of its screens is a declaration plus three tables,
// Navigation (standard buttons), Steps (reveal buttons) and the Reset list.
// One navigation handler, one exit handler and one step handler serve them all.

#include "session.h"
#include "declarations.h"

#include <vector>

namespace testek::model::lessons {

enum class Role { Back, Next, Hub, Exercises, Exit };

struct Navigation {
    QString button;
    Role role;
    QString target; // empty for Exit
};

struct Change {
    enum Op { Show, Hide, Enable, Disable } op;
    QString control;
    bool operator==(const Change&) const = default;
};

// clang-format off
inline Change show(const QString& control) { return {Change::Show, control}; }
inline Change hide(const QString& control) { return {Change::Hide, control}; }
inline Change enable(const QString& control) { return {Change::Enable, control}; }
inline Change disable(const QString& control) { return {Change::Disable, control}; }
// clang-format on

struct Step {
    QString button;
    std::vector<Change> changes;
};

struct LessonScreen {
    QString name;
    QString caption;
    QSize size = model::defaultScreenSize;
    model::Font font = model::regular(11);
    std::vector<model::Control> controls;
    std::vector<Navigation> navigation;
    std::vector<Step> steps;
    std::vector<Change> reset;

    model::Screen declaration() const;
};

struct Lesson {
    QString hub;                       // Form2 or Form3
    std::vector<LessonScreen> screens; // in chain order
};

// The control that a step hands the keyboard focus to once it has disabled
// or hidden its own button: the first step button (in declaration order)
// that the step enables, else the screen's Next or Exercises button, the one
// a pupil presses next. Empty when the screen has neither.
QString nextFocus(const LessonScreen& screen, const Step& step);

// Where the keyboard focus goes each time the screen is shown: the first
// step button (in declaration order) that can be pressed, else "Tovább >>",
// else the exercise button, the control a pupil most likely presses next;
// empty when none of them can be pressed now.
QString arrivalFocus(const LessonScreen& screen, const ScreenModel& form);

// Applies changes, in order, to the screen's own controls.
void apply(ScreenModel& form, const std::vector<Change>& changes);

// The screen definition of a lesson screen, the `step`th of `steps` in its
// lesson: its declaration and the handlers of its three tables, which must
// outlive the session.
ScreenDefinition defineScreen(const LessonScreen& screen, int step, int steps);

} // namespace testek::model::lessons
