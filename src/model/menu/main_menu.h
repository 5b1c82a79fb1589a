// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "session.h"

namespace testek::menu {

// Form1, the main menu.
ScreenDefinition mainMenu();

} // namespace testek::menu
