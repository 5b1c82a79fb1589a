// SPDX-License-Identifier: GPL-3.0-or-later
#include "menu/main_menu.h"

namespace testek::model::menu {

// Turns the menu's table into a screen definition: link targets are listed at once, click handlers
// attached when the returned function runs.
ScreenDefinition defineMainMenu(const MainMenu& menu)
{
    std::vector<QString> targets;
    for (const MenuLink& link : menu.links)
        targets.push_back(link.target);
    // The menu is captured by copy, as this function can outlive the caller's; the handlers hold
    // references, so form and session must outlive them.
    return {menu.screen, std::move(targets), [menu](ScreenModel& form, Session& session) {
                for (const MenuLink& link : menu.links)
                    form.onClick(link.button,
                                 [&form, &session, target = link.target] { session.navigate(form, target); });
                // Closes the main screen, which ends the program.
                form.onClick(menu.closeButton, [&session] { session.requestClose(); });
                form.setExitButton(menu.closeButton);
            }};
}

} // namespace testek::model::menu
