#include "app/program.h"
#include "catalogue/catalogue.h"
#include "ui/appearance.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);
    testek::ui::setUpAppearance(app);
    testek::Program program(testek::catalogue());
    program.start();
    app.exec();
    program.destroyScreens();
    return 0;
}
