// SPDX-License-Identifier: GPL-3.0-or-later
#include "reader/file_parser.h"

#include "reader/solution_check.h"

#include "exercises/question_set.h"
#include "exercises/record.h"

#include <QHash>

#include <algorithm>
#include <functional>
#include <optional>

namespace testek::model::reader {

ContentError::ContentError(QStringList faults)
    : std::runtime_error(faults.join(u'\n').toStdString()), m_faults(std::move(faults))
{
}

namespace {

struct Token {
    QString text;
    bool quoted = false;
    Place at{}; // where the token starts
    bool is(QStringView word) const { return !quoted && text == word; }
};

// One logical line: its tokens and the line it starts on.
struct Line {
    int number = 0;
    std::vector<Token> tokens;
    QString raw; // the whole physical line, for records
};

class Reader {
public:
    Reader(const QString& file, const QString& text) : m_file(file)
    {
        const QStringList lines = text.split(u'\n');
        for (int i = 0; i < lines.size(); ++i) {
            QString raw = lines[i];
            if (raw.endsWith(u'\r'))
                raw.chop(1);
            m_physical.push_back({i + 1, {}, raw});
        }
    }

    // A fault at a token, or at a place: its line and column.
    void fault(const Token& token, const QString& message) { fault(token.at, message); }
    void fault(const Place& at, const QString& message) { fault(at.line, at.column, message); }
    void fault(int line, int column, const QString& message)
    {
        m_faults << QStringLiteral("%1:%2:%3: %4").arg(m_file).arg(line).arg(column).arg(message);
    }
    void finish() const
    {
        if (!m_faults.isEmpty())
            throw ContentError(m_faults);
    }

    // The logical lines, comments and blank lines left out. Once
    // `startsRaw` holds for a line, every later line that is neither blank
    // nor a comment is kept whole, as it stands (a bank's records).
    std::vector<Line> lines(const std::function<bool(const Line&)>& startsRaw = {})
    {
        std::vector<Line> result;
        bool raw = false;
        for (size_t i = 0; i < m_physical.size(); ++i) {
            const Line& physical = m_physical[i];
            if (raw) {
                const QString trimmed = physical.raw.trimmed();
                if (!trimmed.isEmpty() && !trimmed.startsWith(u'#'))
                    result.push_back(physical);
                continue;
            }
            Line line{physical.number, tokenize(physical), physical.raw};
            // A line ending in a comma goes on on the next.
            while (!line.tokens.empty() && line.tokens.back().is(u",") && i + 1 < m_physical.size()) {
                ++i;
                for (Token& t : tokenize(m_physical[i]))
                    line.tokens.push_back(std::move(t));
            }
            if (line.tokens.empty())
                continue;
            if (startsRaw && startsRaw(line))
                raw = true;
            result.push_back(std::move(line));
        }
        return result;
    }

private:
    std::vector<Token> tokenize(const Line& line)
    {
        std::vector<Token> tokens;
        const QString& s = line.raw;
        qsizetype i = 0;
        while (i < s.size()) {
            const QChar c = s[i];
            if (c.isSpace()) {
                ++i;
            } else if (c == u'#') {
                break;
            } else if (c == u',') {
                tokens.push_back({QStringLiteral(","), false, {line.number, int(i) + 1}});
                ++i;
            } else if (c == u'"') {
                const Place at{line.number, int(i) + 1};
                QString text;
                ++i;
                bool closed = false;
                while (i < s.size()) {
                    if (s[i] == u'\\' && i + 1 < s.size() && (s[i + 1] == u'"' || s[i + 1] == u'\\')) {
                        text += s[i + 1];
                        i += 2;
                    } else if (s[i] == u'"') {
                        closed = true;
                        ++i;
                        break;
                    } else {
                        text += s[i++];
                    }
                }
                if (!closed)
                    fault(at, QStringLiteral("a text in quotes is not closed; expected a closing \""));
                tokens.push_back({text, true, at});
            } else {
                const qsizetype start = i;
                while (i < s.size() && !s[i].isSpace() && s[i] != u',' && s[i] != u'"' && s[i] != u'#')
                    ++i;
                tokens.push_back({s.mid(start, i - start), false, {line.number, int(start) + 1}});
            }
        }
        return tokens;
    }

    QString m_file;
    std::vector<Line> m_physical;
    QStringList m_faults;
};

const QHash<QString, Colour>& colours()
{
    static const QHash<QString, Colour> names{
        {"black", black}, {"maroon", maroon}, {"green", green}, {"teal", teal},       {"gray", gray},
        {"red", red},     {"yellow", yellow}, {"blue", blue},   {"fuchsia", fuchsia}, {"white", white},
    };
    return names;
}

const QHash<QString, State>& stateWords()
{
    static const QHash<QString, State> words{
        {"hidden", hidden},   {"disabled", disabled}, {"wrap", wordWrap},
        {"fixed", fixedSize}, {"centred", centred},   {"announced", announced},
    };
    return words;
}

const QHash<QString, State>& backgrounds()
{
    static const QHash<QString, State> words{
        {"red", backgroundRed}, {"green", backgroundGreen}, {"fuchsia", backgroundFuchsia}};
    return words;
}

std::optional<int> number(const Token& t)
{
    if (t.quoted)
        return std::nullopt;
    bool ok = false;
    const int n = t.text.toInt(&ok);
    if (!ok || t.text.startsWith(u'+'))
        return std::nullopt;
    return n;
}

// Reads the font words from `at`: a size, then bold, italic, underline and
// a colour. Returns the font, or nothing when no size stands at `at`.
std::optional<Font> readFont(Reader& r, const Line& line, size_t& at, bool wholeLine)
{
    if (at >= line.tokens.size() || !number(line.tokens[at]))
        return std::nullopt;
    const Token& size = line.tokens[at++];
    Font font{.size = *number(size)};
    if (font.size <= 0)
        r.fault(size, QStringLiteral("expected a font size above 0, but found %1").arg(font.size));
    while (at < line.tokens.size()) {
        const Token& t = line.tokens[at];
        if (t.is(u"bold"))
            font.bold = true;
        else if (t.is(u"italic"))
            font.italic = true;
        else if (t.is(u"underline"))
            font.underline = true;
        else if (!t.quoted && colours().contains(t.text))
            font.colour = colours()[t.text];
        else if (wholeLine)
            r.fault(t, QStringLiteral("\"%1\" is not part of a font; expected bold, italic, underline or a colour")
                           .arg(t.text));
        else
            break;
        ++at;
    }
    return font;
}

// The controls of one screen and its attributes, read line by line.
class ScreenReader {
public:
    ScreenReader(Reader& reader, const Line& header) : m_r(reader), m_line(header.number)
    {
        if (header.tokens.size() != 3 || header.tokens[1].quoted || !header.tokens[2].quoted)
            m_r.fault(header.tokens[header.tokens.size() > 1 ? 1 : 0],
                      QStringLiteral("a screen is written: screen <name> \"<caption>\""));
        if (header.tokens.size() > 1)
            m_screen.name = header.tokens[1].text;
        if (header.tokens.size() > 2)
            m_screen.caption = header.tokens[2].text;
        m_nameAt = header.tokens[header.tokens.size() > 1 ? 1 : 0].at;
        if (!m_screen.name.startsWith(u"Form") || m_screen.name.size() < 5)
            m_r.fault(m_nameAt,
                      QStringLiteral("a screen's name is Form and its number, not \"%1\"").arg(m_screen.name));
    }

    int line() const { return m_line; }
    // Where the screen's name stands on its line, and its "resizable" word.
    Place nameAt() const { return m_nameAt; }
    Place resizableAt() const { return m_resizableAt; }
    Screen& screen() { return m_screen; }

    // Reads a line of the screen; false when the line is none of its.
    bool read(const Line& line)
    {
        const std::vector<Token>& t = line.tokens;
        if (t[0].quoted) {
            if (!m_textOpen)
                m_r.fault(t[0], QStringLiteral("a text that continues no caption; expected it under a label's or a "
                                               "button's line"));
            for (const Token& piece : t) {
                if (!piece.quoted)
                    m_r.fault(piece, QStringLiteral("a caption goes on only with texts in quotes"));
                else if (m_textOpen)
                    m_screen.controls.back().text += piece.text;
            }
            return true;
        }
        const QString& word = t[0].text;
        m_textOpen = false;
        if (word == u"font") {
            size_t at = 1;
            if (auto font = readFont(m_r, line, at, true))
                m_screen.font = *font;
            else
                m_r.fault(t[t.size() > 1 ? 1 : 0],
                          QStringLiteral("a font is written: font <size> [bold] [italic] [underline] [colour]"));
        } else if (word == u"size") {
            if (t.size() != 3 || !number(t[1]) || !number(t[2])) {
                // At the first field that is no number, else where one is missing or too many.
                size_t bad = t.size() > 3 ? 3 : 0;
                for (size_t k = 1; k < std::min<size_t>(t.size(), 3); ++k)
                    if (!number(t[k])) {
                        bad = k;
                        break;
                    }
                m_r.fault(t[bad], QStringLiteral("a size is written: size <width> <height>"));
            }
            if (t.size() == 3 && number(t[1]) && number(t[2]))
                m_screen.size = {*number(t[1]), *number(t[2])};
        } else if (word == u"resizable") {
            m_screen.resizable = true;
            m_resizableAt = t[0].at;
        } else if (word == u"breaks") {
            readBreaks(line);
        } else if (word == u"label" || word == u"button" || word == u"figure" || word == u"tabs") {
            readControl(line);
        } else {
            return false;
        }
        return true;
    }

    // Checks what needs the whole screen; call once its lines are read.
    void finish()
    {
        for (Control& c : m_screen.controls) {
            if (c.breaksBefore.empty())
                continue;
            c.lineStarts = lineStartsBefore(c.text, c.breaksBefore);
            for (size_t i = 0; i < c.breaksBefore.size(); ++i)
                if (c.lineStarts[i] < 0)
                    m_r.fault(m_breakPlaces[c.name][i],
                              QStringLiteral("%1: the line break before \"%2\" is not in its caption")
                                  .arg(c.name, c.breaksBefore[i]));
        }
    }

    // Where each control's name stands on its line.
    const std::map<QString, Place>& controlPlaces() const { return m_controlPlaces; }
    // Every drawing the screen's figures name, where it is named.
    const std::vector<NamedDrawing>& drawings() const { return m_drawings; }

    // Where a control's name is declared; the screen's name for no control.
    Place controlAt(const QString& name) const
    {
        auto it = m_controlPlaces.find(name);
        return it == m_controlPlaces.end() ? m_nameAt : it->second;
    }

private:
    // What the words after a control's font have given so far.
    struct ControlWords {
        unsigned state = shown;
        bool hasText = false;
        bool hasFigure = false;
        bool cut = false; // the box cuts the drawing on purpose
        Place drawingAt;
    };

    void readControl(const Line& line)
    {
        const std::vector<Token>& t = line.tokens;
        static const QHash<QString, Kind> kinds{
            {"label", Kind::Label}, {"button", Kind::Button}, {"figure", Kind::Figure}, {"tabs", Kind::TabStrip}};
        Control c{.kind = kinds[t[0].text]};
        if (!readNameAndBox(t, c))
            return;
        if (m_controlLines.count(c.name))
            m_r.fault(t[1], QStringLiteral("%1 is declared twice on %2").arg(c.name, m_screen.name));
        size_t at = 6;
        c.font = readFont(m_r, line, at, false);
        ControlWords words;
        for (; at < t.size(); ++at)
            readControlWord(line, at, c, words);
        c.state = State(words.state);
        if (c.kind == Kind::Figure && !words.hasFigure)
            m_r.fault(t[1], QStringLiteral("%1: a figure names its drawing, <name>.svg").arg(c.name));
        if (words.hasFigure)
            m_drawings.push_back({c.figure, words.drawingAt, c.name, c.box.size(), words.cut});
        if ((c.kind == Kind::Label || c.kind == Kind::Button) && !words.hasText)
            m_r.fault(t[1], QStringLiteral("%1: a %2 has a caption in quotes").arg(c.name, t[0].text));
        m_textOpen = c.kind == Kind::Label || c.kind == Kind::Button;
        m_controlLines[c.name] = line.number;
        m_controlPlaces[c.name] = t[1].at;
        m_screen.controls.push_back(std::move(c));
    }

    // "label Label1 16 32 125 24": the control's name and box; false, with
    // the fault, when they are not all there.
    bool readNameAndBox(const std::vector<Token>& t, Control& c)
    {
        if (t.size() < 6 || t[1].quoted) {
            m_r.fault(t[0],
                      QStringLiteral("a control is written: %1 <name> <x> <y> <width> <height> ...").arg(t[0].text));
            return false;
        }
        static const char* const boxFields[] = {"x", "y", "width", "height"};
        for (size_t k = 0; k < 4; ++k) {
            if (!number(t[2 + k])) {
                m_r.fault(t[2 + k], QStringLiteral("%1: expected the box's %2, a whole number, but found \"%3\"")
                                        .arg(t[1].text, boxFields[k], t[2 + k].text));
                return false;
            }
        }
        c.name = t[1].text;
        c.box = QRect(*number(t[2]), *number(t[3]), *number(t[4]), *number(t[5]));
        return true;
    }

    // One word after the control's font, at `at`: a state, the caption or
    // the drawing. A word that takes an argument moves `at` onto it.
    void readControlWord(const Line& line, size_t& at, Control& c, ControlWords& words)
    {
        const std::vector<Token>& t = line.tokens;
        const Token& w = t[at];
        if (w.quoted) {
            if (c.kind != Kind::Label && c.kind != Kind::Button) {
                m_r.fault(w, QStringLiteral("%1: only a label or a button has a caption").arg(c.name));
                return;
            }
            c.text += w.text;
            words.hasText = true;
        } else if (words.hasText) {
            m_r.fault(w, QStringLiteral("%1: \"%2\" after the caption; the caption comes last").arg(c.name, w.text));
        } else if (stateWords().contains(w.text)) {
            words.state |= stateWords()[w.text];
        } else if (w.text == u"background" && at + 1 < t.size() && backgrounds().contains(t[at + 1].text)) {
            words.state |= backgrounds()[t[++at].text];
        } else if (w.text == u"in" && at + 1 < t.size() && !t[at + 1].quoted) {
            c.parent = t[++at].text;
            const Control* strip = m_screen.control(c.parent);
            if (!strip || strip->kind != Kind::TabStrip)
                m_r.fault(
                    t[at],
                    QStringLiteral("%1 lies in %2, which is no tab strip declared above it").arg(c.name, c.parent));
        } else if (w.text == u"cut" && c.kind == Kind::Figure) {
            words.cut = true;
        } else if (w.text.endsWith(u".svg") && c.kind == Kind::Figure && !words.hasFigure) {
            c.figure = w.text.chopped(4);
            words.hasFigure = true;
            words.drawingAt = w.at;
        } else if (number(w) || w.text == u"bold" || w.text == u"italic" || w.text == u"underline"
                   || colours().contains(w.text)) {
            m_r.fault(
                w, QStringLiteral("%1: \"%2\" belongs to the font, which comes before the state").arg(c.name, w.text));
        } else {
            m_r.fault(w, QStringLiteral("%1: \"%2\" is neither a font, a state nor a %3")
                             .arg(c.name, w.text, c.kind == Kind::Figure ? "drawing" : "caption"));
        }
    }

    void readBreaks(const Line& line)
    {
        if (m_screen.controls.empty() || m_screen.controls.back().kind != Kind::Label) {
            m_r.fault(line.tokens[0], QStringLiteral("\"breaks\" follows the label whose line breaks it gives"));
            return;
        }
        Control& c = m_screen.controls.back();
        for (size_t i = 1; i < line.tokens.size(); ++i) {
            if (!line.tokens[i].quoted) {
                m_r.fault(line.tokens[i], QStringLiteral("a line break is given by a text in quotes"));
            } else {
                c.breaksBefore.push_back(line.tokens[i].text);
                m_breakPlaces[c.name].push_back(line.tokens[i].at);
            }
        }
        if (!(c.state & wordWrap))
            m_r.fault(line.tokens[0],
                      QStringLiteral("%1: line breaks are given only for a wrapped label; expected wrap among its "
                                     "states")
                          .arg(c.name));
    }

    Reader& m_r;
    int m_line;
    Place m_nameAt{1, 1};
    Place m_resizableAt{1, 1};
    Screen m_screen;
    bool m_textOpen = false;
    std::map<QString, int> m_controlLines;
    std::map<QString, Place> m_controlPlaces;
    std::map<QString, std::vector<Place>> m_breakPlaces;
    std::vector<NamedDrawing> m_drawings;
};

// "show A B, enable C": the changes in order.
std::vector<lessons::Change> readChanges(Reader& r, const Line& line, size_t at)
{
    using lessons::Change;
    static const QHash<QString, Change::Op> ops{
        {"show", Change::Show}, {"hide", Change::Hide}, {"enable", Change::Enable}, {"disable", Change::Disable}};
    std::vector<Change> changes;
    const std::vector<Token>& t = line.tokens;
    while (at < t.size()) {
        if (t[at].quoted || !ops.contains(t[at].text)) {
            r.fault(t[at], QStringLiteral("\"%1\" is no change: show, hide, enable or disable").arg(t[at].text));
            return changes;
        }
        const Token& word = t[at++];
        const Change::Op op = ops[word.text];
        size_t names = 0;
        for (; at < t.size() && !t[at].is(u","); ++at, ++names)
            changes.push_back({op, t[at].text});
        if (names == 0)
            r.fault(word, QStringLiteral("%1 names no control; expected the controls it changes").arg(word.text));
        if (at < t.size())
            ++at; // the comma
    }
    return changes;
}

QString single(Reader& r, const Line& line, const QString& form)
{
    if (line.tokens.size() != 2 || line.tokens[1].quoted) {
        r.fault(line.tokens[line.tokens.size() > 1 ? 1 : 0], QStringLiteral("written: %1").arg(form));
        return {};
    }
    return line.tokens[1].text;
}

// The words that start a screen's own lines, for the message below.
const QString screenWords = QStringLiteral("font, size, resizable, label, button, figure, tabs, breaks");

// A line that starts with none of the words of its file; `words` are those.
void unknown(Reader& r, const Line& line, const QString& words)
{
    r.fault(line.tokens[0],
            QStringLiteral("\"%1\" starts no line of this file; expected %2").arg(line.tokens[0].text, words));
}

// Where a table row of a lesson screen is, and each name on it: the row at
// its first name (`from`), every later name at itself. A row given twice
// keeps its first place.
void placeRow(LessonFile& file, const QString& screen, const QString& row, const std::vector<Token>& t, size_t from)
{
    const QString key = screen + u'|' + row;
    file.places.try_emplace(key, t[std::min(from, t.size() - 1)].at);
    for (size_t i = from; i < t.size(); ++i)
        if (!t[i].quoted)
            file.places.try_emplace(key + u'|' + t[i].text, t[i].at);
}

// Hands a lesson screen's declaration, its places and its drawings to the
// lesson, once all its lines are read.
void closeLessonScreen(Reader& r, LessonFile& result, ScreenReader& screen)
{
    screen.finish();
    lessons::LessonScreen& s = result.lesson.screens.back();
    const Screen& d = screen.screen();
    s.name = d.name;
    s.caption = d.caption;
    s.size = d.size;
    s.font = d.font;
    s.controls = d.controls;
    for (const auto& [name, place] : screen.controlPlaces())
        result.places[d.name + QStringLiteral("|control ") + name] = place;
    result.drawings.insert(result.drawings.end(), screen.drawings().begin(), screen.drawings().end());
    if (d.resizable)
        r.fault(screen.resizableAt(), QStringLiteral("a lesson screen is not resizable; expected no \"resizable\""));
}

// "nav Button1 back Form2": a row of the screen's Navigation table.
void readNavigationRow(Reader& r, LessonFile& result, const QString& screen, const Line& line)
{
    using lessons::Role;
    static const QHash<QString, Role> roles{{"back", Role::Back},
                                            {"next", Role::Next},
                                            {"hub", Role::Hub},
                                            {"exercises", Role::Exercises},
                                            {"exit", Role::Exit}};
    const std::vector<Token>& t = line.tokens;
    if (t.size() < 3 || t.size() > 4 || !roles.contains(t[2].text)) {
        r.fault(t[t.size() < 3   ? 0
                  : t.size() > 4 ? 4
                                 : 2],
                QStringLiteral("a navigation row is written: nav <button> back|next|hub|exercises|exit [<screen>]"));
        return;
    }
    const Role role = roles[t[2].text];
    if ((role == Role::Exit) != (t.size() == 3))
        r.fault(t.back(), role == Role::Exit
                              ? QStringLiteral("exit leads to no screen; expected no screen after it")
                              : QStringLiteral("%1 leads to a screen; expected the screen after it").arg(t[2].text));
    result.lesson.screens.back().navigation.push_back({t[1].text, role, t.size() == 4 ? t[3].text : QString()});
    placeRow(result, screen, QStringLiteral("nav ") + t[1].text, t, 1);
}

// "step Button5 show Image2, disable Button5": a row of the Steps table.
void readStepRow(Reader& r, LessonFile& result, const QString& screen, const Line& line)
{
    const std::vector<Token>& t = line.tokens;
    if (t.size() < 3 || t[1].quoted) {
        r.fault(t[t.size() > 1 ? 1 : 0], QStringLiteral("a step is written: step <button> <changes>"));
        return;
    }
    result.lesson.screens.back().steps.push_back({t[1].text, readChanges(r, line, 2)});
    placeRow(result, screen, QStringLiteral("step ") + t[1].text, t, 1);
}

// "reset hide Label5, enable Button5": more of the screen's Reset list.
void readResetRow(Reader& r, LessonFile& result, const QString& screen, const Line& line)
{
    std::vector<lessons::Change>& reset = result.lesson.screens.back().reset;
    for (lessons::Change& c : readChanges(r, line, 1))
        reset.push_back(std::move(c));
    placeRow(result, screen, QStringLiteral("reset"), line.tokens, 0);
}

// Reads a line of a lesson screen's tables; false when it is none of them.
bool readLessonTableRow(Reader& r, LessonFile& result, const QString& screen, const Line& line)
{
    const Token& word = line.tokens[0];
    if (word.is(u"nav"))
        readNavigationRow(r, result, screen, line);
    else if (word.is(u"step"))
        readStepRow(r, result, screen, line);
    else if (word.is(u"reset"))
        readResetRow(r, result, screen, line);
    else
        return false;
    return true;
}

// "screen Form5 "Kocka felszíne"": the start of the lesson's next screen.
void openLessonScreen(Reader& r, LessonFile& result, std::optional<ScreenReader>& screen, const Line& line)
{
    if (screen)
        closeLessonScreen(r, result, *screen);
    screen.emplace(r, line);
    result.lesson.screens.push_back({});
    const QString& name = screen->screen().name;
    if (result.lines.count(name))
        r.fault(screen->nameAt(), QStringLiteral("%1 is declared twice; expected a name of its own").arg(name));
    result.lines[name] = line.number;
    result.places.try_emplace(name + QStringLiteral("|screen"), screen->nameAt());
}

} // namespace

LessonFile parseLesson(const QString& file, const QString& text)
{
    Reader r(file, text);
    LessonFile result;
    std::optional<ScreenReader> screen;
    for (const Line& line : r.lines()) {
        const std::vector<Token>& t = line.tokens;
        if (t[0].is(u"hub")) {
            if (!result.lesson.hub.isEmpty() || screen)
                r.fault(t[0], QStringLiteral("the lesson's hub is given once, before its screens"));
            result.lesson.hub = single(r, line, QStringLiteral("hub <screen>"));
            result.hubAt = t[t.size() > 1 ? 1 : 0].at;
        } else if (t[0].is(u"screen")) {
            openLessonScreen(r, result, screen, line);
        } else if (!screen) {
            r.fault(t[0], QStringLiteral("\"%1\" before the first screen; expected screen <name> \"<caption>\" first")
                              .arg(t[0].text));
        } else if (!screen->read(line) && !readLessonTableRow(r, result, screen->screen().name, line)) {
            unknown(r, line, QStringLiteral("hub, screen, %1, nav, step or reset").arg(screenWords));
        }
    }
    if (screen)
        closeLessonScreen(r, result, *screen);
    if (result.lesson.hub.isEmpty())
        r.fault(Place{1, 1}, QStringLiteral("a lesson names its hub: hub <screen>"));
    if (result.lesson.screens.empty())
        r.fault(Place{1, 1}, QStringLiteral("a lesson has screens; expected screen <name> \"<caption>\""));
    r.finish();
    return result;
}

namespace {

// What a hub file gives besides the hub: whether it has a general tab, and
// where the next, back and exit buttons are named.
struct HubRows {
    bool general = false;
    std::map<QString, Place> buttonAt;
};

// "general "Általános ismeretek"": the caption of the hub's first tab.
void readGeneralRow(Reader& r, HubFile& result, const Line& line)
{
    const std::vector<Token>& t = line.tokens;
    if (t.size() != 2 || !t[1].quoted)
        r.fault(t[t.size() > 1 ? 1 : 0], QStringLiteral("the general tab is written: general \"<caption>\""));
    else
        result.hub.generalCaption = t[1].text;
    if (t.size() > 1)
        result.generalAt = t[1].at;
}

// "tab "Kocka" Image1 Form5": a tab, its figure and its first lesson screen.
void readTabRow(Reader& r, HubFile& result, ScreenReader& screen, const Line& line)
{
    const std::vector<Token>& t = line.tokens;
    if (t.size() != 4 || !t[1].quoted || t[2].quoted || t[3].quoted) {
        r.fault(t[0], QStringLiteral("a tab is written: tab \"<caption>\" <figure> <first lesson screen>"));
        return;
    }
    result.hub.tabs.push_back({t[1].text, t[2].text, t[3].text});
    result.tabAt.push_back(t[1].at);
    result.tabLessonAt.push_back(t[3].at);
    const Control* figure = screen.screen().control(t[2].text);
    if (!figure || figure->kind != Kind::Figure)
        r.fault(t[2], QStringLiteral("the tab's figure %1 is no figure of the hub; expected the name of a "
                                     "figure declared above")
                          .arg(t[2].text));
}

// Reads a line of the hub's own rows; false when it is none of them.
bool readHubRow(Reader& r, HubFile& result, ScreenReader& screen, const Line& line, HubRows& rows)
{
    hubs::Hub& hub = result.hub;
    const std::vector<Token>& t = line.tokens;
    const Place named = t[t.size() > 1 ? 1 : 0].at;
    if (t[0].is(u"next")) {
        hub.nextButton = single(r, line, QStringLiteral("next <button>"));
        rows.buttonAt[hub.nextButton] = named;
    } else if (t[0].is(u"back")) {
        hub.backButton = single(r, line, QStringLiteral("back <button>"));
        rows.buttonAt[hub.backButton] = named;
    } else if (t[0].is(u"exit")) {
        hub.exitButton = single(r, line, QStringLiteral("exit <button>"));
        rows.buttonAt[hub.exitButton] = named;
    } else if (t[0].is(u"general")) {
        readGeneralRow(r, result, line);
        rows.general = true;
    } else if (t[0].is(u"tab")) {
        readTabRow(r, result, screen, line);
    } else {
        return false;
    }
    return true;
}

// The hub names each of its three buttons, and each is a button of it.
void checkHubButtons(Reader& r, const HubFile& result, HubRows& rows)
{
    const hubs::Hub& hub = result.hub;
    for (auto [button, role] :
         {std::pair{hub.nextButton, "next"}, {hub.backButton, "back"}, {hub.exitButton, "exit"}}) {
        const Control* c = hub.screen.control(button);
        if (button.isEmpty())
            r.fault(result.at, QStringLiteral("a hub names its %1 button: %1 <button>").arg(role));
        else if (!c || c->kind != Kind::Button)
            r.fault(rows.buttonAt[button], QStringLiteral("the %1 button %2 is no button of the hub; expected the name "
                                                          "of a button declared above")
                                               .arg(role, button));
    }
}

// Gives the hub's one tab strip its tabs' captions, the general tab first.
void fillTabStrip(Reader& r, HubFile& result)
{
    hubs::Hub& hub = result.hub;
    int strips = 0;
    for (Control& c : hub.screen.controls) {
        if (c.kind != Kind::TabStrip)
            continue;
        ++strips;
        hub.strip = c.name;
        c.items = {hub.generalCaption};
        for (const hubs::HubTab& tab : hub.tabs)
            c.items.push_back(tab.caption);
    }
    if (strips != 1)
        r.fault(result.at, QStringLiteral("a hub has one tab strip, not %1").arg(strips));
}

// Each tab's figure lies on the tab strip.
void checkTabFigures(Reader& r, const HubFile& result, const ScreenReader& screen)
{
    const hubs::Hub& hub = result.hub;
    for (const hubs::HubTab& tab : hub.tabs)
        if (const Control* figure = hub.screen.control(tab.figure); figure && figure->parent != hub.strip)
            r.fault(screen.controlAt(tab.figure),
                    QStringLiteral("%1 is a tab's figure but not on the tab strip; expected it in %2")
                        .arg(tab.figure, hub.strip));
}

} // namespace

HubFile parseHub(const QString& file, const QString& text)
{
    Reader r(file, text);
    HubFile result;
    std::optional<ScreenReader> screen;
    HubRows rows;
    for (const Line& line : r.lines()) {
        const std::vector<Token>& t = line.tokens;
        if (t[0].is(u"screen")) {
            if (screen)
                r.fault(t[0], QStringLiteral("a second screen; expected a hub to be one screen"));
            screen.emplace(r, line);
            result.line = line.number;
            result.at = screen->nameAt();
        } else if (!screen) {
            r.fault(
                t[0],
                QStringLiteral("\"%1\" before the screen; expected screen <name> \"<caption>\" first").arg(t[0].text));
        } else if (!screen->read(line) && !readHubRow(r, result, *screen, line, rows)) {
            unknown(r, line, QStringLiteral("screen, %1, next, back, exit, general or tab").arg(screenWords));
        }
    }
    if (!screen) {
        r.fault(Place{1, 1}, QStringLiteral("a hub is a screen; expected screen <name> \"<caption>\""));
        r.finish();
    }
    screen->finish();
    result.drawings = screen->drawings();
    result.hub.screen = std::move(screen->screen());
    if (!rows.general)
        r.fault(result.at, QStringLiteral("a hub has a general tab: general \"<caption>\""));
    if (result.hub.tabs.empty())
        r.fault(result.at, QStringLiteral("a hub has at least one tab row: tab \"<caption>\" <figure> <lesson>"));
    checkHubButtons(r, result, rows);
    fillTabStrip(r, result);
    checkTabFigures(r, result, *screen);
    r.finish();
    return result;
}

namespace {

// The links and the close button name buttons of the main menu, and each of
// its buttons has one row.
void checkMenuButtons(Reader& r, const MenuFile& read, const ScreenReader& screen, std::map<QString, Place>& buttonAt)
{
    const menu::MainMenu& result = read.menu;
    std::vector<QString> buttons;
    for (const menu::MenuLink& link : result.links)
        buttons.push_back(link.button);
    if (result.closeButton.isEmpty())
        r.fault(read.at, QStringLiteral("the main menu names the button that closes it: close <button>"));
    else
        buttons.push_back(result.closeButton);
    for (const QString& button : buttons)
        if (const Control* c = result.screen.control(button); !c || c->kind != Kind::Button)
            r.fault(buttonAt[button], QStringLiteral("%1 is no button of the main menu; expected the name of a button "
                                                     "declared above")
                                          .arg(button));
    for (const Control& c : result.screen.controls)
        if (c.kind == Kind::Button && std::count(buttons.begin(), buttons.end(), c.name) != 1)
            r.fault(screen.controlAt(c.name), QStringLiteral("%1 has %2 rows; expected one: go or close")
                                                  .arg(c.name)
                                                  .arg(std::count(buttons.begin(), buttons.end(), c.name)));
}

} // namespace

MenuFile parseMainMenu(const QString& file, const QString& text)
{
    Reader r(file, text);
    MenuFile read;
    menu::MainMenu& result = read.menu;
    std::optional<ScreenReader> screen;
    std::map<QString, Place> buttonAt; // where each go and close row names its button
    for (const Line& line : r.lines()) {
        const std::vector<Token>& t = line.tokens;
        if (t[0].is(u"screen")) {
            if (screen)
                r.fault(t[0], QStringLiteral("a second screen; expected the main menu to be one screen"));
            screen.emplace(r, line);
            read.at = screen->nameAt();
        } else if (!screen) {
            r.fault(
                t[0],
                QStringLiteral("\"%1\" before the screen; expected screen <name> \"<caption>\" first").arg(t[0].text));
        } else if (screen->read(line)) {
        } else if (t[0].is(u"go")) {
            if (t.size() != 3 || t[1].quoted || t[2].quoted) {
                r.fault(t[0], QStringLiteral("a link is written: go <button> <screen>"));
            } else {
                result.links.push_back({t[1].text, t[2].text});
                read.targetAt.push_back(t[2].at);
                buttonAt.try_emplace(t[1].text, t[1].at);
            }
        } else if (t[0].is(u"close")) {
            result.closeButton = single(r, line, QStringLiteral("close <button>"));
            buttonAt.try_emplace(result.closeButton, t[t.size() > 1 ? 1 : 0].at);
        } else {
            unknown(r, line, QStringLiteral("screen, %1, go or close").arg(screenWords));
        }
    }
    if (!screen) {
        r.fault(Place{1, 1}, QStringLiteral("the main menu is a screen; expected screen <name> \"<caption>\""));
        r.finish();
    }
    screen->finish();
    result.screen = std::move(screen->screen());
    checkMenuButtons(r, read, *screen, buttonAt);
    r.finish();
    return read;
}

namespace {

// Where the text of an indented line starts.
Place indentedAt(const Line& line)
{
    qsizetype column = 0;
    while (column < line.raw.size() && line.raw[column].isSpace())
        ++column;
    return {line.number, int(column) + 1};
}

// Where field `field` of a record starts (counted from 0; each field is
// closed by "|"), or the line's start if the record has fewer fields.
Place fieldAt(int line, const QString& record, int field)
{
    qsizetype at = 0;
    for (int f = 0; f < field; ++f) {
        const qsizetype bar = record.indexOf(u'|', at);
        if (bar < 0)
            return {line, 1};
        at = bar + 1;
    }
    return {line, int(at) + 1};
}

// An indented line under a record: its solution, "solution: …".
void readSolutionLine(Reader& r, const Line& line, model::exercises::QuestionBank& bank,
                      std::vector<Place>& solutionPlaces)
{
    static const QString word = QStringLiteral("solution:");
    if (bank.records.isEmpty()) {
        r.fault(indentedAt(line), QStringLiteral("a solution stands under the record it solves; expected a record "
                                                 "above it"));
        return;
    }
    if (solutionPlaces.back().line != 0) {
        r.fault(indentedAt(line), QStringLiteral("the record has a solution already, on line %1; expected one")
                                      .arg(solutionPlaces.back().line));
        return;
    }
    // Faulty or not, the line is the record's solution: its fault is the one
    // to mend, not a solution missing.
    solutionPlaces.back() = indentedAt(line);
    const qsizetype at = line.raw.indexOf(word);
    if (at < 0 || !line.raw.first(at).trimmed().isEmpty()) {
        r.fault(indentedAt(line), QStringLiteral("an indented line under a record is its solution: solution: …"));
        return;
    }
    const qsizetype from = at + word.size();
    const SolutionReading reading = readSolution(QStringView(line.raw).sliced(from));
    if (!reading.fault.isEmpty()) {
        r.fault(line.number, int(from) + reading.column, reading.fault);
        return;
    }
    bank.solutions.back() = reading.solution;
}

// Every record against its solution, which every record states; a fault
// names the record's field at fault, or its solution.
void checkSolutions(Reader& r, const model::exercises::QuestionBank& bank, const std::vector<int>& recordLines,
                    const std::vector<Place>& solutionPlaces)
{
    for (qsizetype i = 0; i < bank.records.size(); ++i) {
        const exercises::Solution& solution = bank.solutions[size_t(i)];
        const int line = recordLines[size_t(i)];
        if (solutionPlaces[size_t(i)].line == 0)
            r.fault(Place{line, 1},
                    QStringLiteral("the record states no solution: an indented line under it, solution: …"));
        if (solution.kind == exercises::Solution::Kind::None)
            continue;
        for (const RecordFault& fault : checkSolution(exercises::splitRecord(bank.records[i]), solution))
            r.fault(fault.field == RecordFault::solution ? solutionPlaces[size_t(i)]
                                                         : fieldAt(line, bank.records[i], fault.field),
                    fault.message);
    }
}

// Where a bank's records and their solutions stand, as it is read.
struct BankLines {
    bool records = false; // "records" has been read: every later line is a record
    Place recordsAt;
    std::vector<int> recordLines;
    std::vector<Place> solutionPlaces; // line 0: the record states none
};

// "menu 2 Térfogat "Térfogat"": a place, from 1, a name and a caption.
void readPlace(Reader& r, const Line& line, int& to, QString& name, QString& caption, const char* word)
{
    const std::vector<Token>& t = line.tokens;
    if (t.size() != 4 || !number(t[1]) || t[2].quoted || !t[3].quoted) {
        r.fault(t[0], QStringLiteral("written: %1 <place> <name> \"<caption>\"").arg(word));
        return;
    }
    to = *number(t[1]);
    if (to < 1)
        r.fault(t[1], QStringLiteral("places count from 1; expected 1 or more, not %1").arg(to));
    name = t[2].text;
    caption = t[3].text;
}

// A line after "records": one record, taken whole.
void readRecord(Reader& r, const Line& line, exercises::QuestionBank& bank, BankLines& lines)
{
    const exercises::QuestionRecord split = exercises::splitRecord(line.raw);
    if (split.question.trimmed().isEmpty())
        r.fault(Place{line.number, 1}, QStringLiteral("the record has no question before its first \"|\""));
    else if (split.correctNumber < 1 || split.correctNumber > split.answers.size())
        r.fault(fieldAt(line.number, line.raw, RecordFault::key),
                QStringLiteral("the record's second field is the number of its correct answer, "
                               "from 1 to %1")
                    .arg(split.answers.size()));
    bank.records << line.raw;
    bank.solutions.emplace_back();
    lines.recordLines.push_back(line.number);
    lines.solutionPlaces.push_back({});
}

// A line before the records: the topic, the menu, the command, or
// "records" itself.
void readBankHeading(Reader& r, const Line& line, BankFile& result, BankLines& lines)
{
    exercises::QuestionBank& bank = result.bank;
    const std::vector<Token>& t = line.tokens;
    if (t[0].is(u"topic")) {
        if (t.size() != 2 || !t[1].quoted)
            r.fault(t[t.size() > 1 ? 1 : 0], QStringLiteral("written: topic \"<what the questions are about>\""));
        else
            bank.topic = t[1].text;
    } else if (t[0].is(u"menu")) {
        readPlace(r, line, result.menuPlace, bank.menu, bank.menuCaption, "menu");
        result.menuAt = t.size() > 1 ? t[1].at : t[0].at;
        result.menuNameAt = t.size() > 2 ? t[2].at : result.menuAt;
    } else if (t[0].is(u"command")) {
        readPlace(r, line, result.commandPlace, bank.command, bank.commandCaption, "command");
        result.commandAt = t.size() > 1 ? t[1].at : t[0].at;
        result.commandNameAt = t.size() > 2 ? t[2].at : result.commandAt;
    } else if (t[0].is(u"records")) {
        lines.records = true;
        lines.recordsAt = t[0].at;
        if (t.size() != 1)
            r.fault(t[1], QStringLiteral("the records start on the line after \"records\""));
    } else {
        unknown(r, line, QStringLiteral("topic, menu, command or records"));
    }
}

// What a bank needs once all its lines are read: its menu, its command and
// at least a set's records.
void checkBankWhole(Reader& r, const exercises::QuestionBank& bank, const BankLines& lines)
{
    if (bank.menu.isEmpty())
        r.fault(Place{1, 1}, QStringLiteral("a bank names its menu: menu <place> <name> \"<caption>\""));
    if (bank.command.isEmpty())
        r.fault(Place{1, 1}, QStringLiteral("a bank names its command: command <place> <name> \"<caption>\""));
    if (!lines.records)
        r.fault(Place{1, 1}, QStringLiteral("a bank lists its records after a line \"records\""));
    else if (bank.records.size() < exercises::QuestionSet::setSize)
        r.fault(lines.recordsAt, QStringLiteral("a bank holds at least the %1 records of a set, not %2")
                                     .arg(exercises::QuestionSet::setSize)
                                     .arg(bank.records.size()));
}

} // namespace

BankFile parseBank(const QString& file, const QString& text)
{
    Reader r(file, text);
    BankFile result;
    BankLines lines;
    for (const Line& line : r.lines([](const Line& l) { return l.tokens[0].is(u"records"); })) {
        if (lines.records && line.raw.front().isSpace())
            readSolutionLine(r, line, result.bank, lines.solutionPlaces);
        else if (lines.records)
            readRecord(r, line, result.bank, lines);
        else
            readBankHeading(r, line, result, lines);
    }
    checkSolutions(r, result.bank, lines.recordLines, lines.solutionPlaces);
    checkBankWhole(r, result.bank, lines);
    r.finish();
    return result;
}

} // namespace testek::model::reader
