// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What assistive technology reads of the screens: each screen a window named
// by its caption, each label its whole visible sentence (the labels laid
// over it are not read again), each figure its name and description, the
// radio group its title.

#include <QRect>

#include <cstddef>
#include <vector>

class QAccessibleEvent;

namespace testek::view {

class LabelView;

// Installs the accessible interfaces of the screens and their controls; once
// is enough, more calls do nothing.
void installAccessibility();

// Whether what the toolkit tells assistive technology reaches it: all but a
// focus given to the window behind an open menu.
bool reachesAssistiveTechnology(QAccessibleEvent* event);

// Indices of boxes by the lines they read in: from the top, each line left to
// right. A box whose middle lies within the first box of a line, by tops,
// belongs to that line.
std::vector<std::vector<size_t>> readingLines(const std::vector<QRect>& boxes);

// On a tab's face the screen reader reads the labels one by one, ordered by
// their tops, and leaves out those of fewer than three words: a symbol, a
// term ending in a colon. There a line of labels is read whole by its first
// label, which this returns for each label of the line; elsewhere null.
const LabelView* lineReader(const LabelView* label);

} // namespace testek::view
