// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A hub is a tab strip with a general tab and one tab per solid. Every hub
// shares one tab-change rule and one routing of "Tovább >>"; hubs differ in
// their declarations, the names of their buttons and their tab rows.

#include "session.h"
#include "declarations.h"

#include <vector>

namespace testek::model::hubs {

// One solid's tab: its caption on the strip, the figure on the strip that
// it shows, and the first screen of its lesson.
struct HubTab {
    QString caption;
    QString figure;
    QString lesson;
    bool operator==(const HubTab&) const = default;
};

struct Hub {
    model::Screen screen;     // the strip's tabs are the general caption, then the rows' captions
    QString strip;            // the tab strip
    QString nextButton;       // "Tovább >>"
    QString backButton;       // "Vissza a főoldalra"
    QString exitButton;       // "Kilépés a programból"
    QString generalCaption;   // tab 0
    std::vector<HubTab> tabs; // tabs 1 to n, in strip order
};

// The labels on the strip make the general tab, in declaration order.
std::vector<QString> generalLabels(const Hub& hub);

// The hub's screen with its handlers: TabControl1Change, "Tovább >>", back
// to the main menu, and the exit.
ScreenDefinition defineHub(const Hub& hub);

} // namespace testek::model::hubs
