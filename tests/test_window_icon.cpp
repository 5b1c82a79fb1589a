// SPDX-License-Identifier: GPL-3.0-or-later
// The program's icon on every screen's window, drawn at the sizes a desktop
// asks for (taskbar, window switcher).

#include "support/test_main.h"
#include "catalogue.h"

#include "program.h"
#include "catalogue.h"
#include "screen_window.h"

#include <QIcon>
#include <QImage>

using namespace testek;
using namespace testek::model;

class WindowIconTest : public QObject {
    Q_OBJECT
private slots:
    void everyScreenShowsTheIcon_data();
    void everyScreenShowsTheIcon();
};

void WindowIconTest::everyScreenShowsTheIcon_data()
{
    QTest::addColumn<int>("size");
    QTest::newRow("16 px") << 16;
    QTest::newRow("48 px") << 48;
    QTest::newRow("128 px") << 128;
}

void WindowIconTest::everyScreenShowsTheIcon()
{
    QFETCH(int, size);
    view::Program program(content::catalogue());
    QCOMPARE(program.screens().size(), size_t(content::screenCount()));
    for (view::ScreenWindow* screen : program.screens()) {
        const QIcon icon = screen->windowIcon();
        QVERIFY2(!icon.isNull(), qPrintable(screen->objectName()));
        // Drawn, not an empty pixmap: the tile's silver at its centre-left,
        // the transparent corner outside the rounded tile.
        const QImage image = icon.pixmap(size, size).toImage().convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(image.size(), QSize(size, size));
        QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
        QCOMPARE(image.pixelColor(size / 32 + 2, size / 2).alpha(), 255);
    }
}

TESTEK_TEST_MAIN(WindowIconTest)
#include "test_window_icon.moc"
