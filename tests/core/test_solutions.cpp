// SPDX-License-Identifier: GPL-3.0-or-later
// A record's worked solution: how its line reads, which amount of an answer
// it is compared with, and every fault of a key that stops the build.

#include <QTest>

#include "reader/content_reader.h"
#include "reader/solution_check.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

using namespace testek;
using namespace testek::model;
using namespace testek::model::reader;
using model::exercises::Solution;

// addColumn and QFETCH carry a Solution between a data function and its test by its meta type, so
// the type is declared here. The macro stands outside every namespace and names the type in full,
// ahead of its first use as a column.
Q_DECLARE_METATYPE(testek::model::exercises::Solution)

class SolutionsTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test pairs slots by name: solutionLine_data fills a table, then solutionLine runs once
    // for each row. The same goes for the pairs below. The last three slots have no table and run
    // once.
    void solutionLine_data();
    void solutionLine();
    void solutionLineFault_data();
    void solutionLineFault();
    void comparedAmount_data();
    void comparedAmount();
    void check_data();
    void check();
    void bankFileCarriesSolutions();
    void brokenKeysStopTheBuild();
    void keysAloneInTheirDigitsStopTheBuild();
};

// Each text is what follows "solution:" on a bank's line, which is why most rows start with a
// space. The expected Solution is filled in member order: kind, symbol, expression, unit, value.
void SolutionsTest::solutionLine_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<Solution>("expected");

    using K = Solution::Kind;
    QTest::newRow("an amount with its symbol")
        << " A = 6 * 12 * 12" << Solution{K::Amount, "A", "6 * 12 * 12", "", 864};
    // The unit is cut off the expression and the value stays in that unit: 54 / 6 is 9, its root
    // 3, read as 3 dm.
    QTest::newRow("an amount with its unit")
        << " a = sqrt(54 / 6) dm" << Solution{K::Amount, "a", "sqrt(54 / 6)", "dm", 3};
    // Neither a symbol nor a leading space is required. The symbol is then empty, and 6 * 7 * 7
    // gives 294.
    QTest::newRow("an amount alone") << "6*7*7 cm2" << Solution{K::Amount, "", "6*7*7", "cm2", 294};
    QTest::newRow("a unit of one letter") << " V = 25 l" << Solution{K::Amount, "V", "25", "l", 25};
    QTest::newRow("a count") << " count 6" << Solution{K::Count, "", "6", "", 6};
    QTest::newRow("a count worked out") << " count 2 * 7" << Solution{K::Count, "", "2 * 7", "", 14};
    // A quoted reason is kept as text and not worked out, so the comma and the * in it do no harm
    // and the value stays 0.
    QTest::newRow("a formula") << " formula \"six faces, each a*a\""
                               << Solution{K::Formula, "", "six faces, each a*a", "", 0};
    QTest::newRow("a word") << " word \"1 dm3 = 1 l\"" << Solution{K::Word, "", "1 dm3 = 1 l", "", 0};
}

void SolutionsTest::solutionLine()
{
    QFETCH(QString, text);
    QFETCH(Solution, expected);
    const SolutionReading r = readSolution(text);
    // The fault is checked first, and its text printed, because the other fields mean something
    // only when the line could be read.
    QVERIFY2(r.fault.isEmpty(), qPrintable(r.fault));
    QCOMPARE(r.solution.kind, expected.kind);
    QCOMPARE(r.solution.symbol, expected.symbol);
    QCOMPARE(r.solution.expression, expected.expression);
    QCOMPARE(r.solution.unit, expected.unit);
    // The value is worked out in floating point, so it is compared within a small distance rather
    // than exactly.
    QVERIFY2(qAbs(r.solution.value - expected.value) < 1e-9, qPrintable(QString::number(r.solution.value)));
}

// Columns count from 1 in the text as given, leading space included. In " A = 6 * (12 + 2" the
// open parenthesis is the tenth character, so the fault points at 10.
void SolutionsTest::solutionLineFault_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("fault");

    // With nothing to point at, the column lies just past the single space.
    QTest::newRow("nothing") << " " << 2 << "the expression is empty";
    QTest::newRow("a symbol and nothing") << " A = " << 5 << "the expression is empty";
    QTest::newRow("a unit and nothing") << " A = cm2" << 6 << "the expression is empty";
    QTest::newRow("a parenthesis open") << " A = 6 * (12 + 2" << 10 << "this \"(\" is not closed";
    // Since cm4 is no known unit, it stays part of the expression, where an operator is expected
    // after 12. The fault therefore speaks of operators and points at the c, column 18.
    QTest::newRow("an unknown unit") << " A = 6 * 12 * 12 cm4" << 18 << "\"cm4\" is no operator: + - * / ^";
    // The fault points at the division sign, not at the parenthesis whose value turns out to be 0.
    QTest::newRow("division by zero") << " a = 294 / (6 - 6)" << 10 << "division by zero";
    QTest::newRow("a count with a unit") << " count 6 cm" << 10 << "a count has no unit";
    QTest::newRow("a formula without quotes")
        << " formula six faces" << 10 << "the reason stands in quotes: formula \"…\" or word \"…\"";
    QTest::newRow("a word unclosed") << " word \"liter" << 7
                                     << "the reason stands in quotes: formula \"…\" or word \"…\"";
    // Spaces alone between the quotes count as no reason; the column is that of the opening quote.
    QTest::newRow("an empty reason") << " word \"  \"" << 7 << "the reason is empty";
}

// Text and column must both match exactly, so rewording a message in the reader means changing
// these rows too.
void SolutionsTest::solutionLineFault()
{
    QFETCH(QString, text);
    QFETCH(int, column);
    QFETCH(QString, fault);
    const SolutionReading r = readSolution(text);
    QCOMPARE(r.fault, fault);
    QCOMPARE(r.column, column);
}

// The words column is the answer with its chosen amount, unit included, replaced by the character
// \x1f. A hex escape swallows every hex digit after it, so a new row whose text goes on with a
// letter from a to f must split the literal there.
void SolutionsTest::comparedAmount_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("found");
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("words");

    QTest::newRow("a whole number") << "864" << true << 864.0 << 0 << ""
                                    << "\x1f";
    // The decimals are the digits written after the comma, three in 0,216. They later tell how
    // finely a solution is rounded before it is compared.
    QTest::newRow("a decimal comma") << "0,216" << true << 0.216 << 3 << ""
                                     << "\x1f";
    QTest::newRow("a unit after a space") << "3 dm" << true << 3.0 << 0 << "dm"
                                          << "\x1f";
    QTest::newRow("a unit without a space") << "33,12dm2" << true << 33.12 << 2 << "dm2"
                                            << "\x1f";
    QTest::newRow("a unit of one letter") << "2,5 l" << true << 2.5 << 1 << "l"
                                          << "\x1f";
    QTest::newRow("a sentence: the number with its unit")
        << "igen, mert a felszín 384 cm2;" << true << 384.0 << 0 << "cm2"
        << "igen, mert a felszín \x1f;";
    // With several amounts the last one wins, and the earlier 3,6 l stays in the words. The ending
    // "-rel" does not keep cm3 from being read as a unit.
    QTest::newRow("two amounts: the last with a unit") << "3,6 l, 3240 cm3-rel" << true << 3240.0 << 0 << "cm3"
                                                       << "3,6 l, \x1f-rel";
    QTest::newRow("a unit before words") << "6 cm-esek" << true << 6.0 << 0 << "cm"
                                         << "\x1f-esek";
    QTest::newRow("numbers without units: the last") << "4, 5, 7" << true << 7.0 << 0 << ""
                                                     << "4, 5, \x1f";
    // "lap" starts with the letter l, which is a unit by itself, yet the whole word is not taken
    // for one and stays in the words.
    QTest::newRow("a word after the number is no unit") << "12 lap" << true << 12.0 << 0 << ""
                                                        << "\x1f lap";
    // The 2 of cm2 belongs to the unit, so the answer holds no amount. The remaining columns of
    // such a row are fillers that the test does not reach.
    QTest::newRow("the exponent of a unit is no number") << "cm2" << false << 0.0 << 0 << ""
                                                         << "";
    QTest::newRow("no number") << "nem, mert a két kocka felszíne egyenlő;" << false << 0.0 << 0 << ""
                               << "";
}

void SolutionsTest::comparedAmount()
{
    QFETCH(QString, answer);
    QFETCH(bool, found);
    QFETCH(double, value);
    QFETCH(int, decimals);
    QFETCH(QString, unit);
    QFETCH(QString, words);
    const std::optional<Amount> a = amountOf(answer);
    QCOMPARE(a.has_value(), found);
    // Without an amount there is nothing more to compare, and reading through the empty optional
    // would be undefined.
    if (!a)
        return;
    QVERIFY2(qAbs(a->value - value) < 1e-12, qPrintable(QString::number(a->value)));
    QCOMPARE(a->decimals, decimals);
    QCOMPARE(a->unit, unit);
    QCOMPARE(a->words, words);
}

// A record reads question, number of the marked answer counted from 1, then the answers, each
// closed by a bar. The faults are listed in the order checkSolution returns them.
void SolutionsTest::check_data()
{
    QTest::addColumn<QString>("record");
    QTest::addColumn<QString>("solution");
    QTest::addColumn<QStringList>("faults");

    // clang-format off
    QTest::newRow("a right key")
        << "Hány cm2?|1|864|8640|8,64|86400|86,4|" << "A = 6 * 12 * 12" << QStringList{};
    QTest::newRow("a wrong key")
        << "Hány cm2?|2|864|8640|8,64|86400|86,4|" << "A = 6 * 12 * 12"
        << QStringList{"the solution A = 6 * 12 * 12 gives 864, but the marked answer 2 reads \"8640\""};
    // Answers without units leave the unit to the question, so the solution's cm2 is no mismatch:
    // 6 * 4 * 100 is 2400, the fourth answer.
    QTest::newRow("a unit names that of answers that carry none")
        << "Hány cm2?|4|2,4|24|240|2400|24000|" << "A = 6 * 4 * 100 cm2" << QStringList{};
    QTest::newRow("the solution in the answers' unit")
        << "Mekkora?|2|3 cm|3 dm|30 dm|" << "a = sqrt(54 / 6) dm" << QStringList{};
    // The root of 9 is 3 dm, and the marked 0,3 m is the same length, so units of one measure are
    // converted before comparing.
    QTest::newRow("the solution converted: 0,3 m is 3 dm")
        << "Mekkora?|2|3 cm|0,3 m|30 dm|" << "a = sqrt(54 / 6) dm" << QStringList{};
    QTest::newRow("rounded as the answer is written")
        << "Mekkora?|1|6,89 cm|68,9 cm|" << "r = sqrt(597 / (4 * pi)) cm" << QStringList{};
    // The expected figure follows from pi taken as 3,14: 597 / 12,56 is about 47,5318 and its root
    // 6,8943. At the two decimals of the answer that is 6,89, not 6,88. A finer pi would give
    // about 6,8926 and change this message.
    QTest::newRow("rounded wrong")
        << "Mekkora?|1|6,88 cm|68,9 cm|" << "r = sqrt(597 / (4 * pi)) cm"
        << QStringList{"the solution r = sqrt(597 / (4 * pi)) gives 6,89433442283 cm, but the marked answer 1 reads \"6,88 cm\""};
    // Answer 5 becomes 3 dm once converted, so two answers would be right while one is marked.
    QTest::newRow("a second answer right too")
        << "Mekkora?|3|3 cm|3 mm|3 dm|30 dm|0,3 m|" << "a = sqrt(54 / 6) dm"
        << QStringList{"answer 5, \"0,3 m\", is right too, as the marked answer 3, \"3 dm\", is"};
    // The root of 20,25 is 4,5. The answer 5 would match if 4,5 were rounded to a whole number,
    // but an answer with fewer decimals than the marked one is not counted as right too.
    QTest::newRow("an answer written coarser is not right too")
        << "Mekkora?|1|4,5|5|0,45|" << "a = sqrt(121,5 / 6)" << QStringList{};
    // Both amounts equal the solution, but the words around them differ, "igen" against "nem", so
    // the second is another answer.
    QTest::newRow("the same amount in other words is not right too")
        << "Elég?|1|igen, 300 cm3|nem, 300 cm3|" << "V = 300 cm3" << QStringList{};
    QTest::newRow("answers that read the same")
        << "Mekkora?|1|294 cm2|29,4 dm2|294 dm2|29,4 dm2|" << "A = 6 * 7 * 7 cm2"
        << QStringList{"answers 2 and 4 read the same, \"29,4 dm2\""};
    // One pair can bring two faults: the texts are equal, and the unmarked one matches the
    // solution as well.
    QTest::newRow("the same answer twice, both right")
        << "Mennyi?|1|25|2,5|25|" << "V = 25"
        << QStringList{"answers 1 and 3 read the same, \"25\"",
                       "answer 3, \"25\", is right too, as the marked answer 1, \"25\", is"};
    // The unit proposed in the message is that of the marked answer, here dm.
    QTest::newRow("answers with units, a solution without")
        << "Mekkora?|3|3 cm|3 mm|3 dm|" << "a = sqrt(54 / 6)"
        << QStringList{"the answers carry units, so the solution names its unit: a = sqrt(54 / 6) dm"};
    // An area cannot be converted to a length, so the units are reported and the numbers are not
    // compared.
    QTest::newRow("a solution in another measure")
        << "Mekkora?|3|3 cm|3 mm|3 dm|" << "A = 54 dm2"
        << QStringList{"the solution is in dm2, but the marked answer 3, \"3 dm\", is in dm"};
    QTest::newRow("a marked answer without a number")
        << "Belefér?|2|igen, 384 cm2;|nem, egyenlő;|" << "A = 6 * 8 * 8 cm2"
        << QStringList{"the marked answer 2, \"nem, egyenlő;\", holds no number to compare with the solution"};
    QTest::newRow("a right count") << "Hány éle?|4|6|8|10|12|14|" << "count 12" << QStringList{};
    QTest::newRow("a wrong count")
        << "Hány éle?|3|6|8|10|12|14|" << "count 12"
        << QStringList{"the solution 12 gives 12, but the marked answer 3 reads \"10\""};
    QTest::newRow("a word is not worked out") << "Mi?|5|cm3|cm2|m|km|l|" << "word \"1 dm3 = 1 l\"" << QStringList{};
    // Digits are compared without the comma and leading zeros: 0,66976, 66976, 66,976 and 6697,6
    // all give 66976, while the key gives 67292. The key is right, yet its look gives it away.
    QTest::newRow("the key alone in its digits")
        << "Hány cm3?|4|0,66976|66976|66,976|672,92|6697,6|" << "V = 672,92 cm3"
        << QStringList{"the marked answer 4, \"672,92\", is the only one not written with the digits 66976 that all "
                       "the others share, so it can be picked without solving"};
    // 0,253992 rounded to four decimals is 0,2540, so the key is right, but the others carry the
    // cut digits 2539.
    QTest::newRow("the key rounded where the others are cut")
        << "Hány dm3?|3|2539|253,9|0,2540|0,02539|25,39|" << "V = 0,253992 dm3"
        << QStringList{"the marked answer 3, \"0,2540\", is the only one not written with the digits 2539 that all "
                       "the others share, so it can be picked without solving"};
    // "nem lehet" has no digits and is left aside. The other three wrong answers, 0,3, 3 and 3000,
    // all come down to 3, trailing zeros dropped, and three are enough for the fault.
    QTest::newRow("the key alone in its digits, an answer without a number aside")
        << "Hány cm3?|4|nem lehet|0,3|3|120|3000|" << "c = 120"
        << QStringList{"the marked answer 4, \"120\", is the only one not written with the digits 3 that all "
                       "the others share, so it can be picked without solving"};
    QTest::newRow("the key among the others' digits")
        << "Hány cm3?|4|0,67292|67292|67,292|672,92|6729,2|" << "V = 672,92 cm3" << QStringList{};
    // Trailing zeros do not count, so 2540, 254,0 and 25,4 share the digits 254 with the key
    // 0,2540.
    QTest::newRow("the key's digits with trailing zeros")
        << "Hány dm3?|3|2540|254,0|0,2540|0,02540|25,4|" << "V = 0,253992 dm3" << QStringList{};
    // The solution is 23,4 - 12,3 = 11,1 dm. The wrong answers end in 1,1 dm, 1,1 dm and 0,11 m,
    // which are one and the same amount, so their shared digits 11 raise no fault.
    QTest::newRow("one wrong amount in two units is no set")
        << "Melyik?|2|2,34 m, 1,1 dm-rel|2,34 m, 11,1 dm-rel|12,3 dm, 1,1 dm-rel|2,34 m, 0,11 m-rel|egyenlők|"
        << "2,34 * 10 - 12,3 dm" << QStringList{};
    // Two wrong answers share the digit 3 here, against three in the row that does raise the
    // fault.
    QTest::newRow("two wrong answers of other digits are too few")
        << "Hány mm?|3|0,3|3|120|" << "c = 120" << QStringList{};
    // The wrong answers are split between the digits 314 and 628, so there is no common run for
    // the key to stand out from.
    QTest::newRow("wrong answers of several digits")
        << "Mekkora?|1|6,28 dm3|3,14 dm3|6,28 dm2|628 dm3|3,14 dm2|" << "V = 6,28 dm3" << QStringList{};
    QTest::newRow("a count alone in its digits")
        << "Hány éle?|4|1|10|100|12|1000|" << "count 12"
        << QStringList{"the marked answer 4, \"12\", is the only one not written with the digits 1 that all "
                       "the others share, so it can be picked without solving"};
    // A formula gives no amount to compare, but two answers with the same text are still a fault.
    QTest::newRow("a formula's answers still differ")
        << "Hogyan?|1|A=a*a|A=a*a|" << "formula \"a*a\"" << QStringList{"answers 1 and 2 read the same, \"A=a*a\""};
    // clang-format on
}

void SolutionsTest::check()
{
    QFETCH(QString, record);
    QFETCH(QString, solution);
    QFETCH(QStringList, faults);
    const SolutionReading r = readSolution(solution);
    QVERIFY2(r.fault.isEmpty(), qPrintable(r.fault));
    QStringList messages;
    for (const RecordFault& fault : checkSolution(model::exercises::splitRecord(record), r.solution))
        messages << fault.message;
    // The whole list is compared, so a fault too many, one missing or a changed order fails the
    // row.
    QCOMPARE(messages, faults);
}

// A bank's solutions stand under their records, comments between them.
void SolutionsTest::bankFileCarriesSolutions()
{
    const QString text = QStringLiteral("topic   \"t\"\n"
                                        "menu    1 Felszn1 \"Felszín\"\n"
                                        "command 1 Kocka1  \"Kocka\"\n"
                                        "records\n"
                                        "# a comment before a record\n"
                                        "Hány cm2?|1|864|8640|\n"
                                        "    # mended: a comment between a record and its solution\n"
                                        "    solution: A = 6 * 12 * 12\n"
                                        "Hány lapja?|1|6|7|\n"
                                        "    solution: count 6\n"
                                        "Kérdés 3?|1|a|b|\n"
                                        "\tsolution: word \"a\"\n"
                                        "Kérdés 4?|1|a|b|\n"
                                        "    solution: word \"a\"\n"
                                        "Kérdés 5?|1|a|b|\n"
                                        "    solution: word \"a\"\n"
                                        "Kérdés 6?|1|a|b|\n"
                                        "    solution: word \"a\"\n"
                                        "Kérdés 7?|1|a|b|\n"
                                        "    solution: word \"a\"\n");
    // The first argument is the name that opens each fault's position, as in "b:8:5".
    const BankFile bank = parseBank("b", text);
    QCOMPARE(bank.bank.records.size(), 7);
    QCOMPARE(bank.bank.records[0], QStringLiteral("Hány cm2?|1|864|8640|"));
    // Solutions match records by index, so there must be as many of one as of the other, and
    // comments must not add to either.
    QCOMPARE(bank.bank.solutions.size(), size_t(7));
    QCOMPARE(bank.bank.solutions[0].expression, QStringLiteral("6 * 12 * 12"));
    QCOMPARE(bank.bank.solutions[1].kind, Solution::Kind::Count);
    QCOMPARE(bank.bank.solutions[2].kind, Solution::Kind::Word);

    // An indented line that is no solution, or a second one.
    const auto faultOf = [&](const QString& from, const QString& to) {
        // Each case changes a copy, because replace works in place and the next case needs the
        // good text again. If parseBank throws nothing, the result is an empty string, which
        // matches none of the expected faults.
        try {
            parseBank("b", QString(text).replace(from, to));
        } catch (const ContentError& e) {
            return e.faults().join(u'\n');
        }
        return QString();
    };
    QCOMPARE(faultOf("    solution: A = 6 * 12 * 12\n", "    megoldás: 864\n"),
             "b:8:5: an indented line under a record is its solution: solution: …");
    QCOMPARE(faultOf("Hány lapja?|1|6|7|\n", "    solution: count 6\nHány lapja?|1|6|7|\n"),
             "b:9:5: the record has a solution already, on line 8; expected one");
    // With its solution gone there is no line to point at, so the fault names the record's own
    // line, column 1.
    QCOMPARE(faultOf("    solution: count 6\n", ""),
             "b:9:1: the record states no solution: an indented line under it, solution: …");
    QCOMPARE(faultOf("records\n# a comment before a record\n", "records\n    solution: count 1\n"),
             "b:5:5: a solution stands under the record it solves; expected a record above it");
    // The column is counted in the whole line of the file, not in the text after "solution:". The
    // cut line has 26 characters, so 27 is the place just past its end.
    QCOMPARE(faultOf("6 * 12 * 12\n", "6 * 12 *\n"), "b:8:27: the expression ends where a number is expected");
    // A wrong key is reported at the record's number field, not at the solution: "Hány cm2?|"
    // takes ten characters, á being one, so the number is at column 11.
    QCOMPARE(faultOf("Hány cm2?|1|", "Hány cm2?|2|"),
             "b:6:11: the solution A = 6 * 12 * 12 gives 864, but the marked answer 2 reads \"8640\"");
}

namespace {

// What the content compiler made of the shipped content and some more files.
struct Compiled {
    int code = -1;
    QStringList errors;
    bool wroteSource = false;
};

// Runs the content compiler as a separate process, the output path first, then the inputs, with
// the files in question last. It returns the exit code, the error lines and whether the output
// file appeared.
Compiled compileShippedWith(const QStringList& more)
{
    // The directory is new for each run, so an out.cpp found in it comes from this run. It is
    // deleted on return, after the returned struct has been filled.
    QTemporaryDir dir;
    const QString out = dir.filePath("out.cpp");
    QStringList arguments{out};
    QDirIterator it(TESTEK_CONTENT_DIR, {"*.lesson", "*.hub", "*.bank", "*.menu"}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        arguments << it.next();
    // The drawings, which the figures must name.
    QDirIterator drawings(TESTEK_CONTENT_DIR "/../figures", {"*.svg"}, QDir::Files);
    while (drawings.hasNext())
        arguments << drawings.next();
    QProcess compiler;
    compiler.start(TESTEK_COMPILE_CONTENT, arguments << more);
    compiler.waitForFinished();
    // Empty parts are dropped, so the newline after the last message makes no extra entry and a
    // silent run gives an empty list.
    return {compiler.exitCode(), QString::fromUtf8(compiler.readAllStandardError()).split(u'\n', Qt::SkipEmptyParts),
            QFile::exists(out)};
}

} // namespace

// The content compiler, run on the shipped content and a bank whose keys are
// broken on purpose, stops with each fault at its record's field or its
// solution.
void SolutionsTest::brokenKeysStopTheBuild()
{
    // The shipped content has to compile without a message first; otherwise the faults below could
    // not be put down to the added bank alone.
    const Compiled shipped = compileShippedWith({});
    QCOMPARE(shipped.code, 0);
    QCOMPARE(shipped.errors, QStringList());
    QVERIFY(shipped.wroteSource);

    const QString broken = QStringLiteral(TESTEK_FIXTURES "/content/broken-keys.bank");
    const Compiled c = compileShippedWith({broken});
    QCOMPARE(c.code, 1);
    QCOMPARE(c.errors,
             (QStringList{
                 broken + ":15:28: division by zero",
                 broken + ":20:28: the expression ends where a number is expected",
                 broken + ":8:51: the solution A = 6 * 12 * 12 gives 864, but the marked answer 2 reads \"8640\"",
                 broken + ":10:65: answer 5, \"0,3 m\", is right too, as the marked answer 3, \"3 dm\", is",
                 broken + ":12:97: answers 2 and 4 read the same, \"29,4 dm2\"",
                 broken + ":22:5: the answers carry units, so the solution names its unit: a = sqrt(121,5 / 6) cm",
                 broken + ":23:1: the record states no solution: an indented line under it, solution: …",
             }));
    // A nonzero exit code alone would not show that the output was held back, so the file itself
    // must be absent.
    QVERIFY2(!c.wroteSource, "no source is written from content with a wrong key");
}

// The content compiler stops on a bank whose right keys are the one answer
// not written with the digits of all the others, at each such key.
void SolutionsTest::keysAloneInTheirDigitsStopTheBuild()
{
    const QString bank = QStringLiteral(TESTEK_FIXTURES "/content/keys-alone-in-their-digits.bank");
    const Compiled c = compileShippedWith({bank});
    QCOMPARE(c.code, 1);
    // %1 is filled with the shared digits of each record below, so the three messages differ just
    // in position, key and digits.
    const QString tail = QStringLiteral("is the only one not written with the digits %1 that all the others share, "
                                        "so it can be picked without solving");
    // Each of the three keys is reported in one run, so the compiler does not stop at the first
    // such record.
    QCOMPARE(c.errors, (QStringList{
                           bank + ":10:116: the marked answer 4, \"672,92\", " + tail.arg("66976"),
                           bank + ":12:129: the marked answer 3, \"0,2540\", " + tail.arg("2539"),
                           bank + ":15:158: the marked answer 5, \"363623,7\", " + tail.arg("3636252"),
                       }));
    QVERIFY2(!c.wroteSource, "no source is written from such content");
}

// Builds a main with a QCoreApplication, which needs no display. The moc output is included after
// it because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(SolutionsTest)
#include "test_solutions.moc"
