// SPDX-License-Identifier: GPL-3.0-or-later
// testek-compile-content OUTPUT FILE…: reads the content files, checks them
// together and writes the C++ source that builds the same structures. A
// fault is printed as "file:line: message" and fails the build.

#include "content/content.h"

#include <QFile>
#include <QSaveFile>
#include <QTextStream>

#include <cstdio>
#include <map>
#include <optional>

using namespace testek;
using namespace testek::ui;

namespace {

QString literal(const QString& text)
{
    QString out = QStringLiteral("QStringLiteral(\"");
    for (const QChar c : text) {
        if (c == u'"' || c == u'\\')
            out += u'\\' + QString(c);
        else if (c == u'\n')
            out += QStringLiteral("\\n");
        else if (c.unicode() < 0x20)
            out += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QChar(u'0'));
        else
            out += c;
    }
    return out + QStringLiteral("\")");
}

QString list(const std::vector<QString>& items)
{
    QStringList out;
    for (const QString& item : items)
        out << literal(item);
    return u'{' + out.join(QStringLiteral(", ")) + u'}';
}

QString colour(Colour c)
{
    static const char* names[] = {"WindowText", "Black",  "Maroon", "Green",   "Teal",  "Gray",
                                  "Red",        "Yellow", "Blue",   "Fuchsia", "White", "ButtonFace"};
    return QStringLiteral("Colour::") + QLatin1String(names[int(c)]);
}

QString font(const Font& f)
{
    auto flag = [](bool b) { return b ? QStringLiteral("true") : QStringLiteral("false"); };
    return QStringLiteral("Font{%1, %2, %3, %4, %5}")
        .arg(f.size)
        .arg(flag(f.bold), flag(f.italic), flag(f.underline), colour(f.colour));
}

QString control(const Control& c)
{
    static const char* kinds[] = {"Label", "Button", "Figure", "TabStrip", "RadioGroup"};
    QStringList fields{
        QStringLiteral(".kind = Kind::") + QLatin1String(kinds[int(c.kind)]),
        QStringLiteral(".name = ") + literal(c.name),
        QStringLiteral(".box = {%1, %2, %3, %4}").arg(c.box.x()).arg(c.box.y()).arg(c.box.width()).arg(c.box.height())};
    if (!c.text.isEmpty())
        fields << QStringLiteral(".text = ") + literal(c.text);
    if (c.font)
        fields << QStringLiteral(".font = ") + font(*c.font);
    if (c.state != shown)
        fields << QStringLiteral(".state = State(%1u)").arg(unsigned(c.state));
    if (!c.figure.isEmpty())
        fields << QStringLiteral(".figure = ") + literal(c.figure);
    if (!c.items.empty())
        fields << QStringLiteral(".items = ") + list(c.items);
    if (c.tag)
        fields << QStringLiteral(".tag = %1").arg(c.tag);
    if (!c.parent.isEmpty())
        fields << QStringLiteral(".parent = ") + literal(c.parent);
    if (!c.breaksBefore.empty()) {
        QStringList starts;
        for (int s : c.lineStarts)
            starts << QString::number(s);
        fields << QStringLiteral(".breaksBefore = ") + list(c.breaksBefore)
               << QStringLiteral(".lineStarts = {") + starts.join(QStringLiteral(", ")) + u'}';
    }
    return QStringLiteral("Control{") + fields.join(QStringLiteral(", ")) + u'}';
}

QString controls(const std::vector<Control>& all)
{
    QStringList out;
    for (const Control& c : all)
        out << QStringLiteral("        ") + control(c);
    return QStringLiteral("{\n") + out.join(QStringLiteral(",\n")) + QStringLiteral("}");
}

QString screen(const Screen& s)
{
    return QStringLiteral(
               "Screen{.name = %1, .caption = %2, .size = {%3, %4}, .resizable = %5, .font = %6, .controls = %7}")
        .arg(literal(s.name), literal(s.caption))
        .arg(s.size.width())
        .arg(s.size.height())
        .arg(s.resizable ? "true" : "false", font(s.font), controls(s.controls));
}

QString changes(const std::vector<lessons::Change>& all)
{
    static const char* ops[] = {"Show", "Hide", "Enable", "Disable"};
    QStringList out;
    for (const lessons::Change& c : all)
        out << QStringLiteral("{Change::%1, %2}").arg(QLatin1String(ops[int(c.op)]), literal(c.control));
    return u'{' + out.join(QStringLiteral(", ")) + u'}';
}

QString lessonScreen(const lessons::LessonScreen& s)
{
    static const char* roles[] = {"Back", "Next", "Hub", "Exercises", "Exit"};
    QStringList navigation;
    for (const lessons::Navigation& n : s.navigation)
        navigation << QStringLiteral("{%1, Role::%2, %3}")
                          .arg(literal(n.button), QLatin1String(roles[int(n.role)]), literal(n.target));
    QStringList steps;
    for (const lessons::Step& step : s.steps)
        steps << QStringLiteral("{%1, %2}").arg(literal(step.button), changes(step.changes));
    return QStringLiteral("LessonScreen{.name = %1, .caption = %2, .size = {%3, %4}, .font = %5, .controls = %6,\n"
                          "        .navigation = {%7},\n        .steps = {%8},\n        .reset = %9}")
        .arg(literal(s.name), literal(s.caption))
        .arg(s.size.width())
        .arg(s.size.height())
        .arg(font(s.font), controls(s.controls), navigation.join(QStringLiteral(", ")),
             steps.join(QStringLiteral(", ")), changes(s.reset));
}

// A screen the content does not declare: its name and the screens it leads to.
struct OtherScreen {
    QString name;
    std::vector<QString> links;
};

// The exercise screen is declared in code; lessons lead to it, and it leads
// back to the main menu.
const OtherScreen exerciseScreen{QStringLiteral("Form4"), {QStringLiteral("Form1")}};

// One screen of the program as the session lists it before making it: its
// name, its links and the code that makes its definition.
struct IndexEntry {
    QString name;
    std::vector<QString> links;
    QString define;
};

// Every screen in creation order, Form1, Form2, … by number. A number
// missing or a name that is not Form<number> is a fault of the build.
std::vector<IndexEntry> creationOrder(const content::Content& content)
{
    std::vector<IndexEntry> entries;
    {
        std::vector<QString> links;
        for (const menu::MenuLink& l : content.mainMenu.links)
            links.push_back(l.target);
        entries.push_back({content.mainMenu.screen.name, links, QStringLiteral("menu::defineMainMenu(mainMenu())")});
    }
    for (const hubs::Hub& hub : content.hubs) {
        std::vector<QString> links{QStringLiteral("Form1")};
        for (const hubs::HubTab& tab : hub.tabs)
            links.push_back(tab.lesson);
        entries.push_back({hub.screen.name, links, QStringLiteral("hubs::defineHub(hub%1())").arg(hub.screen.name)});
    }
    entries.push_back({exerciseScreen.name, exerciseScreen.links,
                       QStringLiteral("exercises::exerciseScreen(banks(), exerciseRandomSource)")});
    for (size_t n = 0; n < content.lessons.size(); ++n) {
        const lessons::Lesson& lesson = content.lessons[n];
        for (size_t i = 0; i < lesson.screens.size(); ++i) {
            std::vector<QString> links;
            for (const lessons::Navigation& row : lesson.screens[i].navigation)
                if (row.role != lessons::Role::Exit)
                    links.push_back(row.target);
            entries.push_back({lesson.screens[i].name, links,
                               QStringLiteral("lessons::defineScreen(lesson%1().screens[%2], %3, %4)")
                                   .arg(n)
                                   .arg(i)
                                   .arg(i + 1)
                                   .arg(lesson.screens.size())});
        }
    }
    const int count = int(entries.size());
    std::vector<std::optional<IndexEntry>> ordered(static_cast<size_t>(count));
    QStringList faults;
    for (IndexEntry& entry : entries) {
        bool ok = false;
        const int number = entry.name.startsWith(u"Form") ? entry.name.mid(4).toInt(&ok) : 0;
        if (!ok || number < 1 || number > count || entry.name != QStringLiteral("Form%1").arg(number))
            faults << QStringLiteral("%1 is not a screen Form1..Form%2").arg(entry.name).arg(count);
        else
            ordered[size_t(number - 1)] = std::move(entry);
    }
    for (int n = 1; n <= count; ++n)
        if (!ordered[size_t(n - 1)])
            faults << QStringLiteral("Form%1 is missing").arg(n);
    if (!faults.isEmpty())
        throw content::ContentError(faults);
    std::vector<IndexEntry> screens;
    for (auto& entry : ordered)
        screens.push_back(std::move(*entry));
    return screens;
}

// The index the session starts from: names and links as plain numbers into
// constant tables, which need no relocation at load, and one function that
// makes a screen's definition by its place.
QString index(const std::vector<IndexEntry>& entries)
{
    std::map<QString, int> place;
    for (size_t i = 0; i < entries.size(); ++i)
        place[entries[i].name] = int(i);
    QString names;
    QStringList rows;
    QStringList links;
    int linkCount = 0;
    for (const IndexEntry& e : entries) {
        rows << QStringLiteral("    {%1, %2, %3, %4}")
                    .arg(names.size())
                    .arg(e.name.size())
                    .arg(linkCount)
                    .arg(e.links.size());
        names += e.name;
        for (const QString& l : e.links)
            links << QString::number(place.at(l));
        linkCount += int(e.links.size());
    }
    QString out;
    QTextStream s(&out);
    // The names are Form<number>, checked in creationOrder: plain ASCII.
    s << "// Every screen's name, one after the other.\n"
         "constexpr char16_t nameTable[] = u\""
      << names
      << "\";\n\n"
         "// A screen in creation order: where its name is in nameTable, and\n"
         "// where its links, as places in this index, are in linkTable.\n"
         "struct Entry {\n    unsigned short nameAt, nameLength, linksAt, linkCount;\n};\n\n"
         "constexpr Entry screenIndex[] = {\n"
      << rows.join(QStringLiteral(",\n")) << "};\n\nconstexpr unsigned short linkTable[] = {"
      << (links.isEmpty() ? QStringLiteral("0") : links.join(QStringLiteral(", "))) << "};\n\n";
    s << "ScreenDefinition define(int place, const exercises::RandomSourceFactory& exerciseRandomSource)\n{\n"
         "    switch (place) {\n";
    for (size_t i = 0; i < entries.size(); ++i)
        s << "    case " << i << ":\n        return " << entries[i].define << ";\n";
    s << "    }\n    throw std::out_of_range(\"no screen at this place\");\n}\n\n";
    s.flush();
    return out;
}

QString generate(const content::Content& content)
{
    QString out;
    QTextStream s(&out);
    s << "// Written by testek-compile-content from the content files; edit those.\n"
         "#include \"content/content.h\"\n\n"
         "#include <iterator>\n#include <stdexcept>\n\n"
         "namespace testek::content {\n\nnamespace {\n\n"
         "using namespace ui;\nusing namespace lessons;\n\n";
    // The builders come after the index, the lessons' last, so that start-up,
    // which makes the main screen alone, runs little of this file's code.
    s << "menu::MainMenu mainMenu();\n";
    for (const hubs::Hub& hub : content.hubs)
        s << "hubs::Hub hub" << hub.screen.name << "();\n";
    for (size_t n = 0; n < content.lessons.size(); ++n)
        s << "const Lesson& lesson" << n << "();\n";
    s << "std::vector<QuestionBank> banks();\n\n";
    s << index(creationOrder(content));
    // One builder a screen, so that a screen's declaration is made only
    // when it is first needed.
    s << "menu::MainMenu mainMenu()\n{\n    return {.screen = " << screen(content.mainMenu.screen)
      << ",\n        .links = {";
    QStringList links;
    for (const menu::MenuLink& l : content.mainMenu.links)
        links << QStringLiteral("{%1, %2}").arg(literal(l.button), literal(l.target));
    s << links.join(QStringLiteral(", ")) << "},\n        .closeButton = " << literal(content.mainMenu.closeButton)
      << "};\n}\n\n";
    for (const hubs::Hub& hub : content.hubs) {
        QStringList tabs;
        for (const hubs::HubTab& t : hub.tabs)
            tabs << QStringLiteral("{%1, %2, %3}").arg(literal(t.caption), literal(t.figure), literal(t.lesson));
        s << "hubs::Hub hub" << hub.screen.name << "()\n{\n    return {.screen = " << screen(hub.screen)
          << ",\n        .strip = " << literal(hub.strip) << ", .nextButton = " << literal(hub.nextButton)
          << ", .backButton = " << literal(hub.backButton) << ", .exitButton = " << literal(hub.exitButton)
          << ",\n        .generalCaption = " << literal(hub.generalCaption) << ",\n        .tabs = {"
          << tabs.join(QStringLiteral(", ")) << "}};\n}\n\n";
    }
    for (const lessons::Lesson& lesson : content.lessons)
        for (const lessons::LessonScreen& ls : lesson.screens)
            s << "LessonScreen lesson" << ls.name << "()\n{\n    return " << lessonScreen(ls) << ";\n}\n\n";
    // A lesson's tables are made when one of its screens is first made, and
    // last as long as the program: its screens' handlers refer to them.
    for (size_t n = 0; n < content.lessons.size(); ++n) {
        const lessons::Lesson& lesson = content.lessons[n];
        QStringList screens;
        for (const lessons::LessonScreen& ls : lesson.screens)
            screens << QStringLiteral("lesson") + ls.name + QStringLiteral("()");
        s << "const Lesson& lesson" << n << "()\n{\n    static const Lesson lesson{.hub = " << literal(lesson.hub)
          << ", .screens = {" << screens.join(QStringLiteral(", ")) << "}};\n    return lesson;\n}\n\n";
    }
    s << "std::vector<QuestionBank> banks()\n{\n    return {\n";
    for (const QuestionBank& bank : content.banks) {
        QStringList records;
        for (const QString& r : bank.records)
            records << QStringLiteral("            ") + literal(r);
        s << "        {.topic = " << literal(bank.topic) << ", .menu = " << literal(bank.menu)
          << ", .menuCaption = " << literal(bank.menuCaption) << ", .command = " << literal(bank.command)
          << ", .commandCaption = " << literal(bank.commandCaption) << ",\n         .records = {\n"
          << records.join(QStringLiteral(",\n")) << "}},\n";
    }
    s << "    };\n}\n\n} // namespace\n\n";
    s << "std::vector<ScreenSlot> shippedScreens(const exercises::RandomSourceFactory& exerciseRandomSource)\n{\n"
         "    std::vector<QString> names;\n"
         "    names.reserve(std::size(screenIndex));\n"
         "    for (const Entry& e : screenIndex)\n"
         "        names.push_back(QString::fromUtf16(nameTable + e.nameAt, e.nameLength));\n"
         "    std::vector<ScreenSlot> screenSlots;\n"
         "    screenSlots.reserve(std::size(screenIndex));\n"
         "    for (int place = 0; place < int(std::size(screenIndex)); ++place) {\n"
         "        const Entry& e = screenIndex[place];\n"
         "        std::vector<QString> links;\n"
         "        links.reserve(e.linkCount);\n"
         "        for (int l = e.linksAt; l < e.linksAt + e.linkCount; ++l)\n"
         "            links.push_back(names[linkTable[l]]);\n"
         "        screenSlots.push_back({names[size_t(place)], std::move(links),\n"
         "                         [place, exerciseRandomSource] { return define(place, exerciseRandomSource); }});\n"
         "    }\n"
         "    return screenSlots;\n}\n\n"
         "int shippedScreenCount()\n{\n    return int(std::size(screenIndex));\n}\n\n";
    s << "std::optional<Screen> shippedDeclaration(const QString& name)\n{\n";
    s << "    if (name == " << literal(content.mainMenu.screen.name) << ")\n        return mainMenu().screen;\n";
    for (const hubs::Hub& hub : content.hubs)
        s << "    if (name == " << literal(hub.screen.name) << ")\n        return hub" << hub.screen.name
          << "().screen;\n";
    for (const lessons::Lesson& lesson : content.lessons)
        for (const lessons::LessonScreen& ls : lesson.screens)
            s << "    if (name == " << literal(ls.name) << ")\n        return lesson" << ls.name
              << "().declaration();\n";
    s << "    return std::nullopt;\n}\n\n";
    s << "const Content& shippedContent()\n{\n    static const Content content{\n        .mainMenu = mainMenu(),\n        .hubs = {";
    QStringList hubs;
    for (const hubs::Hub& hub : content.hubs)
        hubs << QStringLiteral("hub") + hub.screen.name + QStringLiteral("()");
    s << hubs.join(QStringLiteral(", ")) << "},\n        .lessons = {\n";
    for (const lessons::Lesson& lesson : content.lessons) {
        QStringList screens;
        for (const lessons::LessonScreen& ls : lesson.screens)
            screens << QStringLiteral("lesson") + ls.name + QStringLiteral("()");
        s << "            {.hub = " << literal(lesson.hub) << ", .screens = {" << screens.join(QStringLiteral(", "))
          << "}},\n";
    }
    s << "        },\n        .banks = banks()};\n    return content;\n}\n\n} // namespace testek::content\n";
    s.flush();
    return out;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: testek-compile-content OUTPUT FILE...\n");
        return 2;
    }
    std::vector<content::SourceFile> files;
    for (int i = 2; i < argc; ++i) {
        const QString name = QString::fromLocal8Bit(argv[i]);
        QFile file(name);
        if (!file.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "%s: cannot be read\n", argv[i]);
            return 1;
        }
        files.push_back({name, QString::fromUtf8(file.readAll())});
    }
    try {
        // The exercise screen is declared in code; lessons lead to it.
        const content::Content content = content::readContent(files, {QStringLiteral("Form4")});
        QSaveFile out(QString::fromLocal8Bit(argv[1]));
        if (!out.open(QIODevice::WriteOnly) || out.write(generate(content).toUtf8()) < 0 || !out.commit()) {
            std::fprintf(stderr, "%s: cannot be written\n", argv[1]);
            return 1;
        }
    } catch (const content::ContentError& e) {
        for (const QString& fault : e.faults())
            std::fprintf(stderr, "%s\n", qPrintable(fault));
        return 1;
    }
    return 0;
}
