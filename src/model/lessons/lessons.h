// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The twelve lessons, two for each solid, and the screens they make.

#include "session.h"
#include "lessons/mechanics.h"

#include <vector>

namespace testek::lessons {

// Every lesson, surface then volume for each solid in the hubs' tab order.
const std::vector<const Lesson*>& allLessons();

// The screen definitions of every lesson's screens, in chain order.
std::vector<ScreenDefinition> lessonScreens();

} // namespace testek::lessons
