// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "declarations.h"

#include <QColor>
#include <QFont>

class QApplication;
class QPainter;

namespace testek::view {

// Loads the bundled fonts and sets the style and palette every screen uses,
// so that every machine draws the same pixels; sets the window icon and
// bounds the style's cache of drawn pictures.
void setUpAppearance(QApplication& app);
inline constexpr int pixmapCacheKiB = 1024;
// Loads the bundled fonts only, for drawing without windows.
void loadBundledFonts();

QFont qtFont(const model::Font& font);
QColor qtColour(model::Colour colour);
QString colourName(model::Colour colour); // empty for the desktop's own colours

inline const QColor buttonFace{192, 192, 192};
inline const QColor buttonHighlight{255, 255, 255};
inline const QColor buttonShadow{128, 128, 128};
inline const QColor buttonDarkShadow{64, 64, 64}; // the outer edge of a raised face

// The frame around the control that has the keyboard focus.
inline constexpr int focusFrameWidth = 2;
inline const QColor focusFrameColour{0, 0, 0};
void drawFocusFrame(QPainter& painter, const QRect& rect);

} // namespace testek::view
