// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "declarations.h"

#include <QFont>
#include <QRectF>

class QPainter;

#include <utility>
#include <vector>

namespace testek::view {

// How a caption is set. Every caption is set at its face's natural width
// and size: no letter spacing, no scaled glyphs, each run of spaces that no
// label covers one word space. A caption longer than its box runs on past
// it into the empty face; a word-wrapped one breaks to its box. Clearances
// are pixels at device pixel ratio 1 (the layout is in device-independent
// pixels, so they scale with the ratio); raises and drops are in ems of the
// base an exponent or index belongs to.
namespace typesetting {
inline constexpr qreal scriptSize = 0.7;         // an exponent's or index's size, in ems of its base (whole pixels)
inline constexpr qreal scriptClearance = 1.0;    // clear space between a glyph and its exponent or index
inline constexpr qreal maxScriptClearance = 2.0; // a script sits at most this far from its glyph
inline constexpr qreal indexDrop = 0.2;          // an index's baseline this far below its base's
inline constexpr qreal minIndexDrop = 0.1;       // bounds of an index's drop
inline constexpr qreal maxIndexDrop = 0.35;
inline constexpr qreal maxExponentOffset = 0.12; // an exponent's baseline at most this far from its base's x-height
inline constexpr qreal minWordSpace = 0.8;       // bounds of any space between two words, or beside a word
inline constexpr qreal maxWordSpace = 1.25;      // or operator laid over a run of spaces, in the face's spaces
} // namespace typesetting

// A label laid over a caption (src/model/overlays.h decides which), at its
// declared place in the caption's coordinates: its box, the extent of its
// ink (the labels laid over it included), where its first line's pen starts
// and ends, its baseline, its font, its caption and the last character it
// draws.
struct Overlay {
    QRectF box;
    QRectF ink;
    qreal penLeft = 0;
    qreal penRight = 0;
    qreal baseline = 0;
    model::Font font;
    QString text;
    QChar last;
};

// What an overlay is within the line of its caption.
enum class Role {
    Word,     // a word or term, one word space from its neighbours, on the line's baseline
    Operator, // a sign between terms, set like a word
    Exponent, // raised after its base, its baseline at the base's x-height
    Index,    // lowered after its base by indexDrop
    Apart,    // over letters or off the line: left where it is declared
};

// Where an overlay is drawn: moved from its declared place by `shift`.
struct Placement {
    QPointF shift;
    Role role = Role::Apart;
    int line = -1; // the caption's line it is set in
    int size = 0;  // the pixel size it is drawn at: a script's by its base, a base letter's the line's (0: its own)
};

// Where a label's caption goes: its lines, the font they are drawn in
// and the box the caption needs; where its overlays go.
struct TextLayout {
    struct Line {
        int start = 0; // index of the line's first character in the caption
        QString text;
        qreal x = 0;                 // left of the line within the box
        qreal y = 0;                 // top of the line within the box
        std::vector<qreal> xs;       // left of each character within the box, and the line's end
        std::vector<bool> exponents; // whether each character is a unit's exponent ("cm2"), set raised
    };
    // One visible character and where its baseline starts.
    struct Glyph {
        QPointF origin;
        QChar character;
        bool exponent = false; // drawn in the exponent's size
    };
    QFont font;
    QFont exponentFont;     // the caption's font at the exponent's size
    qreal exponentRise = 0; // an exponent's baseline above the line's: the font's x-height
    std::vector<Line> lines;
    qreal lineHeight = 0;
    qreal ascent = 0;
    QSize size;                      // the box an auto-size label takes for this caption
    qreal wordSpace = 0;             // the width of a space between words
    std::vector<Placement> overlays; // one per overlay of the request, in its order

    // The width of a piece of text as the caption is set (each run of spaces one word space).
    qreal advance(QStringView text) const;
    // The line's visible characters with their positions; spaces are only gaps.
    std::vector<Glyph> glyphs(const Line& line) const;
};

struct TextRequest {
    QString text;
    model::Font font;
    int width = 0;  // the box width (the declared one when the caption is the declared one)
    int height = 0; // the box height a word-wrapped caption should keep to (0: any)
    bool wordWrap = false;
    bool centred = false;
    bool inDeclaredBox = false;    // one line in its declared box, `width` wide: centred within that box
    std::vector<int> lineStarts;   // explicit line breaks of a word-wrapped caption
    std::vector<Overlay> overlays; // the labels laid over this one
};

TextLayout layOutText(const TextRequest& request);

// The line of a layout that a box overlaps most, or the first line for a box
// resting on top of it (-1: none).
int lineOf(const TextLayout& layout, const QRectF& box);

// Draws one character of a layout, at its place, moved by offset, in the
// painter's font (or that font at the exponent's size for an exponent).
void drawGlyph(QPainter& painter, const TextLayout::Glyph& glyph, QPointF offset = {});

// The pixel size of an exponent or index of a base `size` pixels large.
int scriptPixelSize(int size);

// The pieces of the underline of a line: from the font's underline position
// and thickness, under the line from its first character to its last
// visible one (the gaps between words included, the spaces that end it
// not), broken 1 px either side of where a descender crosses it.
std::vector<QRectF> underlinePieces(const TextLayout& layout, const TextLayout::Line& line);

// Boxes of the bodies of the caption's visible characters (not spaces; from
// the top of each letter's ink down to the baseline, descenders left out, as
// the classic superscript boxes overlap the descenders of the line above).
std::vector<QRectF> inkBoxes(const TextLayout& layout);
// The same for one line, one box per character (empty boxes for spaces).
std::vector<QRectF> inkBoxes(const TextLayout& layout, const TextLayout::Line& line);

// The height of one line of text in a font (the text height of radio items).
int textHeight(const model::Font& font);

} // namespace testek::view
