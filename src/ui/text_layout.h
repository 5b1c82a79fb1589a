#pragma once

#include "ui/model.h"

#include <QFont>
#include <QRectF>

class QPainter;

#include <vector>

namespace testek::ui {

// Where a label's caption goes: its lines, the font they are drawn in
// (letter spacing included) and the box the caption needs.
struct TextLayout {
    struct Line {
        int start = 0; // index of the line's first character in the caption
        QString text;
        qreal x = 0;               // left of the line within the box
        qreal y = 0;               // top of the line within the box
        qreal squeeze = 0;         // letter spacing taken off a wrapped line too wide for its box
        std::vector<qreal> xs;     // left of each character within the box, and the line's end
        std::vector<qreal> widths; // horizontal scale of each character (below 1 where it is drawn narrower)
    };
    // One visible character and where its baseline starts.
    struct Glyph {
        QPointF origin;
        QChar character;
        qreal width = 1; // horizontal scale
    };
    QFont font;
    qreal spaceExtra = 0; // added to every space, beyond the font's letter spacing
    std::vector<Line> lines;
    qreal lineHeight = 0;
    qreal ascent = 0;
    QSize size; // the box an auto-size label takes for this caption

    // The width of a piece of text drawn with this layout's spacing.
    qreal advance(QStringView text, qreal squeeze = 0) const;
    // The font a line is drawn in.
    QFont lineFont(const Line& line) const;
    // The line's visible characters with their positions; spaces are only gaps.
    std::vector<Glyph> glyphs(const Line& line) const;
};

struct TextRequest {
    QString text;
    Font font;
    int width = 0;  // the box width (the declared one when the caption is the declared one)
    int height = 0; // the box height a word-wrapped caption should keep to (0: any)
    bool wordWrap = false;
    bool centred = false;
    bool fitWidth = false;        // stretch the letter spacing so one line spans exactly `width`
    std::vector<int> lineStarts;  // explicit line breaks of a word-wrapped caption
    std::vector<QRectF> overlays; // boxes of later labels laid over this one, in its coordinates
};

TextLayout layOutText(const TextRequest& request);

// Draws one character of a layout, at its place and width, moved by offset.
void drawGlyph(QPainter& painter, const TextLayout::Glyph& glyph, QPointF offset = {});

// Boxes of the bodies of the caption's visible characters (not spaces; from
// the top of each letter's ink down to the baseline, descenders left out, as
// the classic superscript boxes overlap the descenders of the line above).
std::vector<QRectF> inkBoxes(const TextLayout& layout);

// The height of one line of text in a font (the text height of radio items).
int textHeight(const Font& font);

} // namespace testek::ui
