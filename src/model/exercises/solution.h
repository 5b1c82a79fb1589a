// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A record's worked solution, as its bank states it under the record: an
// amount worked out from the question's own numbers ("A = 6 * 12 * 12" in
// cm2), a count, or why a formula, a unit or a word is the answer. The build
// has worked every amount and count out and checked it against the record's
// marked answer, so a printed key can show the working.

#include <QString>

namespace testek::model::exercises {

struct Solution {
    enum class Kind { None, Amount, Count, Formula, Word };
    Kind kind = Kind::None; // None: the bank states no solution for the record
    QString symbol;         // "A" of "A = 6 * 12 * 12"; may be empty
    QString expression;     // "6 * 12 * 12", as written; for a formula or a word, the reason given
    QString unit;           // "cm2", as written; empty: the unit the answers are written in
    double value = 0;       // the expression's value in `unit` (an amount, a count)

    bool operator==(const Solution&) const = default;
};

} // namespace testek::model::exercises
