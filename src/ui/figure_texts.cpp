// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/figure_texts.h"

namespace testek::ui {

const FigureText* figureText(const QString& drawing)
{
    for (const FigureText& text : figureTexts())
        if (drawing == QLatin1StringView(text.drawing))
            return &text;
    // A drawing with no entry yields null, so callers must test the result before using it.
    return nullptr;
}

} // namespace testek::ui
