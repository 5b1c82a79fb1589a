// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The lessons and the screens they make.

#include "session.h"
#include "lessons/mechanics.h"

#include <vector>

namespace testek::lessons {

// Every lesson of the compiled-in content, by hub tab, a tab's lessons in
// hub order; defined with that content.
const std::vector<const Lesson*>& allLessons();

// The screen definitions of the lessons' screens, in chain order; the
// lessons must outlive the session.
std::vector<ScreenDefinition> lessonScreens(const std::vector<Lesson>& lessons);

} // namespace testek::lessons
