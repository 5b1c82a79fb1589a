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

// One readable message per fault, "Form11: ..."; empty when the lesson is
// sound. `screens` are the program's screens, which its buttons may lead to.
std::vector<QString> validateLesson(const Lesson& lesson, const std::vector<QString>& screens);

// Every distinct state of a lesson screen that its step buttons reach, each
// with the clicks that reach it on one visit (the declared state first, with
// none). The states of later visits differ from these only where the reset
// check above allows, out of sight.
std::vector<QStringList> reachableStates(const Lesson& lesson, size_t screen);

} // namespace testek::model::lessons
