// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <cstdio>

namespace testek {

// Standard input, output and error that are closed when the program starts
// are opened on the null device, before anything else opens a file: a file
// the program writes must never get descriptor 2 and Qt's warnings with it.
void openClosedStandardStreams();

// Writes text to standard output or error, as UTF-8 (to a Windows console
// as UTF-16, which it shows whatever its code page), and flushes it.
// Returns false when it did not get there whole: a full disk, a closed pipe.
bool printText(std::FILE* stream, const QString& text);

// The same with a line break after it.
bool printLine(std::FILE* stream, const QString& line);

} // namespace testek
