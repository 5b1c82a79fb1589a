// SPDX-License-Identifier: GPL-3.0-or-later
// testek-compile-content OUTPUT FILE… DRAWING.svg…: reads the content files,
// checks them together and against the drawings there are (of which only
// the names and natural sizes are read), and writes the C++ source that holds them as
// constant tables (read by src/content/tables.h) and the index the session
// starts from. A fault is printed as "file:line:column: message" and fails
// the build.

#include "appearance.h"
#include "reader/content_reader.h"
#include "tab_room.h"

#include <QApplication>

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSaveFile>
#include <QXmlStreamReader>

#include <cstdio>
#include <map>
#include <optional>
#include <stdexcept>

using namespace testek;
using namespace testek::model;

namespace {

// The tables, written in the order tables::Reader reads them.
class Tables {
public:
    int place() const { return int(m_numbers.size()); }
    // A number in as few bytes as it needs: zigzag (0, -1, 1, -2, … as 0,
    // 1, 2, 3, …), then seven bits a byte, the low ones first, the high bit
    // set on every byte but the last.
    void number(int n)
    {
        auto z = (static_cast<quint32>(n) << 1) ^ static_cast<quint32>(n >> 31);
        for (; z >= 0x80; z >>= 7)
            m_numbers.push_back(static_cast<unsigned char>(z | 0x80));
        m_numbers.push_back(static_cast<unsigned char>(z));
    }
    // A text is its place and length in the one string; a text met before
    // is not written twice.
    void text(const QString& t)
    {
        auto found = m_placed.find(t);
        if (found == m_placed.end()) {
            const QByteArray utf8 = t.toUtf8();
            found = m_placed.insert(t, {int(m_texts.size()), int(utf8.size())});
            m_texts += utf8;
        }
        number(found->first);
        number(found->second);
    }
    template <typename List> void texts(const List& all)
    {
        number(int(all.size()));
        for (const QString& t : all)
            text(t);
    }
    void size(QSize s)
    {
        number(s.width());
        number(s.height());
    }
    void font(const Font& f)
    {
        number(f.size);
        number(f.bold);
        number(f.italic);
        number(f.underline);
        number(int(f.colour));
    }
    void controls(const std::vector<Control>& all)
    {
        number(int(all.size()));
        for (const Control& c : all) {
            number(int(c.kind));
            text(c.name);
            number(c.box.x());
            number(c.box.y());
            size(c.box.size());
            text(c.text);
            number(c.font.has_value());
            if (c.font)
                font(*c.font);
            number(int(c.state));
            text(c.figure);
            texts(c.items);
            number(c.tag);
            text(c.parent);
            texts(c.breaksBefore);
            number(int(c.lineStarts.size()));
            for (int start : c.lineStarts)
                number(start);
        }
    }
    void screen(const Screen& s)
    {
        text(s.name);
        text(s.caption);
        size(s.size);
        number(s.resizable);
        font(s.font);
        controls(s.controls);
    }
    void changes(const std::vector<model::lessons::Change>& all)
    {
        number(int(all.size()));
        for (const model::lessons::Change& c : all) {
            number(int(c.op));
            text(c.control);
        }
    }
    void lessonScreen(const model::lessons::LessonScreen& s)
    {
        text(s.name);
        text(s.caption);
        size(s.size);
        font(s.font);
        controls(s.controls);
        number(int(s.navigation.size()));
        for (const model::lessons::Navigation& n : s.navigation) {
            text(n.button);
            number(int(n.role));
            text(n.target);
        }
        number(int(s.steps.size()));
        for (const model::lessons::Step& step : s.steps) {
            text(step.button);
            changes(step.changes);
        }
        changes(s.reset);
    }
    void hub(const model::hubs::Hub& h)
    {
        screen(h.screen);
        text(h.strip);
        text(h.nextButton);
        text(h.backButton);
        text(h.exitButton);
        text(h.generalCaption);
        number(int(h.tabs.size()));
        for (const model::hubs::HubTab& tab : h.tabs) {
            text(tab.caption);
            text(tab.figure);
            text(tab.lesson);
        }
    }
    void mainMenu(const model::menu::MainMenu& m)
    {
        screen(m.screen);
        number(int(m.links.size()));
        for (const model::menu::MenuLink& link : m.links) {
            text(link.button);
            text(link.target);
        }
        text(m.closeButton);
    }
    void bank(const model::exercises::QuestionBank& b)
    {
        text(b.topic);
        text(b.menu);
        text(b.menuCaption);
        text(b.command);
        text(b.commandCaption);
        texts(b.records);
        number(int(b.solutions.size()));
        for (const model::exercises::Solution& solution : b.solutions)
            this->solution(solution);
    }
    // The value as its shortest text that reads back the same.
    void solution(const model::exercises::Solution& s)
    {
        number(int(s.kind));
        text(s.symbol);
        text(s.expression);
        text(s.unit);
        text(QString::number(s.value, 'g', 17));
    }

    // The string as C++ literals, a line each, broken only after a plain
    // character.
    QString textLiteral() const
    {
        QString out = QStringLiteral("    \"");
        int line = 0;
        // The walk goes over UTF-16 units of the decoded text, while the stored places count UTF-8
        // bytes. They agree in the compiled table only if the compiler encodes ordinary string
        // literals as UTF-8.
        for (const QChar c : QString::fromUtf8(m_texts)) {
            if (c == u'"' || c == u'\\')
                out += u'\\' + QString(c);
            else if (c.unicode() < 0x20)
                out += QStringLiteral("\\%1").arg(c.unicode(), 3, 8, QChar(u'0'));
            else
                out += c;
            // Only units below 0x80 are counted and can end a line, so a surrogate pair is never
            // split between two literals. An escape counts once and is complete before the break.
            // Neighbouring literals are joined by the compiler, so the breaks add nothing to the
            // table and shift no place.
            if (c.unicode() < 0x80 && ++line >= 96) {
                out += QStringLiteral("\"\n    \"");
                line = 0;
            }
        }
        return out + u'"';
    }
    const std::vector<unsigned char>& numbers() const { return m_numbers; }

private:
    QByteArray m_texts;
    std::vector<unsigned char> m_numbers;
    // From a text to its place and byte length in m_texts. The pairs stay valid because m_texts
    // only grows at its end.
    QHash<QString, std::pair<int, int>> m_placed;
};

// The exercise screen is declared in code, not in the content; lessons lead
// to it. Its name and links are those of its own definition.
const ScreenDefinition& exerciseScreen()
{
    static const ScreenDefinition definition = model::exercises::exerciseScreen({});
    return definition;
}

// One screen of the program as the session lists it before making it: its
// name, its links, the code that makes its definition and the code that
// makes its declaration alone.
struct IndexEntry {
    QString name;
    // Names at this stage; generate() turns them into places in the index.
    std::vector<QString> links;
    // A C++ expression, pasted after "return" in the generated define().
    QString define;
    // Likewise an expression, for declarationAt(), whose result is an optional.
    QString declaration;
};

// Every screen in creation order, Form1, Form2, … by number. The reader has
// checked the numbers at the screens' names; one missing here would be a
// fault of the compiler itself.
std::vector<IndexEntry> indexEntries(const model::reader::Content& content)
{
    std::vector<IndexEntry> entries;
    {
        std::vector<QString> links;
        for (const model::menu::MenuLink& l : content.mainMenu.links)
            links.push_back(l.target);
        entries.push_back({content.mainMenu.screen.name, links,
                           QStringLiteral("model::menu::defineMainMenu(mainMenu())"),
                           QStringLiteral("mainMenu().screen")});
    }
    for (size_t n = 0; n < content.hubs.size(); ++n) {
        const model::hubs::Hub& hub = content.hubs[n];
        std::vector<QString> links{QStringLiteral("Form1")};
        for (const model::hubs::HubTab& tab : hub.tabs)
            links.push_back(tab.lesson);
        entries.push_back({hub.screen.name, links, QStringLiteral("model::hubs::defineHub(hub(%1))").arg(n),
                           QStringLiteral("hub(%1).screen").arg(n)});
    }
    entries.push_back({exerciseScreen().screen.name, exerciseScreen().links,
                       QStringLiteral("model::exercises::exerciseScreen(banks(), exerciseRandomSource)"),
                       QStringLiteral("std::nullopt")});
    for (size_t n = 0; n < content.lessons.size(); ++n) {
        const model::lessons::Lesson& lesson = content.lessons[n];
        for (size_t i = 0; i < lesson.screens.size(); ++i) {
            std::vector<QString> links;
            for (const model::lessons::Navigation& row : lesson.screens[i].navigation)
                if (row.role != model::lessons::Role::Exit)
                    links.push_back(row.target);
            entries.push_back({lesson.screens[i].name, links,
                               QStringLiteral("model::lessons::defineScreen(lesson(%1).screens[%2], %3, %4)")
                                   .arg(n)
                                   .arg(i)
                                   .arg(i + 1)
                                   .arg(lesson.screens.size()),
                               QStringLiteral("lessonScreen(%1, %2).declaration()").arg(n).arg(i)});
        }
    }
    std::vector<QString> names;
    for (const IndexEntry& entry : entries)
        names.push_back(entry.name);
    QStringList faults;
    const std::vector<size_t> order = model::creationOrder(names, faults);
    if (!faults.isEmpty())
        throw model::reader::ContentError(faults);
    std::vector<IndexEntry> screens;
    for (size_t index : order)
        screens.push_back(std::move(entries[index]));
    return screens;
}

template <typename Number> QString numberList(const std::vector<Number>& numbers)
{
    QString out = QStringLiteral("    ");
    int line = 0;
    for (size_t i = 0; i < numbers.size(); ++i) {
        // The conversion to int makes the bytes of the number table print as decimal numbers like
        // the int lists. The comma after the last one is allowed in an initializer.
        out += QString::number(int(numbers[i])) + u',';
        if (++line == 24 && i + 1 < numbers.size()) {
            out += QStringLiteral("\n    ");
            line = 0;
        } else if (i + 1 < numbers.size()) {
            out += u' ';
        }
    }
    return out;
}

// Where each record starts in the numbers, in the order the program reads
// them back: the main menu, the hubs, the lessons with their screens, the
// banks.
struct Placed {
    Tables tables;
    int mainMenuAt = 0;
    std::vector<int> hubAt;
    std::vector<int> lessonAt; // a lesson: its hub, the number of its screens and the first one's place in screenAt
    std::vector<int> screenAt; // of every lesson's screens, lesson after lesson
    int banksAt = 0;
};

Placed placeRecords(const model::reader::Content& content)
{
    Placed placed;
    Tables& tables = placed.tables;
    placed.mainMenuAt = tables.place();
    tables.mainMenu(content.mainMenu);
    for (const model::hubs::Hub& hub : content.hubs) {
        placed.hubAt.push_back(tables.place());
        tables.hub(hub);
    }
    for (const model::lessons::Lesson& lesson : content.lessons) {
        placed.lessonAt.push_back(tables.place());
        tables.text(lesson.hub);
        tables.number(int(lesson.screens.size()));
        tables.number(int(placed.screenAt.size()));
        for (const model::lessons::LessonScreen& ls : lesson.screens) {
            placed.screenAt.push_back(tables.place());
            tables.lessonScreen(ls);
        }
    }
    placed.banksAt = tables.place();
    tables.number(int(content.banks.size()));
    for (const model::exercises::QuestionBank& bank : content.banks)
        tables.bank(bank);
    return placed;
}

// The index of the screens: every name one after the other, each screen's
// row of where its name and links are, and the links as places in the
// index, which need no relocation either.
struct Index {
    QString names;
    QStringList rows;
    std::vector<int> links;
};

Index indexOf(const std::vector<IndexEntry>& entries)
{
    std::map<QString, int> place;
    for (size_t i = 0; i < entries.size(); ++i)
        place[entries[i].name] = int(i);
    Index index;
    for (const IndexEntry& e : entries) {
        index.rows << QStringLiteral("    {%1, %2, %3, %4}")
                          .arg(index.names.size())
                          .arg(e.name.size())
                          .arg(index.links.size())
                          .arg(e.links.size());
        index.names += e.name;
        for (const QString& l : e.links)
            index.links.push_back(place.at(l));
    }
    return index;
}

// A C++ array may not be empty: an empty list is written as one 0.
QString nonEmptyList(std::vector<int> numbers)
{
    if (numbers.empty())
        numbers.push_back(0);
    return numberList(numbers);
}

// The cases of a switch over the places of the index, each returning what
// `code` gives for its entry.
QString cases(const std::vector<IndexEntry>& entries, QString IndexEntry::*code)
{
    QString out;
    for (size_t i = 0; i < entries.size(); ++i)
        out += QStringLiteral("    case %1:\n        return %2;\n").arg(i).arg(entries[i].*code);
    return out;
}

// The template of the written source, without its own comment lines.
QString sourceTemplate()
{
    QFile file(QStringLiteral(":/compiled_content.cpp.in"));
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("the template of the compiled content is missing");
    QString text;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n'))
        if (!line.startsWith(u"//@"))
            text += line + u'\n';
    text.chop(1);
    return text;
}

// The template with each @NAME@ replaced by its field, in one pass, so that
// no field's text is read as a name.
QString filledIn(const QString& text, const std::map<QString, QString>& fields)
{
    static const QRegularExpression name(QStringLiteral("@([A-Z_]+)@"));
    QString out;
    qsizetype at = 0;
    for (QRegularExpressionMatchIterator it = name.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        out += text.mid(at, m.capturedStart() - at) + fields.at(m.captured(1));
        at = m.capturedEnd();
    }
    return out + text.mid(at);
}

QString generate(const model::reader::Content& content)
{
    const std::vector<IndexEntry> entries = indexEntries(content);
    const Placed placed = placeRecords(content);
    const Index index = indexOf(entries);
    const std::map<QString, QString> fields{
        {"TEXTS", placed.tables.textLiteral()},
        {"NUMBERS", numberList(placed.tables.numbers())},
        {"MAIN_MENU_AT", QString::number(placed.mainMenuAt)},
        {"HUB_AT", nonEmptyList(placed.hubAt)},
        {"LESSON_AT", nonEmptyList(placed.lessonAt)},
        {"SCREEN_AT", nonEmptyList(placed.screenAt)},
        {"BANKS_AT", QString::number(placed.banksAt)},
        {"HUB_COUNT", QString::number(content.hubs.size())},
        {"LESSON_COUNT", QString::number(content.lessons.size())},
        // The names are Form<number>, checked in indexEntries: plain ASCII.
        {"NAMES", index.names},
        {"INDEX", index.rows.join(QStringLiteral(",\n"))},
        {"LINKS", nonEmptyList(index.links)},
        {"DEFINE_CASES", cases(entries, &IndexEntry::define)},
        {"DECLARATION_CASES", cases(entries, &IndexEntry::declaration)},
    };
    return filledIn(sourceTemplate(), fields);
}

// A drawing's natural size: the whole-pixel width and height of its root
// element. A drawing without them is a fault at that element.
model::reader::Drawing drawingAt(const QString& path, QStringList& faults)
{
    model::reader::Drawing drawing{QFileInfo(path).completeBaseName(), {}};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        faults << QStringLiteral("%1:1:1: the drawing cannot be read").arg(path);
        return drawing;
    }
    QXmlStreamReader xml(&file);
    if (xml.readNextStartElement()) {
        bool wide = false;
        bool high = false;
        const int width = xml.attributes().value(QStringLiteral("width")).toInt(&wide);
        const int height = xml.attributes().value(QStringLiteral("height")).toInt(&high);
        if (wide && high && width > 0 && height > 0) {
            drawing.size = {width, height};
            return drawing;
        }
    }
    // The root element's line; a hand-written drawing starts it in column 1.
    faults << QStringLiteral("%1:%2:1: the drawing states no natural size; expected width and height in whole "
                             "pixels on its root element")
                  .arg(path)
                  .arg(std::max<qint64>(xml.lineNumber(), 1));
    return drawing;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: testek-compile-content OUTPUT FILE... DRAWING.svg...\n");
        return 2;
    }
    // The tab strips are measured as the program draws them, in its fonts,
    // on no display.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Standard error holds the content's faults alone: the toolkit's notes
    // about the session it runs in are dropped.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    QApplication app(argc, argv);
    view::setUpAppearance(app);
    std::vector<model::reader::SourceFile> files;
    std::vector<model::reader::Drawing> drawings; // the drawings there are
    QStringList drawingFaults;
    for (int i = 2; i < argc; ++i) {
        const QString name = QString::fromLocal8Bit(argv[i]);
        if (name.endsWith(u".svg")) {
            drawings.push_back(drawingAt(name, drawingFaults));
            continue;
        }
        QFile file(name);
        if (!file.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "%s:1:1: the file cannot be read\n", argv[i]);
            return 1;
        }
        files.push_back({name, QString::fromUtf8(file.readAll())});
    }
    try {
        if (!drawingFaults.isEmpty())
            throw model::reader::ContentError(drawingFaults);
        // The exercise screen is declared in code; lessons lead to it.
        const model::reader::Content content = model::reader::readContent(files, {exerciseScreen().screen.name},
                                                                          drawings);
        if (const QStringList faults = tabRoomFaults(files); !faults.isEmpty())
            throw model::reader::ContentError(faults);
        const QString source = generate(content);
        QSaveFile out(QString::fromLocal8Bit(argv[1]));
        if (!out.open(QIODevice::WriteOnly) || out.write(source.toUtf8()) < 0 || !out.commit()) {
            std::fprintf(stderr, "%s: cannot be written\n", argv[1]);
            return 1;
        }
    } catch (const model::reader::ContentError& e) {
        for (const QString& fault : e.faults())
            std::fprintf(stderr, "%s\n", qPrintable(fault));
        return 1;
    }
    return 0;
}
