// SPDX-License-Identifier: GPL-3.0-or-later
#include "command_line.h"

#include <QCommandLineParser>
#include <QProcessEnvironment>
#include <QStringList>

#include <cstdio>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace testek {

namespace {

const QString program = QStringLiteral("testek");

// The options QGuiApplication, QApplication and the X11 platform plugin read
// from the command line themselves: with a value, then without one.
constexpr const char* qtOptionsWithValue[] = {
    "platform", "platformpluginpath", "platformtheme", "plugin",  "qwindowgeometry", "geometry", "qwindowtitle",
    "title",    "qwindowicon",        "icon",          "session", "display",         "name",     "visual",
    "style",    "stylesheet",         "qmljsdebugger"};
constexpr const char* qtFlags[] = {"reverse", "widgetcount", "nograb", "dograb", "sync", "testability"};

#ifdef Q_OS_WIN
// The program is a Windows GUI program: started from a console it has no
// standard handles of its own, so it writes to its parent's console, as
// UTF-16 that the console shows whatever its code page; to a file or a pipe
// it writes UTF-8.
void print(std::FILE* stream, const QString& text)
{
    const DWORD which = stream == stdout ? STD_OUTPUT_HANDLE : STD_ERROR_HANDLE;
    HANDLE handle = GetStdHandle(which);
    if (handle == nullptr || handle == INVALID_HANDLE_VALUE) {
        if (!AttachConsole(ATTACH_PARENT_PROCESS))
            return;
        handle = CreateFileW(L"CONOUT$", GENERIC_WRITE, FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
        if (handle == INVALID_HANDLE_VALUE)
            return;
    }
    DWORD mode = 0, written = 0;
    if (GetConsoleMode(handle, &mode)) {
        WriteConsoleW(handle, text.utf16(), DWORD(text.size()), &written, nullptr);
        return;
    }
    const QByteArray bytes = text.toUtf8();
    WriteFile(handle, bytes.constData(), DWORD(bytes.size()), &written, nullptr);
}
#else
void print(std::FILE* stream, const QString& text)
{
    std::fputs(text.toLocal8Bit().constData(), stream);
}
#endif

// Without an application object the parser cannot know the program's name.
QString usage(const QCommandLineParser& parser)
{
    QString text = parser.helpText();
    text.replace(QStringLiteral("<executable_name>"), program);
    return text
           + QStringLiteral(
               "\nQt's own options, such as -platform NAME, -style NAME and -reverse, are accepted too.\n");
}

StartUp misuse(const QCommandLineParser& parser, const QString& error)
{
    print(stderr, QStringLiteral("%1: %2\n").arg(program, error));
    print(stderr, usage(parser));
    return {.run = false, .exitCode = 1};
}

} // namespace

StartUp readCommandLine(int argc, char** argv)
{
    QCommandLineParser parser;
    // Qt's options are single-dash words (-platform), so single-dash words
    // are long options rather than bundles of letters.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(
        QStringLiteral("Testek felszíne és térfogata: a geometry tutor on the surface area and volume of solids."));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Print this help and exit."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Print the version and exit."));
    parser.addOption(help);
    parser.addOption(version);
    for (const char* name : qtOptionsWithValue) {
        QCommandLineOption option(QString::fromLatin1(name), QString(), QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    for (const char* name : qtFlags) {
        QCommandLineOption option(QString::fromLatin1(name));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }

    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    if (!parser.parse(arguments))
        return misuse(parser, parser.errorText());
    if (parser.isSet(help)) {
        print(stdout, usage(parser));
        return {.run = false, .exitCode = 0};
    }
    if (parser.isSet(version)) {
        print(stdout, QStringLiteral("%1 %2\n").arg(program, QString::fromLatin1(TESTEK_VERSION)));
        return {.run = false, .exitCode = 0};
    }
    if (!parser.positionalArguments().isEmpty())
        return misuse(parser, QStringLiteral("Unexpected argument '%1': the program takes no arguments.")
                                  .arg(parser.positionalArguments().constFirst()));

#ifndef Q_OS_WIN
    // A chosen platform plugin (offscreen, vnc, ...) needs no display; the
    // default one needs an X11 or Wayland display, and Qt aborts without one.
    // Windows has its desktop always.
    const QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    const bool platformChosen = parser.isSet(QStringLiteral("platform"))
                                || !environment.value(QStringLiteral("QT_QPA_PLATFORM")).isEmpty();
    const bool display = !environment.value(QStringLiteral("DISPLAY")).isEmpty()
                         || !environment.value(QStringLiteral("WAYLAND_DISPLAY")).isEmpty();
    if (!platformChosen && !display) {
        print(stderr, QStringLiteral("%1: needs a graphical session to show its windows, "
                                     "but neither DISPLAY nor WAYLAND_DISPLAY is set.\n")
                          .arg(program));
        return {.run = false, .exitCode = 1};
    }
#endif
    return {.run = true, .exitCode = 0};
}

} // namespace testek
