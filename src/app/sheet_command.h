// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "command_line.h"

namespace testek {

// Writes the question sheet the command line asked for, without any window
// system: the sheet is made in memory, then put at the output whole or not
// at all (view::replaceFile). Returns the exit status: 0 once the sheet is in
// place and said so on standard output; a path that cannot take it, a
// failed write, too little memory or an unwritable standard output are one
// line on standard error and badInput.
int writeSheet(const SheetRequest& request, const char* programPath);

} // namespace testek
