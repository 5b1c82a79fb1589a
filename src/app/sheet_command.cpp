// SPDX-License-Identifier: GPL-3.0-or-later
#include "sheet_command.h"
#include "shipped.h"

#include "appearance.h"
#include "console.h"
#include "sheet_file.h"
#include "sheet_printer.h"
#include "window_system.h"

#include <QGuiApplication>
#include <QHashSeed>

#include <new>
#include <optional>

namespace testek {

namespace {

int fail(const QString& path, const QString& reason)
{
    printLine(stderr, QStringLiteral("testek: %1 nem írható: %2.").arg(path, reason));
    return badInput;
}

// The one line that says what was written.
QString doneLine(const SheetRequest& request, const view::PrintedSheet& sheet)
{
    QString line = QStringLiteral("testek: %1 kész: %2 kérdés").arg(request.output).arg(request.questions);
    if (request.options.versions > 1)
        line += QStringLiteral(", %1 változat").arg(request.options.versions);
    if (request.options.copies > 0)
        line += QStringLiteral(", %1 példány").arg(request.options.copies);
    line += QStringLiteral(", %1 oldal (%2), sorsolási kód %3").arg(sheet.pages).arg(request.topic).arg(request.seed);
    if (!request.keyOutput.isEmpty())
        line += QStringLiteral("; a megoldókulcs: %1, %2 oldal").arg(request.keyOutput).arg(sheet.keyPages);
    return line + u'.';
}

view::PrintedSheet makeSheet(const SheetRequest& request)
{
    const std::vector<model::exercises::ExerciseTopic> topics = testek::content::exerciseTopics();
    const model::exercises::ExerciseTopic* topic = model::exercises::findTopic(topics, request.topic);
    Q_ASSERT(topic);
    return view::printSheet(model::exercises::drawSheet(*topic, request.questions, request.seed), request.options);
}

} // namespace

int writeSheet(const SheetRequest& request, const char* programPath)
{
    // The paths first: one that cannot take a sheet is told before anything runs.
    if (const QString reason = view::unwritableReason(request.output); !reason.isEmpty())
        return fail(request.output, reason);
    if (!request.keyOutput.isEmpty())
        if (const QString reason = view::unwritableReason(request.keyOutput); !reason.isEmpty())
            return fail(request.keyOutput, reason);

    // The same hash seed in every run, so that the PDF lists its objects in
    // the same order.
    QHashSeed::setDeterministicGlobalSeed();
    // Held before Qt starts any thread of its own: a kill asked for while
    // the sheet is made ends the program once the file is whole in place,
    // or has failed and left the old one.
    std::optional<view::EndingSignalsHeld> held(std::in_place);
    try {
        // Drawn into a PDF, a sheet needs no window system: always Qt's
        // offscreen one, whatever the session or the command line chose, so
        // no display is opened and no socket either.
        char platformOption[] = "-platform";
        char offscreen[] = "offscreen";
        char* arguments[] = {const_cast<char*>(programPath), platformOption, offscreen, nullptr};
        int count = 3;
        // Qt's notes (a runtime folder missing, ...) are held while the sheet
        // is made and dropped: the run's output is its one line.
        WindowSystemGuard guard(QStringLiteral("offscreen"));
        QGuiApplication app(count, arguments);
        view::loadBundledFonts();

        const view::PrintedSheet sheet = makeSheet(request);
        // The key first: when it cannot be written, the sheet is not either,
        // so that no sheet is left without its key.
        QString error;
        if (!request.keyOutput.isEmpty())
            if (error = view::replaceFile(request.keyOutput, sheet.keyPdf); !error.isEmpty())
                return fail(request.keyOutput, error);
        error = view::replaceFile(request.output, sheet.pdf);
        guard.discard();
        held.reset();
        if (!error.isEmpty())
            return fail(request.output,
                        request.keyOutput.isEmpty()
                            ? error
                            : error + QStringLiteral(" (a megoldókulcs, %1, elkészült)").arg(request.keyOutput));
        return printLine(stdout, doneLine(request, sheet)) ? 0 : badInput;
    } catch (const std::bad_alloc&) {
        printLine(stderr, QStringLiteral("testek: %1 nem készült el: elfogyott a memória.").arg(request.output));
        return badInput;
    }
}

} // namespace testek
