// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "exercises/question_sheet.h"

#include <QByteArray>

#include <vector>

namespace testek::view {

// The title every printed sheet carries.
inline const QString sheetTitle = QStringLiteral("Testek felszíne és térfogata");

// How a teacher wants the sheet printed, beyond its questions.
struct SheetOptions {
    int versions = 1;                        // 1 to model::exercises::maxVersions
    int copies = 0;                          // pupils' sheets in all, the versions in turn; 0: one of each version
    int points = 1;                          // for each question
    std::vector<int> grades{40, 55, 70, 85}; // the lowest percentage for the grades 2 to 5
    qreal workSpace = 40;                    // millimetres of room to work under each question, at the least
    bool separateKey = false;                // the keys in a PDF of their own rather than on the last pages
};

// A sheet made: the PDFs' bytes and their numbers of pages. The key's PDF
// is empty unless the options ask for it separately.
struct PrintedSheet {
    QByteArray pdf;
    int pages = 0;
    QByteArray keyPdf;
    int keyPages = 0;
};

// The sheet as an A4 PDF. Each pupil's sheet starts on a page of its own,
// with a header (title, topic, version, lines for name, class, date, points
// and grade) and the numbered questions, each with its points, its answers
// A–E and room to work. Every page's foot names the title, the topic, the
// version and "N / M" in that pupil's sheet. The key of each version gives
// each question's answer, the grade table and the command that makes the
// same sheet again. Units carry real superscripts and stay on the line of
// their numbers; the text is set in the bundled faces, which the PDF embeds.
// The same sheet gives the same bytes: the PDF is dated by
// SOURCE_DATE_EPOCH, or else 1 January 1970. Needs a QGuiApplication and
// loadBundledFonts(). Writes nothing: the caller puts the bytes in a file,
// or offers them for download.
PrintedSheet printSheet(const model::exercises::QuestionSheet& sheet, const SheetOptions& options = {});

// The command that makes the same sheet again, as the key prints it (a
// no-break space between each option and its value).
QString sheetCommand(const model::exercises::QuestionSheet& sheet, const SheetOptions& options);

} // namespace testek::view
