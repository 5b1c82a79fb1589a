#pragma once

#include "app/program.h"

#include <QJsonObject>

namespace testek::ui {
class ScreenWindow;
}

namespace testek::exercises {

// Form4, the exercise screen.
ScreenDefinition exerciseScreen();

// From now on the screen draws from a generator with this fixed seed
// instead of reseeding from the clock. False if `screen` is not Form4.
bool useFixedSeed(ui::ScreenWindow& screen, quint32 seed);

// The question set of the exercise screen (empty for any other screen).
QJsonObject exerciseState(const ui::ScreenWindow& screen);

} // namespace testek::exercises
