#include "lessons/lessons.h"

#include "lessons/mechanics.h"

namespace testek::lessons {

const std::vector<const Lesson*>& allLessons()
{
    static const std::vector<const Lesson*> lessons{};
    return lessons;
}

} // namespace testek::lessons
