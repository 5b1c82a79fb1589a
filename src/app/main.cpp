// SPDX-License-Identifier: GPL-3.0-or-later
#include "command_line.h"
#include "console.h"
#include "sheet_command.h"
#include "window_system.h"
#include "program.h"
#include "catalogue.h"
#include "appearance.h"
#include "platform.h"
#include "drawing_threads.h"
#include "sheet_dialog.h"
#include "shipped.h"
#ifdef Q_OS_WASM
#include "browser_page.h"
#endif
#ifdef TESTEK_WALK_HOOK
#include "walk_hook.h"
#endif

#include <QApplication>

#include <new>

namespace {

// Turns the parsed command line into one of three outcomes: a sheet written without any window,
// the window program run until its event loop ends, or an exit code returned at once. The first
// two have their scaling settings clamped before an application object exists. main calls this
// inside its handler for std::bad_alloc, so running out of memory here ends in one line and a
// status.
int run(int argc, char** argv)
{
    const testek::StartUp startUp = testek::readCommandLine(argc, argv);
    if (startUp.sheet || startUp.run)
        testek::clampScaling();
    if (startUp.sheet)
        return testek::writeSheet(*startUp.sheet, argv[0]);
    if (!startUp.run)
        return startUp.exitCode;
#ifdef Q_OS_WASM
    // The page's canvas is the display: there is no window system to miss.
    QApplication app(argc, argv);
#else
    testek::view::choosePlatform(argc, argv);
    testek::WindowSystemGuard guard(startUp.platform);
    QApplication app(argc, argv);
    guard.release();
#endif
    // Hiding or closing the last visible window no longer ends app.exec(): the loop runs until
    // something asks it to exit.
    app.setQuitOnLastWindowClosed(false);
    testek::view::setUpAppearance(app);
    // Threads that cannot start end the program through main's handler, as too little memory does.
    if (!testek::view::startDrawingThreads())
        throw std::bad_alloc();
    testek::view::setSheetTopics(testek::content::exerciseTopics);
    testek::view::Program program(testek::content::catalogue());
    program.setZoom(startUp.zoom);
    program.start();
#ifdef Q_OS_WASM
    testek::fitIntoPage(program);
#ifdef TESTEK_WALK_HOOK
    testek::offerWalk(program);
#endif
#else
    if (startUp.zoomToFit)
        program.zoomToFit();
    else if (startUp.zoomNamed)
        program.zoomAtStart(startUp.zoom);
#endif
    app.exec();
    program.destroyScreens();
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    testek::openClosedStandardStreams();
    // Too little memory is told in one line, as any other failure to start.
    try {
        return run(argc, argv);
    } catch (const std::bad_alloc&) {
        testek::printLine(stderr, QStringLiteral("testek: elfogyott a memória."));
        return testek::badInput;
    }
}
