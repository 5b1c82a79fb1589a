// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the content files: what a line means, and every fault reported
// with its file and line.

#include <QTest>

#include "catalogue.h"
#include "shipped.h"
#include "exercises/exercise_screen.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>
#include <map>

using namespace testek;
using namespace testek::model::reader;
using namespace testek::model;

namespace {

// A small sound lesson in the content format.
const QString sphereLesson = QStringLiteral(
    "# The sphere.\n"
    "hub Form2\n"
    "\n"
    "screen Form3 \"Gömb felszíne\"\n"
    "font 13 bold teal\n"
    "size 592 416\n"
    "\n"
    "label  Label1   16 16 300 32  11 bold italic red  wrap fixed  \"Egy \\\"gömb\\\" \"\n"
    "                                                              \"felülete.\"\n"
    "    breaks \"felülete\"\n"
    "figure Image1  272 32 265 265  hidden           cube-wireframe.svg\n"
    "label  Label2   16 64  80 13  hidden            \"alapból\"   # the screen's font\n"
    "button Button1  16 376 75 25  11 bold            \"<< Vissza\"\n"
    "button Button2 416 376 145 25 11 bold            \"Kilépés a programból\"\n"
    "button Button3 200 376 105 25 13 bold            \"Feladatok\"\n"
    "button Button4 216  64 165 25 11 bold red background green  \"Mutasd\"\n"
    "button Button5 416 336 145 25 11 bold            \"Vissza a felszín oldalra\"\n"
    "nav   Button1 back      Form2\n"
    "nav   Button2 exit\n"
    "nav   Button3 exercises Form4\n"
    "step  Button4 show Image1 Label2, disable Button4,\n"
    "              enable Button3\n"
    "reset hide Image1 Label2, enable Button4\n"
    "nav   Button5 hub       Form2\n");

// Makes a faulty text out of a sound one by exchanging a piece of it. QString::replace changes
// every occurrence, so a row has to name a piece long enough to stand only where the fault is
// meant.
QString replaced(const QString& text, const QString& from, const QString& to)
{
    QString copy = text;
    // Stops a build with assertions when the fixture has lost the piece: the text would come back
    // unchanged and sound, and the row would wait for a fault that nothing causes.
    Q_ASSERT(copy.contains(from));
    return copy.replace(from, to);
}

// Runs a reader and gives the faults it throws as one text, a fault to a line, so that a caller
// can split it at the line breaks and look for one whole line. An empty text means that no
// ContentError was thrown; an exception of another type passes through.
QString faultOf(const std::function<void()>& read)
{
    try {
        read();
    } catch (const ContentError& e) {
        return e.faults().join(u'\n');
    }
    return {};
}

const QString hubText = QStringLiteral(
    "screen Form2 \"Testek felszíne\"\n"
    "button Button1 416 336 145 25  11 bold           \"Vissza a főoldalra\"\n"
    "button Button2  16 336  75 25  11 bold disabled  \"Tovább >>\"\n"
    "button Button3 416 376 145 25  11 bold           \"Kilépés a programból\"\n"
    "tabs   TabControl1 0 8 585 321\n"
    "label  Label1   16 48 118 16  13 bold blue in TabControl1  \"A testek felszíne:\"\n"
    "figure Image1  200 40 161 265  hidden in TabControl1       dice-stacked.svg\n"
    "next Button2\n"
    "back Button1\n"
    "exit Button3\n"
    "general \"Általános ismeretek\"\n"
    "tab     \"Gömb   \"  Image1  Form3\n");

// Its screen is Form1 and its link leads to the hub's Form2. With the lesson's Form3 and the Form4
// handed to readContent the numbers run from 1 to 4 without a gap, which the tests of a whole
// program rely on.
const QString menuText = QStringLiteral("screen Form1 \"Testek\"\n"
                                        "button Button1 480  48  75 25  13 bold italic  \"Felszín\"\n"
                                        "button Button2 416 376 145 25  11 bold         \"Kilépés a programból\"\n"
                                        "go    Button1 Form2\n"
                                        "close Button2\n");

// Holds exactly 7 records, the fewest a bank may have, so that removing one is a fault by itself.
// The records have two answers, hence "from 1 to 2" in the expected faults. The "#" in the fourth
// record and the blank line after the fifth are there for hubMenuAndBankRead to check.
const QString bankText = QStringLiteral("topic   \"surface of the sphere\"\n"
                                        "menu    1 Felszn1 \"Felszín\"\n"
                                        "command 1 Gmb1   \"Gömb\"\n"
                                        "records\n"
                                        "Kérdés 1?|1|a|b|\n"
                                        "    solution: word \"a\"\n"
                                        "Kérdés 2?|2|a|b|\n"
                                        "    solution: word \"b\"\n"
                                        "Kérdés 3?|1|a|b|\n"
                                        "    solution: word \"a\"\n"
                                        "Kérdés # 4?|2|a|b|\n"
                                        "    solution: word \"b\"\n"
                                        "Kérdés 5?|1|a|b|\n"
                                        "    solution: word \"a\"\n"
                                        "\n"
                                        "Kérdés 6?|2|a|b|\n"
                                        "    solution: word \"b\"\n"
                                        "Kérdés 7?|1|a|b|\n"
                                        "    solution: word \"a\"\n");

// Reads a whole file as UTF-8. A file that cannot be opened ends the run at once through qFatal,
// since an empty text in its place would show up later as puzzling content faults.
QString readFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(path));
    return QString::fromUtf8(file.readAll());
}

// The shipped content files, named from the content folder.
std::vector<SourceFile> shippedFiles()
{
    // Read from the disk on every call and returned by value, so a test may alter its copy while
    // lineOf and placeOf still see the files as they were shipped.
    std::vector<SourceFile> files;
    const QDir root(TESTEK_CONTENT_DIR);
    QDirIterator it(root.path(), {"*.lesson", "*.hub", "*.bank", "*.menu"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // The path from the content folder, such as "hubs/surface.hub", becomes the file's name.
        // Faults begin with that name, and the tests pick a file out by it.
        files.push_back({root.relativeFilePath(path), readFile(path)});
    }
    return files;
}

// The line of `file` that holds `text`, counted from 1.
int lineOf(const QString& file, const QString& text)
{
    for (const SourceFile& f : shippedFiles())
        if (f.name == file)
            return int(f.text.left(f.text.indexOf(text)).count(u'\n')) + 1;
    // Does not return: a misspelt file name in a test ends the run instead of giving a line number
    // that means nothing.
    qFatal("no file %s", qPrintable(file));
}

// "line:" of the line of `file` that holds `text`; with a "^" in `text`,
// "line:column:" of the place the "^" marks.
QString placeOf(const QString& file, const QString& text)
{
    // The mark's index is the number of characters before it, which is later added to the text's
    // own place in its line. The mark is then taken out, as the file does not hold it.
    const qsizetype mark = text.indexOf(u'^');
    const QString whole = QString(text).remove(u'^');
    const int line = lineOf(file, whole);
    if (mark < 0)
        return QStringLiteral("%1:").arg(line);
    for (const SourceFile& f : shippedFiles()) {
        if (f.name != file)
            continue;
        const qsizetype at = f.text.indexOf(whole);
        // For a text on the first line lastIndexOf finds no newline and gives -1, so the line
        // starts at 0 without a case of its own.
        const qsizetype lineStart = f.text.lastIndexOf(u'\n', at) + 1;
        // Offsets count from 0 and columns from 1, hence the last + 1. With "go    Button3 ^Form4"
        // at the start of a line, the offset is 0 and the mark 14, which gives column 15.
        return QStringLiteral("%1:%2:").arg(line).arg(at - lineStart + mark + 1);
    }
    return {};
}

// Every field of the content, a line each, to compare two contents whole.
QStringList described(const Content& content)
{
    // Lines are added in the order in which the content holds its parts: the main menu, the hubs
    // with their tabs, the lessons with their screens, the banks. Two contents with the same parts
    // in another order therefore give different lists. A field added to the content has to be
    // added here too, or a difference in it goes unseen.
    QStringList out;
    const auto texts = [](const auto& list) { return QStringList(list.begin(), list.end()).join(u'|'); };
    // The three flags are written as 0 or 1 side by side, the colour as its number: a bold font of
    // size 13 starts "13 100".
    const auto font = [](const Font& f) {
        return QStringLiteral("%1 %2%3%4 %5").arg(f.size).arg(f.bold).arg(f.italic).arg(f.underline).arg(int(f.colour));
    };
    // Shared by the three kinds of screen, which are different types: the caller hands over the
    // parts they have in common, and the lambda appends the lines to the list itself.
    const auto screen = [&](const QString& name, const QString& caption, QSize size, bool resizable, const Font& f,
                            const std::vector<Control>& controls) {
        out << QStringLiteral("screen %1 \"%2\" %3x%4 %5 %6")
                   .arg(name, caption)
                   .arg(size.width())
                   .arg(size.height())
                   .arg(resizable)
                   .arg(font(f));
        for (const Control& c : controls) {
            QStringList starts;
            for (int start : c.lineStarts)
                starts << QString::number(start);
            // A control without a font of its own is written "-", so that one that takes the
            // screen's font differs from one that states the very same font. The lists stand in
            // brackets, which keeps an empty list visible.
            out << QStringLiteral("  %1 %2 %3,%4 %5x%6 \"%7\" %8 %9 %10 [%11] %12 %13 [%14] [%15]")
                       .arg(int(c.kind))
                       .arg(c.name)
                       .arg(c.box.x())
                       .arg(c.box.y())
                       .arg(c.box.width())
                       .arg(c.box.height())
                       .arg(c.text, c.font ? font(*c.font) : QStringLiteral("-"))
                       .arg(unsigned(c.state))
                       .arg(c.figure, texts(c.items))
                       .arg(c.tag)
                       .arg(c.parent, texts(c.breaksBefore), starts.join(u','));
        }
    };
    // Writes the changes in their order, each as the number of its operation and its control. The
    // inner list is a separate one that hides the outer of the same name, so nothing is added to
    // the description until the caller does it.
    const auto changes = [](const std::vector<model::lessons::Change>& all) {
        QStringList out;
        for (const model::lessons::Change& c : all)
            out << QString::number(int(c.op)) + u' ' + c.control;
        return out.join(u", ");
    };
    const Screen& menu = content.mainMenu.screen;
    screen(menu.name, menu.caption, menu.size, menu.resizable, menu.font, menu.controls);
    for (const model::menu::MenuLink& link : content.mainMenu.links)
        out << "link " + link.button + ' ' + link.target;
    out << "close " + content.mainMenu.closeButton;
    for (const model::hubs::Hub& hub : content.hubs) {
        const Screen& h = hub.screen;
        screen(h.name, h.caption, h.size, h.resizable, h.font, h.controls);
        out << QStringList{hub.strip, hub.nextButton, hub.backButton, hub.exitButton, hub.generalCaption}.join(u' ');
        for (const model::hubs::HubTab& tab : hub.tabs)
            out << "tab " + tab.caption + '|' + tab.figure + '|' + tab.lesson;
    }
    for (const model::lessons::Lesson& lesson : content.lessons) {
        out << "lesson of " + lesson.hub;
        for (const model::lessons::LessonScreen& ls : lesson.screens) {
            // A lesson screen has no resizable setting to read: the lesson format refuses the
            // word, so false is written for it.
            screen(ls.name, ls.caption, ls.size, false, ls.font, ls.controls);
            for (const model::lessons::Navigation& n : ls.navigation)
                out << QStringLiteral("nav %1 %2 %3").arg(n.button).arg(int(n.role)).arg(n.target);
            for (const model::lessons::Step& step : ls.steps)
                out << "step " + step.button + ": " + changes(step.changes);
            out << "reset " + changes(ls.reset);
        }
    }
    for (const model::exercises::QuestionBank& bank : content.banks) {
        // Streaming the record list into the outer list appends each record as a line of its own,
        // so a comparison points to the one record that differs.
        out << QStringList{bank.topic, bank.menu, bank.menuCaption, bank.command, bank.commandCaption}.join(u'|')
            << bank.records;
        for (const model::exercises::Solution& s : bank.solutions)
            out << QStringLiteral("%1 %2 = %3 %4: %5")
                       .arg(int(s.kind))
                       .arg(s.symbol, s.expression, s.unit)
                       .arg(s.value, 0, 'g', 17);
    }
    return out;
}

} // namespace

// Lets a whole set of files be the column "files" of faultsAcrossFiles. The macro belongs outside
// any namespace and before the first use of the type as a column.
Q_DECLARE_METATYPE(std::vector<testek::model::reader::SourceFile>)

class ContentFilesTest : public QObject {
    Q_OBJECT
private slots:
    void lessonLinesReadAsTheirTables();
    void hubMenuAndBankRead();
    void faultsNameFileAndLine_data();
    void faultsNameFileAndLine();
    void faultsAcrossFiles_data();
    void faultsAcrossFiles();
    void faultsInjectedIntoTheShippedFiles_data();
    void faultsInjectedIntoTheShippedFiles();
    void aFaultStopsTheBuild();
    void authoringExampleJoinsTheProgram();
    void aScreenIsMadeAlone();
    void compiledTablesHoldTheFiles();
};

// Parses the fixture alone and compares the result with values written out here. The lesson names
// Form2 and Form4, which it does not declare: parseLesson takes such names as they stand, and
// readContent is what checks them against the other files.
void ContentFilesTest::lessonLinesReadAsTheirTables()
{
    const LessonFile file = parseLesson("sphere.lesson", sphereLesson);
    const model::lessons::Lesson& lesson = file.lesson;
    QCOMPARE(lesson.hub, QStringLiteral("Form2"));
    QCOMPARE(lesson.screens.size(), size_t(1));
    // The reader keeps the line on which a screen is declared, counted from 1: the comment, the
    // hub line and a blank line come before it.
    QCOMPARE(file.lines.at("Form3"), 4);
    const model::lessons::LessonScreen& s = lesson.screens[0];
    QCOMPARE(s.caption, QStringLiteral("Gömb felszíne"));
    QCOMPARE(s.size, QSize(592, 416));
    QCOMPARE(s.font, bold(13, teal));
    // Two labels, a figure and five buttons, in the order of their lines. The indices below follow
    // from it: 1 is Image1, 2 is Label2 and 6 is Button4.
    QCOMPARE(s.controls.size(), size_t(8));

    const Control& label1 = s.controls[0];
    QCOMPARE(label1.kind, Kind::Label);
    QCOMPARE(label1.box, QRect(16, 16, 300, 32));
    // A caption goes on over lines that start with a quoted text; \" is a quote.
    QCOMPARE(label1.text, QStringLiteral("Egy \"gömb\" felülete."));
    // A font stated on the line gives an optional with a value, even where the screen has a font;
    // Label2 below, which states none, has to give nullopt.
    QCOMPARE(label1.font, std::optional<Font>(boldItalic(11, red)));
    QCOMPARE(label1.state, wordWrap | fixedSize);
    QCOMPARE(label1.breaksBefore, std::vector<QString>{"felülete"});
    // The line break is written as a text but kept as an index into the joined caption, without
    // the quoting backslashes: "Egy " is 4 characters, "gömb" with its quotes 6 and the space 1,
    // so "felülete" starts at 11.
    QCOMPARE(label1.lineStarts, std::vector<int>{11});

    QCOMPARE(s.controls[1].kind, Kind::Figure);
    QCOMPARE(s.controls[1].figure, QStringLiteral("cube-wireframe"));
    QCOMPARE(s.controls[1].state, hidden);
    // No font: the screen's.
    QCOMPARE(s.controls[2].font, std::nullopt);
    QCOMPARE(s.controls[2].text, QStringLiteral("alapból"));
    QCOMPARE(s.controls[2].state, hidden);
    // On Button4's line "red" belongs to the font, while "background green" goes into the state,
    // where it is the one flag set.
    QCOMPARE(s.controls[6].state, backgroundGreen);

    QCOMPARE(s.navigation.size(), size_t(4));
    QCOMPARE(s.navigation[0].role, model::lessons::Role::Back);
    QCOMPARE(s.navigation[1].role, model::lessons::Role::Exit);
    // An exit row names no screen, and its target stays empty rather than being filled in.
    QVERIFY(s.navigation[1].target.isEmpty());
    QCOMPARE(s.navigation[2].target, QStringLiteral("Form4"));
    // A line ending in a comma goes on; the changes keep their order.
    QCOMPARE(s.steps.size(), size_t(1));
    // "show Image1 Label2" is one word for two controls and becomes two changes, so the step's two
    // lines give four. Their sequence is that of the file.
    QCOMPARE(s.steps[0].changes, (std::vector<model::lessons::Change>{
                                     model::lessons::show("Image1"), model::lessons::show("Label2"),
                                     model::lessons::disable("Button4"), model::lessons::enable("Button3")}));
    QCOMPARE(s.reset,
             (std::vector<model::lessons::Change>{model::lessons::hide("Image1"), model::lessons::hide("Label2"),
                                                  model::lessons::enable("Button4")}));
}

// Reads the three other kinds of file, each by its own parser and without the others at hand, so
// the links between them are not checked here.
void ContentFilesTest::hubMenuAndBankRead()
{
    const HubFile hub = parseHub("surface.hub", hubText);
    QCOMPARE(hub.hub.strip, QStringLiteral("TabControl1"));
    QCOMPARE(hub.hub.nextButton, QStringLiteral("Button2"));
    // The caption has to keep its three trailing spaces: they are part of what the author wrote
    // between the quotes and make the tab wider.
    QCOMPARE(hub.hub.tabs, (std::vector<model::hubs::HubTab>{{"Gömb   ", "Image1", "Form3"}}));
    // The strip's tabs are the general caption and the rows' captions.
    QCOMPARE(hub.hub.screen.control("TabControl1")->items, (std::vector<QString>{"Általános ismeretek", "Gömb   "}));
    // Label1 lies on the strip and is no tab's figure, so it is found to belong to the general
    // tab.
    QCOMPARE(model::hubs::generalLabels(hub.hub), std::vector<QString>{"Label1"});
    QCOMPARE(hub.hub.screen.control("Label1")->parent, QStringLiteral("TabControl1"));

    const model::menu::MainMenu menu = parseMainMenu("main.menu", menuText).menu;
    QCOMPARE(menu.links, (std::vector<model::menu::MenuLink>{{"Button1", "Form2"}}));
    QCOMPARE(menu.closeButton, QStringLiteral("Button2"));

    const BankFile bank = parseBank("sphere.bank", bankText);
    // The places on the menu bar are kept in the BankFile, beside the bank and not in it.
    QCOMPARE(bank.menuPlace, 1);
    QCOMPARE(bank.commandPlace, 1);
    QCOMPARE(bank.bank.command, QStringLiteral("Gmb1"));
    QCOMPARE(bank.bank.commandCaption, QStringLiteral("Gömb"));
    // Records are taken whole, "#" included; blank lines between them are skipped.
    QCOMPARE(bank.bank.records.size(), 7);
    // Elsewhere in a content file a "#" outside quotes starts a comment, as after Label2's caption
    // in sphereLesson; in a record it has to survive.
    QCOMPARE(bank.bank.records[3], QStringLiteral("Kérdés # 4?|2|a|b|"));
}

// A row is the kind of file, a text with one fault in it and the full line expected for it. "f" is
// the file name the test gives the parser, and line and column count from 1. A change in the
// layout of a fixture moves the expected places, so the two have to be changed together.
void ContentFilesTest::faultsNameFileAndLine_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    // The fault is worked into the otherwise sound lesson, so that it is met in the middle of real
    // lines and its place has to be counted.
    const auto lesson = [](const QString& from, const QString& to) { return replaced(sphereLesson, from, to); };
    // clang-format off
    QTest::newRow("unclosed quote") << "lesson" << lesson("\"alapból\"", "\"alapból")
        << "f:12:49: a text in quotes is not closed; expected a closing \"";
    QTest::newRow("unknown line") << "lesson" << lesson("nav   Button2 exit", "nav2  Button2 exit")
        << "f:19:1: \"nav2\" starts no line of this file; expected hub, screen, font, size, resizable, label, button, "
           "figure, tabs, breaks, nav, step or reset";
    QTest::newRow("box with a word") << "lesson" << lesson("16 64  80 13", "16 64  eighty 13")
        << "f:12:24: Label2: expected the box's width, a whole number, but found \"eighty\"";
    // The place is that of the whole word, not of the letter in it: the height starts at column
    // 27.
    QTest::newRow("a letter O in a number") << "lesson" << lesson("16 64  80 13", "16 64  80 1O")
        << "f:12:27: Label2: expected the box's height, a whole number, but found \"1O\"";
    // The replacement has as many characters as the text it replaces, so the drawing's name stays
    // at column 49 and the line differs in nothing else.
    QTest::newRow("font after the state") << "lesson" << lesson("hidden           cube", "hidden bold      cube")
        << "f:11:39: Image1: \"bold\" belongs to the font, which comes before the state";
    QTest::newRow("figure without its drawing") << "lesson" << lesson("cube-wireframe.svg", "cube-wireframe")
        << "f:11:49: Image1: \"cube-wireframe\" is neither a font, a state nor a drawing";
    QTest::newRow("word after the caption") << "lesson" << lesson("\"alapból\"", "\"alapból\" hidden")
        << "f:12:59: Label2: \"hidden\" after the caption; the caption comes last";
    QTest::newRow("line break not in the caption") << "lesson" << lesson("breaks \"felülete\"", "breaks \"felszíne\"")
        << "f:10:12: Label1: the line break before \"felszíne\" is not in its caption";
    // The fault is put at the breaks line, not at the label from which "wrap" was taken: line
    // breaks have no meaning for a caption that is not wrapped.
    QTest::newRow("line breaks of an unwrapped label") << "lesson" << lesson("wrap fixed", "fixed")
        << "f:10:5: Label1: line breaks are given only for a wrapped label; expected wrap among its states";
    QTest::newRow("control twice") << "lesson" << lesson("label  Label2", "label  Label1")
        << "f:12:8: Label1 is declared twice on Form3";
    // Label1 is declared above the figure, so the name is known; it is its kind that is wrong, as
    // a parent has to be a tab strip.
    QTest::newRow("parent that is no strip") << "lesson" << lesson("hidden           cube", "in Label1        cube")
        << "f:11:35: Image1 lies in Label1, which is no tab strip declared above it";
    QTest::newRow("unknown role") << "lesson" << lesson("back      Form2", "previous  Form2")
        << "f:18:15: a navigation row is written: nav <button> back|next|hub|exercises|exit [<screen>]";
    QTest::newRow("exit with a target") << "lesson" << lesson("nav   Button2 exit", "nav   Button2 exit Form1")
        << "f:19:20: exit leads to no screen; expected no screen after it";
    QTest::newRow("change that is no change") << "lesson" << lesson("disable Button4,", "grey Button4,")
        << "f:21:35: \"grey\" is no change: show, hide, enable or disable";
    QTest::newRow("caption missing") << "lesson" << lesson("\"<< Vissza\"", "")
        << "f:13:8: Button1: a button has a caption in quotes";
    // The line is emptied but not removed. What is missing from the whole file has no line of its
    // own, so its fault is put at 1:1.
    QTest::newRow("no hub") << "lesson" << lesson("hub Form2\n", "\n")
        << "f:1:1: a lesson names its hub: hub <screen>";
    QTest::newRow("hub with two names") << "lesson" << lesson("hub Form2\n", "hub Form2 Form3\n")
        << "f:2:5: written: hub <screen>";
    QTest::newRow("hub given twice") << "lesson" << lesson("hub Form2\n", "hub Form2\nhub Form2\n")
        << "f:3:1: the lesson's hub is given once, before its screens";
    // The label comes after the hub line but before any screen, so there is no screen that could
    // take it.
    QTest::newRow("a control before the first screen") << "lesson"
        << lesson("hub Form2\n", "hub Form2\nlabel Label9 1 1 1 1 \"x\"\n")
        << "f:3:1: \"label\" before the first screen; expected screen <name> \"<caption>\" first";
    QTest::newRow("no screens") << "lesson" << QStringLiteral("hub Form2\n")
        << "f:1:1: a lesson has screens; expected screen <name> \"<caption>\"";
    QTest::newRow("screen without its caption") << "lesson" << lesson("screen Form3 \"Gömb felszíne\"", "screen Form3")
        << "f:4:8: a screen is written: screen <name> \"<caption>\"";
    QTest::newRow("screen name without Form") << "lesson" << lesson("screen Form3", "screen Kocka3")
        << "f:4:8: a screen's name is Form and its number, not \"Kocka3\"";
    QTest::newRow("screen declared twice") << "lesson"
        << lesson("nav   Button5 hub       Form2\n", "nav   Button5 hub       Form2\nscreen Form3 \"Gömb\"\n")
        << "f:25:8: Form3 is declared twice; expected a name of its own";
    QTest::newRow("resizable lesson screen") << "lesson" << lesson("size 592 416\n", "size 592 416\nresizable\n")
        << "f:7:1: a lesson screen is not resizable; expected no \"resizable\"";
    QTest::newRow("font size 0") << "lesson" << lesson("font 13 bold teal", "font 0 bold teal")
        << "f:5:6: expected a font size above 0, but found 0";
    QTest::newRow("a word that is no part of a font") << "lesson" << lesson("font 13 bold teal", "font 13 bold teal wide")
        << "f:5:19: \"wide\" is not part of a font; expected bold, italic, underline or a colour";
    QTest::newRow("font line without a size") << "lesson" << lesson("font 13 bold teal", "font bold teal")
        << "f:5:6: a font is written: font <size> [bold] [italic] [underline] [colour]";
    QTest::newRow("size with a word") << "lesson" << lesson("size 592 416", "size 592 tall")
        << "f:6:10: a size is written: size <width> <height>";
    // A quoted text that starts a line goes on with the caption above it. Here the line above is a
    // figure's, which has none.
    QTest::newRow("a text that continues no caption") << "lesson"
        << lesson("cube-wireframe.svg\n", "cube-wireframe.svg\n    \"tovább\"\n")
        << "f:12:5: a text that continues no caption; expected it under a label's or a button's line";
    // The continuing text is indented by 62 columns and takes 11 with its quotes, so the stray
    // word after a space is at column 75.
    QTest::newRow("a caption going on with a word") << "lesson" << lesson("\"felülete.\"\n", "\"felülete.\" bold\n")
        << "f:9:75: a caption goes on only with texts in quotes";
    QTest::newRow("caption on a figure") << "lesson" << lesson("cube-wireframe.svg\n", "cube-wireframe.svg \"kocka\"\n")
        << "f:11:68: Image1: only a label or a button has a caption";
    QTest::newRow("line breaks after a button") << "lesson"
        << lesson("\"<< Vissza\"\n", "\"<< Vissza\"\n    breaks \"Vissza\"\n")
        << "f:14:5: \"breaks\" follows the label whose line breaks it gives";
    QTest::newRow("a line break that is no text") << "lesson" << lesson("breaks \"felülete\"", "breaks felülete")
        << "f:10:12: a line break is given by a text in quotes";
    // The comma ends the change, so "disable" is left without a control; the place is that of the
    // change's own word.
    QTest::newRow("a change naming nothing") << "lesson" << lesson("disable Button4,", "disable,")
        << "f:21:35: disable names no control; expected the controls it changes";
    QTest::newRow("back without its screen") << "lesson" << lesson("nav   Button1 back      Form2", "nav   Button1 back")
        << "f:18:15: back leads to a screen; expected the screen after it";
    // Both lines of the step are replaced, because the first ends in a comma and the second would
    // otherwise be left as a line of its own.
    QTest::newRow("step without changes") << "lesson"
        << lesson("step  Button4 show Image1 Label2, disable Button4,\n              enable Button3\n", "step  Button4\n")
        << "f:21:7: a step is written: step <button> <changes>";

    const auto hub = [](const QString& from, const QString& to) { return replaced(hubText, from, to); };
    QTest::newRow("tab figure that is not there") << "hub" << hub("Image1  Form3", "Image7  Form3")
        << "f:12:20: the tab's figure Image7 is no figure of the hub; expected the name of a figure declared above";
    // The figure exists but has lost its parent. The fault is put at its declaration, where the
    // parent has to be written, and not at the tab row that uses it.
    QTest::newRow("tab figure off the strip") << "hub" << hub("hidden in TabControl1", "hidden")
        << "f:7:8: Image1 is a tab's figure but not on the tab strip; expected it in TabControl1";
    // For something the hub lacks as a whole the fault is put at the screen's name, which is at
    // column 8 of the first line; the next rows without a general tab or a tab row do the same.
    QTest::newRow("hub without its next button") << "hub" << hub("next Button2\n", "")
        << "f:1:8: a hub names its next button: next <button>";
    QTest::newRow("hub with a second screen") << "hub" << hubText + "screen Form9 \"x\"\n"
        << "f:13:1: a second screen; expected a hub to be one screen";
    QTest::newRow("hub line before the screen") << "hub" << "next Button2\n" + hubText
        << "f:1:1: \"next\" before the screen; expected screen <name> \"<caption>\" first";
    QTest::newRow("hub without a screen") << "hub" << QStringLiteral("# nothing\n")
        << "f:1:1: a hub is a screen; expected screen <name> \"<caption>\"";
    QTest::newRow("general tab without quotes") << "hub"
        << hub("general \"Általános ismeretek\"", "general Általános")
        << "f:11:9: the general tab is written: general \"<caption>\"";
    QTest::newRow("hub without its general tab") << "hub" << hub("general \"Általános ismeretek\"\n", "")
        << "f:1:8: a hub has a general tab: general \"<caption>\"";
    QTest::newRow("tab row without its lesson") << "hub" << hub("Image1  Form3", "Image1")
        << "f:12:1: a tab is written: tab \"<caption>\" <figure> <first lesson screen>";
    QTest::newRow("hub without tab rows") << "hub" << hub("tab     \"Gömb   \"  Image1  Form3\n", "")
        << "f:1:8: a hub has at least one tab row: tab \"<caption>\" <figure> <lesson>";
    // The second strip is sound as a line of its own, so the fault shows when the strips of the
    // finished screen are counted.
    QTest::newRow("hub with two tab strips") << "hub"
        << hub("tabs   TabControl1 0 8 585 321\n", "tabs   TabControl1 0 8 585 321\ntabs   TabControl2 0 8 585 321\n")
        << "f:1:8: a hub has one tab strip, not 2";
    QTest::newRow("hub button that is a label") << "hub" << hub("back Button1", "back Label1")
        << "f:9:6: the back button Label1 is no button of the hub; expected the name of a button declared above";

    const auto menu = [](const QString& from, const QString& to) { return replaced(menuText, from, to); };
    QTest::newRow("menu button without a row") << "menu" << menu("go    Button1 Form2\n", "")
        << "f:2:8: Button1 has 0 rows; expected one: go or close";
    QTest::newRow("main menu with a second screen") << "menu" << menuText + "screen Form9 \"x\"\n"
        << "f:6:1: a second screen; expected the main menu to be one screen";
    QTest::newRow("menu line before the screen") << "menu" << "close Button2\n" + menuText
        << "f:1:1: \"close\" before the screen; expected screen <name> \"<caption>\" first";
    QTest::newRow("main menu without a screen") << "menu" << QStringLiteral("# nothing\n")
        << "f:1:1: the main menu is a screen; expected screen <name> \"<caption>\"";
    QTest::newRow("link without its screen") << "menu" << menu("go    Button1 Form2", "go    Button1")
        << "f:4:1: a link is written: go <button> <screen>";
    QTest::newRow("main menu without its close row") << "menu" << menu("close Button2\n", "")
        << "f:1:8: the main menu names the button that closes it: close <button>";
    QTest::newRow("link from no button") << "menu" << menu("go    Button1 Form2", "go    Button7 Form2")
        << "f:4:7: Button7 is no button of the main menu; expected the name of a button declared above";

    const auto bank = [](const QString& from, const QString& to) { return replaced(bankText, from, to); };
    // The records of the fixture have two answers, so 3 is one too many. The range in the message
    // follows from the record at hand: the shipped records, with five answers, are reported with
    // "from 1 to 5".
    QTest::newRow("correct number beyond the answers") << "bank" << bank("Kérdés 2?|2|", "Kérdés 2?|3|")
        << "f:7:11: the record's second field is the number of its correct answer, from 1 to 2";
    QTest::newRow("correct number not a number") << "bank" << bank("Kérdés 2?|2|", "Kérdés 2?|b|")
        << "f:7:11: the record's second field is the number of its correct answer, from 1 to 2";
    QTest::newRow("record without a question") << "bank" << bank("Kérdés 3?|", "|")
        << "f:9:1: the record has no question before its first \"|\"";
    QTest::newRow("record without its solution") << "bank" << bank("    solution: word \"b\"\nKérdés 3?", "Kérdés 3?")
        << "f:7:1: the record states no solution: an indented line under it, solution: …";
    // Leaves 6 records. None of them is at fault, so the line that opens the list, "records", is
    // named.
    QTest::newRow("fewer records than a set") << "bank" << bank("Kérdés 7?|1|a|b|\n    solution: word \"a\"\n", "")
        << "f:4:1: a bank holds at least the 7 records of a set, not 6";
    QTest::newRow("bank without its menu") << "bank" << bank("menu    1 Felszn1 \"Felszín\"\n", "")
        << "f:1:1: a bank names its menu: menu <place> <name> \"<caption>\"";
    QTest::newRow("bank without its command") << "bank" << bank("command 1 Gmb1   \"Gömb\"\n", "")
        << "f:1:1: a bank names its command: command <place> <name> \"<caption>\"";
    QTest::newRow("menu without its caption") << "bank" << bank("menu    1 Felszn1 \"Felszín\"", "menu    1 Felszn1")
        << "f:2:1: written: menu <place> <name> \"<caption>\"";
    // Places count from 1, so 0 is refused within the file itself; gaps and places taken twice
    // need the other banks and are tested in faultsAcrossFiles.
    QTest::newRow("command at place 0") << "bank" << bank("command 1", "command 0")
        << "f:3:9: places count from 1; expected 1 or more, not 0";
    QTest::newRow("topic without quotes") << "bank" << bank("topic   \"surface of the sphere\"", "topic   sphere")
        << "f:1:9: written: topic \"<what the questions are about>\"";
    QTest::newRow("unknown bank line") << "bank" << bank("topic   ", "theme   ")
        << "f:1:1: \"theme\" starts no line of this file; expected topic, menu, command or records";
    QTest::newRow("records with a word after") << "bank" << bank("records\n", "records now\n")
        << "f:4:9: the records start on the line after \"records\"";
    QTest::newRow("no records line") << "bank" << bank("records\n", "")
        << "f:1:1: a bank lists its records after a line \"records\"";
    // clang-format on
}

// Hands the text to the parser of its kind; a kind that is neither a lesson, a hub nor a menu is
// read as a bank.
void ContentFilesTest::faultsNameFileAndLine()
{
    QFETCH(QString, kind);
    QFETCH(QString, text);
    QFETCH(QString, expected);
    const QString faults = faultOf([&] {
        if (kind == u"lesson")
            parseLesson("f", text);
        else if (kind == u"hub")
            parseHub("f", text);
        else if (kind == u"menu")
            parseMainMenu("f", text);
        else
            parseBank("f", text);
    });
    // One change can cause several faults, so the expected line has to be among them and need not
    // be the only one. It has to match whole, its place included.
    QVERIFY2(faults.split(u'\n').contains(expected), qPrintable("expected: " + expected + "\ngot:\n" + faults));
}

// The files are sound one by one in most of these rows, and the fault lies in how they fit
// together. A row holds the complete set of files that make the program.
void ContentFilesTest::faultsAcrossFiles_data()
{
    QTest::addColumn<std::vector<SourceFile>>("files");
    QTest::addColumn<QString>("expected"); // empty: sound

    // Together these make a small program without faults: the menu leads to the hub, the hub's tab
    // to the lesson and the lesson to the exercises. The main menu stands first, which the row
    // without a main menu relies on.
    const std::vector<SourceFile> sound{
        {"main.menu", menuText}, {"surface.hub", hubText}, {"sphere.lesson", sphereLesson}, {"sphere.bank", bankText}};
    // Alters one of the sound files and leaves the others alone, so the fault comes from that
    // change.
    const auto with = [&](const QString& file, const QString& from, const QString& to) {
        std::vector<SourceFile> files = sound;
        for (SourceFile& f : files)
            if (f.name == file)
                f.text = replaced(f.text, from, to);
        return files;
    };
    // clang-format off
    QTest::newRow("sound") << sound << QString();
    QTest::newRow("a step's fault is at the name on its row")
        << with("sphere.lesson", "show Image1 Label2", "show Image1 Label9")
        << "sphere.lesson:21:27: Form3: step Button4 (show) names Label9, which is not a control of the screen";
    QTest::newRow("a button to a screen that is not there is at its target")
        << with("sphere.lesson", "exercises Form4", "exercises Form5")
        << "sphere.lesson:20:25: Form3: Exercises Button3 leads to \"Form5\", which is no screen of the program";
    QTest::newRow("a button without a row is at its declaration")
        << with("sphere.lesson", "nav   Button5 hub       Form2\n", "")
        << "sphere.lesson:17:8: Form3: Button5 has no row in the Navigation or the Steps table; "
           "expected one nav or step row";
    // Button4 no longer disables itself, so it stays there to be clicked again. The message gives
    // the clicks that lead to the fault.
    QTest::newRow("a step taken twice is at its row")
        << with("sphere.lesson", "step  Button4 show Image1 Label2, disable Button4,", "step  Button4 show Image1 Label2,")
        << "sphere.lesson:21:7: Form3: step Button4 can be taken twice on one visit (clicks Button4, Button4): "
           "a step is taken once, so expected it to hide or disable Button4, or a later step to";
    // The message writes the tab's caption without its trailing spaces, though the caption itself
    // keeps them.
    QTest::newRow("a tab to no lesson") << with("surface.hub", "Image1  Form3", "Image1  Form5")
        << "surface.hub:12:28: the tab \"Gömb\" leads to Form5, which starts no lesson; expected the first screen of a lesson";
    // A second lesson, numbered Form5 as the next free number after the four screens, so that its
    // number is no fault and what remains is that no tab leads to it.
    std::vector<SourceFile> unreached = sound;
    unreached.push_back({"sphere2.lesson", replaced(sphereLesson, "Form3", "Form5")});
    QTest::newRow("a lesson no tab leads to") << unreached << "sphere2.lesson:4:8: no tabs lead to the lesson; expected one tab row of Form2 to lead to Form5";
    QTest::newRow("a screen declared twice") << with("sphere.lesson", "screen Form3", "screen Form2")
        << "sphere.lesson:4:8: Form2 is declared already, at surface.hub:1:8; expected a name of its own";
    QTest::newRow("a main menu link to no screen") << with("main.menu", "go    Button1 Form2", "go    Button1 Form9")
        << "main.menu:4:15: Button1 leads to \"Form9\", which is no screen; expected the name of a screen";
    QTest::newRow("a menu place with a gap") << with("sphere.bank", "menu    1", "menu    2")
        << "sphere.bank:2:9: the menus' places have a gap: Felszn1 stands at 2; expected 1";
    // Both banks stand in the menu Felszn1 and both claim place 1 there. The place is at fault, so
    // the name is made a different one.
    std::vector<SourceFile> twoBanks = sound;
    twoBanks.push_back({"second.bank", replaced(bankText, "command 1 Gmb1", "command 1 Kocka1")});
    QTest::newRow("a command place taken is at the place") << twoBanks
        << "second.bank:3:9: command place 1 of Felszn1 is taken by sphere.bank; expected a place of its own";
    // The second bank claims place 1 on the menu bar for a menu of another name. Banks may share a
    // place there if they name the same menu with the same caption. Its command is called Gmb2 to
    // keep it clear of the first bank's Gmb1.
    std::vector<SourceFile> otherMenu = sound;
    otherMenu.push_back({"second.bank", replaced(replaced(bankText, "menu    1 Felszn1 \"Felszín\"",
                                                          "menu    1 Trfogat1 \"Térfogat\""), "Gmb1", "Gmb2")});
    QTest::newRow("a menu place taken is at the place") << otherMenu
        << "second.bank:2:9: menu place 1 holds Felszn1 \"Felszín\" elsewhere; expected that menu here, "
           "or a place of its own";
    // Place 2 is free and follows on from place 1, so the repeated name is what is left to be
    // reported.
    std::vector<SourceFile> twinName = sound;
    twinName.push_back({"second.bank", replaced(bankText, "command 1 Gmb1", "command 2 Gmb1")});
    QTest::newRow("a command name twice is at the name") << twinName
        << "second.bank:3:11: the command Gmb1 is sphere.bank's too; expected a name of its own";
    QTest::newRow("a screen's fault is at its name")
        << with("sphere.lesson", "nav   Button1 back      Form2\n", "")
        << "sphere.lesson:4:8: Form3: has no Back button; expected a nav row back";
    QTest::newRow("a lesson's hub that is no screen is at its hub") << with("sphere.lesson", "hub Form2", "hub Form8")
        << "sphere.lesson:2:5: lesson from Form3: its hub \"Form8\" is no screen of the program";
    // The same change as in the row above, with another of the faults it causes: a hub that does
    // not exist is also not the one whose tab leads to the lesson.
    QTest::newRow("a lesson whose hub is not the tab's is at its hub") << with("sphere.lesson", "hub Form2", "hub Form8")
        << "sphere.lesson:2:5: the lesson's hub is Form8, but the tab \"Gömb\" of Form2 leads to it; expected Form2";
    // The fault is reported for the lesson, with the number of tabs found, since neither of the
    // two equal rows is more wrong than the other.
    QTest::newRow("two tabs to one lesson are at its first screen")
        << with("surface.hub", "tab     \"Gömb   \"  Image1  Form3\n",
                "tab     \"Gömb   \"  Image1  Form3\ntab     \"Gömb   \"  Image1  Form3\n")
        << "sphere.lesson:4:8: 2 tabs lead to the lesson; expected one tab row of Form2 to lead to Form3";
    // Without its leading zero the name would be Form3. Names are compared as texts, so only one
    // way of writing a number can be allowed.
    QTest::newRow("a screen name that is no number") << with("sphere.lesson", "screen Form3", "screen Form03")
        << "sphere.lesson:4:8: \"Form03\" is no screen name; expected Form<number>";
    // The menu, the hub, the lesson and Form4 make four screens, so their numbers have to be 1 to
    // 4. Form6 lies beyond them, and the number it leaves free is 3.
    QTest::newRow("a screen numbered past the others") << with("sphere.lesson", "screen Form3", "screen Form6")
        << "sphere.lesson:4:8: Form6 is numbered past the 4 screens there are; expected a free number: Form3";
    std::vector<SourceFile> twoMenus = sound;
    twoMenus.push_back({"second.menu", menuText});
    QTest::newRow("a second main menu") << twoMenus
        << "second.menu:1:1: a second main menu; the first is main.menu; expected one .menu file";
    // Drops the first of the sound files, the main menu. The message has no file or line before
    // it, as there is no file to name.
    QTest::newRow("no main menu") << std::vector<SourceFile>(sound.begin() + 1, sound.end())
        << "the content has no main menu; expected a .menu file among the content files";
    // The menu then has commands at 1 and 3. Its name and caption are its own, so the gap at 2 is
    // the fault.
    std::vector<SourceFile> gap = sound;
    gap.push_back({"second.bank", replaced(bankText, "command 1 Gmb1   \"Gömb\"", "command 3 Kocka1 \"Kocka\"")});
    QTest::newRow("a command place with a gap") << gap
        << "second.bank:3:9: the commands' places in Felszn1 have a gap before 3; expected 2";
    // A name is the caption with its letters outside ASCII left out, not turned into their plain
    // forms: "Gömb" gives Gmb, and Gomb is wrong.
    QTest::newRow("a command named against the rule") << with("sphere.bank", "command 1 Gmb1", "command 1 Gomb1")
        << "sphere.bank:3:11: the command \"Gömb\" is named Gomb1; expected Gmb1, its caption's plain-ASCII letters "
           "and the count of that name on the menu bar up to it";
    QTest::newRow("a menu named against the rule") << with("sphere.bank", "menu    1 Felszn1", "menu    1 Felszin1")
        << "sphere.bank:2:11: the menu \"Felszín\" is named Felszin1; expected Felszn1, its caption's plain-ASCII "
           "letters and the count of that name on the menu bar up to it";
    // The second "Gömb" stands in another menu, but the count runs over the whole menu bar, so it
    // has to be Gmb2.
    std::vector<SourceFile> twoStems = sound;
    twoStems.push_back({"second.bank", replaced(replaced(bankText, "menu    1 Felszn1 \"Felszín\"",
                                                         "menu    2 Trfogat1 \"Térfogat\""),
                                                "Gmb1", "Gmb3")});
    QTest::newRow("the second command of a caption is numbered 2") << twoStems
        << "second.bank:3:11: the command \"Gömb\" is named Gmb3; expected Gmb2, its caption's plain-ASCII letters "
           "and the count of that name on the menu bar up to it";
    // The menu's own name is counted too: the menu "Térfogat" is Trfogat1, so the command of the
    // same caption inside it has to be Trfogat2.
    std::vector<SourceFile> menuStem = sound;
    menuStem.push_back({"second.bank", replaced(replaced(bankText, "menu    1 Felszn1 \"Felszín\"",
                                                         "menu    2 Trfogat1 \"Térfogat\""),
                                                "command 1 Gmb1   \"Gömb\"", "command 1 Trfogat1 \"Térfogat\"")});
    QTest::newRow("a command counts the menu of its caption") << menuStem
        << "second.bank:3:11: the command \"Térfogat\" is named Trfogat1; expected Trfogat2, its caption's "
           "plain-ASCII letters and the count of that name on the menu bar up to it";
    QTest::newRow("a file of no kind") << std::vector<SourceFile>{sound[0], {"notes.txt", ""}}
        << "notes.txt:1:1: not a content file; expected a .lesson, .hub, .bank or .menu file";
    // clang-format on
}

void ContentFilesTest::faultsAcrossFiles()
{
    QFETCH(std::vector<SourceFile>, files);
    QFETCH(QString, expected);
    // Form4, the screen of the exercises, is declared in no content file. Its name is passed along
    // so that links to it count as leading to a screen.
    const QString faults = faultOf([&] { readContent(files, {"Form4"}); });
    // The sound row is the stricter one: it allows no fault at all, where the others ask that a
    // certain one be among those found.
    if (expected.isEmpty()) {
        QVERIFY2(faults.isEmpty(), qPrintable(faults));
        return;
    }
    QVERIFY2(faults.split(u'\n').contains(expected), qPrintable("expected: " + expected + "\ngot:\n" + faults));
}

// Repeats a choice of the faults in the files the program ships with. The places are not written
// out as numbers but found by their text, so the shipped files can grow without these rows being
// changed.
void ContentFilesTest::faultsInjectedIntoTheShippedFiles_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    // Looked up in the files as shipped, so a row gives the text as it was before its change.
    QTest::addColumn<QString>("lineHolds"); // the text on the line the fault names, "^" before its column
    QTest::addColumn<QString>("expected");

    // clang-format off
    QTest::newRow("a step shows a control that is not there")
        << "lessons/cube-surface.lesson" << "show Image2 Label5" << "show Image2 Label50" << "show Image2 ^Label5"
        << "Form11: step Button5 (show) names Label50, which is not a control of the screen";
    // The step still shows Label8 while the reset no longer hides it, so a pupil who leaves and
    // returns would find it shown. The fault is put at the start of the reset row.
    QTest::newRow("a reset forgets a label a step shows")
        << "lessons/cube-surface.lesson" << "reset hide Label5 Label6 Label7 Label8," << "reset hide Label5 Label6 Label7,"
        << "^reset hide Label5 Label6 Label7 Label8,"
        << "Form11: leaving after Button5 leaves Label8 shown and enabled, declared hidden and enabled";
    QTest::newRow("Next that skips a screen")
        << "lessons/cube-surface.lesson" << "nav   Button2 next      Form11" << "nav   Button2 next      Form12"
        << "nav   Button2 next      ^Form11"
        << "Form5: Next Button2 leads to Form12, but the next screen of the chain is Form11";
    // The change is made in the hub, but the fault is reported in the lesson that has lost its
    // tab; faultsInjectedIntoTheShippedFiles knows this message by its beginning and looks for the
    // place in the lesson's file.
    QTest::newRow("a tab leads to another solid's lesson")
        << "hubs/volume.hub" << "Image1  Form23" << "Image1  Form24" << "hub Form3"
        << "no tabs lead to the lesson; expected one tab row of Form3 to lead to Form23";
    QTest::newRow("a caption's quote left open")
        << "hubs/surface.hub" << "\"A testek felszíne:\"" << "\"A testek felszíne:" << "^\"A testek felszíne:"
        << "a text in quotes is not closed; expected a closing \"";
    QTest::newRow("a record whose correct answer is not among its answers")
        << "banks/cube-surface.bank" << "Hány lapja van a kockának?|1|" << "Hány lapja van a kockának?|9|"
        << "Hány lapja van a kockának?|^1|"
        << "the record's second field is the number of its correct answer, from 1 to 5";
    QTest::newRow("the main menu leads to no screen")
        << "main.menu" << "go    Button3 Form4" << "go    Button3 Form0" << "go    Button3 ^Form4"
        << "Button3 leads to \"Form0\", which is no screen; expected the name of a screen";
    // clang-format on
}

void ContentFilesTest::faultsInjectedIntoTheShippedFiles()
{
    QFETCH(QString, file);
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QString, lineHolds);
    QFETCH(QString, expected);
    std::vector<SourceFile> files = shippedFiles();
    // The files have to be sound before the change, or a fault already in them could be taken for
    // the one injected.
    QVERIFY(faultOf([&] { readContent(files, {"Form4"}); }).isEmpty());
    // The file is chosen by its name from the content folder, and the text to be replaced has to
    // be in it, as replaced asserts.
    for (SourceFile& f : files)
        if (f.name == file)
            f.text = replaced(f.text, from, to);
    // The tab row's fault is the lesson's, at its first screen's name.
    const bool lessonWide = expected.startsWith(u"no tabs lead to the lesson");
    const QString lesson = QStringLiteral("lessons/cube-volume.lesson");
    // placeOf ends its result with a colon, so the format adds just a space, and the expected
    // message can follow: "main.menu:", line, column, message.
    const QString where = lessonWide ? QStringLiteral("%1:%2 ").arg(lesson, placeOf(lesson, "screen ^Form23"))
                                     : QStringLiteral("%1:%2 ").arg(file, placeOf(file, lineHolds));
    const QString faults = faultOf([&] { readContent(files, {"Form4"}); });
    QVERIFY2(faults.split(u'\n').contains(where + expected),
             qPrintable("expected: " + where + expected + "\ngot:\n" + faults));
}

// Runs the content compiler as the build does, as a program of its own, and checks its exit code,
// its messages and whether it has written its output. It takes the output file first, then the
// content files and the drawings.
void ContentFilesTest::aFaultStopsTheBuild()
{
    const QString drawingsFolder = QStringLiteral(TESTEK_CONTENT_DIR "/../figures");
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString out = dir.filePath("out.cpp");
    // The fixture's files as a whole program, its lesson numbered `lesson`.
    const auto compile = [&](const QString& lessonText, const QString& lesson, const QString& hub = hubText,
                             const QStringList& moreDrawings = {}) {
        // The lesson's number is put into the hub and the lesson alike. With "Form41" the tab
        // still leads to the lesson, and the number itself is the one thing wrong.
        const std::vector<std::pair<QString, QString>> files{{"main.menu", menuText},
                                                             {"surface.hub", replaced(hub, "Form3", lesson)},
                                                             {"sphere.bank", bankText},
                                                             {"sphere.lesson", replaced(lessonText, "Form3", lesson)}};
        QStringList arguments{out};
        for (const auto& [name, text] : files) {
            // Opened anew for each file: writing replaces what an earlier call left, and leaving
            // the loop body closes the file, so its text is on the disk before the compiler
            // starts.
            QFile file(dir.filePath(name));
            // The message is returned in place of a result, so the comparison in the caller fails
            // and shows it.
            if (!file.open(QIODevice::WriteOnly))
                return QStringLiteral("cannot write ") + name;
            file.write(text.toUtf8());
            arguments << file.fileName();
        }
        // The drawings there are: those the fixture's figures name.
        arguments << drawingsFolder + "/cube-wireframe.svg" << drawingsFolder + "/dice-stacked.svg" << moreDrawings;
        QProcess compiler;
        compiler.start(TESTEK_COMPILE_CONTENT, arguments);
        compiler.waitForFinished();
        // Exit code and messages in one text, so a comparison checks both: "0 " is a success
        // without a word on the error output.
        return QString::number(compiler.exitCode()) + u' ' + QString::fromUtf8(compiler.readAllStandardError());
    };
    const QString lessonFile = dir.filePath("sphere.lesson");
    const QString hubFile = dir.filePath("surface.hub");

    QCOMPARE(compile(replaced(sphereLesson, "show Image1 Label2", "show Image1 Label9"), "Form3"),
             "1 " + lessonFile
                 + ":21:27: Form3: step Button4 (show) names Label9, which is not a control of the screen\n");
    // Checked after a failed run, while no successful run has written the file yet. A file left
    // behind by faulty content could be compiled into the program.
    QVERIFY2(!QFile::exists(out), "no source is written from faulty content");

    // The screens are made in the order of their numbers, so a number left
    // out stops the build too, at the screen numbered past the others.
    QCOMPARE(compile(sphereLesson, "Form41"),
             "1 " + lessonFile
                 + ":4:8: Form41 is numbered past the 4 screens there are; expected a free number: Form3\n");
    QVERIFY2(!QFile::exists(out), "no source is written from content with a screen missing");

    // A figure naming a drawing that is not there stops the build at the
    // drawing's name.
    QCOMPARE(compile(replaced(sphereLesson, "cube-wireframe.svg", "cube-wirefram.svg"), "Form3"),
             "1 " + lessonFile
                 + ":11:49: there is no drawing cube-wirefram.svg; expected the name of a drawing in the drawings' "
                   "folder\n");
    QVERIFY2(!QFile::exists(out), "no source is written for a figure without its drawing");

    // A drawing larger than its box would be cut off unawares; a figure that
    // says "cut" must need it.
    QCOMPARE(compile(replaced(sphereLesson, "272 32 265 265", "272 32 200 265"), "Form3"),
             "1 " + lessonFile
                 + ":11:49: Image1 shows cube-wireframe.svg, 257 × 255 px, in a box of 200 × 265, which cuts it off; "
                   "expected a drawing no larger than its box (width, height and viewBox at most 200 × 265), or "
                   "\"cut\" among the figure's states where the box cuts it on purpose\n");
    // The drawing, 257 × 255, fits the box of 265 × 265 on both sides, so "cut" says something
    // untrue. The new text is as long as the old and leaves the drawing's name at column 49.
    QCOMPARE(compile(replaced(sphereLesson, "hidden           cube", "hidden cut       cube"), "Form3"),
             "1 " + lessonFile
                 + ":11:49: Image1 shows cube-wireframe.svg, 257 × 255 px, in a box of 265 × 265, which it fits, but "
                   "the figure says \"cut\"; expected no \"cut\"\n");
    QVERIFY2(!QFile::exists(out), "no source is written for a figure whose drawing its box cuts unawares");
    // The box is 254 high and the drawing 255, so one pixel is enough to make "cut" right, and the
    // files compile.
    QCOMPARE(compile(replaced(sphereLesson, "272 32 265 265  hidden    ", "272 32 265 254  hidden cut"), "Form3"),
             "0 ");
    // The run before was a success and has written the file. It has to go, or the checks further
    // down that nothing is written would fail; remove also fails if there was no file.
    QVERIFY(QFile::remove(out));

    // A drawing without its natural size stops the build at its root element.
    const QString sizeless = dir.filePath("sizeless.svg");
    {
        QFile file(sizeless);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The XML declaration takes the first line, so the root element is at 2:1. A viewBox alone
        // gives proportions and coordinates but not the width and height asked for.
        file.write(
            "<?xml version=\"1.0\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 10 10\">\n</svg>\n");
    }
    // The lesson is sound and no figure names this drawing: being among those handed over is
    // enough for it to be checked.
    QCOMPARE(compile(sphereLesson, "Form3", hubText, {sizeless}),
             "1 " + sizeless
                 + ":2:1: the drawing states no natural size; expected width and height in whole pixels on its root "
                   "element\n");
    QVERIFY2(!QFile::exists(out), "no source is written with a drawing of no size");

    // Tabs together wider than the strip scroll, but a single tab wider
    // than the strip shows beside its arrows stops the build at its caption.
    const QString wideTab = replaced(hubText, "\"Gömb   \"", "\"Gömb" + QString(300, u' ') + u'"');
    const QString cutOff = compile(sphereLesson, "Form3", wideTab);
    // The message goes on with the measured width of the tab, which is not written down here, so
    // the texts before and after it are checked separately.
    QVERIFY2(cutOff.startsWith("1 " + hubFile + ":12:9: the tab \"Gömb\" is "), qPrintable(cutOff));
    // The strip is 585 px wide, and the scroll arrows leave 549 px of it for a tab.
    QVERIFY2(cutOff.contains(" px wide, but TabControl1 shows at most 549 px of a tab beside its scroll arrows; "
                             "expected a caption that fits, with fewer trailing spaces"),
             qPrintable(cutOff));
    QVERIFY2(!QFile::exists(out), "no source is written for a tab that does not fit");

    // Sound, the same files compile.
    QCOMPARE(compile(sphereLesson, "Form3"), "0 ");
    // Shows that the file just written holds the lesson: the caption of its screen is in it as
    // readable text.
    QVERIFY(readFile(out).contains(u"Gömb felszíne"));
}

// Renames the screens and figures of `text` that `names` maps, each whole
// name at once (so that Form41 to Form42 and Form42 to Form43 do not chain).
QString renamed(QString text, const std::map<QString, QString>& names)
{
    // The names are first replaced by numbered marks and the marks then by the new names. Both
    // loops go through the same map in the same order, so a number means the same name in both.
    // Replaced directly, Form41 would become Form42 and then Form43. The names go into the pattern
    // as they are, so they must hold no characters special to it.
    int n = 0;
    for (const auto& [from, to] : names)
        text.replace(QRegularExpression("\\b" + from + "\\b"), QStringLiteral("\x01%1\x01").arg(n++));
    n = 0;
    for (const auto& [from, to] : names)
        text.replace(QStringLiteral("\x01%1\x01").arg(n++), to);
    return text;
}

// The worked example of docs/authoring.md added to the shipped content,
// numbered after it, whatever it holds: its two screens after the last
// screen, its tab's figure after the surface hub's figures, its command
// after the last of its menu.
struct Example {
    std::vector<SourceFile> files;
    QString firstScreen;
    QString secondScreen;
    QString figure;
};

Example withTheExample()
{
    const QString fixtures = QStringLiteral(TESTEK_FIXTURES "/content/");
    // Screen numbers may have no gap, so the example has to take the two right after the shipped
    // ones; fixed numbers would fail as soon as a lesson was added.
    Example example{shippedFiles(),
                    QStringLiteral("Form%1").arg(content::screenCount() + 1),
                    QStringLiteral("Form%1").arg(content::screenCount() + 2),
                    {}};
    // The first hub is taken to be the one of hubs/surface.hub, to which the example's rows are
    // added below.
    const model::Screen& hub = content::shippedContent().hubs.front().screen;
    int figures = 0;
    for (const Control& control : hub.controls)
        if (control.kind == Kind::Figure)
            figures = std::max(figures, control.name.mid(5).toInt());
    example.figure = QStringLiteral("Image%1").arg(figures + 1);
    int commands = 0;
    for (const model::exercises::QuestionBank& bank : content::shippedContent().banks)
        commands += bank.menu == u"Felszn1";
    const std::map<QString, QString> names{
        {"Form41", example.firstScreen}, {"Form42", example.secondScreen}, {"Image7", example.figure}};
    for (SourceFile& f : example.files)
        if (f.name == u"hubs/surface.hub")
            f.text += renamed(readFile(fixtures + "surface-hub-rows.txt"), names);
    example.files.push_back({"sphere-surface.lesson", renamed(readFile(fixtures + "sphere-surface.lesson"), names)});
    // The place in the fixture is exchanged for the free one; the space after the number keeps the
    // match to that whole number.
    example.files.push_back({"sphere-surface.bank", replaced(readFile(fixtures + "sphere-surface.bank"), "command 7 ",
                                                             QStringLiteral("command %1 ").arg(commands + 1))});
    return example;
}

// The worked example of docs/authoring.md: a lesson's file, its hub rows and
// a question bank added to the shipped content make a program in which the
// pupil reaches the lesson from its tab, walks it and is asked its questions.
void ContentFilesTest::authoringExampleJoinsTheProgram()
{
    const Example example = withTheExample();
    const Content content = readContent(example.files, {"Form4"});

    content::CatalogueOptions options;
    // A fixed seed makes the choice of questions the same on every run, so the checks at the end
    // do not depend on chance.
    options.exerciseRandomSource = [] { return std::make_unique<model::exercises::FixedSeedSource>(3); };
    Session session(content::catalogue(content, options));
    QCOMPARE(int(session.screens().size()), content::screenCount() + 2);
    // The example's second screen has the highest number and has to come last in the session.
    QCOMPARE(session.screens().back()->name(), example.secondScreen);
    session.start();
    QVERIFY(session.screen("Form1")->click("Button1"));
    ScreenModel& hub = *session.screen("Form2");
    // The strip's first tab, index 0, is the general one, so the tab of row n has index n. The
    // number of rows is therefore the index of the last tab, not one too many.
    const int tab = int(content.hubs.front().tabs.size());
    QCOMPARE(hub.declaration().control("TabControl1")->items.back(), QStringLiteral("Gömb            "));
    QVERIFY(hub.selectTab("TabControl1", tab));
    QVERIFY(hub.control(example.figure).shown);
    QVERIFY(hub.click("Button2"));

    ScreenModel& first = *session.screen(example.firstScreen);
    QVERIFY(first.shown());
    // The way on is closed until the step Button5 has been taken; clicking Button2 before it would
    // test another case.
    QVERIFY(!first.control("Button2").enabled);
    QVERIFY(first.click("Button5"));
    QVERIFY(first.control("Image1").shown);
    QVERIFY(first.click("Button2"));
    ScreenModel& second = *session.screen(example.secondScreen);
    QVERIFY(second.shown());
    // Left, the first screen starts afresh.
    QVERIFY(!first.control("Image1").shown);
    QVERIFY(second.click("Button4"));

    ScreenModel& exercises = *session.screen("Form4");
    QVERIFY(exercises.shown());
    // The example's bank took the place after the last of its menu, so its command has to be the
    // last one there.
    QCOMPARE(exercises.declaration().menu.front().commands.back().caption, QStringLiteral("Gömb"));
    QVERIFY(exercises.trigger("Gmb1"));
    QCOMPARE(model::exercises::exerciseState(exercises)->pool, 7);
    QVERIFY(exercises.control("KerdesLabel").caption.contains(u"gömb"));
}

// Each screen's declaration is read alone from the compiled-in tables, the
// same as the whole content's.
void ContentFilesTest::aScreenIsMadeAlone()
{
    std::vector<const Screen*> screens{&content::shippedContent().mainMenu.screen};
    // Holds copies of the lesson screens' declarations, because screens keeps pointers and
    // declaration() gives a result that would not last.
    std::vector<Screen> lessonScreens;
    for (const model::hubs::Hub& hub : content::shippedContent().hubs)
        screens.push_back(&hub.screen);
    for (const model::lessons::Lesson& lesson : content::shippedContent().lessons)
        for (const model::lessons::LessonScreen& screen : lesson.screens)
            lessonScreens.push_back(screen.declaration());
    // A loop of its own, after the copies are complete: push_back may move the vector's elements,
    // and pointers taken while it grew would then point to freed memory.
    for (const Screen& screen : lessonScreens)
        screens.push_back(&screen);
    for (const Screen* whole : screens) {
        const std::optional<Screen> alone = content::shippedDeclaration(whole->name);
        // Leaves the test if there is no declaration, so the lines below can use the optional's
        // value; the screen's name tells which one failed.
        QVERIFY2(alone, qPrintable(whole->name));
        QCOMPARE(alone->caption, whole->caption);
        QCOMPARE(alone->size, whole->size);
        QCOMPARE(alone->font, whole->font);
        // Comes before the loop, which uses the indices of one list on the other.
        QCOMPARE(alone->controls.size(), whole->controls.size());
        for (size_t i = 0; i < whole->controls.size(); ++i) {
            const Control& a = alone->controls[i];
            const Control& b = whole->controls[i];
            QCOMPARE(a.name, b.name);
            QCOMPARE(a.box, b.box);
            QCOMPARE(a.text, b.text);
            QCOMPARE(a.font, b.font);
            QCOMPARE(a.state, b.state);
            QCOMPARE(a.figure, b.figure);
            QCOMPARE(a.items, b.items);
            QCOMPARE(a.parent, b.parent);
            QCOMPARE(a.lineStarts, b.lineStarts);
        }
    }
    // The screen of the exercises does not come from a content file, so asking the tables for it
    // has to give nothing.
    QVERIFY(!content::shippedDeclaration("Form4"));
}

// The compiled-in tables give back the content files field for field.
void ContentFilesTest::compiledTablesHoldTheFiles()
{
    // One description comes from the tables built into the program, the other from the files read
    // now. A difference means that the tables were made from other files or lost something on the
    // way.
    const QStringList compiled = described(content::shippedContent());
    const QStringList read = described(readContent(shippedFiles(), {"Form4"}));
    // Stops before the loop if a line is missing or too many, so that compiled[i] stays within the
    // list.
    QCOMPARE(compiled.size(), read.size());
    // Compared line by line, so a failure shows the first line that differs rather than two whole
    // contents.
    for (qsizetype i = 0; i < read.size(); ++i)
        QCOMPARE(compiled[i], read[i]);
}

// The tests need an event loop's application object but no windows, so they also run where there
// is no display.
QTEST_GUILESS_MAIN(ContentFilesTest)
#include "test_content_files.moc"
