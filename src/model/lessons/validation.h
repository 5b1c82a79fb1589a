// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Checks a lesson's tables against its declarations: the controls they name,
// the chain that Next and Back walk, the targets of the standard buttons,
// that no step can be clicked twice on one visit and that every navigation
// leaves its screen in its declared state.

#include "lessons/mechanics.h"

#include <QStringList>

#include <vector>

namespace testek::model::lessons {

// A fault of a lesson: its screen, the table row at fault ("nav Button2",
// "step Button5", "reset", "control Label5"; empty: the screen itself), the
// name on that row at fault (empty: the row), and the message,
// "Form11: ...".
struct LessonFault {
    QString screen;
    QString row;
    QString field;
    QString message;
};

// Every fault of a lesson; empty when it is sound. `screens` are the
// program's screens, which its buttons may lead to.
std::vector<LessonFault> lessonFaults(const Lesson& lesson, const std::vector<QString>& screens);
// The same, one readable message per fault.
std::vector<QString> validateLesson(const Lesson& lesson, const std::vector<QString>& screens);

// Every distinct state of a lesson screen that its step buttons reach, each
// with the clicks that reach it on one visit (the declared state first, with
// none). The states of later visits differ from these only where the reset
// check above allows, out of sight.
std::vector<QStringList> reachableStates(const Lesson& lesson, size_t screen);

} // namespace testek::model::lessons
