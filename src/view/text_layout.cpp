// SPDX-License-Identifier: GPL-3.0-or-later
#include "text_layout.h"

#include "appearance.h"
#include "exercises/question_sheet.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

#include <algorithm>
#include <map>

namespace testek::view {

namespace {

// The height of one line, as the classic face has it for each size.
int classicLineHeight(int size)
{
    switch (size) {
    case 11:
    case 12: return 13;
    case 13: return 16;
    case 16: return 20;
    case 19: return 24;
    case 23: return 29;
    case 32: return 37;
    default: return 0;
    }
}

// Letter spacing and extra width per space that bring this face's widths
// close to those of the classic face that the screens' boxes were declared
// for, by font, fitted to the declared widths of the single-line captions of
// that font. Text is never drawn with them: they only say where a declared
// box lies within a caption (the run of spaces a label is laid over) and
// where the classic desktop broke a paragraph.
struct Spacing {
    qreal letter = 0;
    qreal space = 0;
};

Spacing classicSpacing(const model::Font& font)
{
    struct Row {
        int size;
        bool bold, italic;
        Spacing spacing;
    };
    static constexpr Row rows[] = {
        {11, true, false, {-0.03, 0.55}}, {12, true, false, {-0.59, 0.92}}, {13, true, false, {0.24, 0}},
        {13, true, true, {0.50, 0}},      {16, true, false, {0.13, 0}},     {16, true, true, {0.34, 3.5}},
        {19, true, false, {-0.18, 0}},    {19, true, true, {0.96, 0}},      {23, true, false, {0.31, 0}},
    };
    for (const Row& row : rows)
        if (row.size == font.size && row.bold == font.bold && row.italic == font.italic)
            return row.spacing;
    return {};
}

QFont exponentFontOf(QFont font)
{
    font.setPixelSize(scriptPixelSize(font.pixelSize()));
    return font;
}

// Plain advances and ink boxes of the characters of one font, cached, and
// the advances the screens' boxes were declared with.
class Face {
public:
    Face(const QFont& font, Spacing classic) : m_metrics(font), m_exponent(exponentFontOf(font)), m_classic(classic) {}
    qreal advance(QChar c)
    {
        auto it = m_advances.find(c.unicode());
        if (it == m_advances.end())
            it = m_advances.emplace(c.unicode(), m_metrics.horizontalAdvance(QString(c))).first;
        return it->second;
    }
    qreal classicAdvance(QChar c) { return advance(c) + m_classic.letter + (c == u' ' ? m_classic.space : 0); }
    QRectF ink(QChar c) { return m_metrics.boundingRect(c); }
    qreal exponentAdvance(QChar c) { return m_exponent.horizontalAdvance(c); }
    QRectF exponentInk(QChar c) { return m_exponent.boundingRect(c); }

private:
    QFontMetricsF m_metrics;
    QFontMetricsF m_exponent;
    Spacing m_classic;
    std::map<char16_t, qreal> m_advances;
};

// Whether character i of a text is a space after another: a run of spaces
// is set as one word space, so only its first space takes room.
bool inRun(QStringView text, qsizetype i)
{
    return i > 0 && text[i] == u' ' && text[i - 1] == u' ';
}

// The width of a piece of text at the face's natural setting, each run of
// spaces one word space; or as the classic face set it, every space taking
// its room.
qreal naturalWidth(Face& face, QStringView text, bool classic = false)
{
    qreal w = 0;
    for (qsizetype i = 0; i < text.size(); ++i)
        if (classic)
            w += face.classicAdvance(text[i]);
        else if (!inRun(text, i))
            w += face.advance(text[i]);
    return w;
}

// Whether character i is the head of an arrow ("-->") that touches the
// text it points to ("---------->1 cm"): a word space is set between them.
bool pointsAtText(QStringView text, qsizetype i)
{
    return text[i] == u'>' && i > 0 && text[i - 1] == u'-' && i + 1 < text.size() && text[i + 1].isLetterOrNumber();
}

// The width of a piece of text at the face's natural advances, every space
// taking its room.
qreal fullWidth(Face& face, QStringView text)
{
    qreal w = 0;
    for (const QChar c : text)
        w += face.advance(c);
    return w;
}

// Places characters [a, b) of a line from `origin` at the face's natural
// advances, each run of spaces one word space, a unit's exponent in its size
// clear of its base's ink, an arrowhead a word space from the text it
// points to; returns where b starts. `classic` places them as
// the classic face did instead (where the declared boxes of the labels laid
// over a line are matched with its runs).
qreal place(Face& face, TextLayout::Line& line, int a, int b, qreal origin, bool classic)
{
    using typesetting::scriptClearance;
    for (int i = a; i < b; ++i) {
        const QChar c = line.text[i];
        if (classic) {
            line.xs[size_t(i)] = origin;
            origin += face.classicAdvance(c);
        } else if (line.exponents[size_t(i)] && i > 0) {
            const qreal baseInk = line.xs[size_t(i) - 1] + face.ink(line.text[i - 1]).right();
            line.xs[size_t(i)] = baseInk + scriptClearance - face.exponentInk(c).left();
            origin = line.xs[size_t(i)] + face.exponentAdvance(c);
        } else {
            line.xs[size_t(i)] = origin;
            if (!inRun(line.text, i))
                origin += face.advance(c);
            if (pointsAtText(line.text, i))
                origin += face.advance(u' ');
        }
    }
    line.xs[size_t(b)] = origin;
    return origin;
}

// Breaks a caption the way the classic desktop does: as many words as fit on
// a line, a run of spaces stays with the words before it as far as the next
// word fits, and a break swallows one space. A line fits both as the classic
// face set it, so that the labels laid over it find their runs, and in this
// face with every space taking its room, so that it fits as it is drawn.
std::vector<int> wrapStarts(const QString& text, Face& face, qreal width)
{
    std::vector<int> starts;
    const int n = int(text.size());
    int pos = 0;
    while (pos < n) {
        starts.push_back(pos);
        int lineEnd = -1;
        int j = pos;
        while (true) {
            int k = j;
            while (k < n && text[k] == u' ')
                ++k;
            if (k == n)
                break;
            int e = k;
            while (e < n && text[e] != u' ')
                ++e;
            const QStringView candidate = QStringView(text).mid(pos, e - pos);
            if (lineEnd < 0 || qMax(naturalWidth(face, candidate, true), fullWidth(face, candidate)) <= width + 0.01) {
                lineEnd = e;
                j = e;
            } else {
                break;
            }
        }
        if (lineEnd < 0)
            break; // only spaces remain
        pos = lineEnd;
        if (pos < n && text[pos] == u' ')
            ++pos;
        int rest = pos;
        while (rest < n && text[rest] == u' ')
            ++rest;
        if (rest == n)
            break;
    }
    if (starts.empty())
        starts.push_back(0);
    return starts;
}

// What comes before the next piece of a line: the glyph or overlay just
// set, as a base for an exponent or index and as the neighbour of a word.
struct Base {
    bool valid = false;
    qreal penEnd = 0;   // where its pen ends
    qreal inkRight = 0; // where its ink ends
    qreal baseline = 0;
    qreal middle = 0; // the middle of its declared line or box
    qreal halfHeight = 0;
    qreal xHeight = 0;
    int size = 0;
    QChar last;
};

bool canCarryScript(QChar c)
{
    return c.isLetterOrNumber() || c == u')' || c == u']';
}

// An overlay is a script of the base before it when it is smaller, or as
// large but clearly raised or lowered; an exponent when its box stands
// higher than the base's middle. Signs are operators, the rest words.
Role roleOf(const Overlay& overlay, const Base& base)
{
    if (base.valid && canCarryScript(base.last)) {
        const qreal offset = overlay.box.center().y() - base.middle;
        if (overlay.font.size < base.size || (overlay.font.size == base.size && qAbs(offset) > base.halfHeight / 2))
            return offset < 0 ? Role::Exponent : Role::Index;
    }
    const QString trimmed = overlay.text.trimmed();
    const bool sign = !trimmed.isEmpty() && std::all_of(trimmed.begin(), trimmed.end(), [](QChar c) {
        return QStringView(u"+-*=/:×·").contains(c);
    });
    return sign ? Role::Operator : Role::Word;
}

// A run of a line's spaces, [start, end), that labels laid over the line
// are set in; a run may also be empty, after the word a script belongs to.
struct Run {
    int start = -1;
    int end = -1;
};

// The run of spaces of a line that a box overlaps most, and by how much.
std::pair<Run, qreal> runUnder(const TextLayout::Line& line, const QRectF& box)
{
    const int n = int(line.text.size());
    Run best;
    qreal bestOverlap = 0;
    for (int a = 0; a < n;) {
        if (line.text[a] != u' ') {
            ++a;
            continue;
        }
        int b = a;
        while (b < n && line.text[b] == u' ')
            ++b;
        const qreal overlap = qMin(line.xs[size_t(b)], box.right()) - qMax(line.xs[size_t(a)], box.left());
        if (overlap > bestOverlap) {
            bestOverlap = overlap;
            best = {a, b};
        }
        a = b;
    }
    return {best, bestOverlap};
}

// The run that starts at `start`, whatever its length (none: empty).
Run runFrom(const QString& text, int start)
{
    int end = start;
    while (end < text.size() && text[end] == u' ')
        ++end;
    return {start, end};
}

// For a label mostly over letters that is smaller than the caption or set
// off its middle: the end of the word it starts within, near that word's
// end or over its last two letters (a box declared for narrower letters),
// else of the word that ends just before it; when that word can carry a
// script, the label is one of it.
Run scriptRun(const TextLayout::Line& line, const Overlay& overlay, qreal em)
{
    const int n = int(line.text.size());
    const qreal left = overlay.box.left();
    int wordEnd = -1;
    for (int a = 1; a <= n; ++a) {
        if ((a < n && line.text[a] != u' ') || line.text[a - 1] == u' ')
            continue;
        const qreal end = line.xs[size_t(a)];
        if (end >= left) {
            const int lastTwo = a >= 2 && line.text[a - 2] != u' ' ? a - 2 : a - 1;
            if (end <= left + em || line.xs[size_t(lastTwo)] <= left)
                wordEnd = a;
            break;
        }
        if (end >= left - 0.5 * em)
            wordEnd = a;
    }
    if (wordEnd > 0 && canCarryScript(line.text[wordEnd - 1]))
        return runFrom(line.text, wordEnd);
    return {};
}

// For a label over a sign narrower than itself (a term declared for
// narrower letters): the run of spaces on the side of the sign where the
// label's middle lies.
Run runBesideSign(const TextLayout::Line& line, const Overlay& overlay)
{
    const int n = int(line.text.size());
    const qreal middle = overlay.box.center().x();
    int wa = 0;
    while (wa < n && !(line.text[wa] != u' ' && line.xs[size_t(wa) + 1] > middle))
        ++wa;
    int wb = wa;
    while (wb < n && line.text[wb] != u' ')
        ++wb;
    if (wa >= n || line.xs[size_t(wa)] > middle || line.xs[size_t(wb)] - line.xs[size_t(wa)] >= overlay.ink.width())
        return {};
    if (middle >= (line.xs[size_t(wa)] + line.xs[size_t(wb)]) / 2 && wb < n)
        return runFrom(line.text, wb);
    if (wa > 0 && line.text[wa - 1] == u' ') {
        int start = wa;
        while (start > 0 && line.text[start - 1] == u' ')
            --start;
        return {start, wa};
    }
    return {};
}

// The run of a line that an overlay is set in, or none: the run of spaces
// it overlaps most; past the line's last letter, the line's end, if it is
// smaller than the caption or its middle lies within the line; mostly over
// letters, a script of the word it starts at or a term beside a sign, else
// none (a factor written above an arrow stays where it is declared).
Run runOf(const TextLayout& layout, const TextLayout::Line& line, const model::Font& font, const Overlay& overlay)
{
    const int n = int(line.text.size());
    const auto [under, overlap] = runUnder(line, overlay.box);
    int lastVisible = n;
    while (lastVisible > 0 && line.text[lastVisible - 1] == u' ')
        --lastVisible;
    const bool onLine = overlay.font.size < font.size || overlay.box.center().y() < line.y + layout.lineHeight;
    if (under.start < 0 && lastVisible > 0 && overlay.ink.left() >= line.xs[size_t(lastVisible) - 1] && onLine)
        return {lastVisible, n};
    if (under.start >= n || overlap >= 0.5 * qMin(overlay.ink.width(), overlay.box.width()))
        return under;
    const bool smallOrShifted = overlay.font.size < font.size
                                || qAbs(overlay.box.center().y() - (line.y + layout.lineHeight / 2))
                                       > layout.lineHeight / 4;
    if (smallOrShifted)
        if (const Run script = scriptRun(line, overlay, font.size); script.start >= 0)
            return script;
    return runBesideSign(line, overlay);
}

// The overlays of one line, by the run they are set in: start -> end, overlays.
using Runs = std::map<int, std::pair<int, std::vector<size_t>>>;

// Finds the run of the line's spaces that each overlay on it is set in. A
// label over letters whose box touches that of a label set in a run goes
// with it (a term declared over the sign before its index).
Runs runsOfLine(TextLayout& layout, int lineIndex, const model::Font& font, const std::vector<Overlay>& overlays)
{
    const TextLayout::Line& line = layout.lines[size_t(lineIndex)];
    Runs runs;
    std::vector<size_t> overLetters;
    for (size_t k = 0; k < overlays.size(); ++k) {
        if (lineOf(layout, overlays[k].box) != lineIndex)
            continue;
        layout.overlays[k] = {};
        const Run run = runOf(layout, line, font, overlays[k]);
        if (run.start < 0) {
            overLetters.push_back(k);
            continue;
        }
        auto& entry = runs[run.start];
        entry.first = run.end;
        entry.second.push_back(k);
        layout.overlays[k].line = lineIndex;
    }
    for (const size_t k : overLetters)
        for (auto& [start, entry] : runs)
            if (std::any_of(entry.second.begin(), entry.second.end(), [&](size_t other) {
                    return overlays[other].box.adjusted(-1, 0, 1, 0).intersects(overlays[k].box);
                })) {
                entry.second.push_back(k);
                layout.overlays[k].line = lineIndex;
                break;
            }
    return runs;
}

// The last glyph of the caption's own text before a run, as a base.
Base captionBase(Face& face, const TextLayout& layout, const TextLayout::Line& line, int c, const model::Font& font)
{
    const QChar ch = line.text[c];
    const qreal baseline = line.y + layout.ascent;
    return Base{.valid = true,
                .penEnd = line.xs[size_t(c)] + face.advance(ch),
                .inkRight = line.xs[size_t(c)] + face.ink(ch).right(),
                .baseline = baseline,
                .middle = line.y + layout.lineHeight / 2,
                .halfHeight = layout.lineHeight / 2,
                .xHeight = QFontMetricsF(layout.font).xHeight(),
                .size = font.size,
                .last = ch};
}

// An overlay's extents as drawn at `size` pixels: its declared ones scaled
// about its box's top-left corner, as glyphs set without hinting scale, and
// its baseline that size's ascent below its top.
Overlay atSize(const Overlay& o, int size)
{
    if (size == o.font.size || o.font.size <= 0)
        return o;
    const qreal s = qreal(size) / o.font.size;
    const QPointF at = o.box.topLeft();
    auto x = [&](qreal v) { return at.x() + (v - at.x()) * s; };
    auto y = [&](qreal v) { return at.y() + (v - at.y()) * s; };
    Overlay r = o;
    r.box = QRectF(at, o.box.size() * s);
    r.ink = QRectF(QPointF(x(o.ink.left()), y(o.ink.top())), QPointF(x(o.ink.right()), y(o.ink.bottom())));
    r.penLeft = x(o.penLeft);
    r.penRight = x(o.penRight);
    r.font.size = size;
    // Its first line's baseline lies its font's ascent below its top.
    r.baseline = o.baseline - QFontMetricsF(qtFont(o.font)).ascent() + QFontMetricsF(qtFont(r.font)).ascent();
    return r;
}

// Sets an exponent or index after its base, in the scripts' size for that
// base, 1 px clear of the base's ink, its baseline at the base's x-height or
// indexDrop below the base's baseline. Returns what the next piece follows.
Base setScript(const Overlay& declared, Base base, Placement& placed)
{
    using namespace typesetting;
    placed.size = scriptPixelSize(base.size);
    const Overlay o = atSize(declared, placed.size);
    const qreal targetBaseline = placed.role == Role::Exponent ? base.baseline - base.xHeight
                                                               : base.baseline + indexDrop * base.size;
    placed.shift = {base.inkRight + scriptClearance - o.ink.left(), targetBaseline - o.baseline};
    base.inkRight = o.ink.right() + placed.shift.x();
    base.penEnd = qMax(base.penEnd, o.penRight + placed.shift.x());
    return base;
}

// Sets a word or operator at `size` pixels one word space after `base`, on
// the line's baseline (at the line's start it keeps its declared place
// along the line). Returns what the next piece follows.
Base setWord(const TextLayout& layout, qreal baseline, const Overlay& declared, const Base& base, int size,
             Placement& placed)
{
    placed.size = size;
    const Overlay o = atSize(declared, size);
    const qreal dx = base.valid ? base.penEnd + layout.wordSpace - o.penLeft : 0;
    placed.shift = {dx, baseline - o.baseline};
    return Base{.valid = true,
                .penEnd = o.penRight + dx,
                .inkRight = o.ink.right() + dx,
                .baseline = baseline,
                .middle = o.box.center().y() + placed.shift.y(),
                .halfHeight = o.box.height() / 2,
                .xHeight = QFontMetricsF(qtFont(o.font)).xHeight(),
                .size = size,
                .last = o.last};
}

// Sets the overlays of one run after `base`, in the order of their ink:
// scripts after their bases, words and operators one word space apart. A
// word that carries a script is a base letter: one declared larger than the
// running text is set at the running text's size (its script keeps the role
// its declared place gave it). Returns what the text after the run follows.
Base setOverlays(TextLayout& layout, qreal baseline, const model::Font& font, const std::vector<Overlay>& overlays,
                 const std::vector<size_t>& run, Base base)
{
    Base beforeWord;
    int word = -1;
    for (const size_t k : run) {
        Placement& placed = layout.overlays[k];
        placed.role = roleOf(overlays[k], base);
        const bool script = placed.role == Role::Exponent || placed.role == Role::Index;
        if (script && word >= 0 && overlays[size_t(word)].font.size > font.size
            && layout.overlays[size_t(word)].size != font.size) {
            base = setWord(layout, baseline, overlays[size_t(word)], beforeWord, font.size,
                           layout.overlays[size_t(word)]);
        }
        if (placed.role == Role::Exponent || placed.role == Role::Index) {
            base = setScript(overlays[k], base, placed);
            continue;
        }
        beforeWord = base;
        word = int(k);
        base = setWord(layout, baseline, overlays[k], base, overlays[k].font.size, placed);
    }
    return base;
}

// Sets one line of a caption with the labels laid over its runs of spaces,
// in one pass from its left edge: the caption's own text at the face's
// natural advances, each run of spaces that no label covers one word space;
// the overlays of a run in the order of their ink, after what comes before
// them; the text after a run one word space after the last overlay on it
// (closing punctuation closes up). The spaces of a run share the room that
// is left between.
void setLine(Face& face, TextLayout& layout, int lineIndex, const model::Font& font,
             const std::vector<Overlay>& overlays, int boxWidth)
{
    TextLayout::Line& line = layout.lines[size_t(lineIndex)];
    const int n = int(line.text.size());
    // The declared boxes are matched with the runs as the classic face set
    // them, which fitted a line whose letters ran past its box into it.
    place(face, line, 0, n, line.x, true);
    int visible = n;
    while (visible > 0 && line.text[visible - 1] == u' ')
        --visible;
    const qreal classicEnd = line.xs[size_t(visible)];
    if (boxWidth > 0 && classicEnd - line.x > boxWidth)
        for (qreal& x : line.xs)
            x = line.x + (x - line.x) * boxWidth / (classicEnd - line.x);
    Runs runs = runsOfLine(layout, lineIndex, font, overlays);
    const qreal baseline = line.y + layout.ascent;
    int a = 0;
    qreal origin = line.x;
    for (auto& [start, entry] : runs) {
        auto& [end, over] = entry;
        std::sort(over.begin(), over.end(),
                  [&](size_t a, size_t b) { return overlays[a].ink.left() < overlays[b].ink.left(); });
        origin = place(face, line, a, start, origin, false);
        Base base;
        if (start > 0 && line.text[start - 1] != u' ')
            base = captionBase(face, layout, line, start - 1, font);
        base = setOverlays(layout, baseline, font, overlays, over, base);
        const qreal runStart = origin;
        const QStringView rest = QStringView(line.text).mid(end);
        const bool closing = std::all_of(rest.begin(), rest.end(),
                                         [](QChar ch) { return QStringView(u".,;:!? ").contains(ch); });
        origin = qMax(runStart, base.penEnd + (end < n && !closing ? layout.wordSpace : 0));
        for (int i = start; i <= end && i <= n; ++i)
            line.xs[size_t(i)] = end == start ? origin
                                              : runStart + (origin - runStart) * (i - start) / qreal(end - start);
        a = end;
    }
    if (a < n)
        place(face, line, a, n, origin, false);
}

// Where the term that starts a line ends (past its colon: "c:", "l :"),
// when a run of spaces follows it, or -1.
int termEnd(const TextLayout::Line& line)
{
    const int colon = int(line.text.indexOf(u':'));
    if (colon < 1 || colon > 3 || line.text.left(colon).trimmed().isEmpty() || colon + 1 >= line.text.size()
        || line.text[colon + 1] != u' ')
        return -1;
    return colon + 1;
}

// The lines of a caption that pair a term with its definition ("c:  a
// csúcsok száma;", "n:  az alaplap ...") form a column: where two or more
// do, their definitions start at one left edge, one word space after the
// longest term.
void alignDefinitions(TextLayout& layout)
{
    std::vector<std::pair<TextLayout::Line*, int>> rows;
    qreal column = 0;
    for (TextLayout::Line& line : layout.lines) {
        const int end = termEnd(line);
        if (end < 0 || std::any_of(layout.overlays.begin(), layout.overlays.end(), [&](const Placement& p) {
                return p.role != Role::Apart && &layout.lines[size_t(p.line)] == &line;
            }))
            continue;
        rows.emplace_back(&line, end);
        column = qMax(column, line.xs[size_t(end)] + layout.wordSpace);
    }
    if (rows.size() < 2)
        return;
    for (const auto& [line, end] : rows) {
        int start = end;
        while (start < line->text.size() && line->text[start] == u' ')
            ++start;
        const qreal move = column - line->xs[size_t(start)];
        for (size_t i = size_t(start); i < line->xs.size(); ++i)
            line->xs[i] += move;
        for (int i = end + 1; i < start; ++i)
            line->xs[size_t(i)] = column;
    }
}

// Whether every line that `starts` breaks a text into fits `width` as the
// classic face set it, the spaces that end it left out.
bool linesFit(const QString& text, const std::vector<int>& starts, Face& face, qreal width)
{
    for (size_t i = 0; i < starts.size(); ++i) {
        const int end = i + 1 < starts.size() ? starts[i + 1] : int(text.size());
        QStringView line = QStringView(text).mid(starts[i], end - starts[i]);
        while (!line.isEmpty() && line.back() == u' ')
            line.chop(1);
        if (naturalWidth(face, line, false) > width + 0.5)
            return false;
    }
    return true;
}

// Where each line of a caption starts: at its explicit breaks where every
// line fits its box, else broken to the box. Text laid out for narrower
// letters may need more lines here than its box holds: then it breaks as if
// the box were a little wider, and its longest lines run on past the box
// into the empty face beside it.
std::vector<int> lineStarts(const TextRequest& request, const QString& text, Face& face, qreal lineHeight)
{
    std::vector<int> starts{0};
    if (!request.wordWrap)
        return starts;
    if (!request.lineStarts.empty()) {
        starts.insert(starts.end(), request.lineStarts.begin(), request.lineStarts.end());
        if (linesFit(text, starts, face, request.width))
            return starts;
    }
    const int fitting = qMax(1, int((request.height + 1) / lineHeight));
    for (qreal widen = 1; widen <= 1.16; widen += 0.02) {
        starts = wrapStarts(text, face, request.width * widen);
        if (request.height <= 0 || int(starts.size()) <= fitting)
            break;
    }
    return starts;
}

// The width of a line's text without the spaces that end it.
qreal visibleWidth(Face& face, QStringView text)
{
    while (!text.isEmpty() && text.back() == u' ')
        text.chop(1);
    return naturalWidth(face, text);
}

} // namespace

int lineOf(const TextLayout& layout, const QRectF& box)
{
    int best = -1;
    qreal bestOverlap = 0;
    for (size_t i = 0; i < layout.lines.size(); ++i) {
        const qreal top = layout.lines[i].y;
        const qreal overlap = qMin(box.bottom(), top + layout.lineHeight) - qMax(box.top(), top);
        if (overlap > bestOverlap) {
            bestOverlap = overlap;
            best = int(i);
        }
    }
    if (best < 0 && !layout.lines.empty() && qAbs(box.bottom() - layout.lines.front().y) <= 1)
        best = 0;
    return best;
}

qreal TextLayout::advance(QStringView text) const
{
    Face face(font, {});
    return naturalWidth(face, text);
}

int textHeight(const model::Font& font)
{
    if (const int classic = classicLineHeight(font.size))
        return classic;
    const QFontMetricsF metrics(qtFont(font));
    return qCeil(metrics.ascent() + metrics.descent() - 0.05);
}

TextLayout layOutText(const TextRequest& request)
{
    TextLayout layout;
    layout.font = qtFont(request.font);
    QString text = request.text;
    text.replace(u'\t', QStringLiteral("        "));
    layout.lineHeight = textHeight(request.font);
    layout.ascent = QFontMetricsF(layout.font).ascent();
    layout.overlays.resize(request.overlays.size());
    layout.exponentFont = exponentFontOf(layout.font);
    layout.exponentRise = QFontMetricsF(layout.font).xHeight();
    Face face(layout.font, classicSpacing(request.font));
    layout.wordSpace = face.advance(u' ');
    std::vector<bool> exponents(size_t(text.size()), false);
    for (const qsizetype at : model::exercises::unitExponents(text))
        exponents[size_t(at)] = true;

    const std::vector<int> starts = lineStarts(request, text, face, layout.lineHeight);
    for (size_t i = 0; i < starts.size(); ++i) {
        const int start = starts[i];
        const int end = i + 1 < starts.size() ? starts[i + 1] : int(text.size());
        // Spaces that end a line stay in it: a label laid over them lands there.
        TextLayout::Line line{.start = start, .text = text.mid(start, end - start), .y = qreal(i) * layout.lineHeight};
        line.xs.assign(size_t(line.text.size()) + 1, 0);
        line.exponents.assign(exponents.begin() + start, exponents.begin() + end);
        layout.lines.push_back(std::move(line));
    }
    const int width = request.wordWrap ? request.width : qCeil(naturalWidth(face, text) - 0.01);
    layout.size = QSize(width, int(layout.lines.size() * layout.lineHeight));
    if (request.centred) {
        const qreal boxWidth = request.wordWrap || request.inDeclaredBox ? request.width : width;
        for (TextLayout::Line& line : layout.lines)
            line.x = (boxWidth - visibleWidth(face, line.text)) / 2;
    }
    for (size_t i = 0; i < layout.lines.size(); ++i)
        setLine(face, layout, int(i), request.font, request.overlays, request.width);
    alignDefinitions(layout);
    return layout;
}

std::vector<QRectF> underlinePieces(const TextLayout& layout, const TextLayout::Line& line)
{
    qsizetype visible = line.text.size();
    while (visible > 0 && line.text[visible - 1] == u' ')
        --visible;
    if (visible == 0)
        return {};
    QFont font = layout.font;
    font.setUnderline(false);
    const QFontMetricsF metrics(font);
    const qreal baseline = line.y + layout.ascent;
    const qreal end = line.xs[size_t(visible) - 1] + metrics.horizontalAdvance(line.text[visible - 1]);
    const QRectF band(line.xs.front(), baseline + metrics.underlinePos(), end - line.xs.front(),
                      qMax<qreal>(1, metrics.lineWidth()));
    // Where glyphs reach into the band, widened by 1 px on each side.
    std::vector<std::pair<qreal, qreal>> breaks;
    QPainterPath bandPath;
    bandPath.addRect(band.adjusted(0, -0.5, 0, 0.5));
    for (const TextLayout::Glyph& glyph : layout.glyphs(line)) {
        QPainterPath path;
        path.addText(0, 0, glyph.exponent ? exponentFontOf(font) : font, QString(glyph.character));
        const QPainterPath placed = QTransform::fromTranslate(glyph.origin.x(), glyph.origin.y()).map(path);
        if (!placed.boundingRect().intersects(band))
            continue;
        const QRectF crossing = placed.intersected(bandPath).boundingRect();
        if (!crossing.isEmpty())
            breaks.emplace_back(crossing.left() - 1, crossing.right() + 1);
    }
    std::sort(breaks.begin(), breaks.end());
    std::vector<QRectF> pieces;
    qreal from = band.left();
    for (const auto& [left, right] : breaks) {
        if (left > from)
            pieces.emplace_back(from, band.top(), left - from, band.height());
        from = qMax(from, right);
    }
    if (band.right() > from)
        pieces.emplace_back(from, band.top(), band.right() - from, band.height());
    return pieces;
}

std::vector<TextLayout::Glyph> TextLayout::glyphs(const Line& line) const
{
    std::vector<Glyph> result;
    for (int i = 0; i < line.text.size(); ++i)
        if (line.text[i] != u' ')
            result.push_back(
                {QPointF(line.xs[size_t(i)], line.y + ascent - (line.exponents[size_t(i)] ? exponentRise : 0)),
                 line.text[i], line.exponents[size_t(i)]});
    return result;
}

void drawGlyph(QPainter& painter, const TextLayout::Glyph& glyph, QPointF offset)
{
    if (!glyph.exponent) {
        painter.drawText(glyph.origin + offset, QString(glyph.character));
        return;
    }
    const QFont font = painter.font();
    painter.setFont(exponentFontOf(font));
    painter.drawText(glyph.origin + offset, QString(glyph.character));
    painter.setFont(font);
}

int scriptPixelSize(int size)
{
    return qRound(typesetting::scriptSize * size);
}

std::vector<QRectF> inkBoxes(const TextLayout& layout, const TextLayout::Line& line)
{
    std::vector<QRectF> boxes;
    const QFontMetricsF plain(layout.font);
    const QFontMetricsF exponent(layout.exponentFont);
    for (int i = 0; i < line.text.size(); ++i) {
        if (line.text[i].isSpace()) {
            boxes.emplace_back();
            continue;
        }
        const bool raised = line.exponents[size_t(i)];
        const QPointF origin(line.xs[size_t(i)], line.y + layout.ascent - (raised ? layout.exponentRise : 0));
        QRectF box = (raised ? exponent : plain).boundingRect(line.text[i]).translated(origin);
        box.setBottom(qMin(box.bottom(), origin.y()));
        boxes.push_back(box);
    }
    return boxes;
}

std::vector<QRectF> inkBoxes(const TextLayout& layout)
{
    std::vector<QRectF> boxes;
    for (const auto& line : layout.lines)
        for (const QRectF& box : inkBoxes(layout, line))
            if (!box.isNull())
                boxes.push_back(box);
    return boxes;
}

} // namespace testek::view
