// SPDX-License-Identifier: GPL-3.0-or-later
// Memory over a whole session, as a pupil meets it: a seeded random pupil
// clicks the shown screen's buttons, picks tabs, topics and answers, and
// reads every screen it arrives at (the program makes the screens ahead
// ready meanwhile). Reported on standard output as JSON:
//   visit_all_actions, visit_all_peak_kib  the actions until every screen has
//                                           been shown, and the peak resident
//                                           memory of the session up to then;
//   samples   [{"actions": n, "rss_kib": r}, …] every 500 actions;
//   peak_kib  the peak over the whole run.
// The buttons that end the program are left alone, so that it is one session.
//
//   session_memory [--actions=N] [--seed=S]
// Run with QT_SCALE_FACTOR=2 for device pixel ratio 2.

#include "startup_report.h"

#include "program.h"
#include "driver.h"
#include "probe_commands.h"
#include "appearance.h"
#include "screen_window.h"
#include "widgets.h"

#include <QAction>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTabBar>
#include <QTest>

#include <cstdio>
#include <random>
#include <set>

namespace {

using testek::Program;
using testek::ui::ScreenWindow;

long peakKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}

// Every action the pupil can take on the shown screen but ending the program.
QStringList actions(const ScreenWindow& screen)
{
    QStringList lines;
    const auto& decls = screen.declaration().controls;
    for (size_t i = 0; i < decls.size(); ++i) {
        QWidget* control = screen.controls()[i];
        const QString target = screen.name() + u'.' + decls[i].name;
        if (!control->isVisible() || !control->isEnabled())
            continue;
        if (auto* button = qobject_cast<testek::ui::ButtonView*>(control)) {
            if (!button->text().startsWith(u"Kilépés"))
                lines << "click " + target;
        } else if (auto* strip = qobject_cast<testek::ui::TabStripView*>(control)) {
            for (int k = 0; k < strip->tabBar()->count(); ++k)
                if (k != strip->tabIndex())
                    lines << "tab " + target + u' ' + QString::number(k);
        } else if (auto* group = qobject_cast<testek::ui::RadioGroupView*>(control)) {
            for (int k = 0; group->item(k); ++k)
                lines << "choose " + target + u' ' + QString::number(k);
        }
    }
    for (const QAction* command : screen.commands())
        if (command->isEnabled())
            lines << "menu " + screen.name() + u'.' + command->objectName();
    return lines;
}

} // namespace

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    int total = 10000;
    unsigned seed = 1;
    for (int i = 1; i < argc; ++i) {
        const QByteArray arg(argv[i]);
        if (arg.startsWith("--actions="))
            total = arg.mid(10).toInt();
        else if (arg.startsWith("--seed="))
            seed = arg.mid(7).toUInt();
    }
    QApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);
    testek::ui::setUpAppearance(app);

    std::mt19937 random(seed);
    QJsonObject report;
    QJsonArray samples;
    {
        testek::Driver driver;
        const size_t screens = driver.screenNames().size();
        std::set<QString> visited;
        QString shown;
        for (int done = 0; done <= total; ++done) {
            const auto now = driver.program()->shownScreens();
            if (now.size() != 1 || driver.ended()) {
                std::fprintf(stderr, "the session ended or shows %zu screens\n", now.size());
                return 1;
            }
            ScreenWindow& screen = *now.front();
            if (screen.name() != shown) {
                // The pupil reads the screen just reached.
                shown = screen.name();
                QTest::qWait(Program::readingPauseMs);
                if (!QTest::qWaitFor([&] { return !driver.program()->preparing(); }, 5000))
                    return 1;
                if (visited.insert(shown).second && visited.size() == screens) {
                    report["visit_all_actions"] = done;
                    report["visit_all_peak_kib"] = qint64(peakKiB());
                }
            }
            if (done % 500 == 0)
                samples.append(QJsonObject{{"actions", done}, {"rss_kib", qint64(bench::residentKiB())}});
            if (done == total)
                break;
            const QStringList lines = actions(screen);
            if (lines.isEmpty()) {
                std::fprintf(stderr, "nothing to do on %s\n", qPrintable(screen.name()));
                return 1;
            }
            const QString line = lines[int(random() % unsigned(lines.size()))];
            testek::probe::run(driver, line);
        }
        report["screens_visited"] = int(visited.size());
        report["screens"] = int(screens);
    }
    report["samples"] = samples;
    report["peak_kib"] = qint64(peakKiB());
    report["device_pixel_ratio"] = qApp->devicePixelRatio();
    std::printf("%s\n", QJsonDocument(report).toJson(QJsonDocument::Compact).constData());
    return 0;
}
