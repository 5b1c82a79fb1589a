#include "lessons/lessons.h"

#include "lessons/mechanics.h"

namespace testek::lessons {

// Each lesson lives in a file of its own.
const Lesson& cubeSurface();
const Lesson& cubeVolume();
const Lesson& cuboidSurface();
const Lesson& cuboidVolume();

const std::vector<const Lesson*>& allLessons()
{
    static const std::vector<const Lesson*> lessons{&cubeSurface(), &cubeVolume(), &cuboidSurface(),
                                                    &cuboidVolume()};
    return lessons;
}

} // namespace testek::lessons
