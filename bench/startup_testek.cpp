// SPDX-License-Identifier: GPL-3.0-or-later
// The program's own start-up (as in src/app/main.cpp: application, appearance,
// the drawing threads, the sheet's topics, the catalogue, the main screen
// shown), ended right after the main screen's first paint, or after a rest in
// which the program makes the next screens ready as it does while a pupil
// reads.

#include "startup_report.h"

#include "program.h"
#include "catalogue.h"
#include "appearance.h"
#include "drawing_threads.h"
#include "screen_window.h"
#include "sheet_dialog.h"
#include "shipped.h"

#include <new>

int main(int argc, char** argv)
{
    bench::StartupReport report(argc, argv);
    QApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);
    testek::view::setUpAppearance(app);
    if (!testek::view::startDrawingThreads())
        throw std::bad_alloc();
    testek::view::setSheetTopics(testek::content::exerciseTopics);
    testek::view::Program program(testek::content::catalogue());
    report.watch(*program.mainScreen());
    program.start();
    app.exec();
    program.destroyScreens();
    return 0;
}
