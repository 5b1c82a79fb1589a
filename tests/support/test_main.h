// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The main() of a widget test: the headless platform, the program's own
// fonts, style and palette, then the test class. TESTEK_TEST_ZOOM=PERCENT
// runs it with every screen zoomed, as the projector mode draws them.

#include "appearance.h"
#include "zoom.h"

#include <QApplication>
#include <QTest>

#define TESTEK_TEST_MAIN(TestClass)                                                                                    \
    int main(int argc, char** argv)                                                                                    \
    {                                                                                                                  \
        qputenv("QT_QPA_PLATFORM", "offscreen");                                                                       \
        QApplication app(argc, argv);                                                                                  \
        app.setQuitOnLastWindowClosed(false);                                                                          \
        testek::view::setUpAppearance(app);                                                                            \
        if (const int zoom = qEnvironmentVariableIntValue("TESTEK_TEST_ZOOM"))                                         \
            testek::view::setZoom(zoom);                                                                               \
        TestClass test;                                                                                                \
        return QTest::qExec(&test, argc, argv);                                                                        \
    }
