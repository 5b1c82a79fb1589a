// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A printed sheet of one topic's questions for a teacher: the set the
// exercise screen draws for a seed, as many questions as asked for, and the
// key to it.

#include "exercises/exercise_screen.h"
#include "exercises/record.h"

#include <QStringList>

#include <vector>

namespace testek::model::exercises {

struct QuestionSheet {
    ExerciseTopic topic;
    quint32 seed = 0;
    std::vector<QuestionRecord> questions; // in asking order
};

// The questions a FixedSeedSource with `seed` draws from the topic's bank,
// in the exercise screen's order: its set of seven for count 7, the start of
// it for fewer, and more drawn the same way after it for more.
QuestionSheet drawSheet(const ExerciseTopic& topic, int count, quint32 seed);

// The topic named by its menu path ("Felszín/Kocka") or its command name
// ("Kocka1"), letter case aside; null for none.
const ExerciseTopic* findTopic(const std::vector<ExerciseTopic>& topics, const QString& name);

// The paths and command names closest to a name no topic has, nearest first
// (at most `count`).
QStringList nearestTopicNames(const std::vector<ExerciseTopic>& topics, const QString& name, int count = 3);

// Where a text writes the exponent of a unit as a plain digit: a metric
// length unit standing as a word of its own, 2 or 3 right after it, and no
// further digit ("cm2", "dm3-re", "1 m2"). The places of those digits, in order.
std::vector<qsizetype> unitExponents(const QString& text);

// The text with the exponents of its units as superscripts: "cm2" becomes
// "cm²", "dm3-re" "dm³-re"; other digits stay.
QString withUnitExponents(const QString& text);

} // namespace testek::model::exercises
