// SPDX-License-Identifier: GPL-3.0-or-later
#include "command_line.h"
#include "shipped.h"

#include "console.h"
#include "exercises/question_sheet.h"
#include "zoom.h"

#include <QCommandLineParser>
#include <QFileInfo>
#include <QByteArray>
#include <QRandomGenerator>
#include <QProcessEnvironment>
#include <QStringList>

#include <algorithm>
#include <functional>
#include <limits>

namespace testek {

namespace {

// Turns the command line into a StartUp that holds an exit status, a sheet to write or the
// settings of the windows. readCommandLine parses once, answers help, version and stray arguments,
// refuses options of the wrong mode, and then follows the sheet's path or the windows'. The checks
// along the way return an optional: empty means go on, filled means stop with that result, its
// text already sent to a standard stream. On the sheet's path readSheet must come before
// readClassOptions, which compares the key's file with the output name chosen there.
const QString program = QStringLiteral("testek");

// The options QGuiApplication, QApplication and the X11 platform plugin read
// from the command line themselves: with a value, then without one.
constexpr const char* qtOptionsWithValue[] = {
    "platform", "platformpluginpath", "platformtheme", "plugin",  "qwindowgeometry", "geometry", "qwindowtitle",
    "title",    "qwindowicon",        "icon",          "session", "display",         "name",     "visual",
    "style",    "stylesheet",         "qmljsdebugger"};
// Which of the two lists a name stands in decides how the next word is read. Were "platform"
// listed here, the "offscreen" of "-platform offscreen" would count as a stray argument, and
// answeredAtOnce would refuse it.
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
    // The bound leaves out the last word: a "-platform" at the very end has no value, and argv[i +
    // 1] stays within the arguments.
    for (int i = 1; i + 1 < argc; ++i) {
        QByteArray argument(argv[i]);
        // Takes off one dash, so that a single comparison serves both spellings.
        if (argument.startsWith("--"))
            argument.remove(0, 1);
        // Stepping over the value keeps it from being read as an option itself. The last one given
        // wins: "-platform xcb -platform offscreen" yields offscreen.
        if (argument == "-platform")
            platform = QString::fromLocal8Bit(argv[++i]);
    }
    return platform;
}

// For a command line of the wrong form: the usage follows the error, and the status is 1, where
// badValue ends with badInput.
StartUp misuse(const QCommandLineParser& parser, const QString& error)
{
    // Both texts go in with one arg() call, so a "%1" inside the error, which may quote what was
    // typed, is not taken for a placeholder.
    printText(stderr, QStringLiteral("%1: %2\n").arg(program, error));
    printText(stderr, usage(parser));
    return {.run = false, .exitCode = 1};
}

// For an option that is known but whose value cannot be used: one line that says what is accepted,
// without the usage.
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

// These limits serve both the help texts in Options and the checks in readClassOptions, so a
// change here reaches the two together.
constexpr int maxCopies = 200;
constexpr int maxPoints = 20;
constexpr int minSpace = 1; // centimetres
constexpr int maxSpace = 20;

} // namespace

namespace {

// Only a request that passed its checks comes back with `sheet` filled. The printed list and the
// refusals leave it empty, and readCommandLine tells them apart by that.
StartUp readSheet(const QString& topicName, const std::optional<QString>& questionCount,
                  const std::optional<QString>& seedText, const QString& output)
{
    const std::vector<model::exercises::ExerciseTopic> topics = testek::content::exerciseTopics();
    // Tested before the lookup, so "list" is a reserved word here. Each line holds the menu path,
    // a tab and the command name, and --questions and --seed are not looked at.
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
    // Without --questions the sheet gets the usual set, or the whole bank where that is smaller.
    int count = std::min(model::exercises::QuestionSet::setSize, bankSize);
    if (questionCount) {
        bool number = false;
        count = questionCount->toInt(&number);
        // toInt reports failure for an empty text, for letters and for a number too large for an
        // int. With a bank of 12, "12" passes while "0", "13" and "x" are refused.
        if (!number || count < 1 || count > bankSize)
            return badValue(QStringLiteral("--questions takes a number from 1 to %1 for %2, not \"%3\".")
                                .arg(bankSize)
                                .arg(topic->path(), *questionCount));
    }
    // The upper bound is exclusive, so a drawn seed lies between 1 and 999999. It goes into the
    // request and the default file name like a given one, so the same sheet can be asked for
    // again.
    quint32 seed = QRandomGenerator::system()->bounded(1u, 1000000u);
    if (seedText) {
        bool number = false;
        // A given seed may use the full 32 bits, beyond the range of the drawn ones: 0 and
        // 4294967295 pass, "-1" and 4294967296 do not.
        seed = seedText->toUInt(&number);
        if (!number)
            return badValue(QStringLiteral("--seed takes a whole number from 0 to %1, not \"%2\".")
                                .arg(std::numeric_limits<quint32>::max())
                                .arg(*seedText));
    }
    // With the command Kocka1 and seed 42 the default is feladatlap-Kocka1-42.pdf. An empty
    // --output counts as none.
    const QString file = output.isEmpty() ? QStringLiteral("feladatlap-%1-%2.pdf").arg(topic->command).arg(seed)
                                          : output;
    // The status is 0 although there is still work to do, so the caller has to look at `sheet`
    // before it exits. The class options keep their defaults until readClassOptions sets them.
    return {.run = false,
            .exitCode = 0,
            .sheet = SheetRequest{.topic = topic->path(), .questions = count, .seed = seed, .output = file}};
}

} // namespace

namespace {

// The program's options, and Qt's own, which are accepted and left for the
// application object to read.
struct Options {
    // The parser keeps copies of the options added to it. The members below remain as handles for
    // isSet() and value(), which find an option by its name.
    QCommandLineParser parser;
    // An ordinary option: parsing only records it, and answeredAtOnce prints the text through
    // printed(), so that a failed write shows in the exit status.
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
    // Its presence chooses the mode: misplacedOption judges the other options by it, and
    // readCommandLine branches on it.
    const QCommandLineOption sheet{QStringLiteral("sheet"),
                                   QStringLiteral("Write a printable question sheet of TOPIC as a PDF instead of "
                                                  "starting: the menu path (\"Felszín/Kocka\") or the command name "
                                                  "(Kocka1); \"list\" lists the topics. Needs no display. On the "
                                                  "exercise screen, Ctrl+P makes one of the chosen topic."),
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
    const QCommandLineOption versions{QStringLiteral("versions"),
                                      QStringLiteral("Versions of the sheet, 1 to %1 (default 1): the same questions, "
                                                     "each version in its own order with the answers shuffled, and "
                                                     "a key for each.")
                                          .arg(model::exercises::maxVersions),
                                      QStringLiteral("N")};
    const QCommandLineOption copies{QStringLiteral("copies"),
                                    QStringLiteral("Pupils' sheets in the PDF, 1 to %1, the versions in turn "
                                                   "(default: one of each version).")
                                        .arg(maxCopies),
                                    QStringLiteral("N")};
    const QCommandLineOption key{QStringLiteral("key"),
                                 QStringLiteral("Write the keys to this PDF file of their own rather than on the "
                                                "sheet's last pages."),
                                 QStringLiteral("FILE.pdf")};
    const QCommandLineOption points{QStringLiteral("points"),
                                    QStringLiteral("Points for each question, 1 to %1 (default 1).").arg(maxPoints),
                                    QStringLiteral("N")};
    const QCommandLineOption grades{QStringLiteral("grades"),
                                    QStringLiteral("The lowest share of the points, in percent, for the grades 2, 3, 4 "
                                                   "and 5, rising (default 40,55,70,85)."),
                                    QStringLiteral("P2,P3,P4,P5")};
    const QCommandLineOption space{QStringLiteral("space"),
                                   QStringLiteral("Room to work under each question, in centimetres, from %1 to %2 "
                                                  "(default 4).")
                                       .arg(minSpace)
                                       .arg(maxSpace),
                                   QStringLiteral("CM")};

    // Registers the program's options with their help and Qt's without. An option missing here is
    // unknown to the parser, and using it on the command line is then an error.
    Options()
    {
        // Qt's options are single-dash words (-platform), so single-dash
        // words are long options rather than bundles of letters.
        parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
        parser.setApplicationDescription(
            QStringLiteral("Testek felszíne és térfogata: a geometry tutor on the surface area and volume of solids."));
        // A new member option has to be added to this list, and one that only a sheet uses also to
        // the list in misplacedOption.
        for (const QCommandLineOption* option : {&help, &version, &zoom, &sheet, &questions, &seed, &output, &versions,
                                                 &copies, &key, &points, &grades, &space})
            parser.addOption(*option);
        for (const char* name : qtOptionsWithValue) {
            // The third argument, the name of the value, is what makes the option take one.
            QCommandLineOption option(QString::fromLatin1(name), QString(), QStringLiteral("value"));
            // Set before addOption(), since the parser stores a copy that later changes would not
            // reach.
            option.setFlags(QCommandLineOption::HiddenFromHelp);
            parser.addOption(option);
        }
        for (const char* name : qtFlags) {
            QCommandLineOption option(QString::fromLatin1(name));
            option.setFlags(QCommandLineOption::HiddenFromHelp);
            parser.addOption(option);
        }
    }

    // Keeps an option that was not given apart from one given an empty value: without --seed a
    // seed is drawn, while an empty --seed is refused as no number. If an option is repeated, its
    // last value counts.
    std::optional<QString> valueIfSet(const QCommandLineOption& option) const
    {
        return parser.isSet(option) ? std::optional(parser.value(option)) : std::nullopt;
    }
};

// --help, --version and a stray argument end the program whatever else is given.
std::optional<StartUp> answeredAtOnce(const Options& options)
{
    const QCommandLineParser& parser = options.parser;
    // The order decides between them: "--help --version" prints only the help, and "--help extra"
    // prints it too instead of refusing the argument. An unknown option has been refused before
    // this, when parsing failed.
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
    // Stops at the first misplaced option in this list's order, not in the order they were typed.
    for (const QCommandLineOption* option :
         {&options.questions, &options.seed, &options.output, &options.versions, &options.copies, &options.key,
          &options.points, &options.grades, &options.space})
        if (parser.isSet(*option) && !sheet)
            return misuse(parser, QStringLiteral("--%1 belongs to --sheet.").arg(option->names().constFirst()));
    if (sheet && parser.isSet(options.zoom))
        return misuse(parser, QStringLiteral("--zoom shows the screens; a sheet has none."));
    // Both readings are needed: the parser also recognises "-platform=NAME", which
    // platformArgument does not match.
    if (sheet && (parser.isSet(QStringLiteral("platform")) || !platformArgument(argc, argv).isEmpty()))
        return misuse(parser, QStringLiteral("-platform chooses a window system; a sheet needs none."));
    return std::nullopt;
}

// A whole number option from `low` to `high`: its value, or the line that
// refuses it.
std::optional<StartUp> readNumber(const Options& options, const QCommandLineOption& option, int low, int high,
                                  int& value)
{
    // An option that was not given leaves `value` untouched, so the caller's default stands.
    if (!options.parser.isSet(option))
        return std::nullopt;
    const QString text = options.parser.value(option);
    bool number = false;
    const int read = text.toInt(&number);
    // The typed text goes into the message last, so a "%1" within it is not replaced. For 1 to
    // 200, "200" passes and "0", "201" and "many" are refused.
    if (!number || read < low || read > high)
        return badValue(QStringLiteral("--%1 takes a number from %2 to %3, not \"%4\".")
                            .arg(option.names().constFirst())
                            .arg(low)
                            .arg(high)
                            .arg(text));
    value = read;
    return std::nullopt;
}

// What a class set needs beyond the questions: versions, copies, the key's
// own file, points, grades and room to work.
std::optional<StartUp> readClassOptions(const Options& options, SheetRequest& request)
{
    // A reference into the caller's request, so each accepted option is stored at once. After a
    // refusal the request may be half filled, and readCommandLine drops it.
    view::SheetOptions& sheet = request.options;
    if (auto refused = readNumber(options, options.versions, 1, model::exercises::maxVersions, sheet.versions))
        return refused;
    if (auto refused = readNumber(options, options.copies, 1, maxCopies, sheet.copies))
        return refused;
    // Needs both numbers read above, and applies only to a named --copies: "--versions 3 --copies
    // 2" is refused, since one version would have no sheet.
    if (options.parser.isSet(options.copies) && sheet.copies < sheet.versions)
        return badValue(
            QStringLiteral("--copies %1 is fewer sheets than the %2 versions.").arg(sheet.copies).arg(sheet.versions));
    if (auto refused = readNumber(options, options.points, 1, maxPoints, sheet.points))
        return refused;
    if (options.parser.isSet(options.grades)) {
        const QString text = options.parser.value(options.grades);
        std::vector<int> bounds;
        // A part that is no number becomes 0, which the check below always refuses: "40,x,70,85"
        // turns into 40, 0, 70, 85 and does not rise.
        for (const QString& part : text.split(u','))
            bounds.push_back(part.trimmed().toInt());
        // adjacent_find looks for a neighbour that is not larger than the one before, so
        // 40,55,55,85 fails at the two 55s. As the row rises strictly, testing its two ends
        // against 1 and 100 covers the middle ones too.
        const bool rising = bounds.size() == 4 && bounds.front() >= 1 && bounds.back() <= 100
                            && std::adjacent_find(bounds.begin(), bounds.end(), std::greater_equal<int>())
                                   == bounds.end();
        if (!rising)
            return badValue(QStringLiteral("--grades takes four rising percentages from 1 to 100, such as "
                                           "40,55,70,85, not \"%1\".")
                                .arg(text));
        sheet.grades = bounds;
    }
    if (options.parser.isSet(options.space)) {
        const QString text = options.parser.value(options.space);
        bool number = false;
        // A decimal comma works like a point: "2,5" is read as 2.5. Only a copy is changed, so the
        // message below quotes the text as typed.
        const double centimetres = QString(text).replace(u',', u'.').toDouble(&number);
        if (!number || !(centimetres >= minSpace && centimetres <= maxSpace))
            return badValue(QStringLiteral("--space takes centimetres from %1 to %2, not \"%3\".")
                                .arg(minSpace)
                                .arg(maxSpace)
                                .arg(text));
        // The request holds millimetres: 2.5 cm become 25.
        sheet.workSpace = centimetres * 10;
    }
    request.keyOutput = options.parser.value(options.key);
    // Derived from the file name, so the two cannot disagree. An empty --key leaves the keys on
    // the sheet's last pages.
    sheet.separateKey = !request.keyOutput.isEmpty();
    // Absolute paths make different spellings comparable: started in /tmp, "a.pdf" and
    // "/tmp/a.pdf" are the same. The output name is already settled here, so a key named like the
    // default file is caught too.
    if (sheet.separateKey
        && QFileInfo(request.keyOutput).absoluteFilePath() == QFileInfo(request.output).absoluteFilePath())
        return badValue(QStringLiteral("--key names the sheet's own file, %1.").arg(request.output));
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
        // Tested before the number, as "fit" fails toInt and would otherwise end in the refusal.
        if (value == u"fit")
            startUp.zoomToFit = true;
        else if (number && percent >= minZoom && percent <= maxZoom) {
            startUp.zoom = percent;
            // Tells a zoom of 100 that was asked for from the default of 100.
            startUp.zoomNamed = true;
        } else
            return badValue(QStringLiteral("--zoom takes a percentage from %1 to %2 or \"fit\", not \"%3\".")
                                .arg(minZoom)
                                .arg(maxZoom)
                                .arg(value));
    }

    // A chosen platform plugin (offscreen, vnc, ...) needs no display; the
    // default one needs an X11 or Wayland display, and Qt aborts without one.
    const QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    QString platform = platformArgument(argc, argv);
    // The command line takes precedence; the environment is asked only when it names no platform.
    if (platform.isEmpty())
        platform = environment.value(QStringLiteral("QT_QPA_PLATFORM"));
#if !defined(Q_OS_WIN) && !defined(Q_OS_WASM)
    // Windows has its desktop always, a web page its canvas.
    const bool platformChosen = !platform.isEmpty();
    // A variable that is set but empty counts as no display.
    const bool display = !environment.value(QStringLiteral("DISPLAY")).isEmpty()
                         || !environment.value(QStringLiteral("WAYLAND_DISPLAY")).isEmpty();
    if (!platformChosen && !display) {
        printText(stderr, QStringLiteral("%1: needs a graphical session to show its windows, "
                                         "but neither DISPLAY nor WAYLAND_DISPLAY is set.\n")
                              .arg(program));
        // Ends here with a plain message, before an application object could abort. The usage is
        // left out, as the command line itself was in order.
        return {.run = false, .exitCode = 1};
    }
#endif
    // May come from the environment as well as from the command line; empty means Qt's default.
    startUp.platform = platform;
    return startUp;
}

} // namespace

StartUp readCommandLine(int argc, char** argv)
{
    Options options;
    QStringList arguments;
    // The program's own name goes in too, since the parser skips the first entry.
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    // parse() only reports an error, where process() would print its own message and exit,
    // bypassing the texts and statuses used here.
    if (!options.parser.parse(arguments))
        return misuse(options.parser, options.parser.errorText());
    // Comes before the check of the modes, so "--help --seed 5" prints the help instead of
    // complaining that --seed lacks --sheet.
    if (std::optional<StartUp> done = answeredAtOnce(options))
        return *done;
    if (std::optional<StartUp> wrong = misplacedOption(options, argc, argv))
        return *wrong;
    if (options.parser.isSet(options.sheet)) {
        StartUp startUp = readSheet(options.parser.value(options.sheet), options.valueIfSet(options.questions),
                                    options.valueIfSet(options.seed), options.parser.value(options.output));
        // Either the topics were listed or a value was refused. This return must stay ahead of the
        // dereference below.
        if (!startUp.sheet)
            return startUp;
        if (std::optional<StartUp> refused = readClassOptions(options, *startUp.sheet))
            return *refused;
        return startUp;
    }
    return readWindowStart(options, argc, argv);
}

} // namespace testek
