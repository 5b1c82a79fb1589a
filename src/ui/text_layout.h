#pragma once

#include "ui/model.h"

#include <QFont>
#include <QRectF>

#include <vector>

namespace testek::ui {

// Where a label's caption goes: its lines, the font they are drawn in
// (letter spacing included) and the box the caption needs.
struct TextLayout {
    struct Line {
        int start = 0;   // index of the line's first character in the caption
        QString text;
        qreal x = 0;     // left of the line within the box
        qreal y = 0;     // top of the line within the box
    };
    QFont font;
    std::vector<Line> lines;
    qreal lineHeight = 0;
    qreal ascent = 0;
    QSize size;          // the box an auto-size label takes for this caption
};

struct TextRequest {
    QString text;
    Font font;
    int width = 0;                // the box width (the declared one when the caption is the declared one)
    bool wordWrap = false;
    bool centred = false;
    bool fitWidth = false;        // stretch the letter spacing so one line spans exactly `width`
    std::vector<int> lineStarts;  // explicit line breaks of a word-wrapped caption
};

TextLayout layOutText(const TextRequest& request);

// Boxes of the caption's visible characters (not spaces), in box coordinates.
std::vector<QRectF> inkBoxes(const TextLayout& layout);

// The height of one line of text in a font (the text height of radio items).
int textHeight(const Font& font);

} // namespace testek::ui
