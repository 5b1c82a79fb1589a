#include "exercises/exercise_screen.h"

namespace testek::exercises {

ScreenDefinition exerciseScreen()
{
    return {ui::Screen{.name = "Form4", .caption = "Feladatok", .size = {600, 450}, .resizable = true}, {}};
}

bool useFixedSeed(ui::ScreenWindow&, quint32) { return false; }
QJsonObject exerciseState(const ui::ScreenWindow&) { return {}; }

} // namespace testek::exercises
