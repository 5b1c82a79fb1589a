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

// The joined text becomes what(), one fault a line, while the list itself is kept for callers that
// want the faults singly. The base is initialised before the member, so join() still sees the list
// that is moved from afterwards.
ContentError::ContentError(QStringList faults)
    : std::runtime_error(faults.join(u'\n').toStdString()), m_faults(std::move(faults))
{
}

namespace {

// A token remembers whether it stood in quotes, because the same letters mean different things: a
// bare comma separates changes and carries a line on, a quoted one is text. is() therefore matches
// unquoted tokens only, and captions can hold any keyword.
struct Token {
    QString text;
    bool quoted = false;
    Place at{}; // where the token starts
    bool is(QStringView word) const { return !quoted && text == word; }
};

// One logical line: its tokens and the line it starts on.
struct Line {
    // For a line continued after a comma this is the number of its first physical line; the tokens
    // keep the places where they really stand.
    int number = 0;
    std::vector<Token> tokens;
    QString raw; // the whole physical line, for records
};

// Splits one file into lines and tokens and gathers its faults. The parsers report a fault and
// read on, so one run shows many faults together; finish() then turns them into a single
// ContentError. A parser must call finish() before it returns, or its faults are lost.
class Reader {
public:
    Reader(const QString& file, const QString& text) : m_file(file)
    {
        const QStringList lines = text.split(u'\n');
        for (int i = 0; i < lines.size(); ++i) {
            QString raw = lines[i];
            // Files with Windows line ends leave a carriage return after the split; it is cut so
            // that it ends up in no record's text.
            if (raw.endsWith(u'\r'))
                raw.chop(1);
            // The tokens stay empty here. lines() makes them when needed, because a record must
            // not be split: a quotation mark in it would be taken for an open text.
            m_physical.push_back({i + 1, {}, raw});
        }
    }

    // A fault at a token, or at a place: its line and column.
    void fault(const Token& token, const QString& message) { fault(token.at, message); }
    void fault(const Place& at, const QString& message) { fault(at.line, at.column, message); }
    // The message goes in by the last arg(). It may quote text from the file, and a "%1" in there
    // would be replaced by any arg() that came after it.
    void fault(int line, int column, const QString& message)
    {
        m_faults << QStringLiteral("%1:%2:%3: %4").arg(m_file).arg(line).arg(column).arg(message);
    }
    // Does nothing while there are no faults, so a parser can go on after it; with one or more it
    // throws and the half-read result is dropped.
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
                // Raw lines skip both the tokenizer and the joining of lines, so a record that
                // ends in a comma stays a line of its own.
                continue;
            }
            Line line{physical.number, tokenize(physical), physical.raw};
            // A line ending in a comma goes on on the next.
            while (!line.tokens.empty() && line.tokens.back().is(u",") && i + 1 < m_physical.size()) {
                // Takes the next physical line into this one and moves the outer loop past it. A
                // blank or comment line adds no tokens, so the comma is still last and the search
                // goes on to the line after. At the end of the file the comma simply stays last.
                ++i;
                for (Token& t : tokenize(m_physical[i]))
                    line.tokens.push_back(std::move(t));
            }
            if (line.tokens.empty())
                continue;
            // Asked after the line was split, so the line that starts the raw part is itself still
            // an ordinary line with tokens.
            if (startsRaw && startsRaw(line))
                raw = true;
            result.push_back(std::move(line));
        }
        return result;
    }

private:
    // Cuts a line into commas, quoted texts and bare words. A "#" outside quotes ends the line,
    // inside them it is text. Places count from 1, so the character at index 0 stands in column 1.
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
                    // Two escapes are known, for a quotation mark and for a backslash. A backslash
                    // before any other character is kept as it is.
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
                // An open text runs to the end of its line. It still becomes a token, so the line
                // keeps its shape and the parser does not add faults about a missing caption.
                if (!closed)
                    fault(at, QStringLiteral("a text in quotes is not closed; expected a closing \""));
                tokens.push_back({text, true, at});
            } else {
                const qsizetype start = i;
                // A word also ends where a quote, comma or comment begins, so spaces are not
                // needed there: A,B gives the three tokens A, the comma and B.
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

// Built on first use and shared by all later calls. readFont() takes these words as part of a
// font, and readControl() uses them again to recognise a font word in the wrong position.
const QHash<QString, Colour>& colours()
{
    static const QHash<QString, Colour> names{
        {"black", black}, {"maroon", maroon}, {"green", green}, {"teal", teal},       {"gray", gray},
        {"red", red},     {"yellow", yellow}, {"blue", blue},   {"fuchsia", fuchsia}, {"white", white},
    };
    return names;
}

// Words that set one flag each, so a control can combine them. A background is not among them, as
// it takes two words and has its own table.
const QHash<QString, State>& stateWords()
{
    static const QHash<QString, State> words{
        {"hidden", hidden},   {"disabled", disabled}, {"wrap", wordWrap},
        {"fixed", fixedSize}, {"centred", centred},   {"announced", announced},
    };
    return words;
}

// Kept apart from colours() since "red" alone colours the letters, while "background red" sets a
// state flag.
const QHash<QString, State>& backgrounds()
{
    static const QHash<QString, State> words{
        {"red", backgroundRed}, {"green", backgroundGreen}, {"fuchsia", backgroundFuchsia}};
    return words;
}

// Callers test whether there is a number, not whether it is zero: "0" is a number and passes. A
// quoted number, a leading plus and a value too large for an int give nothing; a minus is let
// through, so limits such as a font size above 0 are the caller's to check.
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
    // With no size at this position nothing is consumed and nothing is reported; the caller
    // decides whether a font was required. On a font line (`wholeLine`) every further word must
    // belong to the font. On a control's line the first foreign word ends the font and `at` is
    // left on it, for readControl() to go on from.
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
    // Takes what the header offers even when it is badly written, so that later faults can still
    // name the screen. The parsers pass lines with at least one token; the fault stands at the
    // second token if there is one, else at the first.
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
        // The shortest name that passes has five characters, such as Form1.
        if (!m_screen.name.startsWith(u"Form") || m_screen.name.size() < 5)
            m_r.fault(m_nameAt,
                      QStringLiteral("a screen's name is Form and its number, not \"%1\"").arg(m_screen.name));
    }

    int line() const { return m_line; }
    // Where the screen's name stands on its line, and its "resizable" word.
    Place nameAt() const { return m_nameAt; }
    // Has a meaning once the screen is marked resizable; until then it is the start of the file.
    Place resizableAt() const { return m_resizableAt; }
    // Gives out the screen itself, not a copy: the hub and menu parsers move it away when they are
    // done. The places are held separately, so controlAt() still answers afterwards.
    Screen& screen() { return m_screen; }

    // Reads a line of the screen; false when the line is none of its.
    bool read(const Line& line)
    {
        // The file parsers offer each line here first and try their own words (nav, tab, go and so
        // on) when this returns false. A faulty line of the screen still returns true, so it is
        // not reported a second time as unknown.
        const std::vector<Token>& t = line.tokens;
        if (t[0].quoted) {
            // Without an open caption the line gives this one fault, and its texts are dropped.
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
        // Any line that does not start with a text closes the caption, also a line this reader
        // then declines. A text after a nav row therefore no longer reaches the button above it;
        // readControl() opens the caption again for a new label or button.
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
                // A field that is no number wins over a wrong count. "size 300 x" is reported at
                // x, "size 300 200 5" at the 5, and "size 300" at the word size, since there is
                // nothing to point at where the height should be.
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
        // Finds where each given line break falls in its label's caption, which is complete by
        // now. Break i, its start and its place in the file share the index i, and a negative
        // start means the caption does not contain that text.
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
        // Falls back to the screen's name, so a fault about a control that was never declared
        // still gets a place.
        auto it = m_controlPlaces.find(name);
        return it == m_controlPlaces.end() ? m_nameAt : it->second;
    }

private:
    // Reads a control in its fixed order: kind, name and box, then an optional font, then the
    // states and, for a figure, its drawing, and the caption last. A line without a usable name or
    // box is given up and adds no control; other faults are reported but the control is kept, so
    // that rows naming it do not fail as well.
    void readControl(const Line& line)
    {
        const std::vector<Token>& t = line.tokens;
        static const QHash<QString, Kind> kinds{
            {"label", Kind::Label}, {"button", Kind::Button}, {"figure", Kind::Figure}, {"tabs", Kind::TabStrip}};
        Control c{.kind = kinds[t[0].text]};
        if (t.size() < 6 || t[1].quoted) {
            m_r.fault(t[0],
                      QStringLiteral("a control is written: %1 <name> <x> <y> <width> <height> ...").arg(t[0].text));
            return;
        }
        static const char* const boxFields[] = {"x", "y", "width", "height"};
        // Stops at the first bad field, as no box can be made without all four. Negative numbers
        // pass.
        for (size_t k = 0; k < 4; ++k) {
            if (!number(t[2 + k])) {
                m_r.fault(t[2 + k], QStringLiteral("%1: expected the box's %2, a whole number, but found \"%3\"")
                                        .arg(t[1].text, boxFields[k], t[2 + k].text));
                return;
            }
        }
        c.name = t[1].text;
        c.box = QRect(*number(t[2]), *number(t[3]), *number(t[4]), *number(t[5]));
        // The second control is reported and still added; from then on the name's place is that of
        // the later line.
        if (m_controlLines.count(c.name))
            m_r.fault(t[1], QStringLiteral("%1 is declared twice on %2").arg(c.name, m_screen.name));
        size_t at = 6;
        // The font is optional. If no size follows the box, `at` stays at 6 and the control has no
        // font of its own.
        c.font = readFont(m_r, line, at, false);
        // Flags are gathered in a plain unsigned, because joining enumerators with | gives an
        // integer; it becomes a State once the line is read.
        unsigned state = shown;
        bool hasText = false;
        bool hasFigure = false;
        bool cut = false; // the box cuts the drawing on purpose
        Place drawingAt;
        // The order of the tests matters. A quoted text is handled first; once there is a caption,
        // any bare word is a fault; then come the words that are known, and the last two branches
        // tell a misplaced font word from one that means nothing here.
        for (; at < t.size(); ++at) {
            const Token& w = t[at];
            if (w.quoted) {
                if (c.kind != Kind::Label && c.kind != Kind::Button) {
                    m_r.fault(w, QStringLiteral("%1: only a label or a button has a caption").arg(c.name));
                    continue;
                }
                c.text += w.text;
                hasText = true;
            } else if (hasText) {
                m_r.fault(w,
                          QStringLiteral("%1: \"%2\" after the caption; the caption comes last").arg(c.name, w.text));
            } else if (stateWords().contains(w.text)) {
                state |= stateWords()[w.text];
            } else if (w.text == u"background" && at + 1 < t.size() && backgrounds().contains(t[at + 1].text)) {
                // Steps onto the colour, so the two words count as one state; the loop then moves
                // past both.
                state |= backgrounds()[t[++at].text];
            } else if (w.text == u"in" && at + 1 < t.size() && !t[at + 1].quoted) {
                c.parent = t[++at].text;
                // Looks among the controls read so far, so a tab strip has to be declared before
                // the controls that lie in it. The name is kept even if it is wrong, and the fault
                // stands at that name.
                const Control* strip = m_screen.control(c.parent);
                if (!strip || strip->kind != Kind::TabStrip)
                    m_r.fault(
                        t[at],
                        QStringLiteral("%1 lies in %2, which is no tab strip declared above it").arg(c.name, c.parent));
            } else if (w.text == u"cut" && c.kind == Kind::Figure) {
                cut = true;
            } else if (w.text.endsWith(u".svg") && c.kind == Kind::Figure && !hasFigure) {
                // Drops the four characters of ".svg", so map.svg is kept as map. A second drawing
                // on the same figure does not come in here and ends as a fault below.
                c.figure = w.text.chopped(4);
                hasFigure = true;
                drawingAt = w.at;
            } else if (number(w) || w.text == u"bold" || w.text == u"italic" || w.text == u"underline"
                       || colours().contains(w.text)) {
                m_r.fault(
                    w,
                    QStringLiteral("%1: \"%2\" belongs to the font, which comes before the state").arg(c.name, w.text));
            } else {
                m_r.fault(w, QStringLiteral("%1: \"%2\" is neither a font, a state nor a %3")
                                 .arg(c.name, w.text, c.kind == Kind::Figure ? "drawing" : "caption"));
            }
        }
        c.state = State(state);
        if (c.kind == Kind::Figure && !hasFigure)
            m_r.fault(t[1], QStringLiteral("%1: a figure names its drawing, <name>.svg").arg(c.name));
        // Passed on with the size of the box and the "cut" word, so a later check can compare them
        // with the drawing itself; nothing here knows how large the drawing is.
        if (hasFigure)
            m_drawings.push_back({c.figure, drawingAt, c.name, c.box.size(), cut});
        if ((c.kind == Kind::Label || c.kind == Kind::Button) && !hasText)
            m_r.fault(t[1], QStringLiteral("%1: a %2 has a caption in quotes").arg(c.name, t[0].text));
        // Lets quoted texts on the next lines continue this caption.
        m_textOpen = c.kind == Kind::Label || c.kind == Kind::Button;
        m_controlLines[c.name] = line.number;
        m_controlPlaces[c.name] = t[1].at;
        // Comes last because it moves the control away: the lines above still need its name. From
        // here on it is the back of the list, which continued captions and "breaks" rely on.
        m_screen.controls.push_back(std::move(c));
    }

    void readBreaks(const Line& line)
    {
        // The breaks go to the control declared last, so nothing else may be declared between a
        // label and its breaks. Since the line also closes the caption, all pieces of the caption
        // must stand above it.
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
                // Pushed together with the text, in step with breaksBefore, because finish() looks
                // up the place by the same index.
                m_breakPlaces[c.name].push_back(line.tokens[i].at);
            }
        }
        if (!(c.state & wordWrap))
            m_r.fault(line.tokens[0],
                      QStringLiteral("%1: line breaks are given only for a wrapped label; expected wrap among its "
                                     "states")
                          .arg(c.name));
    }

    // A reference: the Reader must outlive this object. Both live in the same parser function, the
    // Reader declared first.
    Reader& m_r;
    int m_line;
    Place m_nameAt{1, 1};
    Place m_resizableAt{1, 1};
    Screen m_screen;
    // True while a quoted line may still extend the caption of the last control.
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
    // Each round reads one word and its names up to the comma. "hide A B, disable C" gives three
    // changes: hide A, hide B, disable C. With nothing after the row's own word there are no
    // rounds, so a bare "reset" gives no changes and no fault.
    while (at < t.size()) {
        if (t[at].quoted || !ops.contains(t[at].text)) {
            // An unknown word ends the row, since what follows it cannot be assigned to any
            // change. The changes read before it are returned.
            r.fault(t[at], QStringLiteral("\"%1\" is no change: show, hide, enable or disable").arg(t[at].text));
            return changes;
        }
        const Token& word = t[at++];
        const Change::Op op = ops[word.text];
        size_t names = 0;
        // Takes names as they come, without looking whether the screen has such controls.
        for (; at < t.size() && !t[at].is(u","); ++at, ++names)
            changes.push_back({op, t[at].text});
        if (names == 0)
            r.fault(word, QStringLiteral("%1 names no control; expected the controls it changes").arg(word.text));
        if (at < t.size())
            ++at; // the comma
    }
    return changes;
}

// Reads a row of one word and one bare name. A badly written row is reported and gives an empty
// string, which the parsers treat afterwards as if the row had not been given.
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
    // Reports the line and lets the caller go on with the next one, so an unknown word does not
    // hide faults further down.
    r.fault(line.tokens[0],
            QStringLiteral("\"%1\" starts no line of this file; expected %2").arg(line.tokens[0].text, words));
}

// Where a table row of a lesson screen is, and each name on it: the row at
// its first name (`from`), every later name at itself. A row given twice
// keeps its first place.
void placeRow(LessonFile& file, const QString& screen, const QString& row, const std::vector<Token>& t, size_t from)
{
    // Keys are built from the screen, the row and, for a name in it, that name: "Form3|nav
    // Button1" for the row and "Form3|nav Button1|Form4" for its target. Whoever looks up a place
    // must put the key together in the same way.
    const QString key = screen + u'|' + row;
    // The index is held to the last token, so a row shorter than `from` still gets a place.
    file.places.try_emplace(key, t[std::min(from, t.size() - 1)].at);
    for (size_t i = from; i < t.size(); ++i)
        if (!t[i].quoted)
            file.places.try_emplace(key + u'|' + t[i].text, t[i].at);
}

} // namespace

// Reads the hub row and then one screen after another. The navigation, steps and resets of a
// screen go straight into the last entry of the lesson's screens, while its controls gather in a
// ScreenReader until close() copies them over. What needs other files, such as whether a target
// screen exists, is not checked here.
LessonFile parseLesson(const QString& file, const QString& text)
{
    using namespace lessons;
    Reader r(file, text);
    LessonFile result;
    std::optional<ScreenReader> screen;
    // Ends the screen being read: runs its final checks and copies its parts into the last entry
    // of the lesson. It does nothing before the first screen. Navigation, steps and reset are not
    // touched, as they are in that entry already.
    auto close = [&] {
        if (!screen)
            return;
        screen->finish();
        LessonScreen& s = result.lesson.screens.back();
        const Screen& d = screen->screen();
        s.name = d.name;
        s.caption = d.caption;
        s.size = d.size;
        s.font = d.font;
        s.controls = d.controls;
        for (const auto& [name, place] : screen->controlPlaces())
            result.places[d.name + QStringLiteral("|control ") + name] = place;
        result.drawings.insert(result.drawings.end(), screen->drawings().begin(), screen->drawings().end());
        if (d.resizable)
            r.fault(screen->resizableAt(),
                    QStringLiteral("a lesson screen is not resizable; expected no \"resizable\""));
    };
    static const QHash<QString, Role> roles{{"back", Role::Back},
                                            {"next", Role::Next},
                                            {"hub", Role::Hub},
                                            {"exercises", Role::Exercises},
                                            {"exit", Role::Exit}};
    for (const Line& line : r.lines()) {
        const std::vector<Token>& t = line.tokens;
        if (t[0].is(u"hub")) {
            // The fault covers a second hub row as well as one that follows a screen; the later
            // value replaces the earlier one.
            if (!result.lesson.hub.isEmpty() || screen)
                r.fault(t[0], QStringLiteral("the lesson's hub is given once, before its screens"));
            result.lesson.hub = single(r, line, QStringLiteral("hub <screen>"));
            result.hubAt = t[t.size() > 1 ? 1 : 0].at;
        } else if (t[0].is(u"screen")) {
            // Must run before the new entry is added and the reader replaced; otherwise the old
            // screen's controls would land in the new entry or be lost.
            close();
            screen.emplace(r, line);
            result.lesson.screens.push_back({});
            if (result.lines.count(screen->screen().name))
                r.fault(screen->nameAt(),
                        QStringLiteral("%1 is declared twice; expected a name of its own").arg(screen->screen().name));
            // For a name declared twice this holds the later line, while the place added next
            // keeps the first.
            result.lines[screen->screen().name] = line.number;
            result.places.try_emplace(screen->screen().name + QStringLiteral("|screen"), screen->nameAt());
        } else if (!screen) {
            r.fault(t[0], QStringLiteral("\"%1\" before the first screen; expected screen <name> \"<caption>\" first")
                              .arg(t[0].text));
        } else if (screen->read(line)) {
        } else if (t[0].is(u"nav")) {
            // Three or four tokens and a known role. The fault stands at the word nav if something
            // is missing, at the first token too many, or else at the role.
            if (t.size() < 3 || t.size() > 4 || !roles.contains(t[2].text)) {
                r.fault(t[t.size() < 3   ? 0
                          : t.size() > 4 ? 4
                                         : 2],
                        QStringLiteral(
                            "a navigation row is written: nav <button> back|next|hub|exercises|exit [<screen>]"));
                continue;
            }
            const Role role = roles[t[2].text];
            // Both sides must agree: exit has three tokens, every other role four. "nav B exit
            // Form2" and "nav B next" each fail, the first for a screen too many, the second for
            // one missing. The row is kept either way, with an empty screen if none was given.
            if ((role == Role::Exit) != (t.size() == 3))
                r.fault(t.back(),
                        role == Role::Exit
                            ? QStringLiteral("exit leads to no screen; expected no screen after it")
                            : QStringLiteral("%1 leads to a screen; expected the screen after it").arg(t[2].text));
            result.lesson.screens.back().navigation.push_back({t[1].text, role, t.size() == 4 ? t[3].text : QString()});
            placeRow(result, screen->screen().name, QStringLiteral("nav ") + t[1].text, t, 1);
        } else if (t[0].is(u"step")) {
            // Needs a button and at least the first word of a change; readChanges() judges the
            // rest.
            if (t.size() < 3 || t[1].quoted) {
                r.fault(t[t.size() > 1 ? 1 : 0], QStringLiteral("a step is written: step <button> <changes>"));
                continue;
            }
            result.lesson.screens.back().steps.push_back({t[1].text, readChanges(r, line, 2)});
            placeRow(result, screen->screen().name, QStringLiteral("step ") + t[1].text, t, 1);
        } else if (t[0].is(u"reset")) {
            // Several reset rows on one screen add up, in the order of the file.
            std::vector<Change>& reset = result.lesson.screens.back().reset;
            for (Change& c : readChanges(r, line, 1))
                reset.push_back(std::move(c));
            placeRow(result, screen->screen().name, QStringLiteral("reset"), t, 0);
        } else {
            unknown(r, line, QStringLiteral("hub, screen, %1, nav, step or reset").arg(screenWords));
        }
    }
    // No screen line follows the last screen, so it is ended here.
    close();
    // Something that is missing altogether has no line to point at, so the fault stands at the
    // start of the file.
    if (result.lesson.hub.isEmpty())
        r.fault(Place{1, 1}, QStringLiteral("a lesson names its hub: hub <screen>"));
    if (result.lesson.screens.empty())
        r.fault(Place{1, 1}, QStringLiteral("a lesson has screens; expected screen <name> \"<caption>\""));
    r.finish();
    return result;
}

// Reads the hub's one screen and its own rows, then checks what depends on the whole file: the
// three buttons, the single tab strip and the figures on it. The strip's captions are filled in
// from the general and tab rows, so they are not written twice in the file.
HubFile parseHub(const QString& file, const QString& text)
{
    Reader r(file, text);
    HubFile result;
    hubs::Hub& hub = result.hub;
    std::optional<ScreenReader> screen;
    bool general = false;
    std::map<QString, Place> buttonAt; // where the next, back and exit buttons are named
    for (const Line& line : r.lines()) {
        const std::vector<Token>& t = line.tokens;
        if (t[0].is(u"screen")) {
            if (screen)
                r.fault(t[0], QStringLiteral("a second screen; expected a hub to be one screen"));
            // After the fault a second screen takes the place of the first, and the rows below are
            // read against it.
            screen.emplace(r, line);
            result.line = line.number;
            result.at = screen->nameAt();
        } else if (!screen) {
            r.fault(
                t[0],
                QStringLiteral("\"%1\" before the screen; expected screen <name> \"<caption>\" first").arg(t[0].text));
        } else if (screen->read(line)) {
        } else if (t[0].is(u"next")) {
            hub.nextButton = single(r, line, QStringLiteral("next <button>"));
            buttonAt[hub.nextButton] = t[t.size() > 1 ? 1 : 0].at;
        } else if (t[0].is(u"back")) {
            hub.backButton = single(r, line, QStringLiteral("back <button>"));
            buttonAt[hub.backButton] = t[t.size() > 1 ? 1 : 0].at;
        } else if (t[0].is(u"exit")) {
            hub.exitButton = single(r, line, QStringLiteral("exit <button>"));
            buttonAt[hub.exitButton] = t[t.size() > 1 ? 1 : 0].at;
        } else if (t[0].is(u"general")) {
            if (t.size() != 2 || !t[1].quoted)
                r.fault(t[t.size() > 1 ? 1 : 0], QStringLiteral("the general tab is written: general \"<caption>\""));
            else
                hub.generalCaption = t[1].text;
            if (t.size() > 1)
                result.generalAt = t[1].at;
            // Set even for a badly written row, so that it is not reported again below as missing.
            general = true;
        } else if (t[0].is(u"tab")) {
            if (t.size() != 4 || !t[1].quoted || t[2].quoted || t[3].quoted) {
                r.fault(t[0], QStringLiteral("a tab is written: tab \"<caption>\" <figure> <first lesson screen>"));
                // A faulty row is left out as a whole. That keeps tabs, tabAt and tabLessonAt of
                // equal length, with entry i of each belonging to the same tab.
                continue;
            }
            hub.tabs.push_back({t[1].text, t[2].text, t[3].text});
            result.tabAt.push_back(t[1].at);
            result.tabLessonAt.push_back(t[3].at);
            // Searches the controls read so far, so a tab row must come after its figure.
            const Control* figure = screen->screen().control(t[2].text);
            if (!figure || figure->kind != Kind::Figure)
                r.fault(t[2], QStringLiteral("the tab's figure %1 is no figure of the hub; expected the name of a "
                                             "figure declared above")
                                  .arg(t[2].text));
        } else {
            unknown(r, line, QStringLiteral("screen, %1, next, back, exit, general or tab").arg(screenWords));
        }
    }
    if (!screen) {
        r.fault(Place{1, 1}, QStringLiteral("a hub is a screen; expected screen <name> \"<caption>\""));
        // Throws here, as a fault was just added. The lines below may therefore use the screen
        // without asking again.
        r.finish();
    }
    screen->finish();
    result.drawings = screen->drawings();
    // After finish(), which still works on the controls in the reader. From here the screen is the
    // hub's; `screen` is asked only for places.
    hub.screen = std::move(screen->screen());
    if (!general)
        r.fault(result.at, QStringLiteral("a hub has a general tab: general \"<caption>\""));
    if (hub.tabs.empty())
        r.fault(result.at, QStringLiteral("a hub has at least one tab row: tab \"<caption>\" <figure> <lesson>"));
    // A button that was not named is reported at the screen's name, having no row of its own; one
    // that is named but is no button of the hub is reported at its row.
    for (auto [button, role] :
         {std::pair{hub.nextButton, "next"}, {hub.backButton, "back"}, {hub.exitButton, "exit"}}) {
        const Control* c = hub.screen.control(button);
        if (button.isEmpty())
            r.fault(result.at, QStringLiteral("a hub names its %1 button: %1 <button>").arg(role));
        else if (!c || c->kind != Kind::Button)
            r.fault(buttonAt[button], QStringLiteral("the %1 button %2 is no button of the hub; expected the name of a "
                                                     "button declared above")
                                          .arg(role, button));
    }
    int strips = 0;
    for (Control& c : hub.screen.controls) {
        if (c.kind != Kind::TabStrip)
            continue;
        ++strips;
        hub.strip = c.name;
        // The general caption comes first, so tab row i, counted from 0, is item i + 1 of the
        // strip: with two rows the items are general, first tab, second tab.
        c.items = {hub.generalCaption};
        for (const hubs::HubTab& tab : hub.tabs)
            c.items.push_back(tab.caption);
    }
    // None and several are both faults. With several, the name kept is that of the last strip.
    if (strips != 1)
        r.fault(result.at, QStringLiteral("a hub has one tab strip, not %1").arg(strips));
    // Has to wait until the strip's name is known. Figures that were not found are passed over, as
    // their tab row was reported already. The fault stands at the figure's declaration, since that
    // is where "in" is written.
    for (const hubs::HubTab& tab : hub.tabs)
        if (const Control* figure = hub.screen.control(tab.figure); figure && figure->parent != hub.strip)
            r.fault(screen->controlAt(tab.figure),
                    QStringLiteral("%1 is a tab's figure but not on the tab strip; expected it in %2")
                        .arg(tab.figure, hub.strip));
    r.finish();
    return result;
}

// Reads the one screen of the main menu with its go and close rows, then checks both ways: every
// row must name a button of the screen, and every button must have exactly one row.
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
                // A button named in two rows keeps the place of its first one.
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
        // Ends the reading by throwing, since a fault was just recorded; below, the screen is
        // there.
        r.finish();
    }
    screen->finish();
    result.screen = std::move(screen->screen());
    std::vector<QString> buttons;
    for (const menu::MenuLink& link : result.links)
        buttons.push_back(link.button);
    // An empty name is kept out of the list; otherwise it would be looked up as a control and give
    // a second fault for the same missing row.
    if (result.closeButton.isEmpty())
        r.fault(read.at, QStringLiteral("the main menu names the button that closes it: close <button>"));
    else
        buttons.push_back(result.closeButton);
    for (const QString& button : buttons)
        if (const Control* c = result.screen.control(button); !c || c->kind != Kind::Button)
            r.fault(buttonAt[button], QStringLiteral("%1 is no button of the main menu; expected the name of a button "
                                                     "declared above")
                                          .arg(button));
    // Counts how often the go and close rows name each button. With no row a button would lead
    // nowhere, with two it would be unclear which one holds.
    for (const Control& c : result.screen.controls)
        if (c.kind == Kind::Button && std::count(buttons.begin(), buttons.end(), c.name) != 1)
            r.fault(screen->controlAt(c.name), QStringLiteral("%1 has %2 rows; expected one: go or close")
                                                   .arg(c.name)
                                                   .arg(std::count(buttons.begin(), buttons.end(), c.name)));
    r.finish();
    return read;
}

namespace {

// Where the text of an indented line starts.
Place indentedAt(const Line& line)
{
    // With two spaces before the text the place is column 3. A tab counts as one character.
    qsizetype column = 0;
    while (column < line.raw.size() && line.raw[column].isSpace())
        ++column;
    return {line.number, int(column) + 1};
}

// Where field `field` of a record starts (counted from 0; each field is
// closed by "|"), or the line's start if the record has fewer fields.
Place fieldAt(int line, const QString& record, int field)
{
    // Steps past one bar for each field to skip. In "ab|2|x" field 0 starts in column 1 and field
    // 1 in column 4; field 5 runs out of bars and gives the start of the line.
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
    // Only spaces may stand before the word; one that appears further along the line does not
    // count.
    const qsizetype at = line.raw.indexOf(word);
    if (at < 0 || !line.raw.first(at).trimmed().isEmpty()) {
        r.fault(indentedAt(line), QStringLiteral("an indented line under a record is its solution: solution: …"));
        return;
    }
    const qsizetype from = at + word.size();
    const SolutionReading reading = readSolution(QStringView(line.raw).sliced(from));
    if (!reading.fault.isEmpty()) {
        // readSolution() sees just the text after the word, so its column is moved by the length
        // cut off. In "  solution: x" the cut is 11 characters; the x is column 2 of the rest and
        // column 13 of the line.
        r.fault(line.number, int(from) + reading.column, reading.fault);
        return;
    }
    // Stored only when the reading has no fault; otherwise the entry stays as parseBank() created
    // it, while its place already says that a solution was given.
    bank.solutions.back() = reading.solution;
}

// Every record against its solution, which every record states; a fault
// names the record's field at fault, or its solution.
void checkSolutions(Reader& r, const model::exercises::QuestionBank& bank, const std::vector<int>& recordLines,
                    const std::vector<Place>& solutionPlaces)
{
    // Records, solutions, lines and places run side by side, so index i means the same record in
    // each.
    for (qsizetype i = 0; i < bank.records.size(); ++i) {
        const exercises::Solution& solution = bank.solutions[size_t(i)];
        const int line = recordLines[size_t(i)];
        if (solutionPlaces[size_t(i)].line == 0)
            r.fault(Place{line, 1},
                    QStringLiteral("the record states no solution: an indented line under it, solution: …"));
        // There is nothing to compare: either no solution was given, reported just above, or the
        // solution's own line had its fault.
        if (solution.kind == exercises::Solution::Kind::None)
            continue;
        // A fault in the solution is shown on the solution's line, any other at the start of the
        // field it names in the record's line.
        for (const RecordFault& fault : checkSolution(exercises::splitRecord(bank.records[i]), solution))
            r.fault(fault.field == RecordFault::solution ? solutionPlaces[size_t(i)]
                                                         : fieldAt(line, bank.records[i], fault.field),
                    fault.message);
    }
}

} // namespace

// The file has two parts: rows for topic, menu and command, read as tokens, and after "records"
// the raw lines. There a line at the margin is a record and an indented one the solution of the
// record above. Solutions are checked against their records at the end, when each record has had
// its chance to get one.
BankFile parseBank(const QString& file, const QString& text)
{
    Reader r(file, text);
    BankFile result;
    exercises::QuestionBank& bank = result.bank;
    bool records = false;
    Place recordsAt;
    std::vector<int> recordLines;
    std::vector<Place> solutionPlaces; // line 0: the record states none
    // Shared by the menu and command rows. A badly written row changes nothing, so its name stays
    // empty and is also reported as missing at the end. A place below 1 is reported but kept.
    auto place = [&](const Line& line, int& to, QString& name, QString& caption, const char* word) {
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
    };
    for (const Line& line : r.lines([](const Line& l) { return l.tokens[0].is(u"records"); })) {
        // Raw lines have no tokens, so both record branches must come before t[0] is touched.
        // front() is sure to exist, since lines() leaves blank lines out.
        if (records && line.raw.front().isSpace()) {
            readSolutionLine(r, line, bank, solutionPlaces);
            continue;
        }
        if (records) {
            const exercises::QuestionRecord split = exercises::splitRecord(line.raw);
            if (split.question.trimmed().isEmpty())
                r.fault(Place{line.number, 1}, QStringLiteral("the record has no question before its first \"|\""));
            else if (split.correctNumber < 1 || split.correctNumber > split.answers.size())
                r.fault(fieldAt(line.number, line.raw, RecordFault::key),
                        QStringLiteral("the record's second field is the number of its correct answer, "
                                       "from 1 to %1")
                            .arg(split.answers.size()));
            // A faulty record is added too, so that the solution below it is not taken for one
            // without a record. The four lists must grow together, one entry each.
            bank.records << line.raw;
            bank.solutions.emplace_back();
            recordLines.push_back(line.number);
            solutionPlaces.push_back({});
            continue;
        }
        const std::vector<Token>& t = line.tokens;
        if (t[0].is(u"topic")) {
            if (t.size() != 2 || !t[1].quoted)
                r.fault(t[t.size() > 1 ? 1 : 0], QStringLiteral("written: topic \"<what the questions are about>\""));
            else
                bank.topic = t[1].text;
        } else if (t[0].is(u"menu")) {
            place(line, result.menuPlace, bank.menu, bank.menuCaption, "menu");
            // Falls back to the nearest token the row has: the number's place, or the word menu if
            // that is all there is. The name falls back to the number in turn.
            result.menuAt = line.tokens.size() > 1 ? line.tokens[1].at : line.tokens[0].at;
            result.menuNameAt = line.tokens.size() > 2 ? line.tokens[2].at : result.menuAt;
        } else if (t[0].is(u"command")) {
            place(line, result.commandPlace, bank.command, bank.commandCaption, "command");
            result.commandAt = line.tokens.size() > 1 ? line.tokens[1].at : line.tokens[0].at;
            result.commandNameAt = line.tokens.size() > 2 ? line.tokens[2].at : result.commandAt;
        } else if (t[0].is(u"records")) {
            // From the next line on, lines() hands out raw lines; the flag switches this loop over
            // at the same point.
            records = true;
            recordsAt = t[0].at;
            if (t.size() != 1)
                r.fault(t[1], QStringLiteral("the records start on the line after \"records\""));
        } else {
            unknown(r, line, QStringLiteral("topic, menu, command or records"));
        }
    }
    // After the loop, because a solution comes on a line below its record.
    checkSolutions(r, bank, recordLines, solutionPlaces);
    if (bank.menu.isEmpty())
        r.fault(Place{1, 1}, QStringLiteral("a bank names its menu: menu <place> <name> \"<caption>\""));
    if (bank.command.isEmpty())
        r.fault(Place{1, 1}, QStringLiteral("a bank names its command: command <place> <name> \"<caption>\""));
    // The count is checked only if the "records" line exists: without it recordsAt was never set,
    // and the missing line is the fault to show.
    if (!records)
        r.fault(Place{1, 1}, QStringLiteral("a bank lists its records after a line \"records\""));
    else if (bank.records.size() < exercises::QuestionSet::setSize)
        r.fault(recordsAt, QStringLiteral("a bank holds at least the %1 records of a set, not %2")
                               .arg(exercises::QuestionSet::setSize)
                               .arg(bank.records.size()));
    r.finish();
    return result;
}

} // namespace testek::model::reader
