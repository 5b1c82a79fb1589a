// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "session.h"
#include "declarations.h"

#include <vector>

namespace testek::model::menu {

// A button of the main menu and the screen it shows.
struct MenuLink {
    QString button;
    QString target;
    bool operator==(const MenuLink&) const = default;
};

// Form1, the main menu: its declaration, the buttons that lead to the hubs
// and the exercise screen, and the one that closes the program.
struct MainMenu {
    model::Screen screen;
    std::vector<MenuLink> links;
    QString closeButton;
};

ScreenDefinition defineMainMenu(const MainMenu& menu);

} // namespace testek::model::menu
