// SPDX-License-Identifier: GPL-3.0-or-later
// The exercise screen Form4 driven as a pupil would: choosing a topic,
// answering seven questions, the score, leaving and coming back.

#include "support/test_main.h"

#include "program.h"
#include "driver.h"
#include "exercises/question_set.h"
#include "exercises/record.h"
#include "screen_window.h"
#include "support/shipped_banks.h"
#include "widgets.h"

#include <QRadioButton>

using namespace testek;
using namespace testek::model;
using namespace testek::model::exercises;
using testek::test::bankOf;

// Lets addColumn, the row stream and QFETCH carry a pointer to a bank. The macro has to stand
// outside every namespace and before the first use of the type, hence the full name.
Q_DECLARE_METATYPE(const testek::model::exercises::QuestionBank*)

namespace {

// Texts the screen writes at run time; a blank label is one space.
// clang-format off
const QString blank             = QStringLiteral(" ");
// Button3 carries this caption while a question is being asked and nextCaption once it is judged,
// so the caption tells which of the two a click will do.
const QString checkCaption      = QStringLiteral("Kattints ide, ha bejelölted a választ!");
const QString nextCaption       = QStringLiteral("Tovább");
const QString rightVerdict      = QStringLiteral("Helyes a válaszod.");
const QString wrongVerdict      = QStringLiteral("Rossz a válaszod.");
const QString questionNumberEnd = QStringLiteral(". kérdés");
const QString setOver           = QStringLiteral("Vége a feladatsornak.");
// The 7 is written into the text while the loops count with QuestionSet::setSize, so a set of
// another length needs both changed. Three right answers read "A 7 kérdésből 3 helyes válaszod
// volt."
const QString scoreStart        = QStringLiteral("A 7 kérdésből ");
const QString scoreEnd          = QStringLiteral(" helyes válaszod volt.");
// clang-format on

ScreenSnapshot form4(const Driver& driver)
{
    // The screen is returned as a copy, a picture of that moment. Later clicks do not alter it,
    // which the before and after comparisons below depend on.
    const Snapshot snapshot = driver.snapshot();
    return *snapshot.screen("Form4");
}

const ControlSnapshot& control(const ScreenSnapshot& screen, const QString& name)
{
    // Stands in for a control that is not there, so a wrong name gives default values rather than
    // a null pointer. A found control is returned by reference into `screen`, so a caller that
    // passes a temporary has to copy the result in the same statement, as mark() does.
    static const ControlSnapshot none;
    const ControlSnapshot* c = screen.control(name);
    return c ? *c : none;
}

QString text(const ScreenSnapshot& screen, const QString& name)
{
    return control(screen, name).text;
}

bool enabled(const ScreenSnapshot& screen, const QString& name)
{
    return control(screen, name).enabled;
}

ExerciseState exercise(const ScreenSnapshot& screen)
{
    // A screen without exercise state yields a default-built one.
    return screen.exercise.value_or(ExerciseState{});
}

QList<int> drawOrder(const ScreenSnapshot& screen)
{
    return exercise(screen).drawOrder;
}

// What a pupil sees of a screen; the keyboard focus is left out, since a
// click moves it.
std::vector<ControlSnapshot> controlsSeen(const ScreenSnapshot& screen)
{
    std::vector<ControlSnapshot> seen = screen.controls;
    for (ControlSnapshot& c : seen)
        c.focused = false;
    return seen;
}

// Expects the hub Form1 to be showing. A failed QVERIFY in a helper like this one leaves only the
// helper; the test is marked failed, but its remaining lines still run.
void openExercises(Driver& driver)
{
    QVERIFY(driver.click("Form1.Button3").ok);
    QVERIFY(form4(driver).shown);
}

// The question on screen is the record at its place in the draw, split.
void verifyQuestionShown(const Driver& driver, const QuestionBank& bank, int number)
{
    // `number` counts from 1 as the pupil sees it, the draw and questionIndex from 0: question 3
    // has questionIndex 2, shows record order[2] and is headed "3. kérdés".
    const ScreenSnapshot screen = form4(driver);
    const QList<int> order = drawOrder(screen);
    // Comes before the draw is indexed: on a mismatch QCOMPARE returns, so an empty or short draw
    // is not read past its end.
    QCOMPARE(order.size(), QuestionSet::setSize);
    QCOMPARE(exercise(screen).questionIndex, number - 1);
    // The expected texts go through splitRecord as well, so this checks that the screen shows the
    // parts of the right record, not that the splitting itself is correct.
    const QuestionRecord record = splitRecord(bank.records[order[number - 1]]);
    const ControlSnapshot answers = control(screen, "RadioGroup1");
    QCOMPARE(text(screen, "Label2"), QString::number(number) + questionNumberEnd);
    QCOMPARE(text(screen, "KerdesLabel"), record.question);
    QCOMPARE(answers.items, record.answers);
    QCOMPARE(answers.tag, record.correctNumber);
    // -1 means no answer is marked; a mark left from the question before would show here.
    QCOMPARE(answers.itemIndex, -1);
    QVERIFY(answers.enabled);
    QVERIFY(enabled(screen, "KerdesLabel"));
    QCOMPARE(text(screen, "Button3"), checkCaption);
    QVERIFY(enabled(screen, "Button3"));
    QCOMPARE(text(screen, "Label1"), blank);
}

// Marks an answer: 'R' the correct one (by the number in the tag), 'W' one
// that reads differently, 'U' none.
void mark(Driver& driver, QChar how)
{
    const ControlSnapshot answers = control(form4(driver), "RadioGroup1");
    const QStringList items = answers.items;
    // The tag numbers the answers from 1, the items from 0.
    const int correct = answers.tag - 1;
    int index = -1;
    if (how == u'R') {
        index = correct;
    } else if (how == u'W') {
        // Compares the wording, not the position, since two answers that read alike could not be
        // told apart. The first different one is taken: with the correct answer at index 0 the
        // search goes on to index 1 or later. If all read the same, index stays -1 and nothing is
        // marked.
        for (int i = 0; i < items.size() && index < 0; ++i)
            if (items[i] != items[correct])
                index = i;
    }
    if (index >= 0) {
        QVERIFY(driver.choose("Form4.RadioGroup1", index).ok);
        QCOMPARE(control(form4(driver), "RadioGroup1").itemIndex, index);
    }
}

// Plays a script on the screen: R, W, U mark an answer and check it,
// M marks the first answer only, N moves on to the next question.
void play(Driver& driver, const QString& script)
{
    // Button3 both checks and moves on, so a script has to alternate a judging letter with N.
    // "RNRN" answers two questions correctly and stops at question 3, still unmarked. M does not
    // click, so its question stays open and can be marked again.
    for (QChar step : script) {
        if (step == u'M') {
            QVERIFY(driver.choose("Form4.RadioGroup1", 0).ok);
            continue;
        }
        if (step != u'N')
            mark(driver, step);
        QVERIFY(driver.click("Form4.Button3").ok);
    }
}

// Seven pairs, "RNRNRNRNRNRNRN" for 'R'. The last N is needed: it moves past the seventh question,
// which is what brings up the score.
QString fullSet(QChar how)
{
    QString script;
    for (int k = 0; k < QuestionSet::setSize; ++k)
        script += QString(how) + u'N';
    return script;
}

} // namespace

class ExerciseScreenTest : public QObject {
    Q_OBJECT
private slots:
    void topicCommandFillsThePoolFromItsBank_data();
    void topicCommandFillsThePoolFromItsBank();
    void wholeSet_data();
    void wholeSet();
    void topicStartsAFreshSet_data();
    void topicStartsAFreshSet();
    void leavingAndComingBackKeepsTheSet_data();
    void leavingAndComingBackKeepsTheSet();
    void checkButtonBeforeAnyTopicDoesNothing_data();
    void checkButtonBeforeAnyTopicDoesNothing();
    void answersStandInAColumn_data();
    void answersStandInAColumn();
    void resizingMovesNoControl_data();
    void resizingMovesNoControl();
    void exitButtonEndsTheProgram();
};

void ExerciseScreenTest::topicCommandFillsThePoolFromItsBank_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<const QuestionBank*>("bank");
    // Each row keeps the address of its bank, so the banks have to live until the tests have run.
    // Going over the shipped content gives a new topic its row without a change here.
    for (const QuestionBank& bank : content::shippedContent().banks)
        QTest::addRow("%s, %s", qPrintable(bank.menuCaption), qPrintable(bank.commandCaption)) << bank.command << &bank;
}

void ExerciseScreenTest::topicCommandFillsThePoolFromItsBank()
{
    QFETCH(QString, command);
    QFETCH(const QuestionBank*, bank);
    Driver driver;
    // Seeding before the topic is chosen makes the draw repeatable. No check names a drawn
    // question: the draw is read back from the screen, so another seed should serve as well.
    QVERIFY(driver.seed(11).ok);
    openExercises(driver);
    QVERIFY(driver.menu("Form4." + command).ok);
    // The pool counts the whole bank, though a set draws only QuestionSet::setSize of its records.
    QCOMPARE(exercise(form4(driver)).pool, bank->records.size());
    verifyQuestionShown(driver, *bank, 1);
}

void ExerciseScreenTest::wholeSet_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<const QuestionBank*>("bank");
    QTest::addColumn<QString>("answers");
    QTest::addColumn<int>("correct");
    QTest::newRow("all right") << "Kocka1" << &bankOf("Kocka1") << "RRRRRRR" << QuestionSet::setSize;
    QTest::newRow("none right") << "Kocka1" << &bankOf("Kocka1") << "WWWWWWW" << 0;
    QTest::newRow("unanswered counts as wrong") << "Kocka1" << &bankOf("Kocka1") << "UUUUUUU" << 0;
    // The letters are the answers to questions 1 to 7; R stands at 1, 4 and 5, hence 3.
    QTest::newRow("right, wrong and unanswered") << "Trfogat2" << &bankOf("Trfogat2") << "RWURRWU" << 3;
}

// Goes through each question twice, as asked and as judged, then checks the finished screen. The
// running count is compared after every answer, so a miscount shows at the question that caused it
// and not only in the final score.
void ExerciseScreenTest::wholeSet()
{
    QFETCH(QString, command);
    QFETCH(const QuestionBank*, bank);
    QFETCH(QString, answers);
    QFETCH(int, correct);
    Driver driver;
    QVERIFY(driver.seed(7).ok);
    openExercises(driver);
    QVERIFY(driver.menu("Form4." + command).ok);

    int rightSoFar = 0;
    for (int number = 1; number <= QuestionSet::setSize; ++number) {
        verifyQuestionShown(driver, *bank, number);
        const QChar how = answers[number - 1];
        mark(driver, how);
        // Kept for the check after judging, which must leave the pupil's mark visible; for an
        // unanswered question it is -1.
        const int marked = control(form4(driver), "RadioGroup1").itemIndex;
        QVERIFY(driver.click("Form4.Button3").ok);

        rightSoFar += how == u'R';
        const ScreenSnapshot judged = form4(driver);
        QCOMPARE(text(judged, "Label1"), how == u'R' ? rightVerdict : wrongVerdict);
        QCOMPARE(text(judged, "Button3"), nextCaption);
        QVERIFY(!enabled(judged, "RadioGroup1"));
        QCOMPARE(control(judged, "RadioGroup1").itemIndex, marked);
        QCOMPARE(exercise(judged).correctCount, rightSoFar);
        // The group is disabled once judged, so an attempt to change the answer has to be refused.
        QVERIFY(!driver.choose("Form4.RadioGroup1", 0).ok);

        // The second click on the same button moves on; after the seventh question it ends the
        // set.
        QVERIFY(driver.click("Form4.Button3").ok);
    }

    const ScreenSnapshot finished = form4(driver);
    QCOMPARE(text(finished, "Label3"), scoreStart + QString::number(correct) + scoreEnd);
    QCOMPARE(text(finished, "Label2"), setOver);
    QCOMPARE(text(finished, "Label1"), blank);
    QCOMPARE(text(finished, "Button3"), checkCaption);
    QVERIFY(!enabled(finished, "Button3"));
    QVERIFY(!enabled(finished, "RadioGroup1"));
    QVERIFY(!enabled(finished, "KerdesLabel"));
    // One past the last question, whose index is 6 in a set of seven.
    QCOMPARE(exercise(finished).questionIndex, QuestionSet::setSize);
    // The last question stays on screen.
    const QList<int> order = drawOrder(finished);
    QCOMPARE(text(finished, "KerdesLabel"), splitRecord(bank->records[order.last()]).question);
    QVERIFY(!driver.click("Form4.Button3").ok);
}

void ExerciseScreenTest::topicStartsAFreshSet_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("command");
    QTest::addColumn<const QuestionBank*>("bank");
    // clang-format off
    QTest::newRow("asking, an answer marked") << "M" << "Kp2" << &bankOf("Kp2");
    QTest::newRow("judged, Tovább showing") << "R" << "Kp2" << &bankOf("Kp2");
    QTest::newRow("asking question 3 of the same topic") << "RNRN" << "Kocka1" << &bankOf("Kocka1");
    QTest::newRow("finished set") << fullSet(u'R') << "Terlet1" << &bankOf("Terlet1");
    // clang-format on
}

void ExerciseScreenTest::topicStartsAFreshSet()
{
    QFETCH(QString, before);
    QFETCH(QString, command);
    QFETCH(const QuestionBank*, bank);
    Driver driver;
    QVERIFY(driver.seed(5).ok);
    openExercises(driver);
    QVERIFY(driver.menu("Form4.Kocka1").ok);
    play(driver, before);

    QVERIFY(driver.menu("Form4." + command).ok);
    verifyQuestionShown(driver, *bank, 1);
    const ScreenSnapshot fresh = form4(driver);
    // Only the finished set has written a score here; the fresh one must not go on showing it.
    QCOMPARE(text(fresh, "Label3"), blank);
    QCOMPARE(exercise(fresh).correctCount, 0);
}

void ExerciseScreenTest::leavingAndComingBackKeepsTheSet_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::addColumn<int>("correct");
    // clang-format off
    QTest::newRow("asking question 3, an answer marked") << "RNWNM" << "WNRNRNRNRN" << 5;
    // Question 2 is already judged when the pupil leaves, so `after` starts with N. Right are 1,
    // 2, 3, 5 and 7.
    QTest::newRow("judged question 2") << "RNR" << "NRNUNRNWNRN" << 5;
    QTest::newRow("finished set") << fullSet(u'W') << "" << 0;
    // clang-format on
}

void ExerciseScreenTest::leavingAndComingBackKeepsTheSet()
{
    QFETCH(QString, before);
    QFETCH(QString, after);
    QFETCH(int, correct);
    Driver driver;
    QVERIFY(driver.seed(9).ok);
    openExercises(driver);
    QVERIFY(driver.menu("Form4.Hasb1").ok);
    play(driver, before);
    const ScreenSnapshot left = form4(driver);

    QVERIFY(driver.click("Form4.Button1").ok);
    QCOMPARE(driver.snapshot().shown, QStringList({"Form1"}));
    openExercises(driver);

    const ScreenSnapshot back = form4(driver);
    // What is seen and the state behind it are compared separately: the controls could look the
    // same while the draw or the count had been replaced.
    QCOMPARE(controlsSeen(back), controlsSeen(left));
    QCOMPARE(exercise(back), exercise(left));
    // The set goes on from where it was left.
    play(driver, after);
    QCOMPARE(text(form4(driver), "Label3"), scoreStart + QString::number(correct) + scoreEnd);
}

void ExerciseScreenTest::checkButtonBeforeAnyTopicDoesNothing_data()
{
    // -1 tries no item; 0 and 4 are the two ends of the five placeholder answers.
    QTest::addColumn<int>("marked");
    QTest::newRow("nothing marked") << -1;
    QTest::newRow("first item tried") << 0;
    QTest::newRow("last item tried") << 4;
}

// Before a topic the placeholder answers cannot be chosen, and the check
// button changes nothing but says how to begin.
void ExerciseScreenTest::checkButtonBeforeAnyTopicDoesNothing()
{
    QFETCH(int, marked);
    Driver driver;
    openExercises(driver);
    if (marked >= 0)
        QVERIFY(!driver.choose("Form4.RadioGroup1", marked).ok);
    const ScreenSnapshot before = form4(driver);

    QVERIFY(driver.click("Form4.Button3").ok);
    // The hint is spoken, not written into a control, so the comparison of the controls below
    // still holds. The second click shows that repeating it changes nothing either.
    QCOMPARE(driver.program()->screen("Form4")->lastSpoken(),
             QStringLiteral("Még nincs feladatsor. Válassz témát: F10 a menüsor."));
    QVERIFY(driver.click("Form4.Button3").ok);
    const ScreenSnapshot after = form4(driver);
    QCOMPARE(controlsSeen(after), controlsSeen(before));
    QCOMPARE(exercise(after), exercise(before));
    QCOMPARE(exercise(after).correctCount, 0);
    QVERIFY(drawOrder(after).isEmpty());

    // A topic chosen afterwards starts as usual.
    QVERIFY(driver.menu("Form4.Gla1").ok);
    verifyQuestionShown(driver, bankOf("Gla1"), 1);
}

void ExerciseScreenTest::answersStandInAColumn_data()
{
    QTest::addColumn<QString>("command");
    // With an empty command no topic is chosen and the group keeps the items it was declared with.
    QTest::newRow("declared items") << "";
    QTest::newRow("answers of a question") << "Kocka2";
}

void ExerciseScreenTest::answersStandInAColumn()
{
    QFETCH(QString, command);
    Driver driver;
    openExercises(driver);
    if (!command.isEmpty())
        QVERIFY(driver.menu("Form4." + command).ok);
    const view::RadioGroupView* answers = driver.program()->screen("Form4")->radioGroup("RadioGroup1");
    // Each item is 30 high and starts where the one above ends: the tops lie at 14, 44, 74, 104
    // and 134, measured from the item's parent widget.
    for (int i = 0; i < 5; ++i)
        QCOMPARE(answers->item(i)->geometry(), QRect(8, 14 + 30 * i, 567, 30));
}

void ExerciseScreenTest::resizingMovesNoControl_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("larger") << QSize(900, 700);
    // Narrower than the 567 pixels of an answer, so a layout that shrank or wrapped its contents
    // would be caught.
    QTest::newRow("smaller") << QSize(320, 240);
}

void ExerciseScreenTest::resizingMovesNoControl()
{
    QFETCH(QSize, size);
    Driver driver;
    QVERIFY(driver.seed(2).ok);
    openExercises(driver);
    QVERIFY(driver.menu("Form4.Kocka1").ok);
    const view::ScreenWindow* screen = driver.program()->screen("Form4");
    // The radio buttons are gathered by findChildren in addition to the listed controls, so a
    // shift of the answers inside their group is noticed too. Both calls collect in the same
    // order, which lets the two lists be compared entry by entry.
    auto geometries = [screen] {
        std::vector<QRect> boxes;
        for (const QWidget* c : screen->controls())
            boxes.push_back(c->geometry());
        for (const QRadioButton* item : screen->findChildren<QRadioButton*>())
            boxes.push_back(item->geometry());
        return boxes;
    };
    const std::vector<QRect> before = geometries();

    QVERIFY(driver.resize("Form4", size.width(), size.height()).ok);
    QCOMPARE(geometries(), before);
}

void ExerciseScreenTest::exitButtonEndsTheProgram()
{
    Driver driver;
    openExercises(driver);
    // A topic is started first, so the exit is tried with a set under way.
    QVERIFY(driver.menu("Form4.Kp1").ok);
    QVERIFY(driver.click("Form4.Button2").ok);
    QVERIFY(driver.ended());
}

TESTEK_TEST_MAIN(ExerciseScreenTest)
#include "test_exercise_screen.moc"
