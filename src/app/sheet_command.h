// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "command_line.h"

namespace testek {

// Writes the question sheet the command line asked for, without a display:
// into a new file beside the output, renamed to it once complete, so that a
// failed run leaves nothing half-written. Returns the exit status; a path
// that cannot be written is one line on standard error and badInput.
int writeSheet(const SheetRequest& request, int argc, char** argv);

} // namespace testek
