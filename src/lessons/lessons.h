#pragma once

#include "core/session.h"

namespace testek::lessons {

// The screens of every lesson declared so far.
std::vector<ScreenDefinition> lessonScreens();

} // namespace testek::lessons
