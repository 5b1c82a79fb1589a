// SPDX-License-Identifier: GPL-3.0-or-later
// A pupil's session without any toolkit: the catalogue, navigation and
// ending, and the hubs, the lessons and the exercise screen driven through
// their state alone.

#include "catalogue.h"
#include "shipped.h"
#include "session.h"
#include "exercises/question_set.h"
#include "exercises/record.h"
#include "support/shipped_banks.h"

#include <QTest>

#include <map>
#include <stdexcept>

using namespace testek;
using namespace testek::model;

namespace {

// What the session asks of its view, in order.
class RecordingView final : public SessionView {
public:
    // Tests may add lines of their own, so one comparison covers the order of view calls and other
    // steps.
    QStringList log;
    void screenShown(model::ScreenModel& s) override { log << "show " + s.name(); }
    void screenHidden(model::ScreenModel& s) override { log << "hide " + s.name(); }
    void sessionEnded() override { log << QStringLiteral("end"); }
};

// A screen with no controls and an empty creation hook, enough where only names and links are
// looked at.
model::ScreenDefinition plainScreen(const QString& name, std::vector<QString> links = {})
{
    return {model::Screen{.name = name, .caption = name}, std::move(links), {}};
}

// Makes the screens just as listed, gaps and repeats included: {1, 3} gives Form1 and Form3.
std::vector<model::ScreenDefinition> numbered(std::initializer_list<int> numbers)
{
    std::vector<model::ScreenDefinition> screens;
    for (int n : numbers)
        screens.push_back(plainScreen(QStringLiteral("Form%1").arg(n)));
    return screens;
}

// Reads the answer from the screen's state, so that a test sees what the pupil is offered and not
// what the bank's record says.
QString answerText(const model::ScreenModel& form4, int item)
{
    return form4.control("RadioGroup1").items.value(item);
}

} // namespace

// Each test builds a Session of its own, so nothing carries over. Most take the shipped catalogue
// and go from Form1 to the screen they need by clicks, as a pupil would; some pass small hand-made
// screens to stage a fault or to count calls. Control actions answer with a bool, which says
// whether the action was taken, so a refused click is checked just like an accepted one.
class SessionTest : public QObject {
    Q_OBJECT
private slots:
    void catalogueIsInCreationOrder();
    void faultyCatalogueFailsLoudly_data();
    void faultyCatalogueFailsLoudly();
    void screensAreMadeWhenFirstAskedFor();
    void indexAgreesWithTheScreensMade();
    void navigationShowsResetsHides();
    void actionsNeedAShownUsableControl();
    void endingStopsNavigation();
    void hubTabRule_data();
    void hubTabRule();
    void lessonStepsAndReset();
    void exerciseSetWithoutWidgets();
    void repeatedCorrectTextIsRightOnEitherCopy_data();
    void repeatedCorrectTextIsRightOnEitherCopy();
};

void SessionTest::catalogueIsInCreationOrder()
{
    model::Session session(content::catalogue());
    QCOMPARE(int(session.screens().size()), content::screenCount());
    for (int i = 0; i < content::screenCount(); ++i)
        QCOMPARE(session.screens()[size_t(i)]->name(), QStringLiteral("Form%1").arg(i + 1));
    // Nothing is shown until start(), which shows the first screen alone.
    session.start();
    QCOMPARE(session.shownScreens().size(), size_t(1));
    QCOMPARE(session.shownScreens().front()->name(), QStringLiteral("Form1"));
}

// The number picks a case of the switch in the test; the text must occur in the exception's
// message, so that the message names the screen at fault.
void SessionTest::faultyCatalogueFailsLoudly_data()
{
    QTest::addColumn<int>("fault");
    QTest::addColumn<QString>("named");
    QTest::newRow("a screen missing") << 0 << "Form2 is missing";
    QTest::newRow("a screen given twice") << 1 << "Form1 is given twice";
    QTest::newRow("a screen of another name") << 2 << "Form4 is not a screen";
    QTest::newRow("a link to no screen") << 3 << "Form1 leads to Form9";
}

void SessionTest::faultyCatalogueFailsLoudly()
{
    QFETCH(int, fault);
    QFETCH(QString, named);
    // Stays empty if nothing is thrown, and the final check then fails, because an empty message
    // contains none of the expected texts.
    QString message;
    try {
        switch (fault) {
        case 0: model::inCreationOrder(numbered({1, 3})); break;
        case 1: inCreationOrder(numbered({1, 2, 1})); break;
        case 2: inCreationOrder(numbered({1, 2, 4})); break;
        case 3: {
            std::vector<model::ScreenDefinition> screens;
            // The list itself is in order, so this fault is left to the Session constructor, which
            // throws before any start().
            screens.push_back(plainScreen("Form1", {"Form9"}));
            model::Session session(std::move(screens));
            break;
        }
        }
    } catch (const std::invalid_argument& e) {
        message = QString::fromUtf8(e.what());
    }
    QVERIFY2(message.contains(named), qPrintable(message));
}

void SessionTest::screensAreMadeWhenFirstAskedFor()
{
    // Each screen counts how often it was made and its creation hook run.
    std::map<QString, int> made;
    std::map<QString, int> attached;
    std::vector<model::ScreenSlot> screens;
    // Only the first element names std::pair; it fixes the type of the list and the others convert
    // to it. The builder runs after the loop has ended, so it keeps its own copies of name and
    // link, while the two counters are captured by reference and outlive the session.
    for (const auto& [name, link] : {std::pair{"Form1", "Form2"}, {"Form2", "Form1"}, {"Form3", "Form1"}})
        screens.push_back({name, {link}, [&, name = QString(name), link = QString(link)] {
                               ++made[name];
                               return model::ScreenDefinition{
                                   model::Screen{.name = name},
                                   {link},
                                   [&attached, name](model::ScreenModel&, model::Session&) { ++attached[name]; }};
                           }});
    model::Session session(std::move(screens));
    QVERIFY(made.empty());
    // Count and names come from the slots, so asking for them needs no screen to be built.
    QCOMPARE(session.screenCount(), 3);
    QCOMPARE(session.screenName(2), QString("Form3"));
    session.start();
    // Form1 links to Form2, yet starting makes Form1 alone: a link is not followed until someone
    // navigates.
    QCOMPARE(made, (std::map<QString, int>{{"Form1", 1}}));
    QCOMPARE(attached, made);
    // madeScreen() only looks and gives null for a screen not made yet, whereas screen() makes it
    // on demand.
    QVERIFY(!session.madeScreen(1));
    session.navigate(*session.mainScreen(), "Form2");
    // Going back finds Form1 already made, so its count stays at 1.
    session.navigate(*session.screen("Form2"), "Form1");
    QCOMPARE(made, (std::map<QString, int>{{"Form1", 1}, {"Form2", 1}}));
    QCOMPARE(attached, made);
    QCOMPARE(session.indexOf(*session.madeScreen(1)), 1);
    // Ending ends every screen, those never made with nothing to undo.
    session.destroyScreens();
    // All three are counted although only two were made.
    QCOMPARE(session.destroyedScreens(), 3);
    // After the end, screen() gives null instead of making the screen, so Form3's builder has
    // still not run.
    QVERIFY(!session.screen("Form3"));
    QVERIFY(!made.contains("Form3"));

    // A screen made as another than it was listed as is a fault of the program.
    std::vector<model::ScreenSlot> wrong{{"Form1", {}, [] { return plainScreen("Form2"); }}};
    // The constructor cannot notice the wrong name, because the builder that reveals it first runs
    // in start().
    model::Session faulty(std::move(wrong));
    QVERIFY_THROWS_EXCEPTION(std::logic_error, faulty.start());
}

// The compiled-in index lists every screen as its builder makes it: in
// creation order, with the same links, the same declaration and the same
// place in its lesson as the content read whole gives.
void SessionTest::indexAgreesWithTheScreensMade()
{
    const std::vector<model::ScreenDefinition> whole = content::catalogue(content::shippedContent());
    const model::Session session(content::catalogue());
    // The sizes are compared first because the loop below uses one index for both lists.
    QCOMPARE(size_t(session.screenCount()), whole.size());
    QCOMPARE(content::screenCount(), session.screenCount());
    for (int i = 0; i < session.screenCount(); ++i) {
        const model::Screen& expected = whole[size_t(i)].screen;
        QCOMPARE(session.screenName(i), expected.name);
        // Has to come before the call of screen(), which makes the screen. It also shows that
        // making the earlier screens did not make this one.
        QVERIFY(!session.madeScreen(i));
        const model::ScreenModel& made = *session.screen(expected.name);
        const model::Screen& decl = made.declaration();
        QCOMPARE(made.links(), whole[size_t(i)].links);
        QCOMPARE(decl.caption, expected.caption);
        QCOMPARE(decl.size, expected.size);
        QCOMPARE(decl.lessonStep, expected.lessonStep);
        QCOMPARE(decl.lessonSteps, expected.lessonSteps);
        QCOMPARE(decl.menu, expected.menu);
        // Guards the loop below, which reads both control lists with the same index.
        QCOMPARE(decl.controls.size(), expected.controls.size());
        for (size_t c = 0; c < decl.controls.size(); ++c) {
            QCOMPARE(decl.controls[c].name, expected.controls[c].name);
            QCOMPARE(decl.controls[c].text, expected.controls[c].text);
            QCOMPARE(decl.controls[c].box, expected.controls[c].box);
        }
    }
}

void SessionTest::navigationShowsResetsHides()
{
    model::Session session(content::catalogue());
    RecordingView view;
    // The view is set before start(), or the first "show Form1" would be missing from the log.
    session.setView(&view);
    session.start();
    model::ScreenModel& form1 = *session.screen("Form1");
    session.navigate(form1, "Form3",
                     [&] { view.log << "reset, " + QString(form1.shown() ? "own shown" : "own hidden"); });
    // The new screen is shown first, then the reset runs with the old one still up, and only then
    // is the old one hidden. At no point is there no screen at all.
    QCOMPARE(view.log, QStringList({"show Form1", "show Form3", "reset, own shown", "hide Form1"}));
    QVERIFY(!form1.shown());
    QVERIFY(session.screen("Form3")->shown());
}

void SessionTest::actionsNeedAShownUsableControl()
{
    model::Session session(content::catalogue());
    session.start();
    model::ScreenModel& form2 = *session.screen("Form2");
    // Form2 exists by now, since screen() made it, but it is not shown; that alone is enough for
    // the click to be refused.
    QVERIFY2(!form2.click("Button1"), "a click on a hidden screen");
    QVERIFY(session.screen("Form1")->click("Button1"));
    QVERIFY(form2.shown());
    QVERIFY2(!form2.click("Button2"), "\"Tovább >>\" is disabled on the general tab");
    QVERIFY2(!form2.click("Label1"), "a label is not a button");
    // Tabs count from 0, so the number of tabs is the first index out of range.
    const int tabs = int(form2.declaration().control("TabControl1")->items.size());
    QVERIFY2(!form2.selectTab("TabControl1", tabs), "there is no tab after the last");
    // Leaving the general tab enables Button2, so the click refused above now goes through and
    // opens Form5.
    QVERIFY(form2.selectTab("TabControl1", 1));
    QVERIFY(form2.click("Button2"));
    QVERIFY(session.screen("Form5")->shown());
}

void SessionTest::endingStopsNavigation()
{
    model::Session session(content::catalogue());
    RecordingView view;
    session.setView(&view);
    session.start();
    QVERIFY(session.screen("Form1")->click("Button4")); // the main menu's exit closes the main screen
    QVERIFY(session.ended());
    // The screen can still be looked up after the end, but navigating from it does nothing: the
    // log gains neither a show nor a hide.
    session.navigate(*session.screen("Form1"), "Form2");
    QCOMPARE(view.log, QStringList({"show Form1", "end"}));
    session.destroyScreens();
    QCOMPARE(session.destroyedScreens(), content::screenCount());
}

// The opener is the button of Form1 that leads to the hub, and next is the hub's own button to go
// on. Tab 0 is the general tab.
void SessionTest::hubTabRule_data()
{
    QTest::addColumn<QString>("hub");
    QTest::addColumn<QString>("opener");
    QTest::addColumn<QString>("next");
    QTest::addColumn<int>("tab");
    QTest::newRow("Form2 general tab") << "Form2"
                                       << "Button1"
                                       << "Button2" << 0;
    QTest::newRow("Form2 cube tab") << "Form2"
                                    << "Button1"
                                    << "Button2" << 1;
    QTest::newRow("Form2 cone tab") << "Form2"
                                    << "Button1"
                                    << "Button2" << 6;
    QTest::newRow("Form3 general tab") << "Form3"
                                       << "Button2"
                                       << "Button1" << 0;
    QTest::newRow("Form3 prism tab") << "Form3"
                                     << "Button2"
                                     << "Button1" << 3;
}

// Checks one rule on both hubs: labels inside a container show on tab 0 only, figure ImageN shows
// on tab N only, and the button to go on is enabled on every tab but 0. For tab 3, Image3 alone is
// shown and all such labels are hidden.
void SessionTest::hubTabRule()
{
    QFETCH(QString, hub);
    QFETCH(QString, opener);
    QFETCH(QString, next);
    QFETCH(int, tab);
    model::Session session(content::catalogue());
    session.start();
    QVERIFY(session.screen("Form1")->click(opener));
    model::ScreenModel& form = *session.screen(hub);
    // Through another tab, so that the result cannot be the one left before.
    QVERIFY(form.selectTab("TabControl1", tab == 4 ? 5 : 4));
    QVERIFY(form.selectTab("TabControl1", tab));
    int labels = 0;
    // The states in controls() and the declarations run in parallel, so one index gives a
    // control's kind and name as well as whether it is shown.
    for (size_t i = 0; i < form.controls().size(); ++i) {
        const model::Control& c = form.declaration().controls[i];
        // Controls without a parent stand outside the tab rule and are passed over.
        if (c.parent.isEmpty())
            continue;
        const bool shown = form.controls()[i].shown;
        if (c.kind == model::Kind::Label) {
            ++labels;
            QVERIFY2(shown == (tab == 0), qPrintable(c.name));
        } else if (c.kind == model::Kind::Figure) {
            QVERIFY2(shown == (c.name == QStringLiteral("Image%1").arg(tab)), qPrintable(c.name));
        }
    }
    // Without this the loop would also pass if it had met no labels to check.
    QVERIFY(labels > 20);
    QCOMPARE(form.control(next).enabled, tab != 0);
}

// Goes from Form1 by the cube tab of Form2 and by Form5 to the lesson on Form11. There each step
// button uncovers the next figure, and the button to go on is enabled only after the last step.
void SessionTest::lessonStepsAndReset()
{
    model::Session session(content::catalogue());
    session.start();
    QVERIFY(session.screen("Form1")->click("Button1"));
    QVERIFY(session.screen("Form2")->selectTab("TabControl1", 1));
    QVERIFY(session.screen("Form2")->click("Button2"));
    QVERIFY(session.screen("Form5")->click("Button2"));
    model::ScreenModel& form11 = *session.screen("Form11");
    QVERIFY2(!form11.click("Button6"), "the second step is hidden at first");
    // The first step shows Image2, disables its own button and makes Button6 usable, which was
    // refused a line earlier.
    QVERIFY(form11.click("Button5"));
    QVERIFY(!form11.control("Button5").enabled);
    QVERIFY(form11.control("Image2").shown);
    QVERIFY(form11.click("Button6"));
    QVERIFY(form11.control("Image3").shown);
    QVERIFY(form11.control("Button2").enabled);
    // Leaving by Back resets the screen for the next visit.
    QVERIFY(form11.click("Button1"));
    QVERIFY(session.screen("Form5")->shown());
    // The reference still names the same screen object after leaving, so without a reset Image2
    // would still be shown on the next visit.
    QVERIFY(!form11.control("Image2").shown);
    QVERIFY(form11.control("Button5").enabled);
    QVERIFY(!form11.control("Button2").enabled);
}

void SessionTest::exerciseSetWithoutWidgets()
{
    content::CatalogueOptions options;
    // A fixed seed takes the place of the clock, so each run asks the same questions and a failure
    // can be repeated.
    options.exerciseRandomSource = [] { return std::make_unique<model::exercises::FixedSeedSource>(7); };
    model::Session session(content::catalogue(options));
    session.start();
    QVERIFY(session.screen("Form1")->click("Button3"));
    model::ScreenModel& form4 = *session.screen("Form4");
    using model::exercises::Phase;
    // Asks for the state afresh at each call, since the phase changes with the clicks below.
    const auto phase = [&form4] { return model::exercises::exerciseState(form4)->phase; };
    QCOMPARE(phase(), Phase::NoSet);
    QVERIFY(form4.trigger("Kocka1"));
    const auto state = model::exercises::exerciseState(form4);
    QVERIFY(state.has_value());
    QCOMPARE(state->drawOrder.size(), model::exercises::QuestionSet::setSize);
    int right = 0;
    for (int question = 0; question < model::exercises::QuestionSet::setSize; ++question) {
        QCOMPARE(form4.control("Label2").caption, QStringLiteral("%1. kérdés").arg(question + 1));
        const int position = model::exercises::exerciseState(form4)->drawOrder[question];
        // What to expect is taken from the bank by the drawn position, so the screen is not
        // compared with itself.
        const auto record = model::exercises::splitRecord(test::bankOf("Kocka1").records[position]);
        QCOMPARE(form4.control("KerdesLabel").caption, record.question);
        QCOMPARE(phase(), Phase::Answering);
        // Right answers on the even questions, wrong ones on the odd.
        const int correct = record.correctNumber - 1;
        int item = correct;
        // Ends on the last item whose text differs from the correct one. With five different
        // answers and the first correct, that is item 4. Texts are compared, not positions,
        // because a second copy of the correct text would be judged right.
        if (question % 2 == 1)
            for (int k = 0; k < 5; ++k)
                if (answerText(form4, k) != answerText(form4, correct))
                    item = k;
        QVERIFY(form4.chooseItem("RadioGroup1", item));
        QVERIFY(form4.click("Button3"));
        // Of questions 0 to 6, the even ones 0, 2, 4 and 6 are answered right, so the closing text
        // must report 4 of 7.
        const bool judgedRight = question % 2 == 0;
        right += judgedRight;
        QCOMPARE(form4.control("Label1").caption,
                 judgedRight ? QStringLiteral("Helyes a válaszod.") : QStringLiteral("Rossz a válaszod."));
        QVERIFY2(!form4.chooseItem("RadioGroup1", 0), "the answers are locked once judged");
        QCOMPARE(phase(), Phase::Judged);
        // What the check button does follows the phase, not its caption.
        form4.setCaption("Button3", QStringLiteral("Kattints ide, ha bejelölted a választ!"));
        // The first click judged the answer; this one moves on to the next question or, after the
        // seventh, ends the set.
        QVERIFY(form4.click("Button3"));
    }
    QCOMPARE(phase(), Phase::Over);
    QCOMPARE(form4.control("Label2").caption, QStringLiteral("Vége a feladatsornak."));
    QCOMPARE(form4.control("Label3").caption, QStringLiteral("A 7 kérdésből %1 helyes válaszod volt.").arg(right));
    QVERIFY(!form4.control("Button3").enabled);
}

// Items count from 0. In the record used below, number 2 marks the "b" at item 1, its copy stands
// at item 3, and item 2 is "c".
void SessionTest::repeatedCorrectTextIsRightOnEitherCopy_data()
{
    QTest::addColumn<int>("item");
    QTest::addColumn<QString>("verdict");
    QTest::newRow("the marked copy") << 1 << QStringLiteral("Helyes a válaszod.");
    QTest::newRow("the other copy") << 3 << QStringLiteral("Helyes a válaszod.");
    QTest::newRow("another answer") << 2 << QStringLiteral("Rossz a válaszod.");
}

// The build refuses a bank whose record offers one text twice, but the
// screen still judges by the text: either copy of the correct text is right.
void SessionTest::repeatedCorrectTextIsRightOnEitherCopy()
{
    QFETCH(int, item);
    QFETCH(QString, verdict);
    model::reader::Content content = content::shippedContent();
    // A reference into the local content, so the edits below reach the catalogue built from it.
    model::exercises::QuestionBank& bank = content.banks.front();
    bank.records.clear();
    bank.solutions.clear();
    // Seven records with the same answers: whichever the draw puts first, items 1 to 3 read "b",
    // "c", "b".
    for (int i = 1; i <= model::exercises::QuestionSet::setSize; ++i)
        bank.records << QStringLiteral("Kérdés %1?|2|a|b|c|b|d|").arg(i);
    content::CatalogueOptions options;
    options.exerciseRandomSource = [] { return std::make_unique<model::exercises::FixedSeedSource>(7); };
    model::Session session(content::catalogue(content, options));
    session.start();
    QVERIFY(session.screen("Form1")->click("Button3"));
    model::ScreenModel& form4 = *session.screen("Form4");
    QVERIFY(form4.trigger(bank.command));
    // Makes sure the screen offers the answers in the record's order; otherwise the verdict below
    // would be about another item.
    QCOMPARE(answerText(form4, item), item == 2 ? QStringLiteral("c") : QStringLiteral("b"));
    QVERIFY(form4.chooseItem("RadioGroup1", item));
    QVERIFY(form4.click("Button3"));
    QCOMPARE(form4.control("Label1").caption, verdict);
}

// Runs the tests under a QCoreApplication, so they need no display.
QTEST_GUILESS_MAIN(SessionTest)
#include "test_session.moc"
