// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The arithmetic of a record's worked solution, as a teacher writes it on the
// board: numbers with a decimal comma ("12,5"), + - * / and ^ (a power),
// parentheses, sqrt(…) and pi, which is 3,14 as in every key of the banks.
// The usual precedence: ^ first (from the right, and before a leading minus:
// -2^2 is -4), then * and /, then + and -, each from the left.

#include <QString>
#include <QStringView>

#include <optional>

namespace testek::model::reader {

// An expression's value, or where and why it has none.
struct Evaluation {
    std::optional<double> value;
    int column = 0; // of the fault, from 1
    QString fault;
};

Evaluation evaluate(QStringView expression);

// The value every key of the banks takes for pi.
inline constexpr double pi = 3.14;

} // namespace testek::model::reader
