// SPDX-License-Identifier: GPL-3.0-or-later
// The fifteen question banks: every record splits into a usable question.

#include <QTest>

#include "exercises/banks/banks.h"
#include "exercises/record.h"

using namespace testek;
using namespace testek::exercises;

Q_DECLARE_METATYPE(const testek::QuestionBank*)

class BanksTest : public QObject {
    Q_OBJECT
private slots:
    void everyRecordIsComplete_data();
    void everyRecordIsComplete();
};

void BanksTest::everyRecordIsComplete_data()
{
    QTest::addColumn<const QuestionBank*>("bank");
    QTest::newRow("cube surface") << &banks::cubeSurface;
    QTest::newRow("cuboid surface") << &banks::cuboidSurface;
    QTest::newRow("prism surface") << &banks::prismSurface;
    QTest::newRow("cylinder surface") << &banks::cylinderSurface;
    QTest::newRow("pyramid surface") << &banks::pyramidSurface;
    QTest::newRow("cone surface") << &banks::coneSurface;
    QTest::newRow("cube volume") << &banks::cubeVolume;
    QTest::newRow("cuboid volume") << &banks::cuboidVolume;
    QTest::newRow("prism volume") << &banks::prismVolume;
    QTest::newRow("cylinder volume") << &banks::cylinderVolume;
    QTest::newRow("pyramid volume") << &banks::pyramidVolume;
    QTest::newRow("cone volume") << &banks::coneVolume;
    QTest::newRow("length units") << &banks::lengthUnits;
    QTest::newRow("area units") << &banks::areaUnits;
    QTest::newRow("volume units") << &banks::volumeUnits;
}

void BanksTest::everyRecordIsComplete()
{
    QFETCH(const QuestionBank*, bank);
    for (size_t i = 0; i < bank->size(); ++i) {
        const std::u16string_view text = (*bank)[i];
        const QString record = QString::fromUtf16(text.data(), qsizetype(text.size()));
        const QByteArray where = QByteArray::number(qulonglong(i + 1)) + ": " + record.toUtf8();
        QVERIFY2(record.endsWith(u'|'), where);
        const QuestionRecord split = splitRecord(record);
        QVERIFY2(!split.question.isEmpty(), where);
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
