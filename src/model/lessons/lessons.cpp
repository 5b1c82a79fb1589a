// SPDX-License-Identifier: GPL-3.0-or-later
#include "lessons/lessons.h"

namespace testek::lessons {

// Each lesson lives in a file of its own.
const Lesson& cubeSurface();
const Lesson& cubeVolume();
const Lesson& cuboidSurface();
const Lesson& cuboidVolume();
const Lesson& prismSurface();
const Lesson& prismVolume();
const Lesson& cylinderSurface();
const Lesson& cylinderVolume();
const Lesson& pyramidSurface();
const Lesson& pyramidVolume();
const Lesson& coneSurface();
const Lesson& coneVolume();

const std::vector<const Lesson*>& allLessons()
{
    static const std::vector<const Lesson*> lessons{
        &cubeSurface(),     &cubeVolume(),     &cuboidSurface(),  &cuboidVolume(),  &prismSurface(), &prismVolume(),
        &cylinderSurface(), &cylinderVolume(), &pyramidSurface(), &pyramidVolume(), &coneSurface(),  &coneVolume(),
    };
    return lessons;
}

std::vector<ScreenDefinition> lessonScreens()
{
    std::vector<ScreenDefinition> definitions;
    for (const Lesson* lesson : allLessons())
        for (size_t i = 0; i < lesson->screens.size(); ++i)
            definitions.push_back(defineScreen(lesson->screens[i], int(i) + 1, int(lesson->screens.size())));
    return definitions;
}

} // namespace testek::lessons
