// SPDX-License-Identifier: GPL-3.0-or-later
// The compiled-in content as the model's lists.
#include "shipped.h"

namespace testek::content {

// Gives out the shipped content's lessons and exercise topics. The lesson list is built once, on
// the first call, and its pointers lead into shippedContent(), whose lessons must therefore stay
// in place.
const std::vector<const model::lessons::Lesson*>& allLessons()
{
    static const std::vector<const model::lessons::Lesson*> lessons = [] {
        std::vector<const model::lessons::Lesson*> all;
        for (const model::lessons::Lesson& lesson : shippedContent().lessons)
            all.push_back(&lesson);
        return all;
    }();
    return lessons;
}

std::vector<model::exercises::ExerciseTopic> exerciseTopics()
{
    return model::exercises::exerciseTopics(shippedContent().banks);
}

} // namespace testek::content
