#include "ui/text_layout.h"

#include "ui/appearance.h"

#include <QFontMetricsF>
#include <QtMath>

namespace testek::ui {

namespace {

// Breaks a caption the way the classic desktop does: as many words as fit on
// a line, a run of spaces stays with the words before it as far as the next
// word fits, and a break swallows one space.
std::vector<int> wrapStarts(const QString& text, const QFontMetricsF& metrics, qreal width)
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
            if (lineEnd < 0 || metrics.horizontalAdvance(text.mid(pos, e - pos)) <= width + 0.01) {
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

int textHeight(const Font& font)
{
    const QFontMetricsF metrics(qtFont(font));
    return qCeil(metrics.ascent() + metrics.descent() - 0.05);
}

TextLayout layOutText(const TextRequest& request)
{
    TextLayout layout;
    layout.font = qtFont(request.font);
    QString text = request.text;
    text.replace(u'\t', QStringLiteral("        "));

    const QFontMetricsF plain(layout.font);
    layout.lineHeight = textHeight(request.font);
    layout.ascent = plain.ascent();

    if (!request.wordWrap) {
        const qreal natural = plain.horizontalAdvance(text);
        if (request.fitWidth && !text.isEmpty() && request.width > 0) {
            const qreal spacing = (request.width - natural) / text.size();
            layout.font.setLetterSpacing(QFont::AbsoluteSpacing, spacing);
        }
        const QFontMetricsF metrics(layout.font);
        const qreal advance = metrics.horizontalAdvance(text);
        layout.lines.push_back({0, text, 0, 0});
        layout.size = QSize(qCeil(advance - 0.01), int(layout.lineHeight));
    } else {
        std::vector<int> starts = request.lineStarts;
        if (starts.empty())
            starts = wrapStarts(text, plain, request.width);
        else
            starts.insert(starts.begin(), 0);
        for (size_t i = 0; i < starts.size(); ++i) {
            const int start = starts[i];
            int end = i + 1 < starts.size() ? starts[i + 1] : int(text.size());
            QString line = text.mid(start, end - start);
            while (line.endsWith(u' ') && i + 1 < starts.size())
                line.chop(1);
            layout.lines.push_back({start, line, 0, qreal(i) * layout.lineHeight});
        }
        layout.size = QSize(request.width, int(layout.lines.size() * layout.lineHeight));
    }

    if (request.centred) {
        const QFontMetricsF metrics(layout.font);
        const qreal boxWidth = request.wordWrap || request.fitWidth ? request.width : layout.size.width();
        for (auto& line : layout.lines)
            line.x = (boxWidth - metrics.horizontalAdvance(line.text)) / 2;
    }
    return layout;
}

std::vector<QRectF> inkBoxes(const TextLayout& layout)
{
    std::vector<QRectF> boxes;
    const QFontMetricsF metrics(layout.font);
    for (const auto& line : layout.lines) {
        for (int i = 0; i < line.text.size(); ++i) {
            if (line.text[i].isSpace())
                continue;
            const qreal left = line.x + metrics.horizontalAdvance(line.text.left(i));
            const qreal right = line.x + metrics.horizontalAdvance(line.text.left(i + 1))
                                - layout.font.letterSpacing();
            boxes.emplace_back(QPointF(left, line.y), QPointF(right, line.y + layout.lineHeight));
        }
    }
    return boxes;
}

} // namespace testek::ui
