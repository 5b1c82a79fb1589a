#pragma once

// A hub is a tab strip with a general tab and one tab per solid. Both hubs
// share one tab-change rule and one routing of "Tovább >>"; they differ only
// in their declarations, the names of their buttons, the number of general
// labels and the lessons their solids' tabs lead to.

#include "app/program.h"
#include "ui/model.h"

#include <array>

namespace testek::hubs {

// The solids' tabs 1 to 6; tab k shows the figure Imagek.
inline constexpr int solidCount = 6;

// What tells one hub from the other, beside its declaration.
struct Hub {
    QString nextButton;                      // "Tovább >>"
    QString backButton;                      // "Vissza a főoldalra"
    QString exitButton;                      // "Kilépés a programból"
    int generalLabels = 0;                   // Label1 … LabelN, the general tab's texts
    std::array<QString, solidCount> lessons; // first lesson screen of tabs 1 to 6
};

// The hub's screen with its handlers: TabControl1Change, "Tovább >>", back
// to the main menu, and the exit.
ScreenDefinition defineHub(ui::Screen screen, Hub hub);

} // namespace testek::hubs
