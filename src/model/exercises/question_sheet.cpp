// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercises/question_sheet.h"

#include <QRandomGenerator>
#include <QRegularExpression>

#include <algorithm>

namespace testek::model::exercises {

// Draws a sheet of questions from a topic's bank, derives shuffled versions of it for a class, and
// turns the bank's plain text into printed form. The sheet carries its seed, and sheetVersions
// works from that seed alone, so equal inputs give equal versions. Questions and solutions travel
// as parallel lists: whatever reorders one has to reorder the other. Topic lookup is separate,
// with an exact search and a ranking by edit distance for names that miss. Printed text passes
// through printedText last, which raises the unit exponents before it binds numbers to their
// units.
QuestionSheet drawSheet(const ExerciseTopic& topic, int count, quint32 seed)
{
    QuestionSet set(std::make_unique<FixedSeedSource>(seed));
    // The bank pointer is followed unchecked here and below, so the topic must have a bank.
    set.fill(*topic.bank);
    // A count above the bank's size gives every record once; zero or less gives an empty sheet.
    set.draw(count);
    QuestionSheet sheet{.topic = topic, .seed = seed};
    for (int i = 0; i < set.drawOrder().size(); ++i) {
        sheet.questions.push_back(splitRecord(set.record(i)));
        // The draw order holds bank positions, and solutions are stored by bank position too. With
        // a draw order of 4, 0 the first question is record 4 and takes solution 4, not solution
        // 0. A bank made without solutions yields Kind::None entries, which keeps both lists the
        // same length.
        const size_t position = size_t(set.drawOrder()[i]);
        sheet.solutions.push_back(position < topic.bank->solutions.size() ? topic.bank->solutions[position]
                                                                          : Solution());
    }
    return sheet;
}

namespace {

// A shuffle of the same result on every platform: the standard library's
// distributions differ between implementations, QRandomGenerator's do not.
template <typename T> void shuffle(std::vector<T>& items, QRandomGenerator& generator)
{
    // Works from the back: the last open place swaps with a random place at or before it, itself
    // included. Four items take three draws; an empty or single-item list takes none, so it leaves
    // the generator where it was.
    for (size_t i = items.size(); i > 1; --i)
        std::swap(items[i - 1], items[generator.bounded(quint32(i))]);
}

// Builds a permutation of the answer positions and follows the correct answer through it. With
// order 2, 0, 1 and correct number 1, old answer 0 lands at index 1, so the new correct number is
// 2.
QuestionRecord withAnswersShuffled(const QuestionRecord& record, QRandomGenerator& generator)
{
    std::vector<int> order(size_t(record.answers.size()));
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = int(i);
    // From here on order[i] is the old position of the answer now offered at i.
    shuffle(order, generator);
    QuestionRecord shuffled{.question = record.question, .correctNumber = 0, .answers = {}};
    for (size_t i = 0; i < order.size(); ++i) {
        shuffled.answers << record.answers[order[i]];
        if (order[i] + 1 == record.correctNumber)
            shuffled.correctNumber = int(i) + 1;
    }
    // A record whose number names no answer keeps it: the key shows no answer for it.
    if (shuffled.correctNumber == 0)
        shuffled.correctNumber = record.correctNumber;
    return shuffled;
}

} // namespace

std::vector<SheetVersion> sheetVersions(const QuestionSheet& sheet, int count)
{
    std::vector<SheetVersion> versions;
    // A count of 0 or less still gives one version, and 9 gives four, so the letters stay within A
    // to D.
    for (int v = 0; v < std::clamp(count, 1, maxVersions); ++v) {
        SheetVersion version{.letter = QChar(u'A' + v), .questions = sheet.questions, .solutions = sheet.solutions};
        // Pads a short solution list with Kind::None entries, so that the writes by question index
        // below stay in range.
        version.solutions.resize(version.questions.size());
        // When several versions are asked for, version A is shuffled as well; the drawn order
        // survives only in a single version.
        if (count > 1) {
            // The version's index is part of the seed, and count is not: version B comes out the
            // same whether two or four versions are made.
            const quint32 seeds[] = {sheet.seed, quint32(v)};
            QRandomGenerator generator(seeds, 2);
            std::vector<size_t> order(sheet.questions.size());
            for (size_t i = 0; i < order.size(); ++i)
                order[i] = i;
            // One generator serves the question order first and then each question's answers in
            // their new order. Changing this sequence of calls would change the versions that an
            // existing seed gives.
            shuffle(order, generator);
            for (size_t i = 0; i < order.size(); ++i) {
                // Reads from the sheet, not from the version being overwritten, where an earlier
                // step may already have replaced the question needed here.
                version.questions[i] = withAnswersShuffled(sheet.questions[order[i]], generator);
                version.solutions[i] = order[i] < sheet.solutions.size() ? sheet.solutions[order[i]] : Solution();
            }
        }
        versions.push_back(std::move(version));
    }
    return versions;
}

const ExerciseTopic* findTopic(const std::vector<ExerciseTopic>& topics, const QString& name)
{
    // The first topic matching by either name wins. The pointer returned points into the caller's
    // vector, so it holds only while that vector lives and is not reallocated.
    for (const ExerciseTopic& topic : topics)
        if (name.compare(topic.path(), Qt::CaseInsensitive) == 0
            || name.compare(topic.command, Qt::CaseInsensitive) == 0)
            return &topic;
    return nullptr;
}

namespace {

// The number of single-character edits from one text to the other.
int editDistance(const QString& a, const QString& b)
{
    // One row of the edit distance table is kept: row[j] is the distance from the part of a read
    // so far to the first j characters of b. For "ab" and "b" it goes from 0, 1 to 1, 1 to 2, 1,
    // and the last entry, 1, is the result.
    std::vector<int> row(size_t(b.size()) + 1);
    for (size_t j = 0; j < row.size(); ++j)
        row[j] = int(j);
    for (qsizetype i = 1; i <= a.size(); ++i) {
        int diagonal = row[0];
        row[0] = int(i);
        for (qsizetype j = 1; j <= b.size(); ++j) {
            // Saved before it is overwritten, because the next column needs the previous row's
            // value as its diagonal.
            const int above = row[size_t(j)];
            row[size_t(j)] = std::min({above + 1, row[size_t(j - 1)] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
            diagonal = above;
        }
    }
    return row.back();
}

} // namespace

QStringList nearestTopicNames(const std::vector<ExerciseTopic>& topics, const QString& name, int count)
{
    const QString wanted = name.toCaseFolded();
    std::vector<std::pair<int, QString>> scored;
    for (const ExerciseTopic& topic : topics) {
        // A topic is as near as the nearer of its two names; the path is shown.
        const int byPath = editDistance(wanted, topic.path().toCaseFolded());
        const int byCommand = editDistance(wanted, topic.command.toCaseFolded());
        // On a tie the path is shown, as only a strictly nearer command replaces it.
        scored.push_back({std::min(byPath, byCommand), byCommand < byPath ? topic.command : topic.path()});
    }
    // Compares distances alone, and being stable it leaves equally near topics in their given
    // order.
    std::stable_sort(scored.begin(), scored.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    QStringList names;
    for (size_t i = 0; i < scored.size() && names.size() < count; ++i)
        names << scored[i].second;
    return names;
}

std::vector<qsizetype> unitExponents(const QString& text)
{
    // The lookbehind keeps a unit from starting inside a word but allows a digit before it, as in
    // "5cm2". The lookahead turns down "m23". The second group is the digit itself, whose place is
    // reported: 2 for "dm3-re".
    static const QRegularExpression unitPower(QStringLiteral("(?<!\\p{L})(mm|cm|dm|km|m)([23])(?!\\d)"));
    std::vector<qsizetype> places;
    QRegularExpressionMatchIterator it = unitPower.globalMatch(text);
    while (it.hasNext())
        places.push_back(it.next().capturedStart(2));
    return places;
}

QString withUnitExponents(const QString& text)
{
    QString result = text;
    // Each digit gives way to exactly one character, so the places found in the original text stay
    // valid in the result.
    for (const qsizetype at : unitExponents(text))
        result[at] = result[at] == u'2' ? QChar(0x00B2) : QChar(0x00B3);
    return result;
}

QString printedText(const QString& text)
{
    // A number, a space, then a unit of length, area, volume or capacity.
    static const QRegularExpression numberAndUnit(
        QStringLiteral("(\\d) (?=(mm|cm|dm|km|m|hl|dl|cl|ml|l)(\\b|[²³]|\\d))"));
    QString result = withUnitExponents(text);
    // The unit is only looked at, not consumed, so just the digit and the space are replaced. "3
    // lap" keeps its ordinary space, since its l runs on into a word.
    result.replace(numberAndUnit, QStringLiteral("\\1\u00A0"));
    return result;
}

namespace {

// A value as the key prints it: a decimal comma, no more decimals than it has
// (to six places).
QString printedNumber(double value)
{
    QString text = QString::number(value, 'f', 6);
    // Stops at the decimal point, so 1000 keeps its own zeros: "1000.000000" becomes "1000." and
    // then "1000".
    while (text.endsWith(u'0'))
        text.chop(1);
    if (text.endsWith(u'.'))
        text.chop(1);
    // A tiny negative value such as -0.0000001 rounds to "-0.000000" and is trimmed to "-0" by
    // now.
    if (text == u"-0")
        text = QStringLiteral("0");
    return text.replace(u'.', u',');
}

// An expression as the bank writes it ("(10 / 10) ^ 3", "sqrt(36)") as a
// teacher writes it ("(10 : 10)³", "√36").
QString printedExpression(const QString& expression)
{
    static const QRegularExpression root(QStringLiteral("sqrt\\((\\d+(,\\d+)?)\\)"));
    // The lookahead leaves exponents such as 25 or 2,5 alone; they keep a "^", closed up by the
    // last pattern.
    static const QRegularExpression square(QStringLiteral("\\s*\\^\\s*2(?![\\d,])"));
    static const QRegularExpression cube(QStringLiteral("\\s*\\^\\s*3(?![\\d,])"));
    static const QRegularExpression power(QStringLiteral("\\s*\\^\\s*"));
    // Reduces every run of whitespace to one space, which the replacements of " * " and " / "
    // below rely on.
    QString text = expression.simplified();
    // Has to run before the next line, which would take every "sqrt(" and leave "√(36)". A root of
    // anything but a single number, such as "sqrt(6 * 6)", keeps its brackets.
    text.replace(root, QStringLiteral("√\\1"));
    text.replace(QStringLiteral("sqrt("), QStringLiteral("√("));
    text.replace(square, QStringLiteral("²"));
    text.replace(cube, QStringLiteral("³"));
    text.replace(power, QStringLiteral("^"));
    text.replace(QStringLiteral(" * "), QStringLiteral(" · "));
    text.replace(QStringLiteral(" / "), QStringLiteral(" : "));
    return text;
}

} // namespace

QString printedSolution(const Solution& solution)
{
    // Formulas and words print their reason only, without symbol, value or unit. Amounts and
    // counts go on to be assembled below.
    switch (solution.kind) {
    case Solution::Kind::None: return {};
    case Solution::Kind::Formula:
    case Solution::Kind::Word: return printedText(solution.expression);
    case Solution::Kind::Amount:
    case Solution::Kind::Count: break;
    }
    QString text;
    if (!solution.symbol.isEmpty())
        text = solution.symbol + QStringLiteral(" = ");
    const QString expression = printedExpression(solution.expression);
    const QString value = printedNumber(solution.value);
    text += expression;
    // "V = 512 cm³" rather than "V = 512 = 512 cm³".
    if (expression != value)
        text += QStringLiteral(" = ") + value;
    if (!solution.unit.isEmpty())
        text += u' ' + solution.unit;
    // Applied to the joined text, so the unit just added gets its raised exponent and no-break
    // space too: "8 * 8 * 8" with symbol V, value 512 and unit cm3 ends as "V = 8 · 8 · 8 = 512
    // cm³".
    return printedText(text);
}

std::vector<int> gradeMinimums(int total, const std::vector<int>& percentages)
{
    // Adding 99 before the whole-number division rounds up: 40 percent of 14 is 560, then 659,
    // giving 6 points for a share of 5.6. An exact share is not raised: 50 percent of 20 gives
    // 1099 and so 10.
    std::vector<int> minimums;
    for (int percent : percentages)
        minimums.push_back((total * percent + 99) / 100);
    return minimums;
}

} // namespace testek::model::exercises
