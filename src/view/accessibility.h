// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What assistive technology reads of the screens: each screen a window named
// by its caption, each label its whole visible sentence (the labels laid
// over it are not read again), each figure its name and description, the
// radio group its title.

class QAccessibleEvent;

namespace testek::view {

// Installs the accessible interfaces of the screens and their controls; once
// is enough, more calls do nothing.
void installAccessibility();

// Whether what the toolkit tells assistive technology reaches it: all but a
// focus given to the window behind an open menu.
bool reachesAssistiveTechnology(QAccessibleEvent* event);

} // namespace testek::view
