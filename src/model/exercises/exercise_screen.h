// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "session.h"
#include "exercises/question_set.h"

#include <functional>
#include <vector>
#include <optional>
#include <memory>
#include <vector>

namespace testek::model::exercises {

// Gives the exercise screen the source its draws take positions from.
using RandomSourceFactory = std::function<std::unique_ptr<RandomSource>()>;

// Form4, the exercise screen. Its menu bar holds a command for each bank, at
// the bank's place; its draws use a ClockSeededSource unless another source
// is given.
ScreenDefinition exerciseScreen(std::vector<QuestionBank> banks, RandomSourceFactory randomSource = {});

// A topic of the exercise screen's menu bar and the bank its command draws from.
struct ExerciseTopic {
    QString menu;    // the menu's caption: "Felszín"
    QString command; // the command's name: "Kocka1"
    QString caption; // the command's caption: "Kocka"
    const QuestionBank* bank = nullptr;

    // The menu path as the screen shows it: "Felszín/Kocka".
    QString path() const { return menu + u'/' + caption; }
};

// The topics of the banks, in their order, which is the menu order.
std::vector<ExerciseTopic> exerciseTopics(const std::vector<QuestionBank>& banks);

// The exercise screen's state beyond its controls.
// Where the pupil is in a set.
enum class Phase {
    NoSet,     // before the first topic
    Answering, // a question is asked; the check button judges the marked answer
    Judged,    // the verdict is shown; the check button goes on to the next question
    Over,      // the set is over and its score shown
};

struct ExerciseState {
    int pool = 0;          // records in the topic's pool
    QList<int> drawOrder;  // pool positions of the set, in asking order
    int questionIndex = 0; // the question asked, counted from 0
    int correctCount = 0;  // right answers so far
    Phase phase = Phase::NoSet;
    QString command; // the chosen topic's menu command, empty before the first

    bool operator==(const ExerciseState&) const = default;
};

// The state of the exercise screen's set; empty for any other screen.
std::optional<ExerciseState> exerciseState(const ScreenModel& screen);

} // namespace testek::model::exercises
