// SPDX-License-Identifier: GPL-3.0-or-later
#include "figure_texts.h"

namespace testek::view {

const FigureText* figureText(const QString& drawing)
{
    // The match is exact and case-sensitive; the result points into the table itself, so callers
    // must not delete it.
    for (const FigureText& text : figureTexts())
        if (drawing == QLatin1StringView(text.drawing))
            return &text;
    return nullptr;
}

QSize figureNaturalSize(const QString& drawing)
{
    const FigureText* text = figureText(drawing);
    // QSize() is -1 by -1, so isValid() is false for an unknown drawing.
    return text ? QSize(text->width, text->height) : QSize();
}

} // namespace testek::view
