// SPDX-License-Identifier: GPL-3.0-or-later
#include "sheet_command.h"
#include "shipped.h"

#include "appearance.h"
#include "sheet_printer.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QSaveFile>

#include <cstdio>

namespace testek {

int writeSheet(const SheetRequest& request, int argc, char** argv)
{
    auto fail = [&](const QString& reason) {
        std::fputs(qPrintable(QStringLiteral("testek: cannot write %1: %2\n").arg(request.output, reason)), stderr);
        return badInput;
    };
    // The file first: a path that cannot be written is told before anything else runs.
    if (QFileInfo(request.output).isDir())
        return fail(QStringLiteral("it is a folder"));
    QSaveFile file(request.output);
    // Always through a new file beside the output, never over it in place.
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly))
        return fail(file.errorString());

    // Drawn into a PDF, a sheet needs no window system at all.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    view::loadBundledFonts();

    const std::vector<model::exercises::ExerciseTopic> topics = testek::content::exerciseTopics();
    const model::exercises::ExerciseTopic* topic = model::exercises::findTopic(topics, request.topic);
    Q_ASSERT(topic);
    const model::exercises::QuestionSheet sheet = model::exercises::drawSheet(*topic, request.questions, request.seed);
    const int pages = view::printSheet(sheet, file);
    if (!file.commit())
        return fail(file.errorString());
    std::fputs(qPrintable(QStringLiteral("testek: %1 written: %2 questions of %3 on %4 pages, seed %5.\n")
                              .arg(request.output)
                              .arg(sheet.questions.size())
                              .arg(sheet.topic.path())
                              .arg(pages)
                              .arg(sheet.seed)),
               stdout);
    return 0;
}

} // namespace testek
