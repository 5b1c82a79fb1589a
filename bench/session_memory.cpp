// SPDX-License-Identifier: GPL-3.0-or-later
// Memory over a whole session, as a pupil meets it. First a tour: from the
// main screen to the nearest screen not yet seen, one link at a time, until
// every screen has been shown, each read a while. Then a soak: a seeded
// random pupil clicks the shown screen's buttons, picks tabs, topics and answers, and
// reads every screen it arrives at (the program makes the screens ahead
// ready meanwhile). It is a curious pupil: one action in three is any of
// the screen's; the others are one it has not yet taken in that state of
// the screen, else one that led to the screen it has reached least often,
// a random one of those, so that it gets everywhere. Reported on
// standard output as JSON:
//   tour_screens, tour_steps, tour_peak_kib  the screens shown, the
//             navigations taken and the peak resident memory of the session
//             at the end of the tour;
//   samples   [{"actions": n, "rss_kib": r}, …] every 500 actions of the soak;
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

#include <climits>
#include <cstdio>
#include <deque>
#include <map>
#include <random>
#include <set>

namespace {

using testek::view::Program;
using testek::view::ScreenWindow;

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
QStringList actions(const testek::view::ScreenWindow& screen)
{
    QStringList lines;
    const auto& decls = screen.declaration().controls;
    for (size_t i = 0; i < decls.size(); ++i) {
        QWidget* control = screen.controls()[i];
        const QString target = screen.name() + u'.' + decls[i].name;
        if (!control->isVisible() || !control->isEnabled())
            continue;
        if (auto* button = qobject_cast<testek::view::ButtonView*>(control)) {
            if (!button->text().startsWith(u"Kilépés"))
                lines << "click " + target;
        } else if (auto* strip = qobject_cast<testek::view::TabStripView*>(control)) {
            for (int k = 0; k < strip->tabBar()->count(); ++k)
                if (k != strip->tabIndex())
                    lines << "tab " + target + u' ' + QString::number(k);
        } else if (auto* group = qobject_cast<testek::view::RadioGroupView*>(control)) {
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
    testek::view::setUpAppearance(app);

    std::mt19937 random(seed);
    QJsonObject report;
    QJsonArray samples;
    {
        testek::Driver driver;
        const size_t screens = driver.screenNames().size();
        auto read = [&] {
            QTest::qWait(Program::readingPauseMs);
            return QTest::qWaitFor([&] { return !driver.program()->preparing(); }, 5000);
        };
        testek::model::Session& session = driver.program()->session();
        std::set<QString> visited{session.mainScreen()->name()};
        if (!read())
            return 1;
        int steps = 0;
        for (;;) {
            // The way along links to the nearest screen not seen yet.
            const QString from = session.shownScreens().front()->name();
            std::map<QString, QString> cameFrom{{from, QString()}};
            std::deque<QString> queue{from};
            QString target;
            while (!queue.empty() && target.isEmpty()) {
                const QString at = queue.front();
                queue.pop_front();
                for (const QString& link : session.screen(at)->links()) {
                    if (cameFrom.contains(link))
                        continue;
                    cameFrom[link] = at;
                    if (!visited.contains(link)) {
                        target = link;
                        break;
                    }
                    queue.push_back(link);
                }
            }
            if (target.isEmpty())
                break;
            std::vector<QString> way;
            for (QString at = target; at != from; at = cameFrom[at])
                way.insert(way.begin(), at);
            for (const QString& next : way) {
                session.navigate(*session.shownScreens().front(), next);
                ++steps;
                visited.insert(next);
                if (!read())
                    return 1;
            }
        }
        report["tour_screens"] = int(visited.size());
        report["tour_steps"] = steps;
        report["tour_peak_kib"] = qint64(peakKiB());

        std::map<QString, QString> ledTo; // by state and action: the screen shown after it
        std::map<QString, int> arrivals;  // by screen
        QString shown;
        int done = 0;
        for (; done <= total; ++done) {
            const auto now = driver.program()->shownScreens();
            if (now.size() != 1 || driver.ended()) {
                std::fprintf(stderr, "the session ended or shows %zu screens\n", now.size());
                return 1;
            }
            testek::view::ScreenWindow& screen = *now.front();
            if (screen.name() != shown) {
                // The pupil reads the screen just reached.
                shown = screen.name();
                QTest::qWait(Program::readingPauseMs);
                if (!QTest::qWaitFor([&] { return !driver.program()->preparing(); }, 5000))
                    return 1;
                visited.insert(shown);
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
            QString tabs;
            for (QWidget* control : screen.controls())
                if (auto* strip = qobject_cast<testek::view::TabStripView*>(control))
                    tabs += QString::number(strip->tabIndex()) + u',';
            auto keyOf = [&](const QString& line) { return screen.name() + u'|' + tabs + u'|' + line; };
            int least = INT_MAX;
            QStringList choices;
            for (const QString& line : lines) {
                const auto known = ledTo.find(keyOf(line));
                const bool stays = known != ledTo.end() && known->second == screen.name();
                const int seen = known == ledTo.end() ? -1 : stays ? INT_MAX - 1 : arrivals[known->second];
                if (seen < least)
                    choices.clear();
                if (seen <= least) {
                    least = seen;
                    choices << line;
                }
            }
            if (random() % 3 == 0)
                choices = lines;
            const QString line = choices[int(random() % unsigned(choices.size()))];
            const QString key = keyOf(line);
            testek::probe::run(driver, line);
            const auto after = driver.program()->shownScreens();
            if (after.size() == 1) {
                ledTo[key] = after.front()->name();
                if (after.front() != &screen)
                    ++arrivals[after.front()->name()];
            }
        }
        report["actions"] = done;
        report["screens_visited"] = int(visited.size());
        QJsonArray unvisited;
        for (const QString& name : driver.screenNames())
            if (!visited.contains(name))
                unvisited.append(name);
        report["unvisited"] = unvisited;
        report["screens"] = int(screens);
    }
    report["samples"] = samples;
    report["peak_kib"] = qint64(peakKiB());
    report["device_pixel_ratio"] = qApp->devicePixelRatio();
    std::printf("%s\n", QJsonDocument(report).toJson(QJsonDocument::Compact).constData());
    return 0;
}
