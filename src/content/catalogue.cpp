// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue.h"

#include "hubs/hub.h"
#include "lessons/lessons.h"
#include "menu/main_menu.h"
#include "shipped.h"

namespace testek::content {

// Builds the list of screens by two routes. Given content, it makes every definition at once and
// leaves the final order to inCreationOrder; without content, the slots and their number come from
// the shipped screens.
std::vector<model::ScreenDefinition> catalogue(const model::reader::Content& content, const CatalogueOptions& options)
{
    std::vector<model::ScreenDefinition> definitions;
    definitions.push_back(model::menu::defineMainMenu(content.mainMenu));
    for (const model::hubs::Hub& hub : content.hubs)
        definitions.push_back(model::hubs::defineHub(hub));
    definitions.push_back(model::exercises::exerciseScreen(content.banks, options.exerciseRandomSource));
    // The reference is not const, so that std::move below can move each definition instead of
    // copying it.
    for (model::ScreenDefinition& definition : model::lessons::lessonScreens(content.lessons))
        definitions.push_back(std::move(definition));
    return model::inCreationOrder(std::move(definitions));
}

std::vector<model::ScreenSlot> catalogue(const CatalogueOptions& options)
{
    return shippedScreens(options.exerciseRandomSource);
}

int screenCount()
{
    return shippedScreenCount();
}

} // namespace testek::content
