// SPDX-License-Identifier: GPL-3.0-or-later
#include "text_layout.h"

#include "appearance.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

#include <algorithm>
#include <limits>
#include <map>
#include <tuple>

namespace testek::ui {

namespace {

// Letter spacing and extra width per space that bring this face's widths
// close to those the screens were laid out with, by font, fitted to the
// declared widths of the single-line captions of that font. The classic face
// draws 12 pixels with the metrics of 11, and its spaces are wider.
struct Spacing {
    qreal letter = 0;
    qreal space = 0;
};

Spacing typicalSpacing(const Font& font)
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

// Breaks a caption the way the classic desktop does: as many words as fit on
// a line, a run of spaces stays with the words before it as far as the next
// word fits, and a break swallows one space.
std::vector<int> wrapStarts(const QString& text, const TextLayout& layout, qreal width)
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
            if (lineEnd < 0 || layout.advance(QStringView(text).mid(pos, e - pos)) <= width + 0.01) {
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

// Plain advances and ink boxes of the characters of one font, cached.
class Face {
public:
    explicit Face(const QFont& font) : m_metrics(font) {}
    qreal advance(QChar c)
    {
        auto it = m_advances.find(c.unicode());
        if (it == m_advances.end())
            it = m_advances.emplace(c.unicode(), m_metrics.horizontalAdvance(QString(c))).first;
        return it->second;
    }
    QRectF ink(QChar c) { return m_metrics.boundingRect(c); }

private:
    QFontMetricsF m_metrics;
    std::map<char16_t, qreal> m_advances;
};

// How a run of characters is set: letter spacing behind every character
// and the horizontal scale of its glyphs (spaces keep their width).
struct Fit {
    qreal spacing = 0;
    qreal scale = 1;
};

class Setter {
public:
    explicit Setter(const TextLayout& layout) : m_layout(layout), m_face(layout.font) {}

    Face& face() const { return m_face; }

    qreal width(QStringView text, Fit fit) const
    {
        qreal w = 0;
        for (const QChar c : text)
            w += step(c, fit);
        return w;
    }

    qreal step(QChar c, Fit fit) const
    {
        return c == u' ' ? m_face.advance(c) + m_layout.spaceExtra + fit.spacing
                         : m_face.advance(c) * fit.scale + fit.spacing;
    }

    // The setting of a run closest to `target` wide, starting from `from`:
    // spacing first, within [minSpacing, maxSpacing], then the glyphs'
    // scale within its bounds.
    Fit fit(QStringView text, qreal target, Fit from) const
    {
        using namespace typesetting;
        const int n = int(text.size());
        if (n == 0)
            return from;
        qreal glyphs = 0;
        for (const QChar c : text)
            if (c != u' ')
                glyphs += m_face.advance(c);
        Fit result = from;
        const qreal now = width(text, from);
        result.spacing = qBound(m_layout.minSpacing, from.spacing + (target - now) / n, m_layout.maxSpacing);
        const qreal rest = target - width(text, result);
        if (glyphs > 0 && qAbs(rest) > 1e-6)
            result.scale = qBound(maxCondense, from.scale + rest / glyphs, maxStretch);
        return result;
    }

    // Sets characters [a, b) of a line from `origin`; returns where b starts.
    qreal place(TextLayout::Line& line, int a, int b, qreal origin, Fit fit) const
    {
        for (int i = a; i < b; ++i) {
            line.xs[size_t(i)] = origin;
            line.widths[size_t(i)] = line.text[i] == u' ' ? 1 : fit.scale;
            origin += step(line.text[i], fit);
        }
        line.xs[size_t(b)] = origin;
        return origin;
    }

private:
    const TextLayout& m_layout;
    mutable Face m_face;
};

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

// Sets one line of a caption with the labels laid over its runs of spaces,
// in one pass from its left edge: each run of the caption's own text at the
// caption's setting; each overlay, in the order of its ink, one word space
// after what comes before it (an exponent or index 1 px clear of its base,
// at the height its base's metrics give); the text after a run of spaces
// one word space after the last overlay on it (closing punctuation closes
// up). The spaces of a run share the room that is left between. Returns the
// caption's own text of the line, the runs of spaces filled left out.
QString setLine(const Setter& setter, TextLayout& layout, int lineIndex, const Font& font,
                const std::vector<Overlay>& overlays, Fit fit)
{
    using namespace typesetting;
    TextLayout::Line& line = layout.lines[size_t(lineIndex)];
    const int n = int(line.text.size());
    std::map<int, std::pair<int, std::vector<size_t>>> gaps; // start -> end, overlays
    std::vector<size_t> overLetters;
    for (size_t k = 0; k < overlays.size(); ++k) {
        const Overlay& overlay = overlays[k];
        if (lineOf(layout, overlay.box) != lineIndex)
            continue;
        layout.overlays[k] = {};
        int bestStart = -1, bestEnd = -1;
        qreal bestOverlap = 0;
        for (int a = 0; a < n;) {
            if (line.text[a] != u' ') {
                ++a;
                continue;
            }
            int b = a;
            while (b < n && line.text[b] == u' ')
                ++b;
            const qreal overlap = qMin(line.xs[size_t(b)], overlay.box.right())
                                  - qMax(line.xs[size_t(a)], overlay.box.left());
            if (overlap > bestOverlap) {
                bestOverlap = overlap;
                bestStart = a;
                bestEnd = b;
            }
            a = b;
        }
        // A label past the line's last letter takes the line's end, if it is
        // smaller than the caption or its middle lies within the line.
        int lastVisible = n;
        while (lastVisible > 0 && line.text[lastVisible - 1] == u' ')
            --lastVisible;
        const bool onLine = overlay.font.size < font.size || overlay.box.center().y() < line.y + layout.lineHeight;
        const bool pastEnd = bestStart < 0 && lastVisible > 0 && overlay.ink.left() >= line.xs[size_t(lastVisible) - 1]
                             && onLine;
        if (pastEnd) {
            bestStart = lastVisible;
            bestEnd = n;
        }
        // Mostly over letters, it stays where it is declared (a factor
        // written above an arrow), unless it is a script of the glyph it
        // starts at (an exponent declared for narrower letters).
        if (!pastEnd && bestStart < n && bestOverlap < 0.5 * qMin(overlay.ink.width(), overlay.box.width())) {
            bestStart = -1;
            const qreal em = font.size;
            const bool smallOrShifted = overlay.font.size < font.size
                                        || qAbs(overlay.box.center().y() - (line.y + layout.lineHeight / 2))
                                               > layout.lineHeight / 4;
            // The word it starts within, near its end or over its last two
            // letters (a box declared for narrower letters), else the one
            // that ends just before it.
            int wordEnd = -1;
            for (int a = 1; a <= n && smallOrShifted; ++a) {
                if ((a < n && line.text[a] != u' ') || line.text[a - 1] == u' ')
                    continue;
                const qreal end = line.xs[size_t(a)];
                if (end >= overlay.box.left()) {
                    const int lastTwo = a >= 2 && line.text[a - 2] != u' ' ? a - 2 : a - 1;
                    if (end <= overlay.box.left() + em || line.xs[size_t(lastTwo)] <= overlay.box.left())
                        wordEnd = a;
                    break;
                }
                if (end >= overlay.box.left() - 0.5 * em)
                    wordEnd = a;
            }
            if (wordEnd > 0 && canCarryScript(line.text[wordEnd - 1])) {
                bestStart = bestEnd = wordEnd;
                while (bestEnd < n && line.text[bestEnd] == u' ')
                    ++bestEnd;
            } else {
                // Over a sign narrower than itself (a term declared for
                // narrower letters): the run of spaces on the side of the
                // sign where its middle lies.
                const qreal middle = overlay.box.center().x();
                int wa = 0;
                while (wa < n && !(line.text[wa] != u' ' && line.xs[size_t(wa) + 1] > middle))
                    ++wa;
                int wb = wa;
                while (wb < n && line.text[wb] != u' ')
                    ++wb;
                if (wa < n && line.xs[size_t(wa)] <= middle
                    && line.xs[size_t(wb)] - line.xs[size_t(wa)] < overlay.ink.width()) {
                    if (middle >= (line.xs[size_t(wa)] + line.xs[size_t(wb)]) / 2 && wb < n) {
                        bestStart = bestEnd = wb;
                        while (bestEnd < n && line.text[bestEnd] == u' ')
                            ++bestEnd;
                    } else if (wa > 0 && line.text[wa - 1] == u' ') {
                        bestEnd = bestStart = wa;
                        while (bestStart > 0 && line.text[bestStart - 1] == u' ')
                            --bestStart;
                    }
                }
            }
        }
        if (bestStart < 0) {
            overLetters.push_back(k);
            continue;
        }
        auto& gap = gaps[bestStart];
        gap.first = bestEnd;
        gap.second.push_back(k);
        layout.overlays[k].line = lineIndex;
    }
    // A label over letters whose box touches that of a label set in a run of
    // spaces goes with it (a term declared over the sign before its index).
    for (const size_t k : overLetters)
        for (auto& [start, gap] : gaps)
            if (std::any_of(gap.second.begin(), gap.second.end(), [&](size_t other) {
                    return overlays[other].box.adjusted(-1, 0, 1, 0).intersects(overlays[k].box);
                })) {
                gap.second.push_back(k);
                layout.overlays[k].line = lineIndex;
                break;
            }
    if (gaps.empty())
        return line.text;

    Face& face = setter.face();
    const QFontMetricsF metrics(layout.font);
    const qreal baseline = line.y + layout.ascent;
    auto captionBase = [&](int c) {
        const QChar ch = line.text[c];
        const qreal scale = line.widths[size_t(c)];
        return Base{.valid = true,
                    .penEnd = line.xs[size_t(c)] + face.advance(ch) * scale,
                    .inkRight = line.xs[size_t(c)] + face.ink(ch).right() * scale,
                    .baseline = baseline,
                    .middle = line.y + layout.lineHeight / 2,
                    .halfHeight = layout.lineHeight / 2,
                    .xHeight = metrics.xHeight(),
                    .size = font.size,
                    .last = ch};
    };
    int a = 0;
    qreal origin = line.xs.front();
    QString own;
    for (auto& [start, gap] : gaps) {
        auto& [end, over] = gap;
        std::sort(over.begin(), over.end(),
                  [&](size_t a, size_t b) { return overlays[a].ink.left() < overlays[b].ink.left(); });
        origin = setter.place(line, a, start, origin, fit);
        Base base;
        if (start > 0 && line.text[start - 1] != u' ')
            base = captionBase(start - 1);
        for (const size_t k : over) {
            const Overlay& o = overlays[k];
            const Role role = roleOf(o, base);
            Placement& placed = layout.overlays[k];
            placed.role = role;
            const QFontMetricsF own(qtFont(o.font));
            if (role == Role::Exponent || role == Role::Index) {
                const qreal targetBaseline = role == Role::Exponent ? base.baseline - base.xHeight
                                                                    : base.baseline + indexDrop * base.size;
                placed.shift = {base.inkRight + scriptClearance - o.ink.left(), targetBaseline - o.baseline};
                base.inkRight = o.ink.right() + placed.shift.x();
                base.penEnd = qMax(base.penEnd, o.penRight + placed.shift.x());
                continue;
            }
            // A word at the line's start keeps its declared place along the line.
            const qreal dx = base.valid ? base.penEnd + layout.wordSpace - o.penLeft : 0;
            placed.shift = {dx, baseline - o.baseline};
            base = Base{.valid = true,
                        .penEnd = o.penRight + dx,
                        .inkRight = o.ink.right() + dx,
                        .baseline = baseline,
                        .middle = o.box.center().y() + placed.shift.y(),
                        .halfHeight = o.box.height() / 2,
                        .xHeight = own.xHeight(),
                        .size = o.font.size,
                        .last = o.last};
        }
        const qreal gapStart = origin;
        if (end < n) {
            const QStringView rest = QStringView(line.text).mid(end);
            const bool closing = std::all_of(rest.begin(), rest.end(),
                                             [](QChar ch) { return QStringView(u".,;:!? ").contains(ch); });
            origin = qMax(gapStart, base.penEnd + (closing ? 0 : layout.wordSpace));
        } else {
            origin = qMax(gapStart, base.penEnd);
        }
        for (int i = start; i <= end && i <= n; ++i)
            line.xs[size_t(i)] = end == start ? origin
                                              : gapStart + (origin - gapStart) * (i - start) / qreal(end - start);
        own += QStringView(line.text).mid(a, start - a);
        a = end;
    }
    if (a < n)
        setter.place(line, a, n, origin, fit);
    return own + line.text.mid(a);
}

// Where the ink of a line's own glyphs ends.
qreal lineInkRight(const Setter& setter, const TextLayout::Line& line)
{
    qreal right = line.xs.front();
    for (int i = 0; i < line.text.size(); ++i)
        if (line.text[i] != u' ')
            right = qMax(right, line.xs[size_t(i)] + setter.face().ink(line.text[i]).right() * line.widths[size_t(i)]);
    return right;
}

qreal inkRight(Face& face, QChar c, qreal scale)
{
    return c == u' ' ? face.advance(c) : face.ink(c).right() * scale;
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
    const QFontMetricsF metrics(font);
    qreal w = 0;
    for (const QChar c : text)
        w += c == u' ' ? metrics.horizontalAdvance(c) + spaceExtra + spacing
                       : metrics.horizontalAdvance(c) * stretch + spacing;
    return w;
}

QFont TextLayout::lineFont() const
{
    return font;
}

int textHeight(const Font& font)
{
    if (const int classic = classicLineHeight(font.size))
        return classic;
    const QFontMetricsF metrics(qtFont(font));
    return qCeil(metrics.ascent() + metrics.descent() - 0.05);
}

TextLayout layOutText(const TextRequest& request)
{
    using namespace typesetting;
    TextLayout layout;
    layout.font = qtFont(request.font);
    layout.font.setLetterSpacing(QFont::AbsoluteSpacing, 0);
    QString text = request.text;
    text.replace(u'\t', QStringLiteral("        "));

    const Spacing typical = typicalSpacing(request.font);
    layout.spaceExtra = typical.space;
    layout.lineHeight = textHeight(request.font);
    layout.ascent = QFontMetricsF(layout.font).ascent();
    std::tie(layout.minSpacing, layout.maxSpacing) = spacingBounds(text, layout.font, request.font.size);
    layout.overlays.resize(request.overlays.size());
    const Setter setter(layout);
    Face& face = setter.face();
    layout.wordSpace = face.advance(u' ') + layout.spaceExtra;
    // The face's widths brought close to the classic ones, as far as the
    // bounds allow.
    Fit fit{qBound(layout.minSpacing, typical.letter, layout.maxSpacing), 1};

    std::vector<int> starts{0};
    if (!request.wordWrap) {
        // One line in its box: condensed, within the bounds, where it is
        // longer, so that the last letter's ink (italic overhang included)
        // ends at the box's right edge; otherwise at its natural setting,
        // left in the box. A title in capitals is spread to that edge
        // instead. A line with labels laid over it is condensed below, with
        // them.
        if (request.fitWidth && request.overlays.empty() && text.size() > 1 && request.width > 0) {
            const QStringView head = QStringView(text).chopped(1);
            const Fit from = fit;
            Fit spread = setter.fit(head, request.width - inkRight(face, text.back(), 1), from);
            // Once more, now that the last glyph's scale is known.
            const qreal target = request.width - inkRight(face, text.back(), spread.scale);
            spread = setter.fit(head, target, from);
            const bool longer = setter.width(head, from) > target;
            const bool title = isTitle(text, request.font.size);
            if (longer || (title && qAbs(setter.width(head, spread) - target) <= 0.5))
                fit = spread;
        }
    } else {
        if (!request.lineStarts.empty()) {
            starts.insert(starts.end(), request.lineStarts.begin(), request.lineStarts.end());
        } else {
            // Text laid out for narrower letters may need more lines here than
            // its box holds: then it breaks as if the box were a little wider,
            // and the caption is set a little tighter.
            layout.spacing = fit.spacing;
            const int fitting = qMax(1, int((request.height + 1) / layout.lineHeight));
            for (qreal widen = 1; widen <= 1.16; widen += 0.02) {
                starts = wrapStarts(text, layout, request.width * widen);
                if (request.height <= 0 || int(starts.size()) <= fitting)
                    break;
            }
        }
        // All lines share one setting: the one that the widest line needs.
        Fit tightest = fit;
        for (size_t i = 0; i < starts.size(); ++i) {
            const int end = i + 1 < starts.size() ? starts[i + 1] : int(text.size());
            QStringView line = QStringView(text).mid(starts[i], end - starts[i]);
            while (!line.isEmpty() && line.back() == u' ')
                line.chop(1);
            if (line.size() < 2
                || setter.width(line.chopped(1), fit) + inkRight(face, line.back(), fit.scale) <= request.width)
                continue;
            const Fit needed = setter.fit(line.chopped(1), request.width - inkRight(face, line.back(), 1), fit);
            if (needed.scale < tightest.scale - 1e-9
                || (qAbs(needed.scale - tightest.scale) <= 1e-9 && needed.spacing < tightest.spacing))
                tightest = needed;
        }
        fit = tightest;
    }
    layout.spacing = fit.spacing;
    layout.stretch = fit.scale;

    for (size_t i = 0; i < starts.size(); ++i) {
        const int start = starts[i];
        const int end = i + 1 < starts.size() ? starts[i + 1] : int(text.size());
        // Spaces that end a line stay in it: a label laid over them lands there.
        layout.lines.push_back({start, text.mid(start, end - start), 0, qreal(i) * layout.lineHeight, {}, {}});
    }
    if (!request.wordWrap) {
        layout.size = QSize(qCeil(layout.advance(text) - fit.spacing - 0.01), int(layout.lineHeight));
    } else {
        layout.size = QSize(request.width, int(layout.lines.size() * layout.lineHeight));
    }

    if (request.centred) {
        const qreal boxWidth = request.wordWrap || request.fitWidth ? request.width : layout.size.width();
        for (auto& line : layout.lines) {
            qsizetype visible = line.text.size();
            while (visible > 0 && line.text[visible - 1] == u' ')
                --visible;
            line.x = (boxWidth - (layout.advance(QStringView(line.text).left(visible)) - fit.spacing)) / 2;
        }
    }
    for (size_t i = 0; i < layout.lines.size(); ++i) {
        auto& line = layout.lines[i];
        line.xs.assign(size_t(line.text.size()) + 1, 0);
        line.widths.assign(size_t(line.text.size()), 1);
        Fit lineFit = fit;
        // A line whose own text its overlays push past the box is condensed
        // within the bounds; what the bounds cannot take runs on. (A label
        // past the line's end may stand beyond the box, as declared.)
        for (int attempt = 0; attempt < 6; ++attempt) {
            setter.place(line, 0, int(line.text.size()), line.x, lineFit);
            const QString own = setLine(setter, layout, int(i), request.font, request.overlays, lineFit);
            const qreal excess = lineInkRight(setter, line) - request.width;
            if (request.width <= 0 || excess <= 0.5 || request.overlays.empty())
                break;
            const Fit tighter = setter.fit(own, setter.width(own, lineFit) - excess, lineFit);
            if (qAbs(tighter.spacing - lineFit.spacing) < 1e-6 && qAbs(tighter.scale - lineFit.scale) < 1e-6)
                break;
            lineFit = tighter;
        }
    }
    return layout;
}

std::vector<QRectF> underlinePieces(const TextLayout& layout, const TextLayout::Line& line)
{
    if (line.text.isEmpty())
        return {};
    QFont font = layout.font;
    font.setUnderline(false);
    const QFontMetricsF metrics(font);
    const qreal baseline = line.y + layout.ascent;
    const QRectF band(line.xs.front(), baseline + metrics.underlinePos(),
                      line.xs.back() - line.xs.front() - layout.spacing, qMax<qreal>(1, metrics.lineWidth()));
    // Where glyphs reach into the band, widened by 1 px on each side.
    std::vector<std::pair<qreal, qreal>> breaks;
    QPainterPath bandPath;
    bandPath.addRect(band.adjusted(0, -0.5, 0, 0.5));
    for (const TextLayout::Glyph& glyph : layout.glyphs(line)) {
        QPainterPath path;
        path.addText(0, 0, font, QString(glyph.character));
        const QPainterPath placed =
            QTransform::fromTranslate(glyph.origin.x(), glyph.origin.y()).scale(glyph.width, 1).map(path);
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

bool isTitle(QStringView text, int size)
{
    return size >= typesetting::minDisplaySize
           && std::none_of(text.begin(), text.end(), [](QChar c) { return c.isLower(); });
}

std::pair<qreal, qreal> spacingBounds(QStringView text, const QFont& font, int size)
{
    using namespace typesetting;
    const QFontMetricsF metrics(font);
    qreal sum = 0;
    int count = 0;
    for (const QChar c : text) {
        if (c == u' ')
            continue;
        sum += metrics.horizontalAdvance(c);
        ++count;
    }
    if (isTitle(text, size))
        return {-maxTakenSpacing * size, maxAddedSpacing * size};
    const qreal average = count > 0 ? sum / count : 0;
    return {-maxTracking * average, maxTracking * average};
}

std::vector<TextLayout::Glyph> TextLayout::glyphs(const Line& line) const
{
    std::vector<Glyph> result;
    for (int i = 0; i < line.text.size(); ++i)
        if (line.text[i] != u' ')
            result.push_back({QPointF(line.xs[size_t(i)], line.y + ascent), line.text[i], line.widths[size_t(i)]});
    return result;
}

void drawGlyph(QPainter& painter, const TextLayout::Glyph& glyph, QPointF offset)
{
    if (glyph.width >= 1) {
        painter.drawText(glyph.origin + offset, QString(glyph.character));
        return;
    }
    painter.save();
    painter.translate(glyph.origin + offset);
    painter.scale(glyph.width, 1);
    painter.drawText(QPointF(0, 0), QString(glyph.character));
    painter.restore();
}

std::vector<QRectF> inkBoxes(const TextLayout& layout, const TextLayout::Line& line)
{
    std::vector<QRectF> boxes;
    const QFontMetricsF plain(layout.font);
    for (int i = 0; i < line.text.size(); ++i) {
        if (line.text[i].isSpace()) {
            boxes.emplace_back();
            continue;
        }
        const QPointF origin(line.xs[size_t(i)], line.y + layout.ascent);
        const qreal scale = line.widths[size_t(i)];
        QRectF box = plain.boundingRect(line.text[i]);
        box = QRectF(box.left() * scale, box.top(), box.width() * scale, box.height()).translated(origin);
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

} // namespace testek::ui
