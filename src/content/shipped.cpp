// SPDX-License-Identifier: GPL-3.0-or-later
// The compiled-in content as the model's lists.
#include "content/content.h"
#include "exercises/exercise_screen.h"
#include "lessons/lessons.h"

namespace testek::lessons {

const std::vector<const Lesson*>& allLessons()
{
    static const std::vector<const Lesson*> lessons = [] {
        std::vector<const Lesson*> all;
        for (const Lesson& lesson : content::shippedContent().lessons)
            all.push_back(&lesson);
        return all;
    }();
    return lessons;
}

} // namespace testek::lessons

namespace testek::exercises {

std::vector<ExerciseTopic> exerciseTopics()
{
    return exerciseTopics(content::shippedContent().banks);
}

} // namespace testek::exercises
