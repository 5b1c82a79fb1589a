// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The compiled-in content as constant tables, read when a screen is first
// made: every text in one UTF-8 string, every record a run of numbers in one
// array. A text is its place and length in the string, a list its length and
// then its items. The tables hold no pointers, so they need no relocation at
// load, and no code runs for a screen that is not made.
// testek-compile-content writes them in the order this reader reads them.

#include "content/content.h"

namespace testek::content::tables {

class Reader {
public:
    Reader(const char* texts, const int* numbers, int at) : m_texts(texts), m_numbers(numbers), m_at(at) {}

    int number() { return m_numbers[m_at++]; }
    QString text();
    std::vector<QString> texts();
    ui::Font font();
    ui::Screen screen();
    lessons::LessonScreen lessonScreen();
    hubs::Hub hub();
    menu::MainMenu mainMenu();
    QuestionBank bank();

private:
    QSize size();
    std::vector<ui::Control> controls();
    std::vector<lessons::Change> changes();

    const char* m_texts;
    const int* m_numbers;
    int m_at;
};

} // namespace testek::content::tables
