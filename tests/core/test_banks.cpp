// SPDX-License-Identifier: GPL-3.0-or-later
// Every question bank: every record splits into a usable question.

#include <QTest>

#include "shipped.h"
#include "exercises/record.h"

using namespace testek;
using namespace testek::model;
using namespace testek::model::exercises;

// Lets a pointer to a bank travel as the data column "bank". Qt wants this macro outside any
// namespace, hence the full name.
Q_DECLARE_METATYPE(const testek::model::exercises::QuestionBank*)

class BanksTest : public QObject {
    Q_OBJECT
private slots:
    void everyRecordIsComplete_data();
    void everyRecordIsComplete();
};

void BanksTest::everyRecordIsComplete_data()
{
    QTest::addColumn<const QuestionBank*>("bank");
    // Taken by reference: the row keeps the bank's address, and the address of a loop copy would
    // be dead before the test ran.
    for (const QuestionBank& bank : content::shippedContent().banks)
        QTest::addRow("%s", qPrintable(bank.topic)) << &bank;
}

void BanksTest::everyRecordIsComplete()
{
    QFETCH(const QuestionBank*, bank);
    for (qsizetype i = 0; i < bank->records.size(); ++i) {
        const QString& record = bank->records[i];
        // One row covers a whole bank, so the failure text carries the record itself and its place
        // in the bank, counted from 1.
        const QByteArray where = QByteArray::number(qulonglong(i + 1)) + ": " + record.toUtf8();
        QVERIFY2(record.endsWith(u'|'), where);
        const QuestionRecord split = splitRecord(record);
        QVERIFY2(!split.question.isEmpty(), where);
        // The number counts the five answers from 1, so 0 and 6 are both refused.
        QVERIFY2(split.correctNumber >= 1 && split.correctNumber <= 5, where);
        QVERIFY2(split.answers.size() == 5, where);
        for (const QString& answer : split.answers)
            QVERIFY2(!answer.isEmpty(), where);
        // The correct number field is a single digit, nothing else.
        QCOMPARE(record.section(u'|', 1, 1), QString::number(split.correctNumber));
    }
}

QTEST_GUILESS_MAIN(BanksTest)
#include "test_banks.moc"
