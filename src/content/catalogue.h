// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The catalogue: every screen of the program in creation order, made from
// the content and handed to the program.

#include "exercises/exercise_screen.h"
#include "reader/content_reader.h"
#include "session.h"

#include <vector>

namespace testek::content {

struct CatalogueOptions {
    // Where the exercise screen's draws come from; the clock when empty.
    model::exercises::RandomSourceFactory exerciseRandomSource;
};

// Every screen of the compiled-in content, and the exercise screen, in
// creation order: Form1, Form2, … by number. None is made before the
// session first asks for it.
std::vector<model::ScreenSlot> catalogue(const CatalogueOptions& options = {});
// Every screen of other content, which must outlive the session, made now.
std::vector<model::ScreenDefinition> catalogue(const model::reader::Content& content,
                                               const CatalogueOptions& options = {});

// The number of screens of the compiled-in catalogue.
int screenCount();

} // namespace testek::content
