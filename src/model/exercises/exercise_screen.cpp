// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercises/exercise_screen.h"

#include "exercises/record.h"

namespace testek::model::exercises {

namespace {

// Texts the screen writes at run time; a blank label or verdict is one space.
// clang-format off
const QString blank             = QStringLiteral(" ");
const QString checkCaption      = QStringLiteral("Kattints ide, ha bejelölted a választ!");
const QString nextCaption       = QStringLiteral("Tovább");
const QString rightVerdict      = QStringLiteral("Helyes a válaszod.");
const QString wrongVerdict      = QStringLiteral("Rossz a válaszod.");
const QString questionNumberEnd = QStringLiteral(". kérdés");
const QString setOver           = QStringLiteral("Vége a feladatsornak.");
const QString scoreStart        = QStringLiteral("A ");
const QString scoreMiddle       = QStringLiteral(" kérdésből ");
const QString scoreEnd          = QStringLiteral(" helyes válaszod volt.");
// Heard, not shown: the question's place in the set, and how to begin.
const QString questionsOf       = QStringLiteral(" a ");
const QString questionsOfEnd    = QStringLiteral("-ből.");
const QString chooseTopic       = QStringLiteral("Válassz témát: F10 a menüsor.");
const QString noSetYet          = QStringLiteral("Még nincs feladatsor.");
// clang-format on

// Menu bar MainMenu1: the banks' menus, each with its banks' commands, in
// the banks' order. Each command has its own handler, named after it
// (Kocka1Click, Tglatest1Click, …), which starts a set of its bank.
std::vector<Menu> menuBar(const std::vector<QuestionBank>& banks)
{
    std::vector<Menu> menus;
    for (const QuestionBank& bank : banks) {
        if (menus.empty() || menus.back().name != bank.menu)
            menus.push_back({.name = bank.menu, .caption = bank.menuCaption});
        menus.back().commands.push_back({bank.command, bank.commandCaption});
    }
    return menus;
}

// Right when the marked answer reads the same as the correct one, so that a
// record offering the correct text twice takes either copy as right.
bool markedAnswerIsRight(const ControlState& answers)
{
    const QStringList& items = answers.items;
    const int marked = answers.itemIndex;
    const int correct = answers.tag - 1;
    return marked >= 0 && marked < items.size() && correct >= 0 && correct < items.size()
           && items[marked] == items[correct];
}

} // namespace

// The exercise screen's state beyond its controls (QuestionPool, DrawOrder,
// QuestionIndex, CorrectCount) and its routines. Made once the screen's
// state exists (FormCreate), it goes with the screen (FormDestroy).
class ExerciseScreen final : public ScreenBehaviour {
public:
    ExerciseScreen(ScreenModel& form, std::unique_ptr<RandomSource> source)
        : m_form(form), m_questionSet(std::move(source))
    {
        // The declared answers are placeholders: they cannot be reached
        // until a set is drawn.
        m_form.setEnabled(answers, false);
        m_form.setGuidance(chooseTopic);
    }

    // Before the first set the focus waits on the check button, which says
    // how to begin; later the pupil finds the set as it was left.
    void arrive()
    {
        if (m_phase == Phase::NoSet)
            m_form.requestFocus(checkButton);
    }

    // What every topic command's handler (Kocka1Click, …) does: starts a
    // set of the topic's bank.
    void startTopic(const QuestionBank& bank);
    // The check button's handler keeps its declared name: check the marked
    // answer, or go on to the next question.
    void Button3Click();

    ExerciseState state() const;

private:
    void drawQuestionSet();
    void showQuestion(const QString& record);

    static constexpr auto question = "KerdesLabel";
    static constexpr auto verdict = "Label1";
    static constexpr auto questionNumber = "Label2";
    static constexpr auto score = "Label3";
    static constexpr auto checkButton = "Button3";
    static constexpr auto answers = "RadioGroup1";

    ScreenModel& m_form;
    QuestionSet m_questionSet;
    int m_questionIndex = 0;
    int m_correctCount = 0;
    Phase m_phase = Phase::NoSet;
    QString m_command;
};

void ExerciseScreen::startTopic(const QuestionBank& bank)
{
    m_form.setEnabled(checkButton, true);
    m_form.setCaption(checkButton, checkCaption);
    m_form.setEnabled(answers, true);
    m_form.setEnabled(question, true);
    m_form.setCaption(score, blank);
    m_form.setCaption(verdict, blank);
    m_correctCount = 0;
    m_command = bank.command;
    m_questionSet.fill(bank);
    drawQuestionSet();
}

void ExerciseScreen::drawQuestionSet()
{
    m_questionSet.draw();
    m_questionIndex = 0;
    m_phase = m_questionSet.drawOrder().isEmpty() ? Phase::NoSet : Phase::Answering;
    m_form.setGuidance(m_phase == Phase::NoSet ? chooseTopic : QString());
    if (m_phase == Phase::Answering)
        showQuestion(m_questionSet.record(0));
}

void ExerciseScreen::showQuestion(const QString& record)
{
    const QString number = QString::number(m_questionIndex + 1) + questionNumberEnd;
    m_form.setCaption(questionNumber, number,
                      number + questionsOf + QString::number(m_questionSet.drawOrder().size()) + questionsOfEnd);
    const QuestionRecord split = splitRecord(record);
    m_form.setCaption(question, split.question);
    m_form.setTag(answers, split.correctNumber);
    m_form.setItems(answers, split.answers);
    // Each new question is answered from the group.
    m_form.requestFocus(answers);
}

void ExerciseScreen::Button3Click()
{
    // Before the first topic there is no set to judge, after the last
    // question nothing to go on to.
    if (m_phase == Phase::NoSet)
        m_form.announce(noSetYet + u' ' + chooseTopic);
    if (m_phase == Phase::NoSet || m_phase == Phase::Over)
        return;

    if (m_phase == Phase::Answering) {
        m_phase = Phase::Judged;
        m_form.setCaption(checkButton, nextCaption);
        // A disabled group drops the focus; it goes on to "Tovább".
        const bool answering = m_form.focus() == answers;
        m_form.setEnabled(answers, false);
        if (answering)
            m_form.requestFocus(checkButton);
        if (markedAnswerIsRight(m_form.control(answers))) {
            m_form.setCaption(verdict, rightVerdict);
            ++m_correctCount;
        } else {
            m_form.setCaption(verdict, wrongVerdict);
        }
        return;
    }

    m_form.setCaption(checkButton, checkCaption);
    m_form.setEnabled(answers, true);
    m_form.setCaption(verdict, blank);
    ++m_questionIndex;
    if (m_questionIndex < m_questionSet.drawOrder().size()) {
        m_phase = Phase::Answering;
        showQuestion(m_questionSet.record(m_questionIndex));
        return;
    }
    m_phase = Phase::Over;
    m_form.setEnabled(checkButton, false);
    m_form.setEnabled(answers, false);
    m_form.setCaption(questionNumber, setOver);
    m_form.announce(setOver);
    m_form.setEnabled(question, false);
    m_form.setCaption(score, scoreStart + QString::number(m_questionSet.drawOrder().size()) + scoreMiddle
                                 + QString::number(m_correctCount) + scoreEnd);
}

ExerciseState ExerciseScreen::state() const
{
    return {.pool = int(m_questionSet.pool().size()),
            .drawOrder = m_questionSet.drawOrder(),
            .questionIndex = m_questionIndex,
            .correctCount = m_correctCount,
            .phase = m_phase,
            .command = m_command};
}

ScreenDefinition exerciseScreen(std::vector<QuestionBank> banks, RandomSourceFactory randomSource)
{
    // clang-format off
    Screen screen{
        .name = "Form4",
        .caption = "Feladatok",
        .size = {600, 450},  // the outer size: frame, title bar and menu bar included
        .resizable = true,
        .controls = {
            label     ("KerdesLabel", { 16,  32, 561,  57}, "",                                       bold(11), wordWrap | fixedSize),
            label     ("Label1",      {258, 280,   5,  13}, "-",                                      bold(11, teal), announced),
            label     ("Label2",      {240,   0,   5,  13}, "",                                       bold(11, teal)),
            label     ("Label3",      {112, 336,   9,  16}, "  ",                                     bold(13, teal), announced),
            button    ("Button1",     {416, 320, 145,  25}, "Vissza a főoldalra",                     bold(11)),
            button    ("Button2",     {416, 360, 145,  25}, "Kilépés a programból",                   bold(11)),
            radioGroup("RadioGroup1", {  8,  96, 577, 169}, " Válaszok: ",                            bold(11), {"1", "2", "3", "4", "5"}),
            button    ("Button3",     {  8, 272, 233,  35}, "Kattints ide, ha bejelölted a választ!", bold(11)),
        },
        .menu = menuBar(banks)};
    // clang-format on

    auto shared = std::make_shared<const std::vector<QuestionBank>>(std::move(banks));
    return {std::move(screen), {"Form1"}, [randomSource, shared](ScreenModel& form, Session& session) {
                auto owned = std::make_unique<ExerciseScreen>(
                    form, randomSource ? randomSource() : std::make_unique<ClockSeededSource>());
                ExerciseScreen* exercise = owned.get();
                form.setBehaviour(std::move(owned));
                // The chosen topic is confirmed with its menu, as two topics
                // of one name stand under two menus.
                for (const QuestionBank& bank : *shared)
                    form.onCommand(bank.command, [&form, exercise, shared, &bank] {
                        form.announce(bank.menuCaption + QStringLiteral(", ") + bank.commandCaption);
                        exercise->startTopic(bank);
                    });
                form.onClick("Button1", [&form, &session] { session.navigate(form, "Form1"); });
                form.onClick("Button2", [&session] { session.end(); });
                form.setExitButton("Button2");
                form.onClick("Button3", [exercise] { exercise->Button3Click(); });
                // Enter on the answers does what the check button would.
                form.onEnter("RadioGroup1", [&form] { form.click("Button3"); });
                form.onArrival([exercise] { exercise->arrive(); });
            }};
}

std::vector<ExerciseTopic> exerciseTopics(const std::vector<QuestionBank>& banks)
{
    std::vector<ExerciseTopic> topics;
    for (const QuestionBank& bank : banks)
        topics.push_back({bank.menuCaption, bank.command, bank.commandCaption, &bank});
    return topics;
}

std::optional<ExerciseState> exerciseState(const ScreenModel& screen)
{
    if (const auto* exercise = dynamic_cast<const ExerciseScreen*>(screen.behaviour()))
        return exercise->state();
    return std::nullopt;
}

} // namespace testek::model::exercises
