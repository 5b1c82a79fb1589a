// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The program's content: the main menu, the hubs, the lessons and the
// question banks, each read from its own content file and checked together.
// The build reads the files and compiles the result in; the program reads
// no files.

#include "reader/file_parser.h"
#include "exercises/exercise_screen.h"

#include <vector>

namespace testek::model::reader {

struct Content {
    menu::MainMenu mainMenu;
    std::vector<hubs::Hub> hubs;                // by screen number
    std::vector<lessons::Lesson> lessons;       // by tab, a tab's lessons in hub order
    std::vector<exercises::QuestionBank> banks; // in menu bar order
};

// One content file: its name (its kind is its extension) and its text.
struct SourceFile {
    QString name;
    QString text;
};

// Reads every file and checks them together: exactly one main menu; every
// screen named once, the screens numbered Form1, Form2, … without gaps;
// every lesson sound against every screen there is, and reached by exactly
// one tab row of its hub; every tab row leading to a lesson's first screen;
// the main menu's links leading to screens; the banks' menus and commands in
// places 1, 2, … without gaps or twins, and named by the menu bar's rule
// (the caption's plain-ASCII letters and a count of that stem).
// `otherScreens` are screens the content does not declare but may lead to
// (the exercise screen). Throws ContentError with every fault found.
Content readContent(const std::vector<SourceFile>& files, const std::vector<QString>& otherScreens);
// A drawing there is: its name (without .svg) and its natural size.
struct Drawing {
    QString name;
    QSize size;
};

// The same, and every figure names one of `drawings`, which fits in the
// figure's box (no wider and no taller), as the program shows a drawing at
// its natural size and cuts what lies past the box. A figure whose box cuts
// its drawing on purpose says "cut" (the classic screen cuts it there); a
// figure naming no drawing there is, one whose box would cut its drawing
// unawares, or one that says "cut" needlessly, is a fault at its drawing's
// name.
Content readContent(const std::vector<SourceFile>& files, const std::vector<QString>& otherScreens,
                    const std::vector<Drawing>& drawings);

} // namespace testek::model::reader
