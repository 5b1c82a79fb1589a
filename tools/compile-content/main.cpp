// SPDX-License-Identifier: GPL-3.0-or-later
// testek-compile-content OUTPUT FILE…: reads the content files, checks them
// together and writes the C++ source that builds the same structures. A
// fault is printed as "file:line: message" and fails the build.

#include "content/content.h"

#include <QFile>
#include <QSaveFile>
#include <QTextStream>

#include <cstdio>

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

QString generate(const content::Content& content)
{
    QString out;
    QTextStream s(&out);
    s << "// Written by testek-compile-content from the content files; edit those.\n"
         "#include \"content/content.h\"\n\n"
         "namespace testek::content {\n\nnamespace {\n\n"
         "using namespace ui;\nusing namespace lessons;\n\n";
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
