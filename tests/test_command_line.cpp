// SPDX-License-Identifier: GPL-3.0-or-later
// The program's command line, as a teacher meets it in a terminal: help and
// version without a display, misuse refused before any window, Qt's own
// options let through, and a clear word when there is no graphical session
// or the window system cannot be opened.

#include "support/run_program.h"

#include <QFileInfo>
#include <QProcess>
#include <QTest>

namespace {

using testek::test::Run;
using testek::test::withoutDisplay;

// variables: NAME=value settings added to the environment without a display.
Run runProgram(const QStringList& arguments, const QStringList& variables = {})
{
    // The added settings go on top of the environment without a display, so a row can put DISPLAY
    // or WAYLAND_DISPLAY back for its own run.
    QProcessEnvironment environment = withoutDisplay();
    // Splits at the first equals sign only: section 0 to 0 is the name, section 1 onwards the
    // whole rest, so a value may itself contain an equals sign. "QT_QPA_PLATFORM=bogus" becomes
    // QT_QPA_PLATFORM and bogus.
    for (const QString& variable : variables)
        environment.insert(variable.section(u'=', 0, 0), variable.section(u'=', 1));
    return testek::test::runToEnd(QStringLiteral(TESTEK_PROGRAM), arguments, environment, {}, 30000);
}

// An X display number that no server on this machine listens on.
QString unservedXDisplay()
{
    // Counts up without a limit until a number has neither a socket nor a lock file; either one
    // alone rules it out. With /tmp/.X4242-lock present and nothing for 4243, the result is
    // ":4243".
    for (int number = 4242;; ++number) {
        if (!QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(number))
            && !QFileInfo::exists(QStringLiteral("/tmp/.X%1-lock").arg(number)))
            return QStringLiteral(":%1").arg(number);
    }
}

} // namespace

// Qt Test runs each private slot as a test, except those ending in _data: such a slot fills the
// table for the slot of the same name, which then runs once per row. Renaming one of a pair
// without the other leaves the test without its rows.
class CommandLineTest : public QObject {
    Q_OBJECT
private slots:
    void exitsAtOnce_data();
    void exitsAtOnce();
    void windowSystemCannotOpen_data();
    void windowSystemCannotOpen();
    void chosenPlatformNeedsNoDisplay_data();
    void chosenPlatformNeedsNoDisplay();
    void insaneScalingClamped_data();
    void insaneScalingClamped();
    void unwritableOutput_data();
    void unwritableOutput();
};

// Every row runs without a display: none of them may need one.
void CommandLineTest::exitsAtOnce_data()
{
    // Rows must stream their values in the order and types of these columns, and QFETCH finds them
    // by these names. A plain string literal is stored as a QString, so it fits the text columns.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("out");        // the start of standard output
    QTest::addColumn<QString>("firstError"); // the first line of standard error, empty for none

    // The literals are joined at compile time, so TESTEK_VERSION has to be a string literal. The
    // closing newline matters because only the start of the output is compared: without it a
    // longer version string would match too.
    const QString version = QStringLiteral("testek " TESTEK_VERSION "\n");
    const QString usage = QStringLiteral("Usage: testek [options]\n");
    QTest::newRow("--version") << QStringList{"--version"} << 0 << version << QString();
    QTest::newRow("-v") << QStringList{"-v"} << 0 << version << QString();
    QTest::newRow("--help") << QStringList{"--help"} << 0 << usage << QString();
    QTest::newRow("-h") << QStringList{"-h"} << 0 << usage << QString();
    QTest::newRow("unknown long option") << QStringList{"--fullscreen"} << 1 << QString()
                                         << "testek: Unknown option 'fullscreen'.";
    QTest::newRow("unknown single-dash option") << QStringList{"-x"} << 1 << QString() << "testek: Unknown option 'x'.";
    // --version alone would succeed with 0; a bad option anywhere must win over it, and no version
    // may be printed.
    QTest::newRow("unknown option after --version")
        << QStringList{"--version", "--kocka"} << 1 << QString() << "testek: Unknown option 'kocka'.";
    QTest::newRow("an argument") << QStringList{"kocka.txt"} << 1 << QString()
                                 << "testek: Unexpected argument 'kocka.txt': the program takes no arguments.";
    // "fusion" belongs to -style, so the first argument to be complained about is "extra".
    QTest::newRow("an argument after a Qt option's value") << QStringList{"-style", "fusion", "extra"} << 1 << QString()
                                                           << "testek: Unexpected argument 'extra': the program "
                                                              "takes no arguments.";
    // If the value of -style were not skipped, "fusion" would be refused as an unexpected argument
    // and the version never shown.
    QTest::newRow("Qt option with its value")
        << QStringList{"-style", "fusion", "--version"} << 0 << version << QString();
    QTest::newRow("Qt option with =value") << QStringList{"-style=fusion", "--version"} << 0 << version << QString();
    QTest::newRow("Qt option with two dashes")
        << QStringList{"--platformtheme", "gtk3", "--version"} << 0 << version << QString();
    // -reverse takes no value, so the --version after it must still count as an option of its own.
    QTest::newRow("Qt flag") << QStringList{"-reverse", "--version"} << 0 << version << QString();
    QTest::newRow("no graphical session") << QStringList{} << 1 << QString()
                                          << "testek: needs a graphical session to show its windows, but neither "
                                             "DISPLAY nor WAYLAND_DISPLAY is set.";
    // Exit code 2 marks a value that cannot be used, as opposed to 1 for misuse or a missing
    // session. exitsAtOnce() also relies on it to expect a single line without the usage.
    QTest::newRow("zoom below 100") << QStringList{"--zoom", "90"} << 2 << QString()
                                    << "testek: --zoom takes a percentage from 100 to 400 or \"fit\", not \"90\".";
    QTest::newRow("zoom not a number") << QStringList{"--zoom", "nagy"} << 2 << QString()
                                       << "testek: --zoom takes a percentage from 100 to 400 or \"fit\", not \"nagy\".";
    // "fit" passes the check of the value, so the run gets as far as the missing session and ends
    // with 1, not 2.
    QTest::newRow("zoom still needs a session") << QStringList{"--zoom", "fit"} << 1 << QString()
                                                << "testek: needs a graphical session to show its windows, but "
                                                   "neither DISPLAY nor WAYLAND_DISPLAY is set.";
    // An option that is known but out of place counts as misuse: exit code 1, with the usage
    // expected on the second line.
    QTest::newRow("sheet option without a sheet")
        << QStringList{"--seed", "7"} << 1 << QString() << "testek: --seed belongs to --sheet.";
    QTest::newRow("zoom and sheet together") << QStringList{"--sheet", "Kocka1", "--zoom", "200"} << 1 << QString()
                                             << "testek: --zoom shows the screens; a sheet has none.";
    QTest::newRow("no graphical session, Qt option") << QStringList{"-style", "fusion"} << 1 << QString()
                                                     << "testek: needs a graphical session to show its windows, "
                                                        "but neither DISPLAY nor WAYLAND_DISPLAY is set.";
    // Qt reads -platform only with its value as the next argument.
    QTest::newRow("no graphical session, -platform=offscreen")
        << QStringList{"-platform=offscreen"} << 1 << QString()
        << "testek: needs a graphical session to show its windows, but neither DISPLAY nor WAYLAND_DISPLAY is set.";
}

void CommandLineTest::exitsAtOnce()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, out);
    QFETCH(QString, firstError);

    const Run run = runProgram(arguments);
    QCOMPARE(run.exitCode, exitCode);
    // Every string starts with the empty string, so a row that expects no output needs the exact
    // comparison; startsWith() would accept anything.
    if (out.isEmpty())
        QCOMPARE(run.out, QString());
    else
        QVERIFY2(run.out.startsWith(out), qPrintable(run.out));
    if (firstError.isEmpty()) {
        QCOMPARE(run.errLines, QStringList());
        return;
    }
    // first() needs a list that is not empty; a failed QVERIFY returns from the test before it is
    // reached.
    QVERIFY(!run.errLines.isEmpty());
    QCOMPARE(run.errLines.first(), firstError);
    // Misuse shows the usage below the error; a missing session or a value
    // that cannot be used only the one line.
    if (firstError.contains(QStringLiteral("graphical session")) || exitCode == 2)
        QCOMPARE(run.errLines.size(), 1);
    else
        QVERIFY2(run.errLines.size() > 1 && run.errLines[1] == QStringLiteral("Usage: testek [options]"),
                 qPrintable(run.errLines.join('\n')));
}

// Qt aborts (status 134, a crash report) when no platform plugin opens; the
// program says in one line what failed and exits with 1 instead.
void CommandLineTest::windowSystemCannotOpen_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("variables");
    QTest::addColumn<QStringList>("says"); // what the one line says, piece by piece

    // Looked up once for the whole table, so that the DISPLAY setting and the expected message
    // name the same display. If 4242 is free, the rows set DISPLAY=:4242 and expect "the X display
    // :4242 (DISPLAY) cannot be reached".
    const QString x = unservedXDisplay();
    const QString unreachableX = QStringLiteral("the X display %1 (DISPLAY) cannot be reached").arg(x);
    // The Wayland row holds whether or not Qt's Wayland plugin is installed:
    // without it the plugin is missing, with it the display is.
    QTest::newRow("unreachable X display") << QStringList{} << QStringList{"DISPLAY=" + x} << QStringList{unreachableX};
    QTest::newRow("only a Wayland display, not reachable")
        << QStringList{} << QStringList{"WAYLAND_DISPLAY=testek-no-such-display"}
        << QStringList{"Wayland", ", and DISPLAY is not set."};
    QTest::newRow("unreachable Wayland and X displays")
        << QStringList{} << QStringList{"WAYLAND_DISPLAY=testek-no-such-display", "DISPLAY=" + x}
        << QStringList{"Wayland", ", and " + unreachableX + "."};
    // The environment has no display here either, yet a platform chosen by hand must lead to the
    // message about the plugin, not to the one about a graphical session.
    QTest::newRow("-platform bogus") << QStringList{"-platform", "bogus"} << QStringList{}
                                     << QStringList{"there is no window system plugin \"bogus\"", "offscreen"};
    QTest::newRow("--platform bogus") << QStringList{"--platform", "bogus"} << QStringList{}
                                      << QStringList{"there is no window system plugin \"bogus\"", "offscreen"};
    QTest::newRow("QT_QPA_PLATFORM=bogus") << QStringList{} << QStringList{"QT_QPA_PLATFORM=bogus"}
                                           << QStringList{"there is no window system plugin \"bogus\"", "offscreen"};
    QTest::newRow("-platform xcb without DISPLAY")
        << QStringList{"-platform", "xcb"} << QStringList{} << QStringList{"DISPLAY is not set."};
    QTest::newRow("-platform xcb, unreachable X display")
        << QStringList{"-platform", "xcb"} << QStringList{"DISPLAY=" + x} << QStringList{unreachableX + "."};
}

void CommandLineTest::windowSystemCannotOpen()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, variables);
    QFETCH(QStringList, says);

    const Run run = runProgram(arguments, variables);
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(run.out, QString());
    // Exactly one line: anything Qt printed beside the program's own message would fail here. It
    // also makes first() below valid.
    QCOMPARE(run.errLines.size(), 1);
    const QString& line = run.errLines.first();
    QVERIFY2(line.startsWith(QStringLiteral("testek: cannot open its windows: ")), qPrintable(line));
    // Each piece may stand anywhere in the line, so wording between the pieces can change freely.
    // Both texts go into one arg() call, which leaves a percent sign inside the line alone.
    for (const QString& piece : says)
        QVERIFY2(line.contains(piece), qPrintable(QStringLiteral("%1\nlacks: %2").arg(line, piece)));
}

void CommandLineTest::chosenPlatformNeedsNoDisplay_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("platform"); // QT_QPA_PLATFORM, empty for unset

    QTest::newRow("-platform offscreen") << QStringList{"-platform", "offscreen"} << QString();
    QTest::newRow("QT_QPA_PLATFORM=offscreen") << QStringList{} << QStringLiteral("offscreen");
}

// The program starts and keeps running: its event loop waits for a click.
void CommandLineTest::chosenPlatformNeedsNoDisplay()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, platform);

    // runProgram() waits for the program to end, but here success means that it does not, so the
    // process is handled directly.
    QProcessEnvironment environment = withoutDisplay();
    // An empty platform leaves the variable unset instead of setting it to an empty text, so that
    // the arguments alone make the choice.
    if (!platform.isEmpty())
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(TESTEK_PROGRAM), arguments);
    // Needed before the wait below: for a program that never started, waitForFinished() returns
    // false as well, which would pass for one that is still running.
    QVERIFY(process.waitForStarted());
    // Still running after 1500 ms counts as started; true means that the program ended by itself,
    // which is the failure.
    const bool ended = process.waitForFinished(1500);
    const QString errors = QString::fromLocal8Bit(process.readAllStandardError());
    // The program is stopped before the checks, because a failing check returns at once and would
    // leave the process object to be destroyed with its child still running.
    if (!ended) {
        process.kill();
        process.waitForFinished();
    }
    QVERIFY2(!ended, qPrintable(QStringLiteral("ended with %1: %2").arg(process.exitCode()).arg(errors)));
    QVERIFY2(!errors.contains(QStringLiteral("graphical session")), qPrintable(errors));
}

// A scale or font DPI that no display has is clamped with one warning, and
// the program starts as usual.
void CommandLineTest::insaneScalingClamped_data()
{
    QTest::addColumn<QString>("variable");
    QTest::addColumn<QString>("warning");
    // A number outside the range goes to the nearer bound: 0 becomes 0.5 and a DPI of 100000
    // becomes 768. "nan" has no nearer bound and becomes 1.
    QTest::newRow("scale factor 0") << "QT_SCALE_FACTOR=0"
                                    << "testek: QT_SCALE_FACTOR=0 is outside 0.5 to 8; 0.5 is used.";
    QTest::newRow("scale factor not a number") << "QT_SCALE_FACTOR=nan"
                                               << "testek: QT_SCALE_FACTOR=nan is outside 0.5 to 8; 1 is used.";
    QTest::newRow("font DPI 100000") << "QT_FONT_DPI=100000"
                                     << "testek: QT_FONT_DPI=100000 is outside 48 to 768; 768 is used.";
}

void CommandLineTest::insaneScalingClamped()
{
    QFETCH(QString, variable);
    QFETCH(QString, warning);
    QProcessEnvironment environment = withoutDisplay();
    // The offscreen platform lets the program start without a display, so that scaling is the only
    // thing out of the ordinary.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(variable.section(u'=', 0, 0), variable.section(u'=', 1));
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(TESTEK_PROGRAM), QStringList{});
    QVERIFY(process.waitForStarted());
    const bool ended = process.waitForFinished(2500);
    if (!ended) {
        process.kill();
        process.waitForFinished();
    }
    // Split into lines so that contains() compares the warning with whole lines; other lines on
    // standard error are tolerated.
    const QStringList errors = QString::fromLocal8Bit(process.readAllStandardError()).split(u'\n');
    QVERIFY2(!ended, qPrintable(errors.join(u'\n')));
    QVERIFY2(errors.contains(warning), qPrintable(errors.join(u'\n')));
}

// Output asked for that cannot be written is a failure, not a success:
// standard output on a full device.
void CommandLineTest::unwritableOutput_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("--help") << QStringList{"--help"};
    QTest::newRow("--version") << QStringList{"--version"};
    QTest::newRow("--sheet list") << QStringList{"--sheet", "list"};
}

void CommandLineTest::unwritableOutput()
{
    QFETCH(QStringList, arguments);
    // On Linux every write to /dev/full fails as if the disk were full. Where the device is
    // missing the row is skipped, not failed.
    if (!QFileInfo::exists(QStringLiteral("/dev/full")))
        QSKIP("no /dev/full here");
    QProcess process;
    process.setProcessEnvironment(withoutDisplay());
    // Has to be set before start(). Short output may sit in a buffer until it is flushed, so the
    // program sees the error only if it checks the flush as well.
    process.setStandardOutputFile(QStringLiteral("/dev/full"));
    process.start(QStringLiteral(TESTEK_PROGRAM), arguments);
    QVERIFY(process.waitForFinished(30000));
    // The exit code means something only after a normal exit, so a crash is ruled out first.
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 2);
}

// Creates a QCoreApplication without a GUI, so the test itself runs without a display. The moc
// file is included below because the Q_OBJECT class is defined in this source file and not in a
// header.
QTEST_GUILESS_MAIN(CommandLineTest)
#include "test_command_line.moc"
