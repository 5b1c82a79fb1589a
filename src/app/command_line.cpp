// SPDX-License-Identifier: GPL-3.0-or-later
#include "command_line.h"
#include "shipped.h"

#include "console.h"
#include "exercises/question_sheet.h"
#include "zoom.h"

#include <QCommandLineParser>
#include <QByteArray>
#include <QRandomGenerator>
#include <QProcessEnvironment>
#include <QStringList>

#include <limits>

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
    printText(stderr, QStringLiteral("%1: %2\n").arg(program, error));
    printText(stderr, usage(parser));
    return {.run = false, .exitCode = 1};
}

StartUp badValue(const QString& error)
{
    printText(stderr, QStringLiteral("%1: %2\n").arg(program, error));
    return {.run = false, .exitCode = badInput};
}

// Output asked for and printed, or exit status badInput when it could not
// be written: a report that never arrived is not a success.
StartUp printed(const QString& text)
{
    return {.run = false, .exitCode = printText(stdout, text) ? 0 : badInput};
}

using view::maxZoom;
using view::minZoom;

} // namespace

namespace {

StartUp readSheet(const QString& topicName, const std::optional<QString>& questionCount,
                  const std::optional<QString>& seedText, const QString& output)
{
    const std::vector<model::exercises::ExerciseTopic> topics = testek::content::exerciseTopics();
    if (topicName == u"list") {
        QString list;
        for (const model::exercises::ExerciseTopic& topic : topics)
            list += QStringLiteral("%1\t%2\n").arg(topic.path(), topic.command);
        return printed(list);
    }
    const model::exercises::ExerciseTopic* topic = model::exercises::findTopic(topics, topicName);
    if (!topic)
        return badValue(
            QStringLiteral("no topic \"%1\"; the nearest are %2 (--sheet list lists them all).")
                .arg(topicName, u'"' + model::exercises::nearestTopicNames(topics, topicName).join(u"\", \"") + u'"'));

    const int bankSize = int(topic->bank->records.size());
    int count = std::min(model::exercises::QuestionSet::setSize, bankSize);
    if (questionCount) {
        bool number = false;
        count = questionCount->toInt(&number);
        if (!number || count < 1 || count > bankSize)
            return badValue(QStringLiteral("--questions takes a number from 1 to %1 for %2, not \"%3\".")
                                .arg(bankSize)
                                .arg(topic->path(), *questionCount));
    }
    quint32 seed = QRandomGenerator::system()->bounded(1u, 1000000u);
    if (seedText) {
        bool number = false;
        seed = seedText->toUInt(&number);
        if (!number)
            return badValue(QStringLiteral("--seed takes a whole number from 0 to %1, not \"%2\".")
                                .arg(std::numeric_limits<quint32>::max())
                                .arg(*seedText));
    }
    const QString file = output.isEmpty() ? QStringLiteral("feladatlap-%1-%2.pdf").arg(topic->command).arg(seed)
                                          : output;
    return {.run = false,
            .exitCode = 0,
            .sheet = SheetRequest{.topic = topic->path(), .questions = count, .seed = seed, .output = file}};
}

} // namespace

namespace {

// The program's options, and Qt's own, which are accepted and left for the
// application object to read.
struct Options {
    QCommandLineParser parser;
    const QCommandLineOption help{{QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Print this help and exit.")};
    const QCommandLineOption version{{QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Print the version and exit.")};
    const QCommandLineOption zoom{
        QStringLiteral("zoom"),
        QStringLiteral("Show the screens enlarged, for a projector: PERCENT from %1 to %2, or fit, the largest size at "
                       "which every screen fits the display. Ctrl+plus, Ctrl+minus and Ctrl+0 change it while the "
                       "program runs; F11 shows a screen full-screen.")
            .arg(minZoom)
            .arg(maxZoom),
        QStringLiteral("PERCENT|fit")};
    const QCommandLineOption sheet{QStringLiteral("sheet"),
                                   QStringLiteral("Write a printable question sheet of TOPIC as a PDF instead of "
                                                  "starting: the menu path (\"Felszín/Kocka\") or the command name "
                                                  "(Kocka1); \"list\" lists the topics. Needs no display."),
                                   QStringLiteral("TOPIC")};
    const QCommandLineOption questions{
        QStringLiteral("questions"),
        QStringLiteral("The sheet's number of questions (default %1).").arg(model::exercises::QuestionSet::setSize),
        QStringLiteral("N")};
    const QCommandLineOption seed{QStringLiteral("seed"),
                                  QStringLiteral("Draw the sheet's questions with this seed, as the exercise screen "
                                                 "draws them; printed on the answer key (default: a new one)."),
                                  QStringLiteral("S")};
    const QCommandLineOption output{QStringLiteral("output"),
                                    QStringLiteral("The sheet's PDF file (default: feladatlap-COMMAND-SEED.pdf)."),
                                    QStringLiteral("FILE.pdf")};

    Options()
    {
        // Qt's options are single-dash words (-platform), so single-dash
        // words are long options rather than bundles of letters.
        parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
        parser.setApplicationDescription(
            QStringLiteral("Testek felszíne és térfogata: a geometry tutor on the surface area and volume of solids."));
        for (const QCommandLineOption* option : {&help, &version, &zoom, &sheet, &questions, &seed, &output})
            parser.addOption(*option);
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
    }

    std::optional<QString> valueIfSet(const QCommandLineOption& option) const
    {
        return parser.isSet(option) ? std::optional(parser.value(option)) : std::nullopt;
    }
};

// --help, --version and a stray argument end the program whatever else is given.
std::optional<StartUp> answeredAtOnce(const Options& options)
{
    const QCommandLineParser& parser = options.parser;
    if (parser.isSet(options.help))
        return printed(usage(parser));
    if (parser.isSet(options.version))
        return printed(QStringLiteral("%1 %2\n").arg(program, QString::fromLatin1(TESTEK_VERSION)));
    if (!parser.positionalArguments().isEmpty())
        return misuse(parser, QStringLiteral("Unexpected argument '%1': the program takes no arguments.")
                                  .arg(parser.positionalArguments().constFirst()));
    return std::nullopt;
}

// Options that belong to the other mode: the sheet's without --sheet, the
// windows' with it. A sheet is drawn without any window system, so a window
// system named on the command line is refused rather than quietly not used;
// QT_QPA_PLATFORM, which a session may set for every program, is ignored.
std::optional<StartUp> misplacedOption(const Options& options, int argc, char** argv)
{
    const QCommandLineParser& parser = options.parser;
    const bool sheet = parser.isSet(options.sheet);
    for (const QCommandLineOption* option : {&options.questions, &options.seed, &options.output})
        if (parser.isSet(*option) && !sheet)
            return misuse(parser, QStringLiteral("--%1 belongs to --sheet.").arg(option->names().constFirst()));
    if (sheet && parser.isSet(options.zoom))
        return misuse(parser, QStringLiteral("--zoom shows the screens; a sheet has none."));
    if (sheet && (parser.isSet(QStringLiteral("platform")) || !platformArgument(argc, argv).isEmpty()))
        return misuse(parser, QStringLiteral("-platform chooses a window system; a sheet needs none."));
    return std::nullopt;
}

// The windows' start: the zoom, and a window system to show them in.
StartUp readWindowStart(const Options& options, int argc, char** argv)
{
    StartUp startUp{.run = true, .exitCode = 0};
    if (options.parser.isSet(options.zoom)) {
        const QString value = options.parser.value(options.zoom);
        bool number = false;
        const int percent = value.toInt(&number);
        if (value == u"fit")
            startUp.zoomToFit = true;
        else if (number && percent >= minZoom && percent <= maxZoom)
            startUp.zoom = percent;
        else
            return badValue(QStringLiteral("--zoom takes a percentage from %1 to %2 or \"fit\", not \"%3\".")
                                .arg(minZoom)
                                .arg(maxZoom)
                                .arg(value));
    }

    // A chosen platform plugin (offscreen, vnc, ...) needs no display; the
    // default one needs an X11 or Wayland display, and Qt aborts without one.
    const QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    QString platform = platformArgument(argc, argv);
    if (platform.isEmpty())
        platform = environment.value(QStringLiteral("QT_QPA_PLATFORM"));
#ifndef Q_OS_WIN
    // Windows has its desktop always.
    const bool platformChosen = !platform.isEmpty();
    const bool display = !environment.value(QStringLiteral("DISPLAY")).isEmpty()
                         || !environment.value(QStringLiteral("WAYLAND_DISPLAY")).isEmpty();
    if (!platformChosen && !display) {
        printText(stderr, QStringLiteral("%1: needs a graphical session to show its windows, "
                                         "but neither DISPLAY nor WAYLAND_DISPLAY is set.\n")
                              .arg(program));
        return {.run = false, .exitCode = 1};
    }
#endif
    startUp.platform = platform;
    return startUp;
}

} // namespace

StartUp readCommandLine(int argc, char** argv)
{
    Options options;
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    if (!options.parser.parse(arguments))
        return misuse(options.parser, options.parser.errorText());
    if (std::optional<StartUp> done = answeredAtOnce(options))
        return *done;
    if (std::optional<StartUp> wrong = misplacedOption(options, argc, argv))
        return *wrong;
    if (options.parser.isSet(options.sheet))
        return readSheet(options.parser.value(options.sheet), options.valueIfSet(options.questions),
                         options.valueIfSet(options.seed), options.parser.value(options.output));
    return readWindowStart(options, argc, argv);
}

} // namespace testek
