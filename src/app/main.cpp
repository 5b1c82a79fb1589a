// SPDX-License-Identifier: GPL-3.0-or-later
#include "command_line.h"
#include "program.h"
#include "catalogue.h"
#include "appearance.h"
#include "platform.h"

#include <QApplication>

int main(int argc, char** argv)
{
    const testek::StartUp startUp = testek::readCommandLine(argc, argv);
    if (!startUp.run)
        return startUp.exitCode;
    testek::ui::choosePlatform(argc, argv);
    QApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);
    testek::ui::setUpAppearance(app);
    testek::Program program(testek::catalogue());
    program.start();
    app.exec();
    program.destroyScreens();
    return 0;
}
