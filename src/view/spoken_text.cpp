// SPDX-License-Identifier: GPL-3.0-or-later
#include "spoken_text.h"

#include <QRegularExpression>

#include <algorithm>

namespace testek::ui {

namespace {

QString mapped(QStringView text, QStringView from, QStringView to)
{
    QString out;
    for (QChar c : text) {
        const qsizetype i = from.indexOf(c);
        if (i < 0)
            return {};
        out += to[i];
    }
    return out;
}

// How far a vertical position lies from a span; 0 inside it.
qreal distance(qreal y, qreal top, qreal height)
{
    if (y < top)
        return top - y;
    if (y > top + height)
        return y - top - height;
    return 0;
}

struct Placed {
    qsizetype pos = 0;
    QString text;
    bool attached = false; // joined to what goes before it, without a space
};

} // namespace

QString superscripted(QStringView text)
{
    return mapped(text, u"0123456789+-=()ni", u"⁰¹²³⁴⁵⁶⁷⁸⁹⁺⁻⁼⁽⁾ⁿⁱ");
}

QString subscripted(QStringView text)
{
    return mapped(text, u"0123456789+-=()aehijklmnoprstuvx", u"₀₁₂₃₄₅₆₇₈₉₊₋₌₍₎ₐₑₕᵢⱼₖₗₘₙₒₚᵣₛₜᵤᵥₓ");
}

QString spokenCaption(const QString& caption, const std::vector<CaptionLine>& lines, std::vector<OverlayText> overlays)
{
    std::stable_sort(overlays.begin(), overlays.end(),
                     [](const OverlayText& a, const OverlayText& b) { return a.box.left() < b.box.left(); });
    std::vector<Placed> placed;
    std::vector<std::pair<int, QRectF>> previous; // line and box of the overlays placed so far
    for (const OverlayText& overlay : overlays) {
        const QString text = overlay.text.simplified();
        if (text.isEmpty())
            continue;
        const QRectF& box = overlay.box;
        const qreal centre = box.center().y();
        // The line it belongs to: the nearest, the lower one of two as near.
        int line = -1;
        for (int i = 0; i < int(lines.size()); ++i) {
            const CaptionLine& l = lines[size_t(i)];
            if (line < 0
                || distance(centre, l.top, l.height)
                       <= distance(centre, lines[size_t(line)].top, lines[size_t(line)].height))
                line = i;
        }
        Placed p{.pos = caption.size(), .text = text};
        qreal neighbourTop = box.top(), neighbourHeight = box.height();
        if (line >= 0) {
            const CaptionLine& l = lines[size_t(line)];
            const int characters = int(l.xs.size()) - 1;
            int k = 0;
            while (k < characters && l.xs[size_t(k)] + (l.xs[size_t(k + 1)] - l.xs[size_t(k)]) / 2 < box.left())
                ++k;
            p.pos = std::min<qsizetype>(l.start + k, caption.size());
            // Never inside a word: before it.
            while (p.pos > l.start && p.pos < caption.size() && !caption[p.pos - 1].isSpace()
                   && !caption[p.pos].isSpace())
                --p.pos;
            neighbourTop = l.top;
            neighbourHeight = l.height;
        }
        // An overlay touching one placed just before it is raised or lowered
        // against that one, else against the line.
        for (auto it = previous.rbegin(); it != previous.rend(); ++it) {
            if (it->first == line && it->second.right() >= box.left() - 6 && it->second.bottom() > box.top()
                && it->second.top() < box.bottom()) {
                neighbourTop = it->second.top();
                neighbourHeight = it->second.height();
                break;
            }
        }
        // Smaller than what it follows: raised when its foot stands clearly
        // higher, lowered when its top hangs clearly lower; as tall or taller:
        // by its middle.
        const qreal neighbourBottom = neighbourTop + neighbourHeight;
        const bool smaller = box.height() < neighbourHeight - 0.5;
        const qreal offset = centre - (neighbourTop + neighbourHeight / 2);
        const bool raised = smaller ? neighbourBottom - box.bottom() >= 0.15 * neighbourHeight
                                    : -offset >= 0.3 * neighbourHeight;
        const bool lowered = smaller ? box.top() - neighbourTop >= 0.15 * neighbourHeight
                                     : offset >= 0.3 * neighbourHeight;
        if (raised != lowered) {
            const QString shifted = raised ? superscripted(text) : text.size() <= 2 ? subscripted(text) : QString();
            if (!shifted.isEmpty()) {
                p.text = shifted;
                p.attached = true;
            }
        }
        placed.push_back(p);
        previous.emplace_back(line, box);
    }
    std::stable_sort(placed.begin(), placed.end(), [](const Placed& a, const Placed& b) { return a.pos < b.pos; });

    QString out;
    auto emitUpTo = [&, next = size_t(0)](qsizetype pos) mutable {
        for (; next < placed.size() && placed[next].pos <= pos; ++next) {
            if (placed[next].attached) {
                while (!out.isEmpty() && out.back().isSpace())
                    out.chop(1);
                out += placed[next].text;
            } else {
                out += u' ' + placed[next].text + u' ';
            }
        }
    };
    for (qsizetype i = 0; i < caption.size(); ++i) {
        emitUpTo(i);
        out += caption[i];
    }
    emitUpTo(caption.size());
    static const QRegularExpression spaceBeforeStop(QStringLiteral(R"(\s+([.,;:!?]))"));
    return out.simplified().replace(spaceBeforeStop, QStringLiteral("\\1"));
}

} // namespace testek::ui
