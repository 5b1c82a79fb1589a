#include "ui/text_layout.h"

#include "ui/appearance.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QtMath>

#include <algorithm>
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

// The left of every character of a line, and its end. The face is drawn
// without kerning, so a line's width is the sum of its characters' widths.
std::vector<qreal> positions(const TextLayout& layout, const TextLayout::Line& line)
{
    const QFontMetricsF metrics(layout.lineFont(line));
    std::map<char16_t, qreal> widths;
    std::vector<qreal> xs;
    xs.reserve(size_t(line.text.size()) + 1);
    qreal x = line.x;
    xs.push_back(x);
    for (const QChar c : line.text) {
        auto it = widths.find(c.unicode());
        if (it == widths.end())
            it = widths
                     .emplace(c.unicode(), metrics.horizontalAdvance(QString(c)) + (c == u' ' ? layout.spaceExtra : 0))
                     .first;
        x += it->second;
        xs.push_back(x);
    }
    return xs;
}

// A later label laid over a line covers one of its runs of spaces: the one it
// overlaps most. The characters before that run are drawn a little tighter
// where they would reach under the label, and the run is widened where the
// label would cover what follows it, so that every such label lands on its gap
// whatever the widths of this face. Positions between these anchors are spread
// evenly; the line's start and end stay where they are.
void anchorToOverlays(const TextLayout& layout, TextLayout::Line& line, const std::vector<QRectF>& overlays,
                      qreal boxWidth)
{
    std::vector<qreal>& xs = line.xs;
    const int n = int(line.text.size());
    struct Knot {
        qreal from, to;
    };
    std::vector<Knot> knots{{xs.front(), xs.front()}};
    for (const QRectF& overlay : overlays) {
        if (overlay.bottom() <= line.y + 1 || overlay.top() >= line.y + layout.ascent)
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
            const qreal overlap = qMin(xs[size_t(b)], overlay.right()) - qMax(xs[size_t(a)], overlay.left());
            if (overlap > bestOverlap) {
                bestOverlap = overlap;
                bestStart = a;
                bestEnd = b;
            }
            a = b;
        }
        if (bestStart < 0)
            continue;
        if (bestStart > 0) {
            // The letter before the gap may reach past its own slot.
            const QChar before = line.text[bestStart - 1];
            const qreal inkEnd = xs[size_t(bestStart) - 1] + QFontMetricsF(layout.font).boundingRect(before).right();
            const qreal overhang = qMax<qreal>(0, inkEnd - xs[size_t(bestStart)]);
            knots.push_back({xs[size_t(bestStart)], qMin(xs[size_t(bestStart)], overlay.left() - overhang)});
        }
        if (bestEnd < n)
            knots.push_back({xs[size_t(bestEnd)], qMax(xs[size_t(bestEnd)], overlay.right() + 1)});
    }
    if (knots.size() == 1)
        return;
    std::sort(knots.begin(), knots.end(), [](const Knot& a, const Knot& b) { return a.from < b.from; });
    // The line keeps its end, unless a gap pushed what follows it further
    // (as far as the box allows).
    const Knot last = knots.back(); // a copy: the push_back below may move the knots
    const qreal pushed = qMin(last.to + (xs.back() - last.from), qMax(boxWidth, xs.back()));
    knots.push_back({xs.back(), qMax(xs.back(), pushed)});
    if (knots.back().from <= last.from)
        knots.back().from = last.from + 1e-3;
    for (size_t k = 1; k < knots.size(); ++k)
        if (knots[k].to < knots[k - 1].to || knots[k].from <= knots[k - 1].from)
            return; // labels that cannot all land; leave the line as it is
    const std::vector<qreal> natural = xs;
    for (qreal& x : xs) {
        size_t k = 1;
        while (k + 1 < knots.size() && x > knots[k].from)
            ++k;
        const Knot& a = knots[k - 1];
        const Knot& b = knots[k];
        x = a.to + (x - a.from) * (b.to - a.to) / (b.from - a.from);
    }
    // Letters in a stretch drawn tighter are drawn narrower too, so that
    // they keep clear of each other and of the label laid over the gap.
    for (int i = 0; i < n; ++i) {
        const qreal was = natural[size_t(i) + 1] - natural[size_t(i)];
        if (was > 0)
            line.widths[size_t(i)] = qMin<qreal>(1, (xs[size_t(i) + 1] - xs[size_t(i)]) / was);
    }
}

} // namespace

qreal TextLayout::advance(QStringView text, qreal squeeze) const
{
    return QFontMetricsF(font).horizontalAdvance(text.toString()) + spaceExtra * text.count(u' ')
           - squeeze * text.size();
}

QFont TextLayout::lineFont(const Line& line) const
{
    if (line.squeeze == 0)
        return font;
    QFont squeezed = font;
    squeezed.setLetterSpacing(QFont::AbsoluteSpacing, font.letterSpacing() - line.squeeze);
    return squeezed;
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
    TextLayout layout;
    layout.font = qtFont(request.font);
    QString text = request.text;
    text.replace(u'\t', QStringLiteral("        "));

    const Spacing typical = typicalSpacing(request.font);
    layout.font.setLetterSpacing(QFont::AbsoluteSpacing, typical.letter);
    layout.spaceExtra = typical.space;
    layout.lineHeight = textHeight(request.font);
    layout.ascent = QFontMetricsF(layout.font).ascent();

    if (!request.wordWrap) {
        // Letter spacing is added behind every character; spreading the
        // difference over the gaps between characters makes the last letter's
        // ink (italic overhang included) end just inside the box's right edge.
        if (request.fitWidth && text.size() > 1 && request.width > 0) {
            layout.font.setLetterSpacing(QFont::AbsoluteSpacing, 0);
            const QFontMetricsF base(layout.font);
            const QChar last = text.back();
            const qreal lastAdvance = last.isSpace() ? base.horizontalAdvance(last) + layout.spaceExtra
                                                     : base.horizontalAdvance(last);
            const qreal lastInk = last.isSpace() ? lastAdvance : base.boundingRect(last).right() + 1;
            const qreal natural = layout.advance(text);
            const qreal spacing = (request.width - (natural - lastAdvance + lastInk)) / (text.size() - 1);
            layout.font.setLetterSpacing(QFont::AbsoluteSpacing, spacing);
        }
        const qreal width = layout.advance(text) - layout.font.letterSpacing();
        layout.lines.push_back({0, text, 0, 0});
        layout.size = QSize(qCeil(width - 0.01), int(layout.lineHeight));
    } else {
        std::vector<int> starts = request.lineStarts;
        if (starts.empty()) {
            // Text laid out for narrower letters may need more lines here than
            // its box holds: then it breaks as if the box were a little wider,
            // and lines too wide are drawn tighter.
            const int fitting = qMax(1, int((request.height + 1) / layout.lineHeight));
            for (qreal widen = 1; widen <= 1.16; widen += 0.02) {
                starts = wrapStarts(text, layout, request.width * widen);
                if (request.height <= 0 || int(starts.size()) <= fitting)
                    break;
            }
        } else {
            starts.insert(starts.begin(), 0);
        }
        for (size_t i = 0; i < starts.size(); ++i) {
            const int start = starts[i];
            const int end = i + 1 < starts.size() ? starts[i + 1] : int(text.size());
            // Spaces that end a line stay in it: a label laid over them lands there.
            const QString line = text.mid(start, end - start);
            // A line that would run past the box is drawn a little tighter.
            qsizetype visible = line.size();
            while (visible > 0 && line[visible - 1] == u' ')
                --visible;
            const qreal overflow = layout.advance(QStringView(line).left(visible)) - request.width;
            const qreal squeeze = overflow > 0 && visible > 1 ? overflow / qreal(visible - 1) : 0;
            layout.lines.push_back({start, line, 0, qreal(i) * layout.lineHeight, squeeze});
        }
        layout.size = QSize(request.width, int(layout.lines.size() * layout.lineHeight));
    }

    if (request.centred) {
        const qreal boxWidth = request.wordWrap || request.fitWidth ? request.width : layout.size.width();
        for (auto& line : layout.lines) {
            qsizetype visible = line.text.size();
            while (visible > 0 && line.text[visible - 1] == u' ')
                --visible;
            line.x = (boxWidth - layout.advance(QStringView(line.text).left(visible), line.squeeze)) / 2;
        }
    }
    for (auto& line : layout.lines) {
        line.xs = positions(layout, line);
        line.widths.assign(size_t(line.text.size()), 1);
        anchorToOverlays(layout, line, request.overlays, request.width);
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

std::vector<QRectF> inkBoxes(const TextLayout& layout)
{
    std::vector<QRectF> boxes;
    QFont plainFont = layout.font;
    plainFont.setLetterSpacing(QFont::AbsoluteSpacing, 0);
    const QFontMetricsF plain(plainFont);
    for (const auto& line : layout.lines) {
        for (int i = 0; i < line.text.size(); ++i) {
            if (line.text[i].isSpace())
                continue;
            const QPointF origin(line.xs[size_t(i)], line.y + layout.ascent);
            QRectF box = plain.boundingRect(line.text[i]);
            box = QRectF(box.left() * line.widths[size_t(i)], box.top(), box.width() * line.widths[size_t(i)],
                         box.height())
                      .translated(origin);
            box.setBottom(qMin(box.bottom(), origin.y()));
            boxes.push_back(box);
        }
    }
    return boxes;
}

} // namespace testek::ui
