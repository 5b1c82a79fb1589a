// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A record's solution line and the check of the record against it.
//
//   solution: [SYMBOL =] EXPRESSION [UNIT]   an amount, e.g. "A = 6 * 12 * 12"
//   solution: count EXPRESSION               a count, e.g. "count 6"
//   solution: formula "why"                  the answer is a formula
//   solution: word "why"                     the answer is a unit or a word
//
// An amount is compared with the marked answer's amount: the last number of
// the answer that a unit follows, else its last number ("igen, mert a
// felszín 384 cm2;" is compared by 384 cm2). The solution's unit is
// converted to the answer's; without a unit the solution is in the answers'
// unit, and answers that carry units need it. The two agree when the
// solution, rounded to the decimals the answer is written with, reads as
// the answer. Another answer is right as well when its words (its text
// without the compared amount) are the marked answer's and its amount is the
// solution's as closely as both answers are written: "3 dm" and "0,3 m".
// A right key is faulty, too, when it is the one answer not written with the
// significant digits all the others share, at three or more values: the
// wrong answers were made from another number and give the key away.

#include "exercises/record.h"
#include "exercises/solution.h"

#include <QStringList>

#include <optional>
#include <vector>

namespace testek::model::reader {

// The text after "solution:" read, or where (from 1, in `text`) and why not.
struct SolutionReading {
    exercises::Solution solution;
    int column = 0;
    QString fault;
};
SolutionReading readSolution(QStringView text);

// The amount an answer is compared by.
struct Amount {
    double value = 0;
    int decimals = 0; // written after the decimal comma
    QString unit;     // empty when no unit follows the number
    QString words;    // the answer without the amount, trimmed
};
std::optional<Amount> amountOf(QStringView answer);

// The factor that turns `from` into `to` (cm into mm: 10), or nothing when
// either is no unit or they measure different things.
std::optional<double> conversion(QStringView from, QStringView to);

// A fault of a record against its solution: the field at fault (the
// record's fields counted from 0: the question, the number of the marked
// answer, then the answers; or the solution line) and a sentence.
struct RecordFault {
    static constexpr int solution = -1;
    static constexpr int key = 1;
    static constexpr int firstAnswer = 2;
    int field = key;
    QString message;
};

// The faults of a record against its solution; none when the solution is
// right, its marked answer says so and no other answer does, no two answers
// read the same, and the key is not singled out by its digits.
std::vector<RecordFault> checkSolution(const exercises::QuestionRecord& record, const exercises::Solution& solution);

} // namespace testek::model::reader
