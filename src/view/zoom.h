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

#include <functional>

class QScreen;
class QWidget;

namespace testek::view {

inline constexpr int minZoom = 100;
inline constexpr int maxZoom = 400;

// The percentage every window is drawn at; 100 until set.
int zoom();
// Scales every display by `percent` of the scale the desktop gave it and
// redraws every window at its new size, keeping its size in the screen's
// own pixels; `place` gives a window its new top-left corner (by default it
// keeps its place in the program's pixels). Changes nothing before the
// first call other than 100.
void setZoom(int percent, const std::function<QPoint(QWidget&)>& place = {});

// The next step up or down from a zoom (Ctrl+plus, Ctrl+minus), within
// minZoom and maxZoom.
int zoomStepUp(int percent);
int zoomStepDown(int percent);

// The largest whole percentage, within minZoom and maxZoom, at which a
// window of `window` (at 100 %) with a frame of `frame` (which the desktop
// draws unscaled) fits `available`, both in the display's device pixels.
int fittingZoom(QSize window, QMargins frame, QSize available);

// The scale the desktop gives a display of its own, before any zoom: the
// ratio of its device pixels to the program's pixels at 100 %.
qreal desktopScale(const QScreen* screen);

} // namespace testek::view
