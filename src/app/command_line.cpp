// SPDX-License-Identifier: GPL-3.0-or-later
#include "command_line.h"

#include <QCommandLineParser>
#include <QByteArray>
#include <QProcessEnvironment>
#include <QStringList>

#include <cstdio>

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

void print(std::FILE* stream, const QString& text)
{
    std::fputs(text.toLocal8Bit().constData(), stream);
}

// Without an application object the parser cannot know the program's name.
QString usage(const QCommandLineParser& parser)
{
    QString text = parser.helpText();
    text.replace(QStringLiteral("<executable_name>"), program);
    return text
           + QStringLiteral(
               "\nQt's own options, such as -platform NAME, -style NAME and -reverse, are accepted too.\n");
}

// The platform plugin named on the command line, read as QGuiApplication
// reads it: "-platform NAME" or "--platform NAME" (it takes no "=NAME").
QString platformArgument(int argc, char** argv)
{
    QString platform;
    for (int i = 1; i + 1 < argc; ++i) {
        QByteArray argument(argv[i]);
        if (argument.startsWith("--"))
            argument.remove(0, 1);
        if (argument == "-platform")
            platform = QString::fromLocal8Bit(argv[++i]);
    }
    return platform;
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

    // A chosen platform plugin (offscreen, vnc, ...) needs no display; the
    // default one needs an X11 or Wayland display, and Qt aborts without one.
    const QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    QString platform = platformArgument(argc, argv);
    if (platform.isEmpty())
        platform = environment.value(QStringLiteral("QT_QPA_PLATFORM"));
    const bool platformChosen = !platform.isEmpty();
    const bool display = !environment.value(QStringLiteral("DISPLAY")).isEmpty()
                         || !environment.value(QStringLiteral("WAYLAND_DISPLAY")).isEmpty();
    if (!platformChosen && !display) {
        print(stderr, QStringLiteral("%1: needs a graphical session to show its windows, "
                                     "but neither DISPLAY nor WAYLAND_DISPLAY is set.\n")
                          .arg(program));
        return {.run = false, .exitCode = 1};
    }
    return {.run = true, .exitCode = 0, .platform = platform};
}

} // namespace testek
