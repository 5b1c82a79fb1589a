// SPDX-License-Identifier: GPL-3.0-or-later
#include "reader/solution_check.h"

#include "reader/expression.h"

#include <QHash>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace testek::model::reader {

using exercises::Solution;

namespace {

// Two units convert into each other only when they share a measure, which is how conversion
// refuses to turn dm3 into cm2.
enum class Measure { Length, Area, Volume, Mass };

struct Unit {
    Measure measure;
    // The base differs by measure: metres and their powers for the first three, but the gram for
    // mass. Only ratios of two sizes within one measure are used, so the choice of base never
    // shows in a result.
    double size; // in m, m2, m3 or g
};

// The table is built on the first call and then shared, so the iterators conversion takes from
// separate calls belong to the same hash. Names match exactly, upper and lower case included, and
// a word that isn't listed here is treated as ordinary text by both the solution reader and
// amountOf.
const QHash<QString, Unit>& units()
{
    static const QHash<QString, Unit> all{
        {"mm", {Measure::Length, 1e-3}},  {"cm", {Measure::Length, 1e-2}},  {"dm", {Measure::Length, 1e-1}},
        {"m", {Measure::Length, 1}},      {"km", {Measure::Length, 1e3}},   {"mm2", {Measure::Area, 1e-6}},
        {"cm2", {Measure::Area, 1e-4}},   {"dm2", {Measure::Area, 1e-2}},   {"m2", {Measure::Area, 1}},
        {"a", {Measure::Area, 1e2}},      {"ha", {Measure::Area, 1e4}},     {"km2", {Measure::Area, 1e6}},
        {"mm3", {Measure::Volume, 1e-9}}, {"cm3", {Measure::Volume, 1e-6}}, {"dm3", {Measure::Volume, 1e-3}},
        {"m3", {Measure::Volume, 1}},     {"ml", {Measure::Volume, 1e-6}},  {"cl", {Measure::Volume, 1e-5}},
        {"dl", {Measure::Volume, 1e-4}},  {"l", {Measure::Volume, 1e-3}},   {"hl", {Measure::Volume, 1e-1}},
        {"mg", {Measure::Mass, 1e-3}},    {"g", {Measure::Mass, 1}},        {"dkg", {Measure::Mass, 1e1}},
        {"kg", {Measure::Mass, 1e3}},     {"t", {Measure::Mass, 1e6}},
    };
    return all;
}

bool isUnit(QStringView word)
{
    return units().contains(word.toString());
}

// A number as the bank writes it: "864", "8,64", "0,3".
QString written(double value)
{
    // Twelve significant digits drop the noise of binary arithmetic, so 0.1 + 0.2 is shown as
    // "0,3" and not as 0,30000000000000004. From 1e12 upwards the 'g' format switches to an
    // exponent.
    return QString::number(value, 'g', 12).replace(u'.', u',');
}

// The widest distance from the answer's number at which a value still
// rounds to it; a hair wider, for the binary fractions of the arithmetic.
double halfStep(int decimals, double value)
{
    // For "8,64" this is 0.005 plus a sliver, so values from about 8.635 to 8.645 count as that
    // answer. The last term grows with the value, because the rounding error of a double does too.
    return 0.5 * std::pow(10.0, -decimals) * (1 + 1e-9) + 1e-12 * std::fabs(value);
}

// The reason of a formula or a word: a text in quotes, alone.
SolutionReading readReason(QStringView text, qsizetype at, Solution::Kind kind)
{
    SolutionReading r;
    r.solution.kind = kind;
    while (at < text.size() && text[at].isSpace())
        ++at;
    // The closing quote is the last one in the text, so quotes inside the reason are kept as part
    // of it. If there is only the opening quote, close equals at and the check below rejects the
    // line.
    const qsizetype close = text.lastIndexOf(u'"');
    if (at >= text.size() || text[at] != u'"' || close <= at || !text.sliced(close + 1).trimmed().isEmpty()) {
        r.column = int(at) + 1;
        r.fault = QStringLiteral("the reason stands in quotes: formula \"…\" or word \"…\"");
    } else if (text.sliced(at + 1, close - at - 1).trimmed().isEmpty()) {
        r.column = int(at) + 1;
        r.fault = QStringLiteral("the reason is empty");
    } else {
        r.solution.expression = text.sliced(at + 1, close - at - 1).toString();
    }
    return r;
}

// An amount or a count: "[SYMBOL =] EXPRESSION [UNIT]" or "count EXPRESSION".
SolutionReading readArithmetic(QStringView text, qsizetype at, Solution::Kind kind)
{
    SolutionReading r;
    r.solution.kind = kind;
    if (kind == Solution::Kind::Amount) {
        // The lookahead leaves a "==" alone, so only a single "=" after one word is taken as
        // naming a symbol. In "V = 3 * 4 cm3" the symbol is V and at moves to just after the "=".
        static const QRegularExpression symbol(QStringLiteral("^\\s*(\\w+)\\s*=(?!=)"));
        const QRegularExpressionMatch m = symbol.match(text.sliced(at));
        if (m.hasMatch()) {
            r.solution.symbol = m.captured(1);
            at += m.capturedLength(0);
        }
    }
    qsizetype end = text.size();
    while (end > at && text[end - 1].isSpace())
        --end;
    qsizetype word = end;
    while (word > at && !text[word - 1].isSpace())
        --word;
    // Only a last word set off by a space can be a unit, and something must stand before it: "12
    // cm" has one, "12cm" goes to the evaluator whole. A last word that isn't in the table stays
    // in the expression as well.
    if (word > at && isUnit(text.sliced(word, end - word))) {
        if (kind == Solution::Kind::Count) {
            r.column = int(word) + 1;
            r.fault = QStringLiteral("a count has no unit");
            return r;
        }
        r.solution.unit = text.sliced(word, end - word).toString();
        end = word;
    }
    // The slice is evaluated untrimmed so that the evaluator's column, added to at, still points
    // into the whole line; only the stored copy is trimmed.
    const QStringView expression = text.sliced(at, end - at);
    const Evaluation e = evaluate(expression);
    r.solution.expression = expression.trimmed().toString();
    if (!e.value) {
        r.column = int(at) + e.column;
        r.fault = e.fault;
        return r;
    }
    r.solution.value = *e.value;
    return r;
}

// The word has to end at a space, a quote or the end of the text, so "counts = 3" is read as an
// amount with a symbol and not as a count. The startsWith test comes first and keeps text[after]
// within bounds.
bool startsWithWord(QStringView text, qsizetype at, QStringView word)
{
    const qsizetype after = at + word.size();
    return text.sliced(at).startsWith(word) && (after == text.size() || text[after].isSpace() || text[after] == u'"');
}

// The significant digits an amount is written with: "0,0453" and "453"
// both give "453", "25,40" gives "254".
QString significantDigits(const Amount& a)
{
    // Printing with the answer's own number of decimals gives back the digits as they were
    // written. Zero loses all its digits below and gives an empty string, which
    // keySinglesItselfOut takes as a reason to stop.
    QString digits = QString::number(a.value, 'f', a.decimals).remove(u'.');
    while (digits.startsWith(u'0'))
        digits.remove(0, 1);
    while (digits.endsWith(u'0'))
        digits.chop(1);
    return digits;
}

// Wrong answers made by moving the digits of a number other than the key
// across powers of ten ("0,66976", "66976", "66,976" beside the key
// "672,92") single the key out: it is the one answer a pupil can pick by
// its digits alone. The fault needs three such answers at three distinct
// values, so that one wrong amount written in two units ("1,1 dm",
// "0,11 m") is no such set.
std::optional<QString> keySinglesItselfOut(const QStringList& answers, qsizetype marked, const Amount& key)
{
    const QString keyDigits = significantDigits(key);
    QString shared;
    QList<double> values;
    for (qsizetype j = 0; j < answers.size(); ++j) {
        const std::optional<Amount> other = j == marked ? std::nullopt : amountOf(answers[j]);
        if (!other)
            continue;
        const QString digits = significantDigits(*other);
        // One wrong answer with other digits, or a zero, is enough to break the pattern. Answers
        // without a number were skipped above and don't break it.
        if (digits.isEmpty() || (!shared.isEmpty() && digits != shared))
            return std::nullopt;
        shared = digits;
        // Values are compared as written, without their units, so "5 cm" and "5 dm" count once.
        if (!values.contains(other->value))
            values << other->value;
    }
    if (values.size() < 3 || shared == keyDigits)
        return std::nullopt;
    return shared;
}

} // namespace

// The three keywords are tried first because an amount has none and takes whatever is left.
// Columns in the result count from 1 at the start of text, leading spaces included.
SolutionReading readSolution(QStringView text)
{
    qsizetype at = 0;
    while (at < text.size() && text[at].isSpace())
        ++at;
    if (startsWithWord(text, at, u"formula"))
        return readReason(text, at + 7, Solution::Kind::Formula);
    if (startsWithWord(text, at, u"word"))
        return readReason(text, at + 4, Solution::Kind::Word);
    if (startsWithWord(text, at, u"count"))
        return readArithmetic(text, at + 5, Solution::Kind::Count);
    return readArithmetic(text, at, Solution::Kind::Amount);
}

// Numbers are scanned from left to right and the last one with a known unit wins, even over a
// later bare number: "12 cm (3)" gives 12 cm. Without units the last number is taken, and without
// numbers the result is empty.
std::optional<Amount> amountOf(QStringView answer)
{
    // A number stands alone: "12" and "8,64", not the 2 of "cm2" nor the
    // digits of a name. A unit may follow it, after spaces or none.
    static const QRegularExpression number(QStringLiteral("(?<![\\w,])(\\d+)(?:,(\\d+))?"));
    // The lookahead stops a unit from being cut out of a longer word, so "cm23" gives no match
    // instead of "cm2".
    static const QRegularExpression unit(QStringLiteral("^\\s*([A-Za-z]+[23]?)(?![A-Za-z0-9])"));
    std::optional<Amount> last;
    std::optional<Amount> lastWithUnit;
    QRegularExpressionMatchIterator it = number.globalMatch(answer);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        Amount a;
        a.value = (m.captured(1) + u'.' + (m.capturedLength(2) ? m.captured(2) : QStringLiteral("0"))).toDouble();
        a.decimals = int(m.capturedLength(2));
        qsizetype end = m.capturedEnd(0);
        const QRegularExpressionMatch u = unit.match(answer.sliced(end));
        if (u.hasMatch() && isUnit(u.capturedView(1))) {
            a.unit = u.captured(1);
            end += u.capturedLength(0);
        }
        // What surrounds the number and its unit, with a control character marking the gap, so
        // that "x 5" and "5 x" stay different. checkSolution compares two amounts only when these
        // texts are equal.
        a.words = (answer.first(m.capturedStart(0)).toString() + u'\x1f' + answer.sliced(end).toString()).trimmed();
        last = a;
        if (!a.unit.isEmpty())
            lastWithUnit = a;
    }
    return lastWithUnit ? lastWithUnit : last;
}

// Gives the factor to multiply a value in from by to get it in to: dm2 to cm2 is 1e-2 / 1e-4 =
// 100. It is empty for an unknown unit or for two different measures.
std::optional<double> conversion(QStringView from, QStringView to)
{
    const auto f = units().constFind(from.toString());
    const auto t = units().constFind(to.toString());
    if (f == units().constEnd() || t == units().constEnd() || f->measure != t->measure)
        return std::nullopt;
    return f->size / t->size;
}

// Repeated answers are looked for in every kind of record; the numeric checks apply to amounts and
// counts only. Each numeric step relies on the one before, so a key that can't be read or doesn't
// agree with the solution ends the check, and the other answers are judged only against a
// confirmed key.
std::vector<RecordFault> checkSolution(const exercises::QuestionRecord& record, const Solution& solution)
{
    std::vector<RecordFault> faults;
    const auto answer = [](qsizetype i) { return RecordFault::firstAnswer + int(i); };
    const QStringList& answers = record.answers;
    for (qsizetype i = 0; i < answers.size(); ++i)
        for (qsizetype j = i + 1; j < answers.size(); ++j)
            if (answers[i].trimmed() == answers[j].trimmed())
                faults.push_back(
                    {answer(j),
                     QStringLiteral("answers %1 and %2 read the same, \"%3\"").arg(i + 1).arg(j + 1).arg(answers[i])});
    if (solution.kind != Solution::Kind::Amount && solution.kind != Solution::Kind::Count)
        return faults;
    // Past this point answers[marked] is in range.
    if (record.correctNumber < 1 || record.correctNumber > answers.size())
        return faults;
    const qsizetype marked = record.correctNumber - 1;
    const QString working = (solution.symbol.isEmpty() ? QString() : solution.symbol + QStringLiteral(" = "))
                            + solution.expression;
    const std::optional<Amount> key = amountOf(answers[marked]);
    if (!key) {
        faults.push_back({answer(marked),
                          QStringLiteral("the marked answer %1, \"%2\", holds no number to compare with the solution")
                              .arg(marked + 1)
                              .arg(answers[marked])});
        return faults;
    }
    // The solution's value in the unit of an answer, if it can be.
    const auto valueIn = [&](const Amount& a) -> std::optional<double> {
        // With a unit missing on either side the bare numbers are compared.
        if (a.unit.isEmpty() || solution.unit.isEmpty())
            return solution.value;
        if (const auto factor = conversion(solution.unit, a.unit))
            return solution.value * *factor;
        return std::nullopt;
    };
    // This has to come before valueIn, which would otherwise compare the bare number with an
    // answer in any unit.
    if (!key->unit.isEmpty() && solution.unit.isEmpty()) {
        faults.push_back(
            {RecordFault::solution,
             QStringLiteral("the answers carry units, so the solution names its unit: %1 %2").arg(working, key->unit)});
        return faults;
    }
    const std::optional<double> value = valueIn(*key);
    if (!value) {
        faults.push_back({RecordFault::solution, QStringLiteral("the solution is in %1, but the marked answer %2, "
                                                                "\"%3\", is in %4")
                                                     .arg(solution.unit)
                                                     .arg(marked + 1)
                                                     .arg(answers[marked], key->unit)});
        return faults;
    }
    // A solution of 672.9184 agrees with "672,92", being 0.0016 away where 0.005 is allowed, but
    // not with "672,91", which is 0.0084 away.
    if (std::fabs(*value - key->value) > halfStep(key->decimals, key->value)) {
        faults.push_back(
            {RecordFault::key, QStringLiteral("the solution %1 gives %2%3, but the marked answer %4 "
                                              "reads \"%5\"")
                                   .arg(working, written(*value), key->unit.isEmpty() ? QString() : u' ' + key->unit)
                                   .arg(marked + 1)
                                   .arg(answers[marked])});
        return faults;
    }
    const double keyStep = halfStep(key->decimals, key->value);
    for (qsizetype j = 0; j < answers.size(); ++j) {
        const std::optional<Amount> other = j == marked ? std::nullopt : amountOf(answers[j]);
        // An answer with different words around its number may state something else, so an equal
        // value there doesn't make it a second right answer.
        if (!other || other->words != key->words)
            continue;
        const std::optional<double> otherValue = valueIn(*other);
        double scale = 1;
        // Brings the key's tolerance into the other answer's unit: for a key in dm2 and an answer
        // in cm2 it is multiplied by 100. The fallback of 1 has no effect, since units that don't
        // convert leave otherValue empty too.
        if (!key->unit.isEmpty() && !other->unit.isEmpty())
            scale = conversion(key->unit, other->unit).value_or(1);
        if (otherValue
            && std::fabs(*otherValue - other->value)
                   <= std::min(halfStep(other->decimals, other->value), keyStep * scale))
            faults.push_back(
                {answer(j), QStringLiteral("answer %1, \"%2\", is right too, as the marked answer %3, \"%4\", is")
                                .arg(j + 1)
                                .arg(answers[j])
                                .arg(marked + 1)
                                .arg(answers[marked])});
    }
    if (const std::optional<QString> digits = keySinglesItselfOut(answers, marked, *key))
        faults.push_back(
            {answer(marked), QStringLiteral("the marked answer %1, \"%2\", is the only one not written with the digits "
                                            "%3 that all the others share, so it can be picked without solving")
                                 .arg(marked + 1)
                                 .arg(answers[marked], *digits)});
    return faults;
}

} // namespace testek::model::reader
