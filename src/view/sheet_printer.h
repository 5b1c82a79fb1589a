// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "exercises/question_sheet.h"

#include <QByteArray>

namespace testek::view {

// The title every printed sheet carries.
inline const QString sheetTitle = QStringLiteral("Testek felszíne és térfogata");

// A sheet made: the PDF's bytes and its number of pages.
struct PrintedSheet {
    QByteArray pdf;
    int pages = 0;
};

// The sheet as an A4 PDF: a header with lines for the pupil's name, class
// and date, the numbered questions with their answers A–E and room to work
// under each, and on a page of its own the key with the seed that draws the
// same sheet again. Units carry real superscripts; the text is set in the
// bundled faces, which the PDF embeds. The same sheet gives the same bytes:
// the PDF is dated by SOURCE_DATE_EPOCH, or else 1 January 1970. Needs a
// QGuiApplication and loadBundledFonts(). Writes nothing: the caller puts
// the bytes in a file, or offers them for download.
PrintedSheet printSheet(const model::exercises::QuestionSheet& sheet);

} // namespace testek::view
