// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A hub is a tab strip with a general tab and one tab per solid. Both hubs
// share one tab-change rule and one routing of "Tovább >>"; they differ only
// in their declarations, the names of their buttons and the lessons their
// solids' tabs lead to.

#include "session.h"
#include "declarations.h"

#include <array>

namespace testek::hubs {

// The solids' tabs 1 to 6; tab k shows the figure Imagek.
inline constexpr int solidCount = 6;

// What tells one hub from the other, beside its declaration.
struct Hub {
    QString nextButton;                      // "Tovább >>"
    QString backButton;                      // "Vissza a főoldalra"
    QString exitButton;                      // "Kilépés a programból"
    std::array<QString, solidCount> lessons; // first lesson screen of tabs 1 to 6
};

// What a tab shows: the labels on the tab strip make the general tab, in
// number order, and the figure Imagek on the strip is tab k's.
struct TabContents {
    std::vector<QString> generalLabels;
    std::array<QString, solidCount> figures;
};
TabContents tabContents(const ui::Screen& screen, const QString& strip);

// The hub's screen with its handlers: TabControl1Change, "Tovább >>", back
// to the main menu, and the exit.
ScreenDefinition defineHub(ui::Screen screen, Hub hub);

} // namespace testek::hubs
