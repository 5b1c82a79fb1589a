// SPDX-License-Identifier: GPL-3.0-or-later
#include "text_layout.h"

#include "appearance.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QtMath>

#include <algorithm>
#include <limits>
#include <map>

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
    Setter(const TextLayout& layout, int size) : m_layout(layout), m_face(layout.font), m_em(size) {}

    Face& face() { return m_face; }

    qreal width(QStringView text, Fit fit)
    {
        qreal w = 0;
        for (const QChar c : text)
            w += step(c, fit);
        return w;
    }

    qreal step(QChar c, Fit fit)
    {
        return c == u' ' ? m_face.advance(c) + m_layout.spaceExtra + fit.spacing
                         : m_face.advance(c) * fit.scale + fit.spacing;
    }

    // The setting of a run closest to `target` wide, starting from `from`:
    // spacing first, then the glyphs' scale, each within its bounds (widened
    // to take in `from`).
    Fit fit(QStringView text, qreal target, Fit from)
    {
        using namespace typesetting;
        const int n = int(text.size());
        if (n == 0)
            return from;
        qreal glyphs = 0;
        for (const QChar c : text)
            if (c != u' ')
                glyphs += m_face.advance(c);
        const qreal minSpacing = qMin(from.spacing, -maxTakenSpacing * m_em);
        const qreal maxSpacing = qMax(from.spacing, maxAddedSpacing * m_em);
        const qreal minScale = qMin(from.scale, maxCondense);
        const qreal maxScale = qMax(from.scale, maxStretch);
        Fit result = from;
        const qreal now = width(text, from);
        result.spacing = qBound(minSpacing, from.spacing + (target - now) / n, maxSpacing);
        const qreal rest = target - width(text, result);
        if (glyphs > 0 && qAbs(rest) > 1e-6)
            result.scale = qBound(minScale, from.scale + rest / glyphs, maxScale);
        return result;
    }

    // Sets characters [a, b) of a line from `origin`; returns where b starts.
    qreal place(TextLayout::Line& line, int a, int b, qreal origin, Fit fit)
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
    Face m_face;
    qreal m_em;
};

// Later labels laid over a line take the run of spaces that each overlaps
// most. The run before such a gap is set so that its last glyph ends just
// before the label: hugging an exponent or index, at least a little clear of
// a word. The run after it starts clear of the label. Each run keeps its
// spacing within the bounds: where that is not enough it moves as a whole.
void anchorToOverlays(Setter& setter, TextLayout& layout, int lineIndex, int captionSize,
                      const std::vector<Overlay>& overlays, Fit fit)
{
    using namespace typesetting;
    TextLayout::Line& line = layout.lines[size_t(lineIndex)];
    const int n = int(line.text.size());
    std::map<int, std::pair<int, std::vector<const Overlay*>>> gaps; // start -> end, overlays
    for (const Overlay& overlay : overlays) {
        if (lineOf(layout, overlay.box) != lineIndex)
            continue;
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
        // A label just past the line's last letter takes the line's end.
        int lastVisible = n;
        while (lastVisible > 0 && line.text[lastVisible - 1] == u' ')
            --lastVisible;
        if (bestStart < 0 && lastVisible == n && n > 0 && overlay.ink.left() >= line.xs[size_t(n) - 1]) {
            bestStart = n;
            bestEnd = n;
        }
        if (bestStart >= 0) {
            auto& gap = gaps[bestStart];
            gap.first = bestEnd;
            gap.second.push_back(&overlay);
        }
    }
    if (gaps.empty())
        return;

    Face& face = setter.face();
    const qreal baseline = line.y + layout.ascent;
    // Whether a label's box reaches down into the body of a glyph (its
    // opaque box would then cover it) or only over or under it.
    auto clashes = [&](const QRectF& box, QChar c) {
        return box.top() < baseline && box.bottom() > baseline + face.ink(c).top();
    };
    const qreal naturalEnd = line.xs.back();
    const std::vector<qreal> unanchored = line.xs;
    int a = 0;
    qreal origin = line.xs.front();
    qreal floor = qMin(origin, -face.ink(line.text[0]).left()); // the leftmost the current run may start
    for (const auto& [start, gap] : gaps) {
        const auto& [end, over] = gap;
        if (start < a)
            continue;
        const Overlay* first = *std::ranges::min_element(over, {}, [](const Overlay* o) { return o->ink.left(); });
        const Overlay* last = *std::ranges::max_element(over, {}, [](const Overlay* o) { return o->ink.right(); });
        qreal beforeEnd = origin; // where the gap starts
        if (start > a) {
            const int before = start - 1;
            const QChar c = line.text[before];
            qreal limit = std::numeric_limits<qreal>::max();
            for (const Overlay* o : over)
                if (clashes(o->box, c))
                    limit = qMin(limit, o->box.left());
            // The run up to and with the glyph before the gap is fitted so
            // that this glyph's ink ends at the target.
            const QStringView run = QStringView(line.text).mid(a, start - a);
            const qreal tail = face.advance(c) - face.ink(c).right() + fit.spacing; // ink end to run end
            const qreal natural = origin + setter.width(run, fit) - tail;
            qreal target;
            if (isScript(layout, captionSize, *first, lineIndex, c))
                target = qMin(first->ink.left() - scriptClearance, limit - 0.25);
            else
                // A word keeps about a word space from the text before it, where
                // the bounds allow, and never less than its clearance.
                target = qMin(natural,
                              qMin(first->ink.left() - qMax(minWordClearance + 0.5, face.advance(u' ')), limit - 0.25));
            // Reaching right for an exponent spreads the run only a little;
            // the rest is done by moving it.
            const qreal now = setter.width(run, fit);
            const qreal wanted = qMin(target + tail - origin, now + maxPullSpacing * captionSize * run.size());
            const Fit runFit = setter.fit(run, wanted, fit);
            const qreal placed = origin + setter.width(run, runFit)
                                 - (face.advance(c) - face.ink(c).right()) * runFit.scale - runFit.spacing;
            // What the spacing cannot do, the run does by moving: to the right
            // freely, to the left as far as the box or the previous label allows.
            const qreal shift = qMax(target - placed, floor - origin);
            beforeEnd = setter.place(line, a, start, origin + shift, runFit);
        }
        if (end >= n) {
            if (start < n)
                setter.place(line, start, n, beforeEnd, fit);
            return;
        }
        const QChar c = line.text[end];
        qreal lower = last->ink.right() + minWordClearance;
        for (const Overlay* o : over)
            if (clashes(o->box, c))
                lower = qMax(lower, o->box.right());
        // The glyph after the gap keeps its place unless the label needs it
        // further on; punctuation that ends the line closes up to the label.
        const qreal clear = lower - face.ink(c).left() * fit.scale;
        const bool closing = std::ranges::all_of(QStringView(line.text).mid(end),
                                                 [](QChar ch) { return QStringView(u".,;:!? ").contains(ch); });
        const qreal gapEnd = closing ? qMax(beforeEnd, clear) : qMax(qMax(beforeEnd, unanchored[size_t(end)]), clear);
        // The spaces of the gap are spread evenly over it.
        for (int i = start; i <= end; ++i)
            line.xs[size_t(i)] = beforeEnd + (gapEnd - beforeEnd) * (i - start) / qreal(end - start);
        a = end;
        origin = gapEnd;
        floor = lower - face.ink(c).left() * fit.scale;
    }
    // The rest keeps the line's end where it can.
    const QStringView rest = QStringView(line.text).mid(a);
    const qreal natural = origin + setter.width(rest, fit);
    const Fit restFit = natural > naturalEnd ? setter.fit(rest, naturalEnd - origin, fit) : fit;
    setter.place(line, a, n, origin, restFit);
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

bool isScript(const TextLayout& layout, int captionSize, const Overlay& overlay, int line, QChar base)
{
    if (!base.isLetterOrNumber() && base != u')' && base != u']')
        return false;
    if (overlay.size < captionSize)
        return true;
    if (overlay.size > captionSize || line < 0)
        return false;
    const qreal middle = layout.lines[size_t(line)].y + layout.lineHeight / 2;
    return qAbs(overlay.box.center().y() - middle) > layout.lineHeight / 4;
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
    Setter setter(layout, request.font.size);
    Face& face = setter.face();
    Fit fit{typical.letter, 1};

    std::vector<int> starts{0};
    if (!request.wordWrap) {
        // One line: spread, within the bounds, so that the last letter's ink
        // (italic overhang included) ends at the box's right edge.
        if (request.fitWidth && text.size() > 1 && request.width > 0) {
            const QStringView head = QStringView(text).chopped(1);
            const Fit from = fit;
            fit = setter.fit(head, request.width - inkRight(face, text.back(), 1), from);
            // Once more, now that the last glyph's scale is known.
            fit = setter.fit(head, request.width - inkRight(face, text.back(), fit.scale), from);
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
        setter.place(line, 0, int(line.text.size()), line.x, fit);
        anchorToOverlays(setter, layout, int(i), request.font.size, request.overlays, fit);
    }
    return layout;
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
