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

int fail(const SheetRequest& request, const QString& reason)
{
    printLine(stderr, QStringLiteral("testek: %1 nem írható: %2.").arg(request.output, reason));
    return badInput;
}

view::PrintedSheet makeSheet(const SheetRequest& request)
{
    const std::vector<model::exercises::ExerciseTopic> topics = testek::content::exerciseTopics();
    const model::exercises::ExerciseTopic* topic = model::exercises::findTopic(topics, request.topic);
    Q_ASSERT(topic);
    return view::printSheet(model::exercises::drawSheet(*topic, request.questions, request.seed));
}

} // namespace

int writeSheet(const SheetRequest& request, const char* programPath)
{
    // The path first: one that cannot take a sheet is told before anything runs.
    if (const QString reason = view::unwritableReason(request.output); !reason.isEmpty())
        return fail(request, reason);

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
        const QString error = view::replaceFile(request.output, sheet.pdf);
        guard.discard();
        held.reset();
        if (!error.isEmpty())
            return fail(request, error);
        const bool told = printLine(stdout,
                                    QStringLiteral("testek: %1 kész: %2 kérdés, %3 oldal (%4), sorsolási kód %5.")
                                        .arg(request.output)
                                        .arg(request.questions)
                                        .arg(sheet.pages)
                                        .arg(request.topic)
                                        .arg(request.seed));
        return told ? 0 : badInput;
    } catch (const std::bad_alloc&) {
        printLine(stderr, QStringLiteral("testek: %1 nem készült el: elfogyott a memória.").arg(request.output));
        return badInput;
    }
}

} // namespace testek
