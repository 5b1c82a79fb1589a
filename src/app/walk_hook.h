// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace testek {

namespace view {
class Program;
}

// The browser's test build only: the page gets window.testekWalk(seed,
// steps, withState), which walks the random pupil through the program as
// the probe's "walk" does, and answers in JSON with each step's action,
// whether it was taken and the digest of the state after it, and, asked
// for, the state at the end. The first walk sets the page's own program
// aside (its screens destroyed); each walk starts a program of its own.
void offerWalk(view::Program& pageProgram);

} // namespace testek
