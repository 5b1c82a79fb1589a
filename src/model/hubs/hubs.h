// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "session.h"

namespace testek::hubs {

// Form2, the surface hub.
ScreenDefinition surfaceHub();
// Form3, the volume hub.
ScreenDefinition volumeHub();

} // namespace testek::hubs
