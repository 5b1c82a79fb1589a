#pragma once

// Checks a lesson's tables against its declarations: the controls they name,
// the chain that Next and Back walk, the targets of the standard buttons,
// that no step can be clicked twice on one visit and that every navigation
// leaves its screen in its declared state.

#include "lessons/mechanics.h"

#include <vector>

namespace testek::lessons {

// One readable message per fault, "Form11: ..."; empty when the lesson is sound.
std::vector<QString> validateLesson(const Lesson& lesson);

} // namespace testek::lessons
