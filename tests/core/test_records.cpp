// SPDX-License-Identifier: GPL-3.0-or-later
// Splitting a question record into question, correct number and answers.

#include <QTest>

#include "exercises/record.h"
#include "support/shipped_banks.h"

using namespace testek;
using namespace testek::model;
using namespace testek::model::exercises;

// Runs splitRecord() over a table of records, well-formed and malformed, and compares the
// resulting fields with the expected ones. The macro makes QuestionRecord known to Qt's meta-type
// system, so that a table column can hold one and QFETCH can take it out again. It has to stand
// outside any namespace and before the first use of the type as a column.
Q_DECLARE_METATYPE(testek::model::exercises::QuestionRecord)

class RecordsTest : public QObject {
    Q_OBJECT
private slots:
    void split_data();
    void split();
};

void RecordsTest::split_data()
{
    QTest::addColumn<QString>("record");
    QTest::addColumn<QuestionRecord>("expected");

    // The expected question is cut from the record itself, as the text before the first separator;
    // the number and answers are written out.
    const QString pyramidFirst = testek::test::bankOf("Gla1").records[0];
    QTest::newRow("five answers") << pyramidFirst
                                  << QuestionRecord{pyramidFirst.section(u'|', 0, 0), 4, {"3", "4", "5", "6", "8"}};
    QTest::newRow("two answers") << "Mennyi?|2|10|20|" << QuestionRecord{"Mennyi?", 2, {"10", "20"}};
    QTest::newRow("six answers") << "Mennyi?|6|1|2|3|4|5|6|"
                                 << QuestionRecord{"Mennyi?", 6, {"1", "2", "3", "4", "5", "6"}};
    QTest::newRow("two separators in a row give an empty answer")
        << "Mennyi?|1|a||c|d|e|" << QuestionRecord{"Mennyi?", 1, {"a", "", "c", "d", "e"}};
    // A separator closes an answer: the first of the pair closes "b", the second an empty third
    // answer. A single one at the end adds nothing.
    QTest::newRow("trailing separator pair gives an empty last answer")
        << "Mennyi?|1|a|b||" << QuestionRecord{"Mennyi?", 1, {"a", "b", ""}};
    QTest::newRow("question ending in a space keeps it")
        << "Hány dm? |1|8|0,08|" << QuestionRecord{"Hány dm? ", 1, {"8", "0,08"}};
    QTest::newRow("answers keep their spaces")
        << "Mekkora?|2| 3 cm|3 dm |" << QuestionRecord{"Mekkora?", 2, {" 3 cm", "3 dm "}};
    QTest::newRow("unterminated last answer") << "Mennyi?|3|a|b|c" << QuestionRecord{"Mennyi?", 3, {"a", "b", "c"}};
    QTest::newRow("duplicate answer texts stay separate")
        << "Mennyi?|1|2,5|7|2,5|" << QuestionRecord{"Mennyi?", 1, {"2,5", "7", "2,5"}};
    // The correct number is passed on unchecked: 3 stays 3 with no answer to point at, as 12 does
    // below with one.
    QTest::newRow("no answers") << "Mennyi?|3|" << QuestionRecord{"Mennyi?", 3, {}};
    QTest::newRow("two-digit correct number") << "Mennyi?|12|a|" << QuestionRecord{"Mennyi?", 12, {"a"}};
    // Text that is no number reads as 0, which points at no answer since they count from 1.
    QTest::newRow("correct number not a number") << "Mennyi?|x|a|" << QuestionRecord{"Mennyi?", 0, {"a"}};
    QTest::newRow("empty question") << "|1|a|" << QuestionRecord{"", 1, {"a"}};
    QTest::newRow("question only, unterminated") << "Mennyi?" << QuestionRecord{"Mennyi?", 0, {}};
    QTest::newRow("empty record") << "" << QuestionRecord{"", 0, {}};
    QTest::newRow("ellipsis and accents pass through")
        << "3 m = … dm|2|3|30|" << QuestionRecord{"3 m = … dm", 2, {"3", "30"}};
}

void RecordsTest::split()
{
    QFETCH(QString, record);
    QFETCH(QuestionRecord, expected);
    const QuestionRecord split = splitRecord(record);
    QCOMPARE(split.question, expected.question);
    QCOMPARE(split.correctNumber, expected.correctNumber);
    QCOMPARE(split.answers, expected.answers);
}

QTEST_GUILESS_MAIN(RecordsTest)
#include "test_records.moc"
