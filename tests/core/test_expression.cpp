// SPDX-License-Identifier: GPL-3.0-or-later
// The arithmetic of a worked solution: its values, and every fault named at
// its column.

#include <QTest>

#include "reader/expression.h"

using namespace testek::model::reader;

// Runs evaluate() on sound expressions, each with the number it must give, and on faulty ones,
// each with the message and column it must report. Qt Test calls a test once per row of the _data
// function named after it, and the test fetches the columns by the names given there. Each test
// first checks whether the Evaluation holds a value, then compares the rest.
class ExpressionTest : public QObject {
    Q_OBJECT
private slots:
    void value_data();
    void value();
    void fault_data();
    void fault();
};

void ExpressionTest::value_data()
{
    QTest::addColumn<QString>("expression");
    QTest::addColumn<double>("expected");

    QTest::newRow("a whole number") << "864" << 864.0;
    QTest::newRow("a decimal comma") << "8,64" << 8.64;
    QTest::newRow("* before +") << "2 + 3 * 4" << 14.0;
    // Grouped from the left this is (20 - 5) - ((3 / 2) / 3) = 15 - 0.5; reading 3 / (2 / 3) would
    // take off 4.5 instead.
    QTest::newRow("- and / from the left") << "20 - 5 - 3 / 2 / 3" << 14.5;
    QTest::newRow("parentheses first") << "(2 + 3) * 4" << 20.0;
    QTest::newRow("nested parentheses") << "2 * ((1 + 2) * (3 - 1))" << 12.0;
    QTest::newRow("^ before *") << "6 * 12 ^ 2" << 864.0;
    // The right power comes first: 2 ^ 9 = 512, where grouping from the left would give 8 ^ 2 =
    // 64.
    QTest::newRow("^ from the right") << "2 ^ 3 ^ 2" << 512.0;
    QTest::newRow("^ before a leading minus") << "-2 ^ 2" << -4.0;
    QTest::newRow("a minus after an operator") << "3 * -2" << -6.0;
    QTest::newRow("sqrt") << "sqrt(54 / 6)" << 3.0;
    QTest::newRow("sqrt of a sum") << "sqrt(3 ^ 2 + 4 ^ 2)" << 5.0;
    QTest::newRow("pi is 3,14") << "2 * pi" << 6.28;
    QTest::newRow("pi in a surface") << "2 * 5 * 5 * pi + 2 * 5 * pi * 8" << 408.2;
    QTest::newRow("no spaces") << "6*7*7" << 294.0;
    QTest::newRow("spaces around all") << "  ( 1,5 + 1 )  " << 2.5;
}

void ExpressionTest::value()
{
    QFETCH(QString, expression);
    QFETCH(double, expected);
    const Evaluation e = evaluate(expression);
    // Must come before the comparison, which dereferences the value; on failure the fault text
    // says why there is none.
    QVERIFY2(e.value, qPrintable(e.fault));
    // Decimal results such as 6.28 have no exact binary form, hence the tolerance; 17 digits show
    // a double in full.
    QVERIFY2(qAbs(*e.value - expected) < 1e-9, qPrintable(QString::number(*e.value, 'g', 17)));
}

void ExpressionTest::fault_data()
{
    QTest::addColumn<QString>("expression");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("fault");

    QTest::newRow("empty") << "" << 1 << "the expression is empty";
    // Columns count from 1, so three spaces put the end of the text at column 4.
    QTest::newRow("only spaces") << "   " << 4 << "the expression is empty";
    QTest::newRow("a parenthesis not closed") << "6 * (12 + 2" << 5 << "this \"(\" is not closed";
    QTest::newRow("sqrt not closed") << "sqrt(54 / 6" << 5 << "this \"(\" is not closed";
    QTest::newRow("a parenthesis closing none") << "6 * 12) * 12" << 7 << "this \")\" closes no \"(\"";
    QTest::newRow("an unknown name") << "6 * a * a" << 5 << "\"a\" is no name an expression knows: sqrt, pi";
    QTest::newRow("a unit inside") << "6 * 12 cm" << 8 << "\"cm\" is no operator: + - * / ^";
    // The column is that of the "/", not of the divisor that comes to zero.
    QTest::newRow("division by zero") << "12 / (3 - 3)" << 4 << "division by zero";
    QTest::newRow("a decimal point") << "8.64" << 2 << "a decimal fraction is written with a comma";
    QTest::newRow("an operator at the end") << "6 * 12 *" << 9 << "the expression ends where a number is expected";
    QTest::newRow("two operators") << "6 * / 12" << 5 << "a number is expected, not \"/\"";
    QTest::newRow("sqrt without parentheses") << "sqrt 9" << 6 << "sqrt takes its number in parentheses: sqrt(…)";
    QTest::newRow("the root of a negative number") << "sqrt(2 - 3)" << 1 << "the square root of a negative number";
}

void ExpressionTest::fault()
{
    QFETCH(QString, expression);
    QFETCH(int, column);
    QFETCH(QString, fault);
    const Evaluation e = evaluate(expression);
    // value_or(0) keeps the message valid in the passing case, where there is no value to read.
    QVERIFY2(!e.value, qPrintable(QString::number(e.value.value_or(0))));
    QCOMPARE(e.fault, fault);
    QCOMPARE(e.column, column);
}

// Makes a main() on QCoreApplication, so no display is needed. The moc output is included after it
// because the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(ExpressionTest)
#include "test_expression.moc"
