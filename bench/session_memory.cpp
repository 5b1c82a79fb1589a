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
#include "drawing_threads.h"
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

// The pupil reads the shown screen: the driver waits the reading pause and
// until the screens ahead are made ready. False when they never are.
bool readShown(testek::Driver& driver)
{
    QTest::qWait(Program::readingPauseMs);
    return QTest::qWaitFor([&] { return !driver.program()->preparing(); }, 5000);
}

// The way along links from `from` to the nearest screen not seen yet, that
// screen last; empty when every screen reachable has been seen.
std::vector<QString> wayToUnseen(testek::model::Session& session, const QString& from, const std::set<QString>& visited)
{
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
    std::vector<QString> way;
    if (!target.isEmpty())
        for (QString at = target; at != from; at = cameFrom[at])
            way.insert(way.begin(), at);
    return way;
}

// The tour: from the main screen to the nearest screen not yet shown, one
// link at a time, reading each, until every screen has been shown. Adds
// its figures to `report`; false when the program never settles.
bool tour(testek::Driver& driver, std::set<QString>& visited, QJsonObject& report)
{
    testek::model::Session& session = driver.program()->session();
    visited.insert(session.mainScreen()->name());
    if (!readShown(driver))
        return false;
    int steps = 0;
    for (;;) {
        const std::vector<QString> way = wayToUnseen(session, session.shownScreens().front()->name(), visited);
        if (way.empty())
            break;
        for (const QString& next : way) {
            session.navigate(*session.shownScreens().front(), next);
            ++steps;
            visited.insert(next);
            if (!readShown(driver))
                return false;
        }
    }
    report["tour_screens"] = int(visited.size());
    report["tour_steps"] = steps;
    report["tour_peak_kib"] = qint64(peakKiB());
    return true;
}

// A seeded random pupil: one action in three any of the shown screen's,
// the others one not yet taken there or one that leads to the screen
// reached least often.
class RandomPupil {
public:
    explicit RandomPupil(unsigned seed) : m_random(seed) {}

    QString choose(const testek::view::ScreenWindow& screen, const QStringList& lines)
    {
        m_state = stateOf(screen);
        int least = INT_MAX;
        QStringList choices;
        for (const QString& line : lines) {
            const auto known = m_ledTo.find(m_state + line);
            const bool stays = known != m_ledTo.end() && known->second == screen.name();
            const int seen = known == m_ledTo.end() ? -1 : stays ? INT_MAX - 1 : m_arrivals[known->second];
            if (seen < least)
                choices.clear();
            if (seen <= least) {
                least = seen;
                choices << line;
            }
        }
        if (m_random() % 3 == 0)
            choices = lines;
        return choices[int(m_random() % unsigned(choices.size()))];
    }

    // Where the chosen action led, from the screen it was taken on.
    void led(const QString& line, const testek::view::ScreenWindow& from, const testek::view::ScreenWindow& to)
    {
        m_ledTo[m_state + line] = to.name();
        if (&to != &from)
            ++m_arrivals[to.name()];
    }

private:
    // The screen and its tabs, as the key of what an action there leads to.
    static QString stateOf(const testek::view::ScreenWindow& screen)
    {
        QString tabs;
        for (QWidget* control : screen.controls())
            if (auto* strip = qobject_cast<testek::view::TabStripView*>(control))
                tabs += QString::number(strip->tabIndex()) + u',';
        return screen.name() + u'|' + tabs + u'|';
    }

    std::mt19937 m_random;
    QString m_state;
    std::map<QString, QString> m_ledTo; // by state and action: the screen shown after it
    std::map<QString, int> m_arrivals;  // by screen
};

// The soak: `total` actions of the random pupil, reading each screen it
// reaches, the resident memory every 500 actions. Returns the actions
// done, or -1 when the session went wrong.
int soak(testek::Driver& driver, int total, unsigned seed, std::set<QString>& visited, QJsonArray& samples)
{
    RandomPupil pupil(seed);
    QString shown;
    int done = 0;
    for (; done <= total; ++done) {
        const auto now = driver.program()->shownScreens();
        if (now.size() != 1 || driver.ended()) {
            std::fprintf(stderr, "the session ended or shows %zu screens\n", now.size());
            return -1;
        }
        testek::view::ScreenWindow& screen = *now.front();
        if (screen.name() != shown) {
            shown = screen.name();
            if (!readShown(driver))
                return -1;
            visited.insert(shown);
        }
        if (done % 500 == 0)
            samples.append(QJsonObject{{"actions", done}, {"rss_kib", qint64(bench::residentKiB())}});
        if (done == total)
            break;
        const QStringList lines = actions(screen);
        if (lines.isEmpty()) {
            std::fprintf(stderr, "nothing to do on %s\n", qPrintable(screen.name()));
            return -1;
        }
        const QString line = pupil.choose(screen, lines);
        testek::probe::run(driver, line);
        const auto after = driver.program()->shownScreens();
        if (after.size() == 1)
            pupil.led(line, screen, *after.front());
    }
    return done;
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
    // As the program does, before anything is drawn.
    if (!testek::view::startDrawingThreads())
        return 1;

    QJsonObject report;
    QJsonArray samples;
    {
        testek::Driver driver;
        std::set<QString> visited;
        if (!tour(driver, visited, report))
            return 1;
        const int done = soak(driver, total, seed, visited, samples);
        if (done < 0)
            return 1;
        report["actions"] = done;
        report["screens_visited"] = int(visited.size());
        QJsonArray unvisited;
        for (const QString& name : driver.screenNames())
            if (!visited.contains(name))
                unvisited.append(name);
        report["unvisited"] = unvisited;
        report["screens"] = int(driver.screenNames().size());
    }
    report["samples"] = samples;
    report["peak_kib"] = qint64(peakKiB());
    report["device_pixel_ratio"] = qApp->devicePixelRatio();
    std::printf("%s\n", QJsonDocument(report).toJson(QJsonDocument::Compact).constData());
    return 0;
}
