// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A question record: the question, the number of the correct answer and the
// answers, each field closed by "|".

#include <QString>
#include <QStringList>
#include <QStringView>

namespace testek::model::exercises {

struct QuestionRecord {
    QString question;
    int correctNumber = 0; // counted from 1; 0 when the field is not a whole number
    QStringList answers;   // in the order they are offered

    bool operator==(const QuestionRecord&) const = default;
};

// Splits a record field by field. Every "|" closes one field; text after the
// last "|" is taken whole as the last answer. A record with fewer or more
// fields than the usual seven gives fewer or more answers, and two "|" in a
// row give an empty answer at that place.
QuestionRecord splitRecord(QStringView record);

} // namespace testek::model::exercises
