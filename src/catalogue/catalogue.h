// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The catalogue: every screen of the program in creation order, gathered
// from the screen modules and handed to the program.

#include "session.h"
#include "exercises/exercise_screen.h"

#include <vector>

namespace testek {

inline constexpr int screenCount = 40;

struct CatalogueOptions {
    // Where the exercise screen's draws come from; the clock when empty.
    exercises::RandomSourceFactory exerciseRandomSource;
};

// Form1 … Form40 in creation order.
std::vector<ScreenDefinition> catalogue(const CatalogueOptions& options = {});

// Puts the definitions in the order Form1 … Form`count`. A screen missing,
// given twice or of another name throws std::invalid_argument naming it.
std::vector<ScreenDefinition> inCreationOrder(std::vector<ScreenDefinition> definitions, int count);

} // namespace testek
