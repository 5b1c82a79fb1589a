// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "exercises/solution.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace testek::model::exercises {

// The question records of one exercise topic, in bank order, and the place
// of its command on the exercise screen's menu bar.
struct QuestionBank {
    QString topic;          // what the questions are about, for readers of the content
    QString menu;           // the menu's name, e.g. Felszn1
    QString menuCaption;    // e.g. "Felszín"
    QString command;        // the command's name, e.g. Kocka1; its handler is <command>Click
    QString commandCaption; // e.g. "Kocka"
    QStringList records;
    // Each record's worked solution, in record order; empty for a bank made
    // without them, Kind::None for a record that states none.
    std::vector<exercises::Solution> solutions;
};

} // namespace testek::model::exercises
