// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The threads that Qt's raster engine shares its drawing with.
//
// Qt splits a large fill, and some image conversions and scalings, among the
// threads of the global thread pool and waits for them. A pool thread that
// cannot start (too little address space) never runs its part, and the
// drawing would wait for it for good. So the pool's threads are started once,
// before anything is drawn, each only after a test thread was seen to start,
// and they are kept for the program's life: no later drawing waits for a
// thread that has yet to start.

namespace testek::view {

// Starts the pool's threads, as many as can start up to a few. False when
// not even one can start: the program cannot draw.
bool startDrawingThreads();

} // namespace testek::view
