// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The sentence that a screen reader hears for a label: its caption with the
// later labels laid over it put in their places (exponents as superscript
// characters, index subscripts as subscript characters, coloured words in
// the runs of spaces left for them), runs of spaces read as one.

#include <QRectF>
#include <QString>

#include <vector>

namespace testek::view {

// One line of a laid-out caption.
struct CaptionLine {
    int start = 0; // index of its first character in the caption
    qreal top = 0;
    qreal height = 0;
    std::vector<qreal> xs; // left of each of its characters, and its end
};

// A label laid over the caption, its box in the caption's coordinates.
struct OverlayText {
    QString text;
    QRectF box;
};

QString spokenCaption(const QString& caption, const std::vector<CaptionLine>& lines, std::vector<OverlayText> overlays);

// The text as a Hungarian teacher reads it aloud: operators, units with
// their powers, fractions, exponents, indices and arrows as words, from one
// table (spoken_text.cpp). Only the spoken form changes; the drawn text
// stays as it is.
QString spokenMaths(const QString& text);

// "a 3-ból", "az 5-ből": `count` with its article and the suffix "from",
// as in "2. lépés a 3-ból".
QString outOf(int count);

// The text in superscript or subscript characters, or empty where one of
// its characters has none.
QString superscripted(QStringView text);
QString subscripted(QStringView text);

} // namespace testek::view
