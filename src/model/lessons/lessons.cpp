// SPDX-License-Identifier: GPL-3.0-or-later
#include "lessons/lessons.h"

namespace testek::lessons {

std::vector<ScreenDefinition> lessonScreens(const std::vector<Lesson>& lessons)
{
    std::vector<ScreenDefinition> definitions;
    for (const Lesson& lesson : lessons)
        for (const LessonScreen& screen : lesson.screens)
            definitions.push_back(defineScreen(screen));
    return definitions;
}

} // namespace testek::lessons
