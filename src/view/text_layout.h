// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "declarations.h"

#include <QFont>
#include <QRectF>

class QPainter;

#include <vector>

namespace testek::ui {

// The bounds within which a caption is set so that it reads as normal text.
// Spacing is in ems of the caption's font, per character; scales are the
// horizontal scale of a glyph; clearances are pixels at device pixel ratio 1
// (the layout is in device-independent pixels, so they scale with the ratio).
namespace typesetting {
inline constexpr qreal maxAddedSpacing = 0.06;   // letter spacing added to a caption
inline constexpr qreal maxPullSpacing = 0.03;    // of which a run reaching for its exponent takes at most this
inline constexpr qreal maxTakenSpacing = 0.05;   // letter spacing taken from a caption
inline constexpr qreal maxStretch = 1.08;        // glyphs drawn a little wider
inline constexpr qreal maxCondense = 0.92;       // glyphs drawn a little narrower
inline constexpr qreal minWordWidth = 0.85;      // no word is drawn narrower than this part of its natural width
inline constexpr qreal scriptClearance = 1.0;    // aimed-at clear space between a glyph and its exponent or index
inline constexpr qreal maxScriptClearance = 3.0; // a script sits at most this far from its glyph
inline constexpr qreal minWordClearance = 2.0;   // clear space on both sides of a word laid over a gap
} // namespace typesetting

// Where a label's caption goes: its lines, the font they are drawn in
// and the box the caption needs.
struct TextLayout {
    struct Line {
        int start = 0; // index of the line's first character in the caption
        QString text;
        qreal x = 0;               // left of the line within the box
        qreal y = 0;               // top of the line within the box
        std::vector<qreal> xs;     // left of each character within the box, and the line's end
        std::vector<qreal> widths; // horizontal scale of each character
    };
    // One visible character and where its baseline starts.
    struct Glyph {
        QPointF origin;
        QChar character;
        qreal width = 1; // horizontal scale
    };
    QFont font;           // letter spacing excluded: the positions hold it
    qreal spaceExtra = 0; // added to every space
    qreal spacing = 0;    // letter spacing of the caption (per character, pixels)
    qreal stretch = 1;    // horizontal scale of the caption's glyphs
    std::vector<Line> lines;
    qreal lineHeight = 0;
    qreal ascent = 0;
    QSize size; // the box an auto-size label takes for this caption

    // The width of a piece of text drawn with the caption's spacing and scale.
    qreal advance(QStringView text) const;
    // The font every line is drawn in.
    QFont lineFont() const;
    // The line's visible characters with their positions; spaces are only gaps.
    std::vector<Glyph> glyphs(const Line& line) const;
};

// A later label laid over a caption: its box and the extent of its ink, in
// the caption's coordinates, and its font size.
struct Overlay {
    QRectF box;
    QRectF ink;
    int size = 0;
};

struct TextRequest {
    QString text;
    Font font;
    int width = 0;  // the box width (the declared one when the caption is the declared one)
    int height = 0; // the box height a word-wrapped caption should keep to (0: any)
    bool wordWrap = false;
    bool centred = false;
    bool fitWidth = false;         // spread one line so that it ends at `width`, within the bounds
    std::vector<int> lineStarts;   // explicit line breaks of a word-wrapped caption
    std::vector<Overlay> overlays; // later labels laid over this one
};

TextLayout layOutText(const TextRequest& request);

// The line of a layout that a box overlaps most, or the first line for a box
// resting on top of it (-1: none).
int lineOf(const TextLayout& layout, const QRectF& box);

// Whether an overlay is an exponent or an index of the glyph `base` before
// it (and hugs it) rather than a term or word laid over a gap: it is set
// smaller than the caption, or in its size but raised or lowered, and its
// base is a letter, a digit or a closing bracket (not "=", "*" or "+").
bool isScript(const TextLayout& layout, int captionSize, const Overlay& overlay, int line, QChar base);

// Draws one character of a layout, at its place and width, moved by offset.
void drawGlyph(QPainter& painter, const TextLayout::Glyph& glyph, QPointF offset = {});

// Boxes of the bodies of the caption's visible characters (not spaces; from
// the top of each letter's ink down to the baseline, descenders left out, as
// the classic superscript boxes overlap the descenders of the line above).
std::vector<QRectF> inkBoxes(const TextLayout& layout);
// The same for one line, one box per character (empty boxes for spaces).
std::vector<QRectF> inkBoxes(const TextLayout& layout, const TextLayout::Line& line);

// The height of one line of text in a font (the text height of radio items).
int textHeight(const Font& font);

} // namespace testek::ui
