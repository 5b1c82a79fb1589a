// SPDX-License-Identifier: GPL-3.0-or-later
// The Windows build under Wine, against the Linux build of the same tree:
//   install     the installer, silently, into a fresh Wine prefix: the files,
//               the Start-menu entries, the uninstaller's registry entry, and
//               nothing else written;
//   program     the installed program answers --version and --help;
//   mainWindow  its main window shows the pixels of the Linux probe's main
//               screen, at 100, 125, 150 and 200 % display scaling;
//   projector   the zoom keys and F11 under Wine's window system, each drawn
//               whole as the Linux probe draws it, and the fixed frame;
//   versionResource  the .exe's version information;
//   portable    the zip holds the same program, and it runs;
//   shots       the Windows probe's pictures of all screens against the Linux
//               probe's;
//   walk        a seeded random pupil's session, replayed through both probes,
//               agrees in every answer and every state;
//   uninstall   the silent uninstall leaves the prefix as it was.
// CTest runs each as its own test, `test_windows FUNCTION`, install first and
// uninstall last, in one prefix. Without Wine, Xvfb or MinGW it says so in
// one line and is skipped.

#include "appearance.h"
#include "driver.h"
#include "probe_commands.h"
#include "support/soak_pupil.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <cstdio>
#include <memory>
#include <optional>
#include <vector>

using namespace testek;
using namespace testek::model;

namespace {

const QString title = QStringLiteral("Testek felszíne és térfogata");
const QString appId = QStringLiteral("hu.testek.Testek");
const QString uninstallKey = "HKLM\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\" + appId;
const QString windowsBuild = QStringLiteral(TESTEK_WINDOWS_BUILD);
const QString version = QStringLiteral(TESTEK_VERSION);
const QString prefix = QStringLiteral(TESTEK_WINE_PREFIX);
const QString installDir = prefix + "/drive_c/Program Files/Testek";
const QString startMenuEntry = prefix + "/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/" + title + ".lnk";
// The same program for the board, at the zoom that fits the display.
const QString projectorEntry = prefix + "/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/" + title
                               + " (kivetítő).lnk";
// What the prefix holds before the install, to compare after it.
const QString filesBefore = prefix + ".files-before";

QString wine64()
{
    for (const QString& candidate : {QStringLiteral("/usr/lib/wine/wine64"), QStringLiteral("/usr/bin/wine64")})
        if (QFileInfo(candidate).isExecutable())
            return candidate;
    return QStandardPaths::findExecutable(QStringLiteral("wine64"));
}

QString wineserver()
{
    for (const QString& candidate :
         {QStringLiteral("/usr/lib/wine/wineserver64"), QStringLiteral("/usr/lib/wine/wineserver")})
        if (QFileInfo(candidate).isExecutable())
            return candidate;
    return QStandardPaths::findExecutable(QStringLiteral("wineserver"));
}

// Why the tests cannot run here, or empty.
QString missingTool()
{
    if (QStandardPaths::findExecutable(QStringLiteral("x86_64-w64-mingw32-g++-posix")).isEmpty())
        return QStringLiteral("MinGW-w64 (g++-mingw-w64-x86-64-posix) is not installed");
    if (wine64().isEmpty() || wineserver().isEmpty())
        return QStringLiteral("Wine (wine64) is not installed");
    for (const char* tool : {"Xvfb", "xdotool", "import"})
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
            return QStringLiteral("%1 is not installed").arg(QLatin1String(tool));
    return {};
}

struct Run {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// A virtual X server of its own, for the windows Wine opens.
class VirtualDisplay {
public:
    bool start()
    {
        m_server.setProgram(QStringLiteral("Xvfb"));
        m_server.setArguments({"-displayfd", "1", "-screen", "0", "1280x1024x24", "-nolisten", "tcp"});
        m_server.start();
        if (!m_server.waitForStarted(10000))
            return false;
        while (m_server.state() == QProcess::Running && !m_server.canReadLine())
            m_server.waitForReadyRead(1000);
        const QByteArray number = m_server.readLine().trimmed();
        if (number.isEmpty())
            return false;
        m_name = ":" + QString::fromLatin1(number);
        return true;
    }
    ~VirtualDisplay()
    {
        if (m_server.state() != QProcess::NotRunning) {
            m_server.terminate();
            m_server.waitForFinished(10000);
        }
    }
    QString name() const { return m_name; }

private:
    QProcess m_server;
    QString m_name;
};

VirtualDisplay* display = nullptr;

QProcessEnvironment wineEnvironment()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("WINEPREFIX"), prefix);
    environment.insert(QStringLiteral("WINEDEBUG"), QStringLiteral("-all"));
    // No Mono or Gecko installers: the prefix is made without the network.
    environment.insert(QStringLiteral("WINEDLLOVERRIDES"), QStringLiteral("mscoree,mshtml="));
    environment.insert(QStringLiteral("DISPLAY"), display ? display->name() : QString());
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    return environment;
}

Run runProcess(const QString& program, const QStringList& arguments, const QProcessEnvironment& environment,
               int timeoutSeconds = 300)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    Run run;
    if (!process.waitForFinished(timeoutSeconds * 1000)) {
        process.kill();
        process.waitForFinished();
        run.err = "did not finish: " + program.toUtf8() + ' ' + arguments.join(u' ').toUtf8();
        return run;
    }
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}

Run wine(const QStringList& arguments, int timeoutSeconds = 300)
{
    return runProcess(wine64(), arguments, wineEnvironment(), timeoutSeconds);
}

// Waits until every Wine process of the prefix has ended (the uninstaller
// goes on in a copy of itself after the first one returns).
void waitForWine()
{
    runProcess(wineserver(), {"-w"}, wineEnvironment());
}

void endWine()
{
    runProcess(wineserver(), {"-k"}, wineEnvironment());
}

// A path of this machine as Wine's programs name it.
QString windowsPath(const QString& path)
{
    return "Z:" + QDir::toNativeSeparators(path).replace(u'/', u'\\');
}

// The files of the prefix's drive C, with their sizes and times.
QStringList driveFiles()
{
    QStringList files;
    QDirIterator it(prefix + "/drive_c", QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info = it.nextFileInfo();
        files << QStringLiteral("%1 %2 %3")
                     .arg(info.filePath().mid(prefix.size()))
                     .arg(info.size())
                     .arg(info.lastModified().toMSecsSinceEpoch());
    }
    files.sort();
    return files;
}

// A registry key as `reg export` writes it: its value lines.
QStringList registryKey(const QString& key)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("key.reg");
    if (wine({"reg", "export", key, windowsPath(file), "/y"}).exitCode != 0)
        return {};
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = f.readAll();
    const QString text = QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData()), bytes.size() / 2);
    QStringList values;
    for (QString line : text.split(u'\n')) {
        line = line.trimmed();
        if (line.startsWith(u'\uFEFF'))
            line.remove(0, 1);
        if (line.startsWith(u'"'))
            values << line;
    }
    return values;
}

bool sameFile(const QString& a, const QString& b)
{
    QFile fa(a), fb(b);
    return fa.open(QIODevice::ReadOnly) && fb.open(QIODevice::ReadOnly) && fa.readAll() == fb.readAll();
}

QString linuxProbe()
{
    return QStringLiteral(TESTEK_PROBE);
}

QProcessEnvironment linuxEnvironment()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    return environment;
}

struct Difference {
    int pixels = 0;
    int level = 0; // the largest difference of one channel, 0..255
};

Difference compareImages(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return {a.width() * a.height() + 1, 255};
    const QImage x = a.convertToFormat(QImage::Format_ARGB32);
    const QImage y = b.convertToFormat(QImage::Format_ARGB32);
    Difference d;
    for (int row = 0; row < x.height(); ++row) {
        const auto* p = reinterpret_cast<const QRgb*>(x.constScanLine(row));
        const auto* q = reinterpret_cast<const QRgb*>(y.constScanLine(row));
        for (int col = 0; col < x.width(); ++col) {
            if (p[col] == q[col])
                continue;
            ++d.pixels;
            for (int shift : {0, 8, 16, 24})
                d.level = std::max(d.level, std::abs(int((p[col] >> shift) & 0xff) - int((q[col] >> shift) & 0xff)));
        }
    }
    return d;
}

// The installed program, running under Wine until the end of the scope.
class InstalledProgram {
public:
    explicit InstalledProgram(const QProcessEnvironment& x, const QStringList& arguments = {})
    {
        m_process.setProcessEnvironment(x);
        m_process.start(wine64(), QStringList{"C:\\Program Files\\Testek\\testek.exe"} + arguments);
    }
    ~InstalledProgram()
    {
        endWine();
        m_process.waitForFinished(10000);
    }
    bool started() { return m_process.waitForStarted(); }

private:
    QProcess m_process;
};

// The X window of the program's main window under Wine, once it is there;
// empty if none comes. The pointer is moved away from it, so that no button
// is drawn hovered: Wine puts it in the middle of the screen until it sees
// it move.
QString programWindow(const QProcessEnvironment& x)
{
    // xdotool ends with BadWindow when a window it is looking at goes away
    // during the search, as Wine's short-lived windows do while a program
    // starts: search again until the window is there.
    QString window;
    QDeadlineTimer deadline(120000);
    while (window.isEmpty() && !deadline.hasExpired()) {
        const Run search = runProcess("xdotool", {"search", "--onlyvisible", "--name", "^" + title + "$"}, x, 30);
        window = QString::fromLatin1(search.out).split(u'\n', Qt::SkipEmptyParts).value(0);
        if (window.isEmpty())
            QThread::msleep(250);
    }
    for (const char* corner : {"1278", "1279"})
        runProcess("xdotool", {"mousemove", corner, "1023"}, x);
    return window;
}

// The Linux probe's picture of the main screen: at `zoom`, or full screen on
// a display of Wine's virtual screen's size.
QImage linuxShot(const QString& dir, int zoom, bool fullScreen)
{
    const QString file = dir + QStringLiteral("/linux-%1-%2.png").arg(zoom).arg(fullScreen);
    QStringList arguments{"run", "-"};
    if (fullScreen) {
        QFile config(dir + "/screen.json");
        if (!config.open(QIODevice::WriteOnly))
            return {};
        config.write(R"({"screens": [{"name": "screen", "x": 0, "y": 0, "width": 1280, "height": 1024,
                                      "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
        config.close();
        arguments = QStringList{"-platform", "offscreen:configfile=" + config.fileName()} + arguments;
    }
    QProcess linux;
    linux.setProcessEnvironment(linuxEnvironment());
    linux.start(linuxProbe(), arguments);
    linux.write((fullScreen ? QStringLiteral("key focus f11\n") : QStringLiteral("zoom %1\n").arg(zoom)).toUtf8());
    linux.write(("shot Form1 " + file + "\n").toUtf8());
    linux.closeWriteChannel();
    linux.waitForFinished(60000);
    return QImage(file);
}

// Where `part` lies in `whole` pixel for pixel, searched around `around` and
// no further than `reach` pixels away; none if nowhere.
std::optional<QPoint> findIn(const QImage& whole, const QImage& part, QPoint around, int reach)
{
    for (int dy = -reach; dy <= reach; ++dy)
        for (int dx = -reach; dx <= reach; ++dx) {
            const QPoint at = around + QPoint(dx, dy);
            if (at.x() < 0 || at.y() < 0 || at.x() + part.width() > whole.width()
                || at.y() + part.height() > whole.height())
                continue;
            if (compareImages(whole.copy(QRect(at, part.size())), part).pixels == 0)
                return at;
        }
    return std::nullopt;
}

// A seeded random pupil's session as a probe script: the soak test's pupil,
// deciding each action from the state the Linux build reaches, with the
// program started anew whenever it ends. After every action the pupil
// pauses to read, so that what the program makes ready while it does is
// the same in both runs however fast each goes, and the state's digest
// follows.
QStringList walkScript(quint32 seed, int actions)
{
    soak::Pupil pupil(seed);
    std::unique_ptr<Driver> driver;
    Snapshot before;
    QStringList script;
    for (int n = 0; n < actions; ++n) {
        if (!driver || driver->ended()) {
            if (driver)
                script << QStringLiteral("restart");
            driver.reset();
            driver = std::make_unique<Driver>();
            const soak::Action seedDraws = pupil.startSession();
            probe::run(*driver, seedDraws.line);
            driver->pause();
            script << seedDraws.line << QStringLiteral("pause") << QStringLiteral("digest");
            before = driver->snapshot();
        }
        const soak::Action action = pupil.next(before);
        const QJsonObject answer = probe::run(*driver, action.line);
        driver->pause();
        Snapshot after = driver->snapshot();
        pupil.learn(action, answer["ok"].toBool(), before, after);
        before = std::move(after);
        script << action.line << QStringLiteral("pause") << QStringLiteral("digest");
    }
    return script;
}

} // namespace

class WindowsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void install();
    void program_data();
    void program();
    void mainWindow_data();
    void mainWindow();
    void versionResource_data();
    void versionResource();
    void projector_data();
    void projector();
    void portable();
    void sheet();
    void shots();
    void walk();
    void uninstall();
};

void WindowsTest::initTestCase()
{
    const QString setup = windowsBuild + "/testek-" + version + "-setup.exe";
    QVERIFY2(QFileInfo::exists(setup), qPrintable(setup + " is missing: scripts/package-windows builds it"));
    display = new VirtualDisplay;
    QVERIFY2(display->start(), "Xvfb did not start");
}

void WindowsTest::cleanupTestCase()
{
    endWine();
    delete display;
    display = nullptr;
}

void WindowsTest::install()
{
    QDir(prefix).removeRecursively();
    const Run boot = wine({"wineboot", "--init"});
    QVERIFY2(boot.exitCode == 0, boot.err.constData());
    waitForWine();
    const QStringList before = driveFiles();
    QFile list(filesBefore);
    QVERIFY(list.open(QIODevice::WriteOnly | QIODevice::Text));
    list.write(before.join(u'\n').toUtf8());
    list.close();

    const Run setup = wine({windowsPath(windowsBuild + "/testek-" + version + "-setup.exe"), "/S"});
    QVERIFY2(setup.exitCode == 0, setup.err.constData());
    waitForWine();

    QVERIFY(sameFile(installDir + "/testek.exe", windowsBuild + "/app/src/testek.exe"));
    for (const char* file : {"LICENSE.txt", "LICENSE.fonts.txt", "uninstall.exe"})
        QVERIFY2(QFileInfo(installDir + "/" + file).size() > 0, file);
    QVERIFY2(QFileInfo::exists(startMenuEntry), qPrintable(startMenuEntry));
    QFile projector(projectorEntry);
    QVERIFY2(projector.open(QIODevice::ReadOnly), qPrintable(projectorEntry));
    const QString arguments = QStringLiteral("--zoom fit");
    QVERIFY2(projector.readAll().contains(
                 QByteArray(reinterpret_cast<const char*>(arguments.utf16()), arguments.size() * 2)),
             "the projector entry does not start the program with --zoom fit");

    // Only the install folder and the Start-menu entries are new.
    QStringList written;
    for (const QString& file : driveFiles())
        if (!before.contains(file) && !file.startsWith("/drive_c/Program Files/Testek/")
            && !file.startsWith(startMenuEntry.mid(prefix.size()) + u' ')
            && !file.startsWith(projectorEntry.mid(prefix.size()) + u' '))
            written << file;
    QVERIFY2(written.isEmpty(), qPrintable("written outside the install folder: " + written.join(", ")));

    // The entry of "Apps and features".
    const QStringList key = registryKey(uninstallKey);
    for (const QString& value :
         {"\"DisplayName\"=\"" + title + "\"", "\"DisplayVersion\"=\"" + version + "\"",
          QStringLiteral("\"DisplayIcon\"=\"C:\\\\Program Files\\\\Testek\\\\testek.exe,0\""),
          QStringLiteral("\"UninstallString\"=\"\\\"C:\\\\Program Files\\\\Testek\\\\uninstall.exe\\\"\""),
          QStringLiteral("\"QuietUninstallString\"=\"\\\"C:\\\\Program Files\\\\Testek\\\\uninstall.exe\\\" /S\""),
          QStringLiteral("\"InstallLocation\"=\"C:\\\\Program Files\\\\Testek\""),
          QStringLiteral("\"NoModify\"=dword:00000001")})
        QVERIFY2(key.contains(value), qPrintable("missing " + value + " in " + key.join(" | ")));
}

void WindowsTest::program_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("out");
    QTest::newRow("--version") << QStringList{"--version"} << 0 << "testek " + version + "\n";
    QTest::newRow("--help") << QStringList{"--help"} << 0
                            << "Usage: testek [options]\n" + title
                                   + ": a geometry tutor on the surface area and volume of solids.\n";
    QTest::newRow("-v") << QStringList{"-v"} << 0 << "testek " + version + "\n";
}

// Output to a pipe is UTF-8, whatever Windows' code page.
void WindowsTest::program()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, out);
    const Run run = wine(QStringList{"C:\\Program Files\\Testek\\testek.exe"} + arguments, 120);
    QCOMPARE(run.exitCode, exitCode);
    QVERIFY2(QString::fromUtf8(run.out).startsWith(out), run.out.constData());
}

// The installed program's main window, as Wine shows it, against the Linux
// probe's picture of the main screen: the program itself must have chosen
// the FreeType font engine for them to agree. At Windows' display scalings
// it must be drawn at the display's resolution, as the Linux build draws at
// the same scale, not enlarged from a smaller picture.
void WindowsTest::mainWindow_data()
{
    QTest::addColumn<int>("dpi");
    QTest::newRow("100 %") << 96;
    QTest::newRow("125 %") << 120;
    QTest::newRow("150 %") << 144;
    QTest::newRow("200 %") << 192;
}

void WindowsTest::mainWindow()
{
    QFETCH(int, dpi);
    QTemporaryDir dir;
    const QString expectedFile = dir.filePath("Form1.png");
    QProcessEnvironment scaled = linuxEnvironment();
    scaled.insert(QStringLiteral("QT_SCALE_FACTOR"), QString::number(dpi / 96.0));
    QProcess linux;
    linux.setProcessEnvironment(scaled);
    linux.start(linuxProbe(), {"run", "-"});
    linux.write(("shot Form1 " + expectedFile + "\n").toUtf8());
    linux.closeWriteChannel();
    QVERIFY(linux.waitForFinished(60000));
    const QImage expected(expectedFile);
    QVERIFY(!expected.isNull());

    // Windows' display scaling, for the programs started from now on; back
    // to 100 % afterwards.
    auto setDpi = [](int value) {
        return wine({"reg", "add", "HKCU\\Control Panel\\Desktop", "/v", "LogPixels", "/t", "REG_DWORD", "/d",
                     QString::number(value), "/f"})
            .exitCode;
    };
    QCOMPARE(setDpi(dpi), 0);
    const auto restore = qScopeGuard([&] { setDpi(96); });

    QProcessEnvironment x = wineEnvironment();
    InstalledProgram program(x);
    QVERIFY(program.started());
    const QString window = programWindow(x);
    QVERIFY2(!window.isEmpty(), "no window of the program appeared");

    // Until the window is drawn, and then some more, the picture may change.
    Difference d;
    QImage seen;
    for (int attempt = 0; attempt < 50; ++attempt) {
        const QString file = dir.filePath("window.png");
        runProcess("import", {"-window", window, file}, x, 60);
        seen = QImage(file);
        d = compareImages(expected, seen);
        if (d.pixels == 0)
            break;
        QThread::msleep(200);
    }
    const QString kept = QDir::temp().filePath(QStringLiteral("testek-windows-main-window-%1.png").arg(dpi));
    if (d.pixels != 0)
        seen.save(kept);
    QVERIFY2(d.pixels == 0, qPrintable(QStringLiteral("%1 pixels differ, by up to %2 levels; the window is %3 x %4 "
                                                      "for %5 x %6 (%7)")
                                           .arg(d.pixels)
                                           .arg(d.level)
                                           .arg(seen.width())
                                           .arg(seen.height())
                                           .arg(expected.width())
                                           .arg(expected.height())
                                           .arg(kept)));
}

// The zoom keys and F11 under Wine's own window system, from 100 % and
// from --zoom fit: each key draws the window whole at its new zoom, pixel
// for pixel as the Linux probe draws it; --zoom fit draws the window at the
// largest zoom that fits the screen, no further than Ctrl+plus goes; F11
// fills the screen with the main screen centred as the probe draws it full
// screen; F11 again gives back the window as it was. The fixed screen has a
// fixed frame: Wine is told it cannot be resized.
namespace {

struct ProjectorStep {
    const char* key;
    int zoom; // 0: full screen; fitZoom: the zoom --zoom fit chose; belowFit: the step below it
};
constexpr int fitZoom = -1;
constexpr int belowFit = -2;
// The zoom keys' steps, as the README gives them to the teacher.
constexpr int zoomSteps[] = {100, 125, 150, 175, 200, 250, 300, 350, 400};

} // namespace

Q_DECLARE_METATYPE(std::vector<ProjectorStep>)

void WindowsTest::projector_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<std::vector<ProjectorStep>>("steps");
    QTest::newRow("from 100 %") << QStringList{} << std::vector<ProjectorStep>{{"ctrl+plus", 125},  {"ctrl+plus", 150},
                                                                               {"ctrl+minus", 125}, {"F11", 0},
                                                                               {"F11", 125},        {"ctrl+0", 100}};
    QTest::newRow("--zoom fit") << QStringList{"--zoom", "fit"}
                                << std::vector<ProjectorStep>{{"ctrl+plus", fitZoom}, {"ctrl+minus", belowFit},
                                                              {"ctrl+plus", fitZoom}, {"F11", 0},
                                                              {"F11", fitZoom},       {"ctrl+0", 100}};
}

void WindowsTest::projector()
{
    QFETCH(QStringList, arguments);
    QFETCH(std::vector<ProjectorStep>, steps);
    QTemporaryDir dir;
    QProcessEnvironment x = wineEnvironment();
    InstalledProgram program(x, arguments);
    QVERIFY(program.started());
    const QString window = programWindow(x);
    QVERIFY2(!window.isEmpty(), "no window of the program appeared");
    // Motif's hints, which Wine sets from the window's style: the functions
    // (the second number) hold no resizing (2) for a fixed frame.
    const Run hints = runProcess("xprop", {"-id", window, "_MOTIF_WM_HINTS"}, x);
    const QStringList numbers = QString::fromLatin1(hints.out).section(u'=', 1).split(u',', Qt::SkipEmptyParts);
    QVERIFY2(numbers.size() >= 2 && (numbers[1].trimmed().toUInt(nullptr, 0) & 2) == 0, hints.out.constData());

    // Waits until the screen shows the expected picture where `inside` says.
    auto shows = [&](const QImage& expected, bool fullScreen, QString* seen) {
        for (int attempt = 0; attempt < 50; ++attempt) {
            const QString file = dir.filePath("screen.png");
            runProcess("import", {"-window", fullScreen ? QStringLiteral("root") : window, file}, x, 60);
            const QImage screen(file);
            *seen = QStringLiteral("%1 x %2").arg(screen.width()).arg(screen.height());
            if (fullScreen && screen.size() == QSize(1280, 1024)
                && findIn(screen, expected, QPoint(1280 - expected.width(), 1024 - expected.height()) / 2, 6))
                return true;
            if (!fullScreen && compareImages(expected, screen).pixels == 0)
                return true;
            QThread::msleep(200);
        }
        return false;
    };
    // The zoom the window is drawn at, from its width: the main screen is
    // 592 of the program's pixels wide.
    auto windowZoom = [&] {
        const QString file = dir.filePath("screen.png");
        runProcess("import", {"-window", window, file}, x, 60);
        const int width = QImage(file).width();
        for (int percent = 100; percent <= 1500; ++percent)
            if (qRound(592 * percent / 100.0) == width)
                return percent;
        return 0;
    };
    // The window inside the screen, as the X server has it.
    auto inside = [&] {
        const QString info = QString::fromLatin1(runProcess("xwininfo", {"-id", window}, x).out);
        auto value = [&](const char* label) {
            return QRegularExpression(QLatin1String(label) + R"(:\s+(-?\d+))").match(info).captured(1).toInt();
        };
        const QRect client(value("Absolute upper-left X"), value("Absolute upper-left Y"), value("Width"),
                           value("Height"));
        return QRect(0, 0, 1280, 1024).contains(client);
    };
    int fit = 100;
    if (arguments.contains(u"fit")) {
        // Drawn first at 100 %, the window grows to the fit once Windows has
        // framed it; Ctrl+plus from there is the first step.
        QDeadlineTimer deadline(30000);
        QString seen;
        while (!deadline.hasExpired() && (fit = windowZoom()) <= 100)
            QThread::msleep(200);
        QVERIFY2(fit > 100, "--zoom fit drew at 100 %");
        const QImage expected = linuxShot(dir.path(), fit, false);
        QVERIFY2(
            shows(expected, false, &seen),
            qPrintable(
                QStringLiteral("--zoom fit: not the probe's picture at %1 %; the window is %2").arg(fit).arg(seen)));
        QVERIFY2(inside(), "--zoom fit: the window leaves the screen");
    }
    int below = 100;
    for (int step : zoomSteps)
        if (step < fit)
            below = step;
    // The keys go where the X server's focus is.
    runProcess("xdotool", {"windowfocus", "--sync", window}, x);
    QString before;
    for (const ProjectorStep& step : steps) {
        const int zoom = step.zoom == fitZoom ? fit : step.zoom == belowFit ? below : step.zoom;
        runProcess("xdotool", {"key", step.key}, x);
        const QImage expected = linuxShot(dir.path(), zoom, zoom == 0);
        QVERIFY(!expected.isNull());
        QString seen;
        if (!shows(expected, zoom == 0, &seen)) {
            // Kept for a look: the picture seen last, and the one expected.
            const QString kept = QDir::temp().filePath("testek-windows-projector.png");
            QFile::remove(kept);
            QFile::copy(dir.filePath("screen.png"), kept);
            expected.save(QDir::temp().filePath("testek-windows-projector-expected.png"));
        }
        QVERIFY2(shows(expected, zoom == 0, &seen),
                 qPrintable(QStringLiteral("after %1: not the probe's picture at %2 (%3 x %4); the window is %5")
                                .arg(QLatin1String(step.key))
                                .arg(zoom ? QString::number(zoom) + " %" : QStringLiteral("full screen"))
                                .arg(expected.width())
                                .arg(expected.height())
                                .arg(seen)));
        const QString geometry = QString::fromLatin1(runProcess("xdotool", {"getwindowgeometry", window}, x).out);
        if (zoom == 0) {
            QVERIFY2(!before.isEmpty(), "F11 before any zoom");
            continue;
        }
        QVERIFY2(inside(), qPrintable(QStringLiteral("after %1: the window leaves the screen").arg(step.key)));
        if (qstrcmp(step.key, "F11") == 0)
            QCOMPARE(geometry, before);
        else
            before = geometry;
    }
}

void WindowsTest::versionResource_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::newRow("product name") << "ProductName" << title;
    QTest::newRow("description") << "FileDescription" << title;
    QTest::newRow("product version") << "ProductVersion" << version;
    QTest::newRow("file version") << "FileVersion" << version;
    QTest::newRow("licence") << "LegalCopyright"
                             << "GNU General Public License, version 3 or later";
    QTest::newRow("file name") << "OriginalFilename"
                               << "testek.exe";
}

// What Explorer's properties show: the strings of the version resource,
// UTF-16 in the .exe, each key followed by its value.
void WindowsTest::versionResource()
{
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFile exe(windowsBuild + "/app/src/testek.exe");
    QVERIFY(exe.open(QIODevice::ReadOnly));
    const QByteArray bytes = exe.readAll();
    auto utf16 = [](const QString& text) {
        return QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * 2) + QByteArray(2, '\0');
    };
    const qsizetype at = bytes.indexOf(utf16(key));
    QVERIFY2(at >= 0, qPrintable("no " + key));
    // The value starts at the next 32-bit boundary.
    qsizetype start = at + utf16(key).size();
    while (start < bytes.size() && bytes[start] == '\0' && bytes[start + 1] == '\0')
        start += 2;
    QString found;
    for (qsizetype i = start; i + 1 < bytes.size(); i += 2) {
        const char16_t c = char16_t(uchar(bytes[i]) | uchar(bytes[i + 1]) << 8);
        if (c == 0)
            break;
        found += QChar(c);
    }
    QCOMPARE(found, value);
}

void WindowsTest::portable()
{
    QTemporaryDir dir;
    const QString zip = windowsBuild + "/testek-" + version + "-windows.zip";
    QCOMPARE(runProcess("unzip", {"-q", zip, "-d", dir.path()}, linuxEnvironment()).exitCode, 0);
    const QString folder = dir.filePath("testek-" + version + "-windows");
    QVERIFY(sameFile(folder + "/testek.exe", windowsBuild + "/app/src/testek.exe"));
    QVERIFY(sameFile(folder + "/LICENSE.txt", QStringLiteral(TESTEK_SOURCE "/LICENSE")));
    QVERIFY(sameFile(folder + "/LICENSE.fonts.txt", QStringLiteral(TESTEK_SOURCE "/src/view/fonts/LICENSE")));
    const Run run = wine({windowsPath(folder + "/testek.exe"), "--version"}, 120);
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(QString::fromUtf8(run.out), "testek " + version + "\n");
}

// A class set made by the installed program with no window system of its
// own: the same text as the Linux build's sheet, and its one line in UTF-8.
void WindowsTest::sheet()
{
    QTemporaryDir dir;
    const QString windowsPdf = dir.filePath("windows.pdf");
    const QString linuxPdf = dir.filePath("linux.pdf");
    const QStringList arguments{"--sheet", "Felszín/Kocka", "--seed", "7", "--versions", "2", "--copies", "4"};
    const Run run = wine(QStringList{"C:\\Program Files\\Testek\\testek.exe"} + arguments
                             + QStringList{"--output", windowsPath(windowsPdf)},
                         120);
    QVERIFY2(run.exitCode == 0, run.err.constData());
    const QString line = QString::fromUtf8(run.out);
    QVERIFY2(line.startsWith("testek: ") && line.contains(" kész: 7 kérdés, 2 változat, 4 példány"),
             run.out.constData());
    const Run made = runProcess(QStringLiteral(TESTEK_PROGRAM), arguments + QStringList{"--output", linuxPdf},
                                linuxEnvironment());
    QVERIFY2(made.exitCode == 0, made.err.constData());
    const Run windowsText = runProcess("pdftotext", {"-layout", windowsPdf, "-"}, linuxEnvironment());
    const Run linuxText = runProcess("pdftotext", {"-layout", linuxPdf, "-"}, linuxEnvironment());
    QCOMPARE(windowsText.exitCode, 0);
    QVERIFY(linuxText.out.contains("Megoldókulcs"));
    QCOMPARE(QString::fromUtf8(windowsText.out), QString::fromUtf8(linuxText.out));
}

void WindowsTest::shots()
{
    // Where the two builds were measured to differ: the antialiasing of a
    // few pixels of the text in the figure litre-equals-cubic-decimetre, by
    // at most 3 of 255 levels in a channel (measured: 14 pixels, by up to 2).
    // Everywhere else, no pixel.
    struct Tolerance {
        int pixels;
        int level;
    };
    const std::map<QString, Tolerance> tolerances = {{"Form37", {14, 3}}, {"Form39", {14, 3}}};

    QTemporaryDir dir;
    const QString linuxDir = dir.filePath("linux"), windowsDir = dir.filePath("windows");
    QCOMPARE(runProcess(linuxProbe(), {"shots", linuxDir}, linuxEnvironment()).exitCode, 0);
    const Run run = wine({windowsPath(windowsBuild + "/app/tools/testek-probe.exe"), "shots", windowsPath(windowsDir)});
    QVERIFY2(run.exitCode == 0, run.err.constData());

    const QStringList names = QDir(linuxDir).entryList({"*.png"}, QDir::Files, QDir::Name);
    QCOMPARE(names.size(), 40);
    QStringList problems;
    for (const QString& file : names) {
        const QString name = QFileInfo(file).completeBaseName();
        const QImage windows(windowsDir + "/" + file);
        if (windows.isNull()) {
            problems << name + ": no picture";
            continue;
        }
        const Difference d = compareImages(QImage(linuxDir + "/" + file), windows);
        const auto allowed = tolerances.find(name);
        const Tolerance t = allowed == tolerances.end() ? Tolerance{0, 0} : allowed->second;
        if (d.pixels > t.pixels || d.level > t.level) {
            problems << QStringLiteral("%1: %2 pixels differ, by up to %3 levels").arg(name).arg(d.pixels).arg(d.level);
            windows.save(QDir::temp().filePath("testek-windows-" + file));
        }
    }
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join("\n") + "\n(the Windows pictures: "
                                            + QDir::temp().filePath("testek-windows-*.png") + ")"));
}

void WindowsTest::walk()
{
    const quint32 seed = 1;
    const int actions = 2000;
    QTemporaryDir dir;
    const QString scriptFile = dir.filePath("walk.txt");
    const QStringList script = walkScript(seed, actions);
    QFile f(scriptFile);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Text));
    f.write(script.join(u'\n').toUtf8() + '\n');
    f.close();

    const Run linux = runProcess(linuxProbe(), {"run", scriptFile}, linuxEnvironment());
    QCOMPARE(linux.exitCode, 0);
    // Both probes headless, as the Linux one always is: the same platform,
    // so that only the builds differ.
    Run windows = wine({windowsPath(windowsBuild + "/app/tools/testek-probe.exe"), "-platform", "offscreen", "run",
                        windowsPath(scriptFile)});
    QCOMPARE(windows.exitCode, 0);

    // Windows ends the lines it writes with CR LF.
    const QList<QByteArray> a = linux.out.split('\n'), b = windows.out.replace("\r\n", "\n").split('\n');
    QCOMPARE(a.size(), script.size() + 1);
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (a[i] == b.value(i))
            continue;
        const QString kept = QDir::temp().filePath(QStringLiteral("testek-windows-walk-%1.txt").arg(seed));
        QFile::remove(kept);
        QFile::copy(scriptFile, kept);
        QFAIL(qPrintable(QStringLiteral("seed %1, line %2 `%3`:\n  Linux:   %4\n  Windows: %5\n(the script: %6)")
                             .arg(seed)
                             .arg(i + 1)
                             .arg(script.value(i), QString::fromUtf8(a[i]), QString::fromUtf8(b.value(i)), kept)));
    }
}

void WindowsTest::uninstall()
{
    QVERIFY2(QFileInfo::exists(installDir + "/uninstall.exe"), "not installed");
    const Run run = wine({"C:\\Program Files\\Testek\\uninstall.exe", "/S"});
    QCOMPARE(run.exitCode, 0);
    waitForWine();
    QVERIFY2(!QFileInfo::exists(installDir), qPrintable(installDir + " is left"));
    QVERIFY2(!QFileInfo::exists(startMenuEntry), qPrintable(startMenuEntry + " is left"));
    QVERIFY2(!QFileInfo::exists(projectorEntry), qPrintable(projectorEntry + " is left"));
    QVERIFY2(registryKey(uninstallKey).isEmpty(), "the uninstaller's registry entry is left");

    QFile list(filesBefore);
    QVERIFY(list.open(QIODevice::ReadOnly | QIODevice::Text));
    const QStringList before = QString::fromUtf8(list.readAll()).split(u'\n', Qt::SkipEmptyParts);
    QStringList left;
    for (const QString& file : driveFiles())
        if (!before.contains(file))
            left << file;
    QVERIFY2(left.isEmpty(), qPrintable("left in the prefix: " + left.join(", ")));
}

int main(int argc, char** argv)
{
    const QString missing = missingTool();
    if (!missing.isEmpty()) {
        std::printf("SKIP: the Windows tests: %s\n", qPrintable(missing));
        return 77;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);
    view::setUpAppearance(app);
    WindowsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_windows.moc"
