#include "ui/text_layout.h"

#include "ui/appearance.h"

#include <QFontMetricsF>
#include <QRegularExpression>
#include <QtMath>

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
        if (starts.empty())
            starts = wrapStarts(text, layout, request.width);
        else
            starts.insert(starts.begin(), 0);
        for (size_t i = 0; i < starts.size(); ++i) {
            const int start = starts[i];
            const int end = i + 1 < starts.size() ? starts[i + 1] : int(text.size());
            QString line = text.mid(start, end - start);
            while (line.endsWith(u' ') && i + 1 < starts.size())
                line.chop(1);
            // A line that would run past the box is drawn a little tighter.
            const qreal overflow = layout.advance(QString(line).remove(QRegularExpression(" +$"))) - request.width;
            const qreal squeeze = overflow > 0 && line.size() > 1 ? overflow / (line.size() - 1) : 0;
            layout.lines.push_back({start, line, 0, qreal(i) * layout.lineHeight, squeeze});
        }
        layout.size = QSize(request.width, int(layout.lines.size() * layout.lineHeight));
    }

    if (request.centred) {
        const qreal boxWidth = request.wordWrap || request.fitWidth ? request.width : layout.size.width();
        for (auto& line : layout.lines)
            line.x = (boxWidth - layout.advance(line.text, line.squeeze)) / 2;
    }
    return layout;
}

std::vector<TextLayout::Run> TextLayout::runs(const Line& line) const
{
    std::vector<Run> result;
    const QString& text = line.text;
    int i = 0;
    while (i < text.size()) {
        while (i < text.size() && text[i] == u' ')
            ++i;
        int end = i;
        while (end < text.size() && text[end] != u' ')
            ++end;
        if (end > i)
            result.push_back({QPointF(line.x + advance(QStringView(text).left(i), line.squeeze), line.y + ascent),
                              text.mid(i, end - i)});
        i = end;
    }
    return result;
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
            const QPointF origin(line.x + layout.advance(QStringView(line.text).left(i), line.squeeze),
                                 line.y + layout.ascent);
            QRectF box = plain.boundingRect(line.text[i]).translated(origin);
            box.setBottom(qMin(box.bottom(), origin.y()));
            boxes.push_back(box);
        }
    }
    return boxes;
}

} // namespace testek::ui
