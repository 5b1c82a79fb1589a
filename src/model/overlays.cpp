// SPDX-License-Identifier: GPL-3.0-or-later
#include "overlays.h"

#include <algorithm>

namespace testek::model {

namespace {

// Relates labels by geometry: which label is laid over another, and which one carries on another's
// line. Both searches compare labels pairwise, keep no state and return one index per control, in
// the controls' order. The second starts from the first's result and passes over every label found
// there to lie on another.
int commonArea(const QRect& a, const QRect& b)
{
    const QRect common = a.intersected(b);
    return common.isEmpty() ? 0 : common.width() * common.height();
}

bool isExponent(const Control& c)
{
    const QString caption = c.text.trimmed();
    return !caption.isEmpty() && std::all_of(caption.begin(), caption.end(), [](QChar ch) { return ch.isDigit(); });
}

} // namespace

std::vector<int> captionsBeneath(const std::vector<Control>& controls, const Font& screenFont)
{
    auto size = [&](const Control& c) { return c.font.value_or(screenFont).size; };
    const int n = int(controls.size());
    std::vector<int> beneath(size_t(n), -1);
    for (int j = 0; j < n; ++j) {
        const Control& over = controls[size_t(j)];
        if (over.kind != Kind::Label)
            continue;
        // Boxes that only touch at an edge or a corner share a sliver: that
        // is two labels side by side, not one laid over the other.
        const int least = qMax(1, over.box.width() * over.box.height() / 20);
        // One below the threshold, so that the strict test below accepts exactly `least` and, on a
        // tie, keeps the earlier label.
        int most = least - 1;
        int restsOn = -1;
        for (int i = 0; i < n; ++i) {
            const Control& under = controls[size_t(i)];
            if (i == j || under.kind != Kind::Label || under.parent != over.parent)
                continue;
            const int common = commonArea(over.box, under.box);
            if (i < j && common > most) {
                most = common;
                beneath[size_t(j)] = i;
            } else if (i < j && common > 0 && most < least && size(over) < size(under)) {
                // A smaller label touching an earlier one is its index or exponent.
                beneath[size_t(j)] = i;
            } else if (restsOn < 0 && common < least && isExponent(over)
                       && over.box.intersects(under.box.adjusted(0, -3, 4, 0))) {
                // Widened by 4, a box whose last pixel is 59 reaches 63: a digit label starting at
                // 63 rests on it, one at 64 does not.
                restsOn = i;
            }
        }
        // A real overlap or an index wins, even when the resting place was found first.
        if (beneath[size_t(j)] < 0)
            beneath[size_t(j)] = restsOn;
    }
    return beneath;
}

std::vector<int> linesContinued(const std::vector<Control>& controls, const Font& screenFont)
{
    const std::vector<int> beneath = captionsBeneath(controls, screenFont);
    const int n = int(controls.size());
    auto em = [&](const Control& c) { return c.font.value_or(screenFont).size; };
    // A label of one line: not word-wrapped, or wrapped in a box one line high.
    auto oneLine = [&](int i) {
        const Control& c = controls[size_t(i)];
        return c.kind == Kind::Label && beneath[size_t(i)] < 0 && (!(c.state & wordWrap) || c.box.height() < 2 * em(c));
    };
    std::vector<int> continued(size_t(n), -1);
    for (int j = 0; j < n; ++j) {
        const Control& next = controls[size_t(j)];
        if (!oneLine(j))
            continue;
        // Another label starting at its left edge on a row near it: a column.
        const bool aligned = std::any_of(controls.begin(), controls.end(), [&](const Control& c) {
            return &c != &next && c.kind == Kind::Label && c.parent == next.parent && c.box.left() == next.box.left()
                   && qAbs(c.box.top() - next.box.top()) <= 5 * em(next);
        });
        int best = -1;
        for (int i = 0; i < n; ++i) {
            const Control& before = controls[size_t(i)];
            if (i == j || !oneLine(i) || before.parent != next.parent)
                continue;
            const int gap = next.box.left() - before.box.right() - 1;
            // A term ("Alapélek:") reaches its definition further along.
            const int reach = (before.text.trimmed().endsWith(u':') ? 3 : 2) * em(before);
            // Set apart and aligned with another label: a column, whose
            // definitions start at its one left edge.
            if (gap < 0 || gap > reach || (aligned && gap > 1)
                || qAbs(before.box.center().y() - next.box.center().y()) > 3)
                continue;
            if (best < 0 || before.box.right() > controls[size_t(best)].box.right())
                best = i;
        }
        continued[size_t(j)] = best;
    }
    return continued;
}

} // namespace testek::model
