/*
 * Supplies one lesson's hub name and empty screen list, built on first call.
 */
#include "lessons/mechanics.h"

namespace testek::lessons {

using namespace ui;

const Lesson& pyramidVolume()
{
    static const Lesson lesson{.hub = "Form3", .screens = {}};
    return lesson;
}

} // namespace testek::lessons
