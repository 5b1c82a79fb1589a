// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The content files: one per lesson (.lesson), hub (.hub) and question bank
// (.bank), and the main menu (.menu). A plain line format, one thing a line,
// that reads like the screen tables and diffs line by line:
//
//   hub Form2                                    a lesson's hub
//   screen Form5 "Kocka felszíne"                a screen, its caption
//   font 23 bold red                             its font (else 11 regular)
//   size 592 416                                 its client size (else 592 423)
//   label  Label1  16 32 125 24  19 bold italic  "A kockának "
//   figure Image1 272 32 265 265  hidden         cube-wireframe.svg
//   nav    Button1 back Form2                    the Navigation table
//   step   Button5 show Image2 Label5, disable Button5    the Steps table
//   reset  hide Label5, enable Button5           the Reset list
//
// A control is its kind, name and box, then its font (size first, then
// bold, italic, underline, a colour; none: the screen's font) and its
// initial state (hidden, disabled, wrap, fixed, centred, announced,
// background <colour>, in <tab strip>; a figure's "cut": its box cuts its
// drawing on purpose), then its caption in double quotes
// (\" and \\ inside) or its drawing. A line that starts with a quoted text
// goes on with the caption of the control above; "breaks" gives the texts
// that a wrapped label's later lines start with. A line that ends in a
// comma goes on on the next line. "#" starts a comment outside quotes.
// After a bank's "records" every line is a record, taken whole, but for
// comment lines and the indented "solution: …" line under a record, which
// the build works out and checks the record against (solution_check.h).
// Every fault is reported with its file, line and column.

#include "exercises/question_bank.h"
#include "hubs/hub.h"
#include "lessons/mechanics.h"
#include "menu/main_menu.h"

#include <QStringList>

#include <map>
#include <stdexcept>
#include <vector>

namespace testek::model::reader {

// Every fault found in the content, each "file:line:column: message".
class ContentError : public std::runtime_error {
public:
    explicit ContentError(QStringList faults);
    const QStringList& faults() const { return m_faults; }

private:
    QStringList m_faults;
};

// Where each screen of a file is declared, for messages about it.
using ScreenLines = std::map<QString, int>;

// A place in a file, for messages: its line and column, from 1.
struct Place {
    int line = 0;
    int column = 0;
};

// A drawing a figure names, and where; the figure's name and box, and
// whether the box cuts the drawing on purpose ("cut" among its states).
struct NamedDrawing {
    QString name; // without .svg
    Place at;
    QString figure;
    QSize box;
    bool cut = false;
};

struct LessonFile {
    lessons::Lesson lesson;
    std::vector<NamedDrawing> drawings;
    ScreenLines lines;
    // Where each table row and control of each screen is, and each name on
    // it: "Form11|step Button5" (the row), "Form11|step Button5|Label5" (a
    // name on it), "Form11|control Label5" (a control's name), and
    // "Form11|screen" (the screen's name).
    std::map<QString, Place> places;
    Place hubAt{1, 1}; // where the lesson names its hub
};

struct HubFile {
    hubs::Hub hub;
    int line = 1;   // of its screen
    Place at{1, 1}; // where its screen's name is written
    std::vector<NamedDrawing> drawings;
    Place generalAt{1, 1};          // where the general tab's caption is written
    std::vector<Place> tabAt;       // where each tab row's caption is written
    std::vector<Place> tabLessonAt; // where each tab row names its lesson's first screen
};

struct MenuFile {
    menu::MainMenu menu;
    Place at{1, 1};              // where its screen's name is written
    std::vector<Place> targetAt; // where each link names its screen
};

struct BankFile {
    exercises::QuestionBank bank;
    int menuPlace = 0;         // the menu's place on the menu bar, from 1
    int commandPlace = 0;      // the command's place in its menu, from 1
    Place menuAt{1, 1};        // where the menu's place is written
    Place menuNameAt{1, 1};    // where the menu's name is written
    Place commandAt{1, 1};     // where the command's place is written
    Place commandNameAt{1, 1}; // where the command's name is written
};

// Each reads one file; `file` names it in messages. A fault throws
// ContentError with every fault of the file.
LessonFile parseLesson(const QString& file, const QString& text);
HubFile parseHub(const QString& file, const QString& text);
MenuFile parseMainMenu(const QString& file, const QString& text);
BankFile parseBank(const QString& file, const QString& text);

} // namespace testek::model::reader
