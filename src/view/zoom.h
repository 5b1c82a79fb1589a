// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The program's zoom, for a projector: every window drawn at a percentage of
// its size through the toolkit's own scaling per display. Text, drawings,
// frames and focus are drawn anew at the larger device pixel ratio rather
// than enlarged as pixels, and the widgets, their hit testing and their
// accessible geometry stay the toolkit's own. The zoom is never stored.

#include <QMargins>
#include <QPoint>
#include <QSize>

class QScreen;
class QWidget;

namespace testek::view {

inline constexpr int minZoom = 100;
// The largest zoom the keys and a zoom named on the command line reach; the
// fitting zoom and full screen go further where the display allows.
inline constexpr int maxZoom = 400;

// The percentage every window is drawn at; 100 until set.
int zoom();
// Scales every display by `percent` (at least minZoom) of the scale the
// desktop gave it and redraws every window, whole, at its new size, keeping
// its size and place in the program's pixels. Changes nothing before the
// first call other than 100.
void setZoom(int percent);

// The next step up or down from a zoom (Ctrl+plus, Ctrl+minus): up to
// maxZoom, where a zoom above it stays; down to minZoom.
int zoomStepUp(int percent);
int zoomStepDown(int percent);

// The largest whole percentage, at least minZoom, at which a window of
// `window` (at 100 %) with a frame of `frame` (which the desktop draws
// unscaled) fits `available`, all in the display's device pixels.
int fittingZoom(QSize window, QMargins frame, QSize available);

// The scale the desktop gives a display of its own, before any zoom: the
// ratio of its device pixels to the program's pixels at 100 %.
qreal desktopScale(const QScreen* screen);

} // namespace testek::view
