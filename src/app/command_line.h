// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sheet_printer.h"

#include <QString>

#include <optional>

namespace testek {

// A question sheet to write instead of showing the windows.
struct SheetRequest {
    QString topic; // the topic's menu path
    int questions = 0;
    quint32 seed = 0;
    QString output;    // the PDF file to write
    QString keyOutput; // the keys' own PDF file, or empty for the keys on the sheet's last pages
    view::SheetOptions options;
};

// What start-up does after reading the command line.
struct StartUp {
    bool run = false; // go on and show the program's windows
    int exitCode = 0; // otherwise: exit at once with this status
    std::optional<SheetRequest> sheet;
    int zoom = 100;         // percent
    bool zoomNamed = false; // the zoom was named on the command line
    bool zoomToFit = false; // the largest zoom at which every screen fits the display
    QString platform;       // the platform plugin chosen by -platform or QT_QPA_PLATFORM, if any
};

// The exit status of input a command cannot work with: a topic, a number or
// a path that is wrong.
inline constexpr int badInput = 2;

// Reads the command line before any window system is touched. --help and
// --version print to standard output; an unknown option, an argument, or no
// graphical session to show the windows in print one line and, for the first
// two, the usage to standard error. Qt's own options (-platform, -style, ...)
// are accepted and left for the application object to read. --sheet list
// prints the topics; --sheet TOPIC asks for a sheet, which needs no display;
// a topic, number of questions, seed or zoom that is wrong is one line on
// standard error and exit status badInput.
StartUp readCommandLine(int argc, char** argv);

} // namespace testek
