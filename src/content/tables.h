// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The compiled-in content as constant tables, read when a screen is first
// made: every text in one UTF-8 string, every record a run of numbers in one
// array of bytes, each number in as few bytes as it needs. A text is its
// place and length in the string, a list its length and then its items. The
// tables hold no pointers, so they need no relocation at load, and no code
// runs for a screen that is not made. testek-compile-content writes them in
// the order this reader reads them.

#include "reader/content_reader.h"

namespace testek::content::tables {

class Reader {
public:
    Reader(const char* texts, const unsigned char* numbers, int at) : m_texts(texts), m_numbers(numbers), m_at(at) {}

    // The next number: zigzag-coded, seven bits a byte, low bits first.
    int number()
    {
        quint32 z = 0;
        for (int shift = 0;; shift += 7) {
            const unsigned char byte = m_numbers[m_at++];
            z |= quint32(byte & 0x7f) << shift;
            if (!(byte & 0x80))
                break;
        }
        return int(z >> 1) ^ -int(z & 1);
    }
    QString text();
    std::vector<QString> texts();
    model::Font font();
    model::Screen screen();
    model::lessons::LessonScreen lessonScreen();
    model::hubs::Hub hub();
    model::menu::MainMenu mainMenu();
    model::exercises::QuestionBank bank();

private:
    QSize size();
    std::vector<model::Control> controls();
    std::vector<model::lessons::Change> changes();

    const char* m_texts;
    const unsigned char* m_numbers;
    int m_at;
};

} // namespace testek::content::tables
