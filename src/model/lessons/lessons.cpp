// SPDX-License-Identifier: GPL-3.0-or-later
#include "lessons/lessons.h"

namespace testek::model::lessons {

std::vector<ScreenDefinition> lessonScreens(const std::vector<Lesson>& lessons)
{
    std::vector<ScreenDefinition> definitions;
    // Numbering restarts with each lesson, so four screens get steps 1 to 4 of 4; a lesson without
    // screens adds nothing. Iterate by reference: the handlers keep references to these screens.
    for (const Lesson& lesson : lessons)
        for (size_t i = 0; i < lesson.screens.size(); ++i)
            definitions.push_back(defineScreen(lesson.screens[i], int(i) + 1, int(lesson.screens.size())));
    return definitions;
}

} // namespace testek::model::lessons
