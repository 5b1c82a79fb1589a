// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What each drawing shows, in words: its short name and one-sentence
// description, as its SVG states them in <title> and <desc>, and its natural
// size. The table is generated from the SVG files at build time.

#include <QSize>
#include <QString>

#include <vector>

namespace testek::view {

struct FigureText {
    const char* drawing;     // resource name without ".svg"
    const char* title;       // UTF-8
    const char* description; // UTF-8
    int width = 0;
    int height = 0;
};

const std::vector<FigureText>& figureTexts();

// The drawing's entry, or nullptr for an unknown drawing.
const FigureText* figureText(const QString& drawing);
// Its natural size, as its SVG states it; empty for an unknown drawing.
QSize figureNaturalSize(const QString& drawing);

} // namespace testek::view
