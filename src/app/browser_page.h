// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace testek {

namespace view {
class Program;
}

// The program on a web page, whose canvas is its display: the screens fill
// it, centred at the zoom that fits, and fit again whenever the browser
// window changes size; when the pupil ends the program, the page is told
// (its testekEnded()), which then says so.
void fitIntoPage(view::Program& program);

} // namespace testek
