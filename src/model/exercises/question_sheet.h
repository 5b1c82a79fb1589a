// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A printed sheet of one topic's questions for a teacher: the set the
// exercise screen draws for a seed, as many questions as asked for, and the
// key to it.

#include "exercises/exercise_screen.h"
#include "exercises/record.h"
#include "exercises/solution.h"

#include <QStringList>

#include <vector>

namespace testek::model::exercises {

struct QuestionSheet {
    ExerciseTopic topic;
    quint32 seed = 0;
    std::vector<QuestionRecord> questions; // in asking order
    std::vector<Solution> solutions;       // each question's worked solution, as its bank states it
};

// The questions a FixedSeedSource with `seed` draws from the topic's bank,
// in the exercise screen's order: its set of seven for count 7, the start of
// it for fewer, and more drawn the same way after it for more.
QuestionSheet drawSheet(const ExerciseTopic& topic, int count, quint32 seed);

// One version of a sheet for a class: pupils side by side get different
// versions of the same questions.
struct SheetVersion {
    QChar letter;                          // 'A', 'B', ...
    std::vector<QuestionRecord> questions; // in this version's order, each with its answers in its order
    std::vector<Solution> solutions;       // the questions' solutions, in the same order
};

// The most versions a sheet has: A to D.
inline constexpr int maxVersions = 4;

// The sheet in `count` versions (1 to maxVersions). One version is the
// sheet as drawn. With more, each version holds the same questions in an
// order of its own, each question's answers shuffled and its correct number
// following its answer; all drawn from the seed and the version's letter,
// so the same seed gives the same versions on every machine.
std::vector<SheetVersion> sheetVersions(const QuestionSheet& sheet, int count);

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

// The text as it is printed: exponents raised, and a number kept on the
// line of the unit after it by a no-break space ("132 cm²", "2,5 dm³").
QString printedText(const QString& text);

// A worked solution as a teacher writes it on the key: "V = 8 · 8 · 8 =
// 512 cm³", "10 · 10 · 10 = 1000"; a formula's or word's reason as given;
// empty for none.
QString printedSolution(const Solution& solution);

// The lowest total of points for the grades 2 to 5 of the Hungarian scale
// (elégséges, közepes, jó, jeles), from the lowest percentage of the total
// each needs: a grade is reached from that share on, rounded up.
std::vector<int> gradeMinimums(int total, const std::vector<int>& percentages);

} // namespace testek::model::exercises
