// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "exercises/exercise_screen.h"
#include "sheet_printer.h"

#include <QDialog>

#include <functional>
#include <vector>

class QLineEdit;
class QSpinBox;

namespace testek::model {
class ScreenModel;
}

namespace testek::view {

// The topics whose sheets Ctrl+P on the exercise screen makes: those of the
// banks the program carries, handed down by the program's start as the
// function that reads them. It is called once, at the first Ctrl+P.
void setSheetTopics(std::function<std::vector<model::exercises::ExerciseTopic>()> readTopics);

// The sheet of a topic as the dialog asks for it: the questions drawn with
// `seed`, in `versions` versions, `copies` pupils' sheets and the keys on
// the last pages. Only makes the PDF's bytes; where they go is the caller's.
PrintedSheet makeSheet(const model::exercises::ExerciseTopic& topic, int questions, int versions, int copies,
                       quint32 seed);

// Ctrl+P on the exercise screen, once a topic is chosen: asks where to save
// the sheet (a standard file dialog behind "Tallózás…") and how many
// questions, versions and copies, then writes it. A file that cannot be
// written is said in a message box, and the dialog stays for another try.
class SheetDialog : public QDialog {
    Q_OBJECT
public:
    SheetDialog(const model::exercises::ExerciseTopic& topic, QWidget* parent);

    // Writes the sheet asked for; closes the dialog once it is written.
    void save();

private:
    void browse();

    model::exercises::ExerciseTopic m_topic;
    quint32 m_seed;
    QLineEdit* m_file;
    QSpinBox* m_questions;
    QSpinBox* m_versions;
    QSpinBox* m_copies;
};

// Opens the dialog for the topic the exercise screen `screen` has chosen;
// does nothing before a topic is chosen or on another screen.
void askForSheet(const model::ScreenModel& screen, QWidget* window);

} // namespace testek::view
