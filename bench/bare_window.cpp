// SPDX-License-Identifier: GPL-3.0-or-later
// The bare toolkit: one empty window of a screen's size, shown, painted once,
// then the program ends. It draws no text, so it reads no font at all.

#include "startup_report.h"

int main(int argc, char** argv)
{
    bench::StartupReport report(argc, argv);
    QApplication app(argc, argv);
    QWidget window;
    window.resize(592, 423);
    report.watch(window);
    window.show();
    return app.exec();
}
