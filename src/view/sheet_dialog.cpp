// SPDX-License-Identifier: GPL-3.0-or-later
#include "sheet_dialog.h"

#include "exercises/question_sheet.h"
#include "sheet_file.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSpinBox>

#include <new>
#include <optional>

namespace testek::view {

namespace {

// Turns the topic chosen on the exercise screen into a PDF on disk. askForSheet() finds the topic
// by its command in the list that sheetTopics() reads through the registered function and keeps,
// then opens a SheetDialog for it. Its save() passes the spin box values and the seed to
// makeSheet(), and the bytes go to replaceFile(), or to a download in a WebAssembly build. The
// seed is drawn once per dialog, so a second try with the same numbers asks for the same draw.
// setSheetTopics() has to run before the first askForSheet(): with no reader the list is empty and
// no dialog opens.
struct SheetTopics {
    std::function<std::vector<model::exercises::ExerciseTopic>()> read;
    std::optional<std::vector<model::exercises::ExerciseTopic>> topics;
};

SheetTopics& sheetTopicsStore()
{
    static SheetTopics store;
    return store;
}

// The topics, read on the first Ctrl+P: reading every bank at start would
// cost each start-up for a sheet most sessions never make.
const std::vector<model::exercises::ExerciseTopic>& sheetTopics()
{
    SheetTopics& store = sheetTopicsStore();
    // An empty optional means "not read yet", which differs from a read that found no topics: an
    // empty list is kept too and not read again.
    if (!store.topics)
        store.topics = store.read ? store.read() : std::vector<model::exercises::ExerciseTopic>{};
    return *store.topics;
}

QSpinBox* spinBox(const QString& name, int low, int high, int value, QWidget* parent)
{
    auto* box = new QSpinBox(parent);
    box->setObjectName(name);
    // The range comes before the value, because QSpinBox clamps a value to the range it has at
    // that moment: with its default of 0 to 99, a 150 set first would stay 99.
    box->setRange(low, high);
    box->setValue(value);
    return box;
}

} // namespace

void setSheetTopics(std::function<std::vector<model::exercises::ExerciseTopic>()> readTopics)
{
    // Replacing both members drops the list read by an earlier function, so the next sheetTopics()
    // calls the new one. References handed out before this call no longer hold.
    sheetTopicsStore() = {std::move(readTopics), std::nullopt};
}

PrintedSheet makeSheet(const model::exercises::ExerciseTopic& topic, int questions, int versions, int copies,
                       quint32 seed)
{
    SheetOptions options;
    options.versions = versions;
    options.copies = copies;
    return printSheet(model::exercises::drawSheet(topic, questions, seed), options);
}

// The topic is copied into the dialog, so it does not depend on the stored list. The upper bound
// of bounded() is exclusive: seeds run from 1 to 999999.
SheetDialog::SheetDialog(const model::exercises::ExerciseTopic& topic, QWidget* parent)
    : QDialog(parent), m_topic(topic), m_seed(QRandomGenerator::system()->bounded(1u, 1000000u))
{
    setObjectName(QStringLiteral("SheetDialog"));
    setWindowTitle(QStringLiteral("Feladatlap: ") + topic.path());
    // The topic must come with a bank, since it is dereferenced here. Its size caps the question
    // count below.
    const int bankSize = int(topic.bank->records.size());
    m_file = new QLineEdit(QDir::toNativeSeparators(QDir::home().filePath(
                               QStringLiteral("feladatlap-%1-%2.pdf").arg(topic.command).arg(m_seed))),
                           this);
    m_file->setObjectName(QStringLiteral("sheetFile"));
    m_file->setMinimumWidth(320);
    auto* browseButton = new QPushButton(QStringLiteral("Tallózás…"), this);
    browseButton->setObjectName(QStringLiteral("sheetBrowse"));
    connect(browseButton, &QPushButton::clicked, this, &SheetDialog::browse);
    auto* fileRow = new QHBoxLayout;
    fileRow->addWidget(m_file);
    fileRow->addWidget(browseButton);
#ifdef Q_OS_WASM
    // In the browser the sheet is a download, named here; the browser asks
    // where it goes.
    m_file->setText(QFileInfo(m_file->text()).fileName());
    browseButton->hide();
#endif

    // std::min keeps the starting value inside the range when the bank holds fewer questions than
    // a usual set.
    m_questions = spinBox(QStringLiteral("sheetQuestions"), 1, bankSize,
                          std::min(model::exercises::QuestionSet::setSize, bankSize), this);
    m_versions = spinBox(QStringLiteral("sheetVersions"), 1, model::exercises::maxVersions, 1, this);
    // Raising the minimum pulls the value up with it: 3 versions turn 1 copy into 3. Going back to
    // 1 version lowers the minimum but leaves the copies at 3.
    m_copies = spinBox(QStringLiteral("sheetCopies"), 1, 200, 1, this);
    // At least one sheet of each version.
    connect(m_versions, &QSpinBox::valueChanged, m_copies, [this](int versions) { m_copies->setMinimum(versions); });

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Save | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Save)->setText(QStringLiteral("Mentés"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Mégse"));
    // Save leads to save() and not straight to accept(), so that a failed write can keep the
    // dialog open.
    connect(buttons, &QDialogButtonBox::accepted, this, &SheetDialog::save);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* form = new QFormLayout(this);
    form->addRow(QStringLiteral("Fájl:"), fileRow);
    form->addRow(QStringLiteral("Kérdések:"), m_questions);
    form->addRow(QStringLiteral("Változatok:"), m_versions);
    form->addRow(QStringLiteral("Példányok:"), m_copies);
    form->addRow(buttons);
}

void SheetDialog::browse()
{
    const QString file = QFileDialog::getSaveFileName(this, QStringLiteral("Feladatlap mentése"), m_file->text(),
                                                      QStringLiteral("PDF (*.pdf)"));
    // A cancelled file dialog returns an empty string; the path already in the field then stays.
    if (!file.isEmpty())
        m_file->setText(QDir::toNativeSeparators(file));
}

void SheetDialog::save()
{
#ifdef Q_OS_WASM
    const PrintedSheet sheet = makeSheet(m_topic, m_questions->value(), m_versions->value(), m_copies->value(), m_seed);
    // Only the last part of a typed path is kept as the download's name: "a/b.pdf" becomes
    // "b.pdf".
    QString name = QFileInfo(m_file->text().trimmed()).fileName();
    if (name.isEmpty())
        name = QStringLiteral("feladatlap.pdf");
    QFileDialog::saveFileContent(sheet.pdf, name);
    accept();
    return;
#endif
    const QString file = QDir::fromNativeSeparators(m_file->text().trimmed());
    // The path is checked before the sheet is made, so an unusable one costs no drawing.
    // replaceFile() checks again, as the folder may have changed meanwhile.
    QString error = file.isEmpty() ? QStringLiteral("nincs megadva fájl") : unwritableReason(file);
    if (error.isEmpty()) {
        // makePdf() passes std::bad_alloc on. It is caught here because this is a slot, and Qt's
        // event loop is no place for an exception to travel through.
        try {
            const PrintedSheet sheet = makeSheet(m_topic, m_questions->value(), m_versions->value(), m_copies->value(),
                                                 m_seed);
            error = replaceFile(file, sheet.pdf);
        } catch (const std::bad_alloc&) {
            error = QStringLiteral("elfogyott a memória");
        }
    }
    if (!error.isEmpty()) {
        QMessageBox::warning(this, windowTitle(),
                             QStringLiteral("%1 nem írható: %2.").arg(QDir::toNativeSeparators(file), error));
        return;
    }
    accept();
}

void askForSheet(const model::ScreenModel& screen, QWidget* window)
{
    const std::optional<model::exercises::ExerciseState> state = model::exercises::exerciseState(screen);
    if (!state || state->command.isEmpty())
        return;
    const auto& topics = sheetTopics();
    const auto topic = std::find_if(topics.begin(), topics.end(), [&](const model::exercises::ExerciseTopic& t) {
        return t.command == state->command;
    });
    if (topic == topics.end())
        return;
#ifdef Q_OS_WASM
    // A dialog cannot wait in exec() in the browser: it is opened, and goes
    // when closed.
    auto* dialog = new SheetDialog(*topic, window);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
#else
    SheetDialog dialog(*topic, window);
    dialog.exec();
#endif
}

} // namespace testek::view
