/*
 * Builds the exercise screen Form4 and runs its question sets. A menu command fills the set from a
 * bank and draws an order; Button3 then alternates between judging the marked answer and moving
 * on, until the order is used up and the score is shown. Which of the two a click does is told by
 * the button's caption, not by a member. The number of the correct answer travels in the tag of
 * RadioGroup1, from the showing of a question to its judging. The seed and state functions reach a
 * running set through the window's child object.
 */
#include "exercises/exercise_screen.h"

#include "exercises/question_set.h"
#include "exercises/record.h"
#include "ui/screen_window.h"
#include "ui/widgets.h"

#include <QJsonArray>

namespace testek::exercises {

using namespace ui;

namespace {

// Texts the screen writes at run time; a blank label or verdict is one space.
const QString blank             = QStringLiteral(" ");
// Doubles as state: Button3Click compares the button's text with it to choose between judging and
// moving on, so it must stay different from nextCaption.
const QString checkCaption      = QStringLiteral("Kattints ide, ha bejelölted a választ!");
const QString nextCaption       = QStringLiteral("Tovább");
const QString rightVerdict      = QStringLiteral("Helyes a válaszod.");
const QString wrongVerdict      = QStringLiteral("Rossz a válaszod.");
const QString questionNumberEnd = QStringLiteral(". kérdés");
const QString setOver           = QStringLiteral("Vége a feladatsornak.");
// The 7 is plain text, not taken from the drawn order, so a change to the number of questions
// drawn has to be made here too.
const QString scoreStart        = QStringLiteral("A 7 kérdésből ");
const QString scoreEnd          = QStringLiteral(" helyes válaszod volt.");

// A topic command of the menu bar and the bank its handler draws from.
struct Topic {
    QString command;
    QString caption;
    const QuestionBank* bank;
};

struct TopicMenu {
    QString name;
    QString caption;
    std::vector<Topic> topics;
};

// Menu bar MainMenu1. Each command has its own handler, named after it
// (Kocka1Click, Tglatest1Click, …), which starts a set of its bank.
std::vector<TopicMenu> topicMenus()
{
    // Both menuBar() and the setup in exerciseScreen() walk this list, so a command added here
    // gets its menu entry and its handler together. Kocka1 and Kocka2 show the same caption and
    // are told apart by name.
    return {
        {"Felszn1", "Felszín", {
            {"Kocka1",    "Kocka",     &banks::cubeSurface},
            {"Tglatest1", "Téglatest", &banks::cuboidSurface},
            {"Hasb1",     "Hasáb",     &banks::prismSurface},
            {"Henger1",   "Henger",    &banks::cylinderSurface},
            {"Gla1",      "Gúla",      &banks::pyramidSurface},
            {"Kp1",       "Kúp",       &banks::coneSurface},
        }},
        {"Trfogat1", "Térfogat", {
            {"Kocka2",    "Kocka",     &banks::cubeVolume},
            {"Tglatest2", "Téglatest", &banks::cuboidVolume},
            {"Hasb2",     "Hasáb",     &banks::prismVolume},
            {"Henger2",   "Henger",    &banks::cylinderVolume},
            {"Gla2",      "Gúla",      &banks::pyramidVolume},
            {"Kp2",       "Kúp",       &banks::coneVolume},
        }},
        {"Mrtkegysgek1", "Mértékegységek", {
            {"Hosszsg1",  "Hosszúság", &banks::lengthUnits},
            {"Terlet1",   "Terület",   &banks::areaUnits},
            {"Trfogat2",  "Térfogat",  &banks::volumeUnits},
        }},
    };
}

std::vector<Menu> menuBar()
{
    std::vector<Menu> menus;
    for (const TopicMenu& topicMenu : topicMenus()) {
        Menu menu{.name = topicMenu.name, .caption = topicMenu.caption};
        for (const Topic& topic : topicMenu.topics)
            menu.commands.push_back({topic.command, topic.caption});
        menus.push_back(std::move(menu));
    }
    return menus;
}

// Right when the marked answer reads the same as the correct one, so that a
// record offering the correct text twice takes either copy as right.
bool markedAnswerIsRight(const RadioGroupView& answers)
{
    const QStringList items = answers.items();
    const int marked = answers.itemIndex();
    // The tag counts answers from 1 and the items from 0, so tag 3 means items[2]. A tag of 0
    // gives -1, and no answer is then right.
    const int correct = answers.tag() - 1;
    return marked >= 0 && correct >= 0 && correct < items.size() && items[marked] == items[correct];
}

} // namespace

// The exercise screen's state beyond its controls (QuestionPool, DrawOrder,
// QuestionIndex, CorrectCount) and its routines. Made as a child of Form4
// once the screen is complete (FormCreate), it goes with the window
// (FormDestroy).
class ExerciseScreen : public QObject {
    Q_OBJECT
public:
    explicit ExerciseScreen(ScreenWindow& form) : QObject(&form), m_form(form) {}

    // The common step list of the fifteen topic handlers.
    void TopicClick(const QuestionBank& bank);
    void Button3Click();

    // Lets useFixedSeed replace the source of the draws.
    QuestionSet& questionSet() { return m_questionSet; }
    QJsonObject state() const;

private:
    void DrawQuestionSet();
    void ShowQuestion(const QString& record);

    // These accessors look a control up by name and dereference the result unchecked, so the names
    // must match those declared in exerciseScreen().
    LabelView& question() const { return *m_form.label("KerdesLabel"); }
    LabelView& verdict() const { return *m_form.label("Label1"); }
    LabelView& questionNumber() const { return *m_form.label("Label2"); }
    LabelView& score() const { return *m_form.label("Label3"); }
    ButtonView& checkButton() const { return *m_form.button("Button3"); }
    RadioGroupView& answers() const { return *m_form.radioGroup("RadioGroup1"); }

    ScreenWindow& m_form;
    QuestionSet m_questionSet;
    // Position in the drawn order, from 0; it equals the order's size once the set is over.
    int m_questionIndex = 0;
    int m_correctCount = 0;
};

// A topic can be chosen in the middle of a set or after its end, so whatever Button3Click may have
// disabled or written is put back first. The question number is left to ShowQuestion.
void ExerciseScreen::TopicClick(const QuestionBank& bank)
{
    checkButton().setEnabled(true);
    checkButton().setText(checkCaption);
    answers().setEnabled(true);
    question().setEnabled(true);
    score().setCaption(blank);
    verdict().setCaption(blank);
    m_correctCount = 0;
    // The bank goes in before the draw, which is given none of its own.
    m_questionSet.fill(bank);
    DrawQuestionSet();
}

void ExerciseScreen::DrawQuestionSet()
{
    m_questionSet.draw();
    m_questionIndex = 0;
    // An empty order has no record 0 to show, and Button3Click ignores clicks for as long as it is
    // empty.
    if (!m_questionSet.drawOrder().isEmpty())
        ShowQuestion(m_questionSet.record(0));
}

// The caller sets m_questionIndex first, since the number shown comes from it: index 0 reads "1.
// kérdés".
void ExerciseScreen::ShowQuestion(const QString& record)
{
    questionNumber().setCaption(QString::number(m_questionIndex + 1) + questionNumberEnd);
    const QuestionRecord split = splitRecord(record);
    question().setCaption(split.question);
    // Tag and items must come from the same record, because markedAnswerIsRight uses the one to
    // pick from the other.
    answers().setTag(split.correctNumber);
    answers().setItems(split.answers);
    // Each new question is answered from the group.
    answers().takeFocus();
}

// Each question takes two clicks, one to judge and one to move on. A set of two questions
// therefore ends on the fourth click, which shows the score.
void ExerciseScreen::Button3Click()
{
    // Before the first topic there is no set to judge.
    if (m_questionSet.drawOrder().isEmpty())
        return;

    if (checkButton().text() == checkCaption) {
        checkButton().setText(nextCaption);
        // A disabled group drops the focus; it goes on to "Tovább".
        const bool answering = answers().holdsFocus();
        // Disabling the group fixes the answer while the verdict is shown. Whether it had the
        // focus is read beforehand, because that is lost here.
        answers().setEnabled(false);
        if (answering)
            checkButton().setFocus(Qt::TabFocusReason);
        // The group is disabled but not cleared, so its mark and tag can still be read. No mark
        // counts as a wrong answer.
        if (markedAnswerIsRight(answers())) {
            verdict().setCaption(rightVerdict);
            ++m_correctCount;
        } else {
            verdict().setCaption(wrongVerdict);
        }
        return;
    }

    checkButton().setText(checkCaption);
    // The group has to be enabled before ShowQuestion, since a disabled widget cannot take the
    // focus.
    answers().setEnabled(true);
    verdict().setCaption(blank);
    // With seven questions drawn, the step from 6 to 7 fails the test below and ends the set.
    ++m_questionIndex;
    if (m_questionIndex < m_questionSet.drawOrder().size()) {
        ShowQuestion(m_questionSet.record(m_questionIndex));
        return;
    }
    // From here only a topic command starts another set, as TopicClick enables these controls
    // again. The drawn order and the count stay readable through state().
    checkButton().setEnabled(false);
    answers().setEnabled(false);
    questionNumber().setCaption(setOver);
    question().setEnabled(false);
    score().setCaption(scoreStart + QString::number(m_correctCount) + scoreEnd);
}

// The pool is given by its size alone, the drawn order position by position.
QJsonObject ExerciseScreen::state() const
{
    QJsonArray order;
    for (int position : m_questionSet.drawOrder())
        order.append(position);
    return {{"pool", int(m_questionSet.pool().size())},
            {"drawOrder", order},
            {"questionIndex", m_questionIndex},
            {"correctCount", m_correctCount}};
}

namespace {

// Null when the window has no such child, which is how the callers tell other screens apart.
// Direct children are enough because the constructor makes the window itself the parent.
ExerciseScreen* exerciseOf(const ScreenWindow& screen)
{
    return screen.findChild<ExerciseScreen*>(QString(), Qt::FindDirectChildrenOnly);
}

} // namespace

ScreenDefinition exerciseScreen()
{
    Screen screen{
        .name = "Form4",
        .caption = "Feladatok",
        .size = {600, 450},  // the outer size: frame, title bar and menu bar included
        .resizable = true,
        .controls = {
            label     ("KerdesLabel", { 16,  32, 561,  57}, "",                                       bold(11), wordWrap | fixedSize),
            label     ("Label1",      {258, 280,   5,  13}, "-",                                      bold(11, teal)),
            label     ("Label2",      {240,   0,   5,  13}, "",                                       bold(11, teal)),
            label     ("Label3",      {112, 336,   9,  16}, "  ",                                     bold(13, teal)),
            button    ("Button1",     {416, 320, 145,  25}, "Vissza a főoldalra",                     bold(11)),
            button    ("Button2",     {416, 360, 145,  25}, "Kilépés a programból",                   bold(11)),
            radioGroup("RadioGroup1", {  8,  96, 577, 169}, " Válaszok: ",                            bold(11), {"1", "2", "3", "4", "5"}),
            button    ("Button3",     {  8, 272, 233,  35}, "Kattints ide, ha bejelölted a választ!", bold(11)),
        },
        .menu = menuBar()};

    return {std::move(screen), [](ScreenWindow& form, Program& program) {
                auto* exercise = new ExerciseScreen(form);
                // The list is a temporary that is gone after the loop, so each handler copies the
                // bank's pointer instead of keeping a reference to the topic. The banks themselves
                // must outlive the window.
                for (const TopicMenu& menu : topicMenus())
                    for (const Topic& topic : menu.topics)
                        form.onCommand(topic.command, [exercise, bank = topic.bank] { exercise->TopicClick(*bank); });
                form.onClick("Button1", [&form, &program] { program.navigate(form, "Form1"); });
                form.onClick("Button2", [&program] { program.end(); });
                form.onClick("Button3", [exercise] { exercise->Button3Click(); });
                // Enter on the answers does what the check button would.
                QObject::connect(form.radioGroup("RadioGroup1"), &RadioGroupView::entered, exercise, [&form] {
                    ButtonView* check = form.button("Button3");
                    if (check->isVisible() && check->isEnabled())
                        check->click();
                });
            }};
}

// The screen draws only on a topic command, so a set already on display keeps its order and the
// seed shows from the next topic on.
bool useFixedSeed(ScreenWindow& screen, quint32 seed)
{
    ExerciseScreen* exercise = exerciseOf(screen);
    if (!exercise)
        return false;
    exercise->questionSet().setRandomSource(std::make_unique<FixedSeedSource>(seed));
    return true;
}

QJsonObject exerciseState(const ScreenWindow& screen)
{
    const ExerciseScreen* exercise = exerciseOf(screen);
    return exercise ? exercise->state() : QJsonObject();
}

} // namespace testek::exercises

#include "exercise_screen.moc"
