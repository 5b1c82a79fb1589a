// SPDX-License-Identifier: GPL-3.0-or-later
// A teacher's question sheet: the topic found from what a teacher types, the
// draw of a seed, and units printed with their exponents raised.

#include <QTest>

#include "exercises/question_sheet.h"
#include "shipped.h"

#include <set>

using namespace testek::model::exercises;

// Checks what a question sheet rests on: raising unit exponents in plain text, finding a topic by
// exact or by near name, and drawing a sheet from a seed. The text and name tests are table
// driven: Qt Test runs the _data() slot first, then calls the slot of the same name once for each
// row. The drawing tests work on the shipped topics and compare a sheet with a QuestionSet or with
// other sheets of the same seed. No state passes from one test to another.
class QuestionSheetTest : public QObject {
    Q_OBJECT
private slots:
    void unitExponents_data();
    void unitExponents();
    void topicByName_data();
    void topicByName();
    void nearestNamesOfATypo_data();
    void nearestNamesOfATypo();
    void sheetFollowsTheSeed();
    void longerSheetBeginsWithTheScreensSet();
    void wholeBankOnce();
};

void QuestionSheetTest::unitExponents_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("printed");

    QTest::newRow("area unit") << "Hány cm2 a felszíne?"
                               << "Hány cm² a felszíne?";
    QTest::newRow("volume unit at the end") << "294 dm3"
                                            << "294 dm³";
    // Each unit on the line is raised, so a replacement that stops at the first match fails here.
    QTest::newRow("every unit of a line") << "1 m2 = 100 dm2 = 10000 cm2"
                                          << "1 m² = 100 dm² = 10000 cm²";
    QTest::newRow("metre and kilometre") << "3 m3, 4 km2"
                                         << "3 m³, 4 km²";
    QTest::newRow("suffix after a hyphen") << "1 dm2-re"
                                           << "1 dm²-re";
    // A letter may follow the exponent directly, so the match cannot ask for a word boundary after
    // the digit: there is none between "2" and "f".
    QTest::newRow("word run on after the exponent") << "360 cm2felszínű"
                                                    << "360 cm²felszínű";
    QTest::newRow("before punctuation") << "15000 mm2?"
                                        << "15000 mm²?";
    // The 3 belongs to the millimetres. If a space were allowed between unit and digit, this would
    // print as "8 cm³ mm".
    QTest::newRow("plain numbers stay") << "8 cm 3 mm"
                                        << "8 cm 3 mm";
    // A further digit rules the exponent out; otherwise this would become "cm²3".
    QTest::newRow("a number after a unit is no exponent") << "cm23"
                                                          << "cm23";
    QTest::newRow("a formula's factor stays") << "A=(a*b*c)2"
                                              << "A=(a*b*c)2";
    // "film2" ends in "m2", so looking only at the unit and its digit would give "film²". What
    // stands before the unit counts too.
    QTest::newRow("letters before the unit make a word") << "film2"
                                                         << "film2";
}

void QuestionSheetTest::unitExponents()
{
    QFETCH(QString, text);
    QFETCH(QString, printed);
    QCOMPARE(withUnitExponents(text), printed);
}

void QuestionSheetTest::topicByName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("path"); // empty: no topic

    QTest::newRow("menu path") << "Felszín/Kocka"
                               << "Felszín/Kocka";
    // A command is matched as well as a path, and the expected path shows which topic it led to.
    QTest::newRow("command name") << "Kocka2"
                                  << "Térfogat/Kocka";
    QTest::newRow("letter case aside") << "mértékegységek/terület"
                                       << "Mértékegységek/Terület";
    // Felszín/Kocka and Térfogat/Kocka both end in this caption, so neither is chosen for the
    // teacher.
    QTest::newRow("caption alone is ambiguous") << "Kocka"
                                                << "";
    // Accents count here, unlike letter case. The same text turns up among the near names below,
    // where it leads to Felszín/Kocka.
    QTest::newRow("no accents") << "Felszin/Kocka"
                                << "";
    QTest::newRow("empty") << ""
                           << "";
}

void QuestionSheetTest::topicByName()
{
    QFETCH(QString, name);
    QFETCH(QString, path);
    // Held in a variable because findTopic() answers with a pointer: one into a temporary list
    // would dangle before the comparison.
    const auto topics = testek::content::exerciseTopics();
    const ExerciseTopic* topic = findTopic(topics, name);
    // No topic becomes a null QString, which compares equal to the empty path of the table.
    QCOMPARE(topic ? topic->path() : QString(), path);
}

void QuestionSheetTest::nearestNamesOfATypo_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("nearest");

    QTest::newRow("accents missing") << "Felszin/Kocka"
                                     << "Felszín/Kocka";
    // One character away from an existing command, so commands are weighed as well as paths.
    QTest::newRow("command with a typo") << "Henger3"
                                         << "Henger1";
    QTest::newRow("slash missing") << "TérfogatKúp"
                                   << "Térfogat/Kúp";
}

void QuestionSheetTest::nearestNamesOfATypo()
{
    QFETCH(QString, name);
    QFETCH(QString, nearest);
    // The closest name comes first. Only that one is pinned; the other two just have to be there.
    const QStringList names = nearestTopicNames(testek::content::exerciseTopics(), name);
    QCOMPARE(names.size(), 3);
    QCOMPARE(names.first(), nearest);
}

// The sheet asks what the exercise screen's set asks for a generator with
// the same seed: the same records in the same order.
void QuestionSheetTest::sheetFollowsTheSeed()
{
    const auto topics = testek::content::exerciseTopics();
    for (const ExerciseTopic& topic : topics) {
        for (quint32 seed : {0u, 7u, 123456u}) {
            QuestionSet screenSet(std::make_unique<FixedSeedSource>(seed));
            // The set must be filled before it is drawn, and with the topic's own bank, or the two
            // draws would not be over the same pool.
            screenSet.fill(*topic.bank);
            screenSet.draw();
            const QuestionSheet sheet = drawSheet(topic, QuestionSet::setSize, seed);
            QCOMPARE(int(sheet.questions.size()), QuestionSet::setSize);
            for (int i = 0; i < QuestionSet::setSize; ++i)
                QCOMPARE(sheet.questions[size_t(i)], splitRecord(screenSet.record(i)));
            QCOMPARE(sheet.seed, seed);
            QCOMPARE(sheet.topic.path(), topic.path());
        }
    }
}

// The number of questions must not influence the draw: a sheet of three is the start of the sheet
// of seven, and one of twelve carries on after it. The first topic's bank therefore needs at least
// twelve records.
void QuestionSheetTest::longerSheetBeginsWithTheScreensSet()
{
    const ExerciseTopic topic = testek::content::exerciseTopics().front();
    const QuestionSheet seven = drawSheet(topic, 7, 7);
    const QuestionSheet three = drawSheet(topic, 3, 7);
    const QuestionSheet twelve = drawSheet(topic, 12, 7);
    QCOMPARE(three.questions.size(), size_t(3));
    QCOMPARE(twelve.questions.size(), size_t(12));
    for (size_t i = 0; i < 3; ++i)
        QCOMPARE(three.questions[i], seven.questions[i]);
    for (size_t i = 0; i < 7; ++i)
        QCOMPARE(twelve.questions[i], seven.questions[i]);
}

// Asking for as many questions as the bank holds must use each record once. Distinct question
// texts are counted, so a repeated record would leave the set smaller than the bank; the bank's
// question texts must themselves all differ.
void QuestionSheetTest::wholeBankOnce()
{
    const ExerciseTopic topic = testek::content::exerciseTopics().back();
    const int bankSize = int(topic.bank->records.size());
    const QuestionSheet sheet = drawSheet(topic, bankSize, 99);
    std::set<QString> questions;
    for (const QuestionRecord& record : sheet.questions)
        questions.insert(record.question);
    QCOMPARE(int(questions.size()), bankSize);
}

QTEST_GUILESS_MAIN(QuestionSheetTest)
#include "test_question_sheet.moc"
