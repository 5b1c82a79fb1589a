// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/command_line.h"
#include "app/program.h"
#include "catalogue/catalogue.h"
#include "ui/appearance.h"

#include <QApplication>

int main(int argc, char** argv)
{
    const testek::StartUp startUp = testek::readCommandLine(argc, argv);
    if (!startUp.run)
        return startUp.exitCode;
    QApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);
    testek::ui::setUpAppearance(app);
    testek::Program program(testek::catalogue());
    program.start();
    app.exec();
    program.destroyScreens();
    return 0;
}
