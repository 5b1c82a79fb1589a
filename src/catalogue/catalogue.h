// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The catalogue: every screen of the program in creation order, made from
// the content and handed to the program.

#include "session.h"
#include "content/content.h"
#include "exercises/exercise_screen.h"

#include <vector>

namespace testek {

struct CatalogueOptions {
    // Where the exercise screen's draws come from; the clock when empty.
    exercises::RandomSourceFactory exerciseRandomSource;
};

// Every screen of the compiled-in content, and the exercise screen, in
// creation order: Form1, Form2, … by number. None is made before the
// session first asks for it.
std::vector<ScreenSlot> catalogue(const CatalogueOptions& options = {});
// Every screen of other content, which must outlive the session, made now.
std::vector<ScreenDefinition> catalogue(const content::Content& content, const CatalogueOptions& options = {});

// The number of screens of the compiled-in catalogue.
int screenCount();

// Puts the definitions in the order Form1 … Form<their number>. A screen
// missing, given twice or of another name throws std::invalid_argument
// naming it.
std::vector<ScreenDefinition> inCreationOrder(std::vector<ScreenDefinition> definitions);

} // namespace testek
