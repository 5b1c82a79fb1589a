// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The content compiled into the program, and its lists as the model's types.

#include "exercises/exercise_screen.h"
#include "lessons/lessons.h"
#include "reader/content_reader.h"
#include "session.h"

#include <optional>
#include <vector>

namespace testek::content {

// The content compiled into the program, made on first use.
const model::reader::Content& shippedContent();

// The compiled-in content's screens in creation order, the exercise
// screen's place included, none of them made: each one's name and links come
// from constant tables the build has checked (Form1, Form2, … by number, and
// every link to a screen), and each is made on first use, a lesson's tables
// with its first screen made. The exercise screen draws from
// `exerciseRandomSource`, the clock when it is empty.
std::vector<model::ScreenSlot> shippedScreens(const model::exercises::RandomSourceFactory& exerciseRandomSource);
int shippedScreenCount();

// One screen's declaration of the compiled-in content, read alone from the
// tables without making the rest; nothing for a name the content lacks.
std::optional<model::Screen> shippedDeclaration(const QString& name);

// Every lesson of the compiled-in content, by hub tab, a tab's lessons in
// hub order.
const std::vector<const model::lessons::Lesson*>& allLessons();

// Every exercise topic of the compiled-in content, in menu order.
std::vector<model::exercises::ExerciseTopic> exerciseTopics();

} // namespace testek::content
