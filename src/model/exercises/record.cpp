// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercises/record.h"

namespace testek::model::exercises {

namespace {

constexpr QChar separator = u'|';

// The text before the first "|", or all of it when it holds none.
QStringView fieldOf(QStringView text)
{
    const qsizetype end = text.indexOf(separator);
    return end < 0 ? text : text.first(end);
}

// The text behind the first "|", or nothing when it holds none.
QStringView restOf(QStringView text)
{
    const qsizetype end = text.indexOf(separator);
    return end < 0 ? QStringView() : text.sliced(end + 1);
}

} // namespace

QuestionRecord splitRecord(QStringView record)
{
    QuestionRecord split;
    split.question = fieldOf(record).toString();
    QStringView rest = restOf(record);
    split.correctNumber = fieldOf(rest).toInt();
    rest = restOf(rest);
    while (!rest.isEmpty()) {
        split.answers << fieldOf(rest).toString();
        rest = restOf(rest);
    }
    return split;
}

} // namespace testek::model::exercises
