// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace testek {

// What start-up does after reading the command line.
struct StartUp {
    bool run = false; // go on and show the program's windows
    int exitCode = 0; // otherwise: exit at once with this status
    QString platform; // the platform plugin chosen by -platform or QT_QPA_PLATFORM, if any
};

// Reads the command line before any window system is touched. --help and
// --version print to standard output; an unknown option, an argument, or no
// graphical session to show the windows in print one line and, for the first
// two, the usage to standard error. Qt's own options (-platform, -style, ...)
// are accepted and left for the application object to read.
StartUp readCommandLine(int argc, char** argv);

} // namespace testek
