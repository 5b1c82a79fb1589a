// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing a question set: seven different pool positions in random order.

#include <QTest>

#include "exercises/question_set.h"
#include "support/shipped_banks.h"

#include <set>

using namespace testek;
using namespace testek::model;
using namespace testek::model::exercises;
using testek::test::bankOf;

namespace {

// Gives its numbers in turn, over and over; a new draw starts it again.
class ScriptedSource final : public RandomSource {
public:
    // The bounds list stays the caller's and must outlive the source. The numbers must not be
    // empty, since below() takes a remainder by their count.
    ScriptedSource(QList<int> numbers, QList<int>* bounds) : m_numbers(std::move(numbers)), m_bounds(bounds) {}
    void startDraw() override { m_next = 0; }
    int below(int bound) override
    {
        // The bound is noted but not applied to the answer, so a script has to hold numbers that
        // fit its pool.
        m_bounds->append(bound);
        return m_numbers.at(m_next++ % m_numbers.size());
    }

private:
    QList<int> m_numbers;
    QList<int>* m_bounds;
    // Place in the script; it grows past the end, and the remainder in below() wraps it round.
    qsizetype m_next = 0;
};

// Numbers the questions from 0 so that the records of a pool differ from one another.
QStringList poolOf(int size)
{
    QStringList pool;
    for (int i = 0; i < size; ++i)
        pool << QString("Kérdés %1?|1|a|b|c|d|e|").arg(i);
    return pool;
}

// A failed check leaves just this helper and not the test that called it, though the test still
// counts as failed. The size check comes first, so the set is not empty when its ends are read;
// being sorted, it has the smallest position first and the largest last.
void verifyFullSetOfFifteen(const QuestionSet& set)
{
    const QList<int>& order = set.drawOrder();
    QCOMPARE(order.size(), 7);
    const std::set<int> distinct(order.begin(), order.end());
    QCOMPARE(int(distinct.size()), 7);
    QVERIFY(*distinct.begin() >= 0);
    QVERIFY(*distinct.rbegin() <= 14);
}

} // namespace

class QuestionSetTest : public QObject {
    Q_OBJECT
private slots:
    void sevenDistinctPositionsOverManySeeds();
    void clockSeededDrawIsAFullSet();
    void seedDrawsTheSameSetInEveryBuild_data();
    void seedDrawsTheSameSetInEveryBuild();
    void orderFollowsTheSource_data();
    void orderFollowsTheSource();
    void everyDrawRestartsTheSource();
    void recordsFollowTheDrawOrder();
};

void QuestionSetTest::sevenDistinctPositionsOverManySeeds()
{
    std::set<int> asked;
    for (quint32 seed = 1; seed <= 300; ++seed) {
        // Each seed draws twice from one object, so a repeated draw is held to the same rules as a
        // first one.
        QuestionSet set(std::make_unique<FixedSeedSource>(seed));
        set.fill(bankOf("Kocka1"));
        for (int draw = 0; draw < 2; ++draw) {
            set.draw();
            verifyFullSetOfFifteen(set);
            // The two iterators come from separate calls, so drawOrder() has to hand out a
            // reference to one list and not a copy.
            asked.insert(set.drawOrder().begin(), set.drawOrder().end());
        }
    }
    // No position of the pool is out of reach, the first and last included.
    QCOMPARE(int(asked.size()), bankOf("Kocka1").records.size());
}

void QuestionSetTest::clockSeededDrawIsAFullSet()
{
    // With no source given the order can't be foretold, so the test checks the shape of the set
    // and not its contents.
    QuestionSet set;
    set.fill(bankOf("Hosszsg1"));
    set.draw();
    verifyFullSetOfFifteen(set);
}

void QuestionSetTest::seedDrawsTheSameSetInEveryBuild_data()
{
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<int>("poolSize");
    QTest::addColumn<QList<int>>("order");

    // Worked out apart from this code: the engine's output for the seed, as
    // the standard defines it, each number drawn again while below 2^32 mod
    // the pool's size, then taken mod the size. A draw through a standard
    // library's distribution gives other sets, and other ones again with
    // another library: the browser's build draws with libc++.
    QTest::newRow("seed 0") << 0u << 15 << QList<int>{14, 9, 8, 0, 13, 7, 3};
    QTest::newRow("seed 7") << 7u << 15 << QList<int>{0, 7, 1, 11, 13, 12, 2};
    QTest::newRow("largest seed, pool of 30") << 4294967295u << 30 << QList<int>{21, 18, 26, 9, 0, 10, 22};
    QTest::newRow("pool of 12") << 123456u << 12 << QList<int>{1, 10, 5, 0, 3, 11, 7};
}

void QuestionSetTest::seedDrawsTheSameSetInEveryBuild()
{
    QFETCH(quint32, seed);
    QFETCH(int, poolSize);
    QFETCH(QList<int>, order);

    QuestionSet set(std::make_unique<FixedSeedSource>(seed));
    set.fill(QuestionBank{.records = poolOf(poolSize)});
    set.draw();
    QCOMPARE(set.drawOrder(), order);
}

void QuestionSetTest::orderFollowsTheSource_data()
{
    QTest::addColumn<int>("poolSize");
    QTest::addColumn<QList<int>>("numbers");
    QTest::addColumn<QList<int>>("order");

    QTest::newRow("seven different numbers")
        << 15 << QList<int>{3, 1, 4, 0, 2, 9, 14} << QList<int>{3, 1, 4, 0, 2, 9, 14};
    // Of the ten numbers the second 5, the third 5 and the second 2 are dropped, which leaves
    // exactly seven.
    QTest::newRow("repeats discarded") << 15 << QList<int>{5, 5, 2, 5, 2, 7, 1, 8, 0, 3}
                                       << QList<int>{5, 2, 7, 1, 8, 0, 3};
    QTest::newRow("numbers beyond the seventh unused")
        << 15 << QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8} << QList<int>{0, 1, 2, 3, 4, 5, 6};
    QTest::newRow("pool of seven asked whole")
        << 7 << QList<int>{6, 6, 0, 5, 1, 4, 2, 3} << QList<int>{6, 0, 5, 1, 4, 2, 3};
    // The draw ends once all 4 positions are out: 2, 0, 3, 1, with the second 2 and the second 0
    // dropped.
    QTest::newRow("pool smaller than seven asked whole") << 4 << QList<int>{2, 2, 0, 3, 0, 1} << QList<int>{2, 0, 3, 1};
    QTest::newRow("pool of one") << 1 << QList<int>{0} << QList<int>{0};
    // The script still holds a number because the source can't work with an empty list.
    QTest::newRow("empty pool") << 0 << QList<int>{0} << QList<int>{};
}

void QuestionSetTest::orderFollowsTheSource()
{
    QFETCH(int, poolSize);
    QFETCH(QList<int>, numbers);
    QFETCH(QList<int>, order);

    // Declared before the set, so that it is destroyed after the source that writes to it.
    QList<int> bounds;
    QuestionSet set(std::make_unique<ScriptedSource>(numbers, &bounds));
    set.fill(QuestionBank{.records = poolOf(poolSize)});
    set.draw();
    QCOMPARE(set.drawOrder(), order);
    // The bound stays the full pool size throughout and doesn't shrink with each pick; that is why
    // repeats can come up and must be dropped.
    for (int bound : bounds)
        QCOMPARE(bound, poolSize);
}

void QuestionSetTest::everyDrawRestartsTheSource()
{
    // A new draw replaces the set, and the source restarts with it (the clock
    // source takes a fresh seed there).
    QList<int> bounds;
    QuestionSet set(std::make_unique<ScriptedSource>(QList<int>{9, 9, 4, 13, 0, 7, 2, 11}, &bounds));
    set.fill(bankOf("Kp2"));
    set.draw();
    // A copy, since the second draw replaces the order it is compared with.
    const QList<int> first = set.drawOrder();
    set.draw();
    QCOMPARE(set.drawOrder(), first);
    QCOMPARE(first, (QList<int>{9, 4, 13, 0, 7, 2, 11}));
}

void QuestionSetTest::recordsFollowTheDrawOrder()
{
    QList<int> bounds;
    QuestionSet set(std::make_unique<ScriptedSource>(QList<int>{14, 0, 6, 1, 2, 3, 4}, &bounds));
    set.fill(bankOf("Terlet1"));
    // The script below the set starts with 14, the last position of a pool of 15.
    QCOMPARE(set.pool().size(), 15);
    set.draw();
    const QStringList& records = bankOf("Terlet1").records;
    // record(i) follows the drawn order: the script starts 14, 0, 6, so the first three records
    // are those at these pool positions.
    QCOMPARE(set.record(0), records[14]);
    QCOMPARE(set.record(1), records[0]);
    QCOMPARE(set.record(2), records[6]);
}

QTEST_GUILESS_MAIN(QuestionSetTest)
#include "test_question_set.moc"
