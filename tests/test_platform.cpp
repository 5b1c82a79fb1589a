// SPDX-License-Identifier: GPL-3.0-or-later
// The platform the program asks Qt for: its preferred one (on Windows the
// FreeType font engine) only where the user has named none, on the command
// line or in QT_QPA_PLATFORM.

#include "platform.h"

#include <QTest>

class PlatformTest : public QObject {
    Q_OBJECT
private slots:
    void platformToSet_data();
    void platformToSet();
    void preferredOnThisSystem();
};

void PlatformTest::platformToSet_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("environment");
    QTest::addColumn<QByteArray>("expected");
    const QByteArray freetype = "windows:fontengine=freetype";
    QTest::newRow("nothing named") << QStringList{"testek"} << QByteArray() << freetype;
    QTest::newRow("other options only") << QStringList{"testek", "-style", "Windows", "-reverse"} << QByteArray()
                                        << freetype;
    QTest::newRow("-platform") << QStringList{"testek", "-platform", "windows"} << QByteArray() << QByteArray();
    QTest::newRow("--platform") << QStringList{"testek", "--platform", "offscreen"} << QByteArray() << QByteArray();
    QTest::newRow("-platform after others")
        << QStringList{"testek", "-reverse", "-platform", "windows:fontengine=native"} << QByteArray() << QByteArray();
    QTest::newRow("environment") << QStringList{"testek"} << QByteArray("offscreen") << QByteArray();
    // Qt reads no platform from a -platform without a value.
    QTest::newRow("-platform without a value") << QStringList{"testek", "-platform"} << QByteArray() << freetype;
}

void PlatformTest::platformToSet()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, environment);
    QFETCH(QByteArray, expected);
    QCOMPARE(testek::view::platformToSet(arguments, environment, "windows:fontengine=freetype"), expected);
}

// Elsewhere than on Windows Qt's own choice stands.
void PlatformTest::preferredOnThisSystem()
{
#ifdef Q_OS_WIN
    QCOMPARE(testek::view::preferredPlatform(), QByteArray("windows:fontengine=freetype"));
#else
    QCOMPARE(testek::view::preferredPlatform(), QByteArray());
    QCOMPARE(testek::view::platformToSet({"testek"}, {}, testek::view::preferredPlatform()), QByteArray());
#endif
}

QTEST_GUILESS_MAIN(PlatformTest)
#include "test_platform.moc"
