// SPDX-License-Identifier: GPL-3.0-or-later
#include "browser_page.h"

#include "program.h"

#include <QGuiApplication>
#include <QScreen>

#include <emscripten.h>

namespace testek {

// Switches the program to full screen once, then ties two signals to it: a new geometry of the
// primary screen refits it, and its end request calls the page's testekEnded, if defined.
void fitIntoPage(view::Program& program)
{
    program.toggleFullScreen();
    if (QScreen* screen = QGuiApplication::primaryScreen())
        QObject::connect(screen, &QScreen::geometryChanged, &program, [&program] { program.fitFullScreen(); });
    QObject::connect(&program, &view::Program::endRequested, &program, [] {
        EM_ASM({
            if (window.testekEnded)
                window.testekEnded();
        });
    });
}

} // namespace testek
