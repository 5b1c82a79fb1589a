// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The lessons and the screens they make.

#include "session.h"
#include "lessons/mechanics.h"

#include <vector>

namespace testek::model::lessons {

// The screen definitions of the lessons' screens, in chain order; the
// lessons must outlive the session.
std::vector<ScreenDefinition> lessonScreens(const std::vector<Lesson>& lessons);

} // namespace testek::model::lessons
