// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "exercises/question_sheet.h"

class QIODevice;

namespace testek::view {

// The title every printed sheet carries.
inline const QString sheetTitle = QStringLiteral("Testek felszíne és térfogata");

// Writes the sheet to `device` as an A4 PDF: a header with lines for the
// pupil's name, class and date, the numbered questions with their answers
// A–E and room to work under each, and on a page of its own the key with
// the seed that draws the same sheet again. Units carry real superscripts;
// the text is set in the bundled faces, which the PDF embeds. Needs a
// QGuiApplication and loadBundledFonts(). Returns the number of pages.
int printSheet(const model::exercises::QuestionSheet& sheet, QIODevice& device);

} // namespace testek::view
