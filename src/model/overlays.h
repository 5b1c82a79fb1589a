// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Which label lies over which caption. A screen sets some captions as one
// line with labels laid over their runs of spaces (a coloured word, a term,
// an exponent or index); the layout sets such a label within the caption
// beneath it, a screen reader hears it within that caption's sentence, and
// the typesetting check measures it there. All three ask this one relation.

#include "declarations.h"

#include <vector>

namespace testek::model {

// For each control of a screen set in `screenFont`, in declaration order,
// the index of the label whose caption it is laid over, or -1. Only labels
// of one parent meet. A label is laid over the earlier label its box shares
// most with, if that is at least a twentieth of its box (which may itself
// be laid over another). Boxes that share less only touch: labels side by
// side, unless the later one is set in a smaller font (an index touching
// its term's corner). An exponent (a caption of digits) laid over none
// belongs to the first label of its parent it rests on, raised at most 3 px
// above its top edge or reaching at most 4 px past its right end, declared
// before or after it.
std::vector<int> captionsBeneath(const std::vector<Control>& controls, const Font& screenFont = regular(11));

// For each control, the index of the label whose line it continues, or -1:
// a label that is laid over no caption and starts on the same line as
// another label of its parent (their middles at most 3 px apart), at most
// two ems of that label's font after its box (three after a term, a
// caption ending in a colon), declared before or after it; of several, the
// nearest. Both hold one line: neither is word-wrapped, or its box is less
// than two ems high. A label set apart from the one before it that starts
// where another of its parent starts, on a row at most five ems above or
// below (a column of definitions), keeps its place.
std::vector<int> linesContinued(const std::vector<Control>& controls, const Font& screenFont = regular(11));

} // namespace testek::model
