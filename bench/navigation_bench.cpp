// SPDX-License-Identifier: GPL-3.0-or-later
// Navigation times, as a pupil meets them, through the same driver as the
// probe: a click that opens a screen, up to the end of that screen's first
// paint; a repaint of the shown screen; a hub's tab change; each lesson step;
// a whole exercise set; a navigation back into a screen shown before. Every
// timed first paint happens in a freshly built program, so its figures are
// parsed and rasterised for the first time.
//
// The paths to the screens are not written down here: they are found by
// walking the live program from the main screen (every button and tab of the
// shown screen), so new screens are measured as soon as they exist.
//
// "First paint": the driver's click runs the handler and then the pending
// events, in which the platform exposes the shown window and it is painted
// synchronously. Each timed action checks that the expected window received
// paint events; if it received none, it is repainted with QWidget::repaint()
// inside the timed span. Run with QT_SCALE_FACTOR=2 for device pixel ratio 2.
// Walking the program paints nothing, and no timing happens during it.
//
//   navigation_bench [--samples=N] [Google Benchmark flags]

#include "program.h"
#include "shipped.h"
#include "driver.h"
#include "probe_commands.h"
#include "lessons/lessons.h"
#include "lessons/mechanics.h"
#include "appearance.h"
#include "drawing_threads.h"
#include "screen_window.h"
#include "widgets.h"

#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QJsonObject>
#include <QMenuBar>
#include <QTabBar>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

using testek::Driver;
using testek::view::Program;
using testek::view::ScreenWindow;
using Clock = std::chrono::steady_clock;

// Driver command lines ("click Form1.Button1", "tab Form2.TabControl1 3")
// that lead from the start to some state of the program.
using Path = std::vector<QString>;

int samples = 20;
bool failed = false; // a measurement could not be taken

void fail(benchmark::State& state, const char* why)
{
    failed = true;
    state.SkipWithError(why);
}

testek::view::ScreenWindow* shownScreen(const Driver& driver)
{
    const auto shown = driver.program()->shownScreens();
    return shown.size() == 1 ? shown.front() : nullptr;
}

// What a pupil sees of the shown screen: which controls are there and usable,
// and the selected tab of each tab strip.
QString stateKey(const testek::view::ScreenWindow& screen)
{
    QString key = screen.name() + u':';
    for (QWidget* control : screen.controls()) {
        key += control->isHidden() ? u'h' : u'v';
        key += control->isEnabled() ? u'e' : u'd';
        if (auto* strip = qobject_cast<testek::view::TabStripView*>(control))
            key += QString::number(strip->tabIndex());
    }
    return key;
}

bool replay(Driver& driver, const Path& path)
{
    for (const QString& line : path)
        if (!testek::probe::run(driver, line).value("ok").toBool())
            return false;
    return true;
}

// Every action a pupil can take on the shown screen: a click on each visible,
// enabled button, and each other tab of each tab strip.
std::vector<QString> actions(const testek::view::ScreenWindow& screen)
{
    std::vector<QString> lines;
    const auto& decls = screen.declaration().controls;
    for (size_t i = 0; i < decls.size(); ++i) {
        QWidget* control = screen.controls()[i];
        const QString target = screen.name() + u'.' + decls[i].name;
        if (!control->isVisible() || !control->isEnabled())
            continue;
        if (qobject_cast<testek::view::ButtonView*>(control)) {
            lines.push_back("click " + target);
        } else if (auto* strip = qobject_cast<testek::view::TabStripView*>(control)) {
            for (int k = 0; k < strip->tabBar()->count(); ++k)
                if (k != strip->tabIndex())
                    lines.push_back("tab " + target + u' ' + QString::number(k));
        }
    }
    return lines;
}

struct Arrival {
    Path before;   // up to the source screen
    QString click; // the navigation click
    QString from;
};

struct TabChange {
    Path before; // up to the hub
    QString hub;
    QString line;
    int tab = 0;
};

struct StepClick {
    Path before; // up to the state in which the step button is usable
    QString screen;
    QString button;
};

// The program as found by walking it.
struct Map {
    std::map<QString, Arrival> arrivals; // the first navigation found into each screen
    std::vector<TabChange> tabs;
    std::vector<StepClick> steps;
    QString mainScreen;
};

bool hasControls(const testek::view::ScreenWindow& screen)
{
    return !screen.declaration().controls.empty();
}

// Swallows every paint event while it exists: walking the program needs its
// states, not its pixels.
class NoPainting : public QObject {
public:
    NoPainting() { qApp->installEventFilter(this); }
    ~NoPainting() override { qApp->removeEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override { return event->type() == QEvent::Paint; }
};

// The selected tab of each tab strip of a screen.
QString tabsOf(const testek::view::ScreenWindow& screen)
{
    QString tabs;
    for (QWidget* control : screen.controls())
        if (auto* strip = qobject_cast<testek::view::TabStripView*>(control))
            tabs += QString::number(strip->tabIndex()) + u',';
    return tabs;
}

// Breadth first over the states of the shown screen, each action replayed in
// a fresh program from the start. Exit buttons end the program and lead
// nowhere.
//
// A button leads to one fixed screen whatever the state of its own screen (on
// a hub, to one screen per tab), and a hub's tab change depends only on the
// tab chosen; so the outcome of such an action, once seen, is taken as known
// from every other state of the same screen.
class Explorer {
public:
    Explorer()
    {
        for (const testek::model::lessons::Lesson* lesson : testek::content::allLessons())
            for (const testek::model::lessons::LessonScreen& screen : lesson->screens)
                for (const testek::model::lessons::Step& step : screen.steps)
                    m_stepOrder[screen.name].push_back(step.button);
    }

    Map run()
    {
        const NoPainting noPainting;
        {
            Driver driver;
            m_map.mainScreen = driver.program()->mainScreen()->name();
            m_seen.insert(stateKey(*shownScreen(driver)));
        }
        m_queue.push_back({});
        while (!m_queue.empty()) {
            const Path path = m_queue.front();
            m_queue.pop_front();
            visit(path);
        }
        sortFindings();
        return m_map;
    }

private:
    struct Outcome {
        bool ended = false;
        QString to;  // the screen shown after the action
        QString key; // and its state
        bool controls = false;
    };

    bool isStep(const QString& screen, const QString& button)
    {
        const auto& order = m_stepOrder[screen];
        return std::find(order.begin(), order.end(), button) != order.end();
    }

    // Takes every action of the state that `path` leads to.
    void visit(const Path& path)
    {
        // The program in this state; used up by the first action that needs it.
        auto spare = std::make_unique<Driver>();
        replay(*spare, path);
        const testek::view::ScreenWindow* screen = shownScreen(*spare);
        const QString from = screen->name();
        const QString tabs = tabsOf(*screen);
        const std::vector<QString> lines = actions(*screen);
        noteTimedActions(path, from, lines);
        for (const QString& line : lines) {
            const std::optional<Outcome> outcome = outcomeOf(path, from, tabs, line, spare);
            if (outcome && !outcome->ended)
                follow(path, from, line, *outcome);
        }
    }

    // The tab changes and steps found in this state, each timed from the
    // first state in which it is found.
    void noteTimedActions(const Path& path, const QString& from, const std::vector<QString>& lines)
    {
        for (const QString& line : lines) {
            const QString control = line.section(u' ', 1, 1).section(u'.', 1);
            if (line.startsWith(u"tab ") && m_tabsDone.insert(line).second)
                m_map.tabs.push_back({path, from, line, line.section(u' ', 2).toInt()});
            if (isStep(from, control) && m_stepsDone.insert(from + u'.' + control).second)
                m_map.steps.push_back({path, from, control});
        }
    }

    // What an action leads to: known from another state of the screen, or
    // taken in the spare program or a fresh one; nothing when it fails.
    std::optional<Outcome> outcomeOf(const Path& path, const QString& from, const QString& tabs, const QString& line,
                                     std::unique_ptr<Driver>& spare)
    {
        const bool tabChange = line.startsWith(u"tab ");
        const QString memo = tabChange ? line : tabs + u'|' + line;
        if (auto it = m_known.find(memo); it != m_known.end())
            return it->second;
        std::unique_ptr<Driver> driver = std::move(spare);
        if (!driver) {
            driver = std::make_unique<Driver>();
            replay(*driver, path);
        }
        const bool ok = testek::probe::run(*driver, line).value("ok").toBool();
        const testek::view::ScreenWindow* to = shownScreen(*driver);
        if (!ok || (!driver->ended() && !to))
            return std::nullopt;
        Outcome outcome;
        if (!driver->ended())
            outcome = {false, to->name(), stateKey(*to), hasControls(*to)};
        else
            outcome.ended = true;
        if (tabChange || outcome.ended || outcome.to != from)
            m_known[memo] = outcome;
        return outcome;
    }

    // Notes the first navigation into a screen, and queues a state not seen.
    void follow(const Path& path, const QString& from, const QString& line, const Outcome& outcome)
    {
        if (outcome.to != from && outcome.controls && !m_map.arrivals.contains(outcome.to))
            m_map.arrivals[outcome.to] = {path, line, from};
        if (m_seen.insert(outcome.key).second) {
            Path next = path;
            next.push_back(line);
            m_queue.push_back(std::move(next));
        }
    }

    // Hub tabs in tab order; steps in screen order, then in table order.
    void sortFindings()
    {
        auto number = [](const QString& screen) { return screen.mid(4).toInt(); };
        std::stable_sort(m_map.tabs.begin(), m_map.tabs.end(), [&](const TabChange& a, const TabChange& b) {
            return a.hub != b.hub ? number(a.hub) < number(b.hub) : a.tab < b.tab;
        });
        std::stable_sort(m_map.steps.begin(), m_map.steps.end(), [&](const StepClick& a, const StepClick& b) {
            if (a.screen != b.screen)
                return number(a.screen) < number(b.screen);
            const auto& order = m_stepOrder[a.screen];
            return std::find(order.begin(), order.end(), a.button) < std::find(order.begin(), order.end(), b.button);
        });
    }

    std::map<QString, std::vector<QString>> m_stepOrder; // each lesson screen's steps, in table order
    std::map<QString, Outcome> m_known;
    Map m_map;
    std::set<QString> m_seen;
    std::set<QString> m_tabsDone;
    std::set<QString> m_stepsDone;
    std::deque<Path> m_queue;
};

Map explore()
{
    return Explorer().run();
}

// Counts the paint events of one screen's window and its controls, the
// window being found by its name, since it may be built only by the action.
class PaintWatch : public QObject {
public:
    explicit PaintWatch(const QString& screen) : m_screen(screen) { qApp->installEventFilter(this); }
    ~PaintWatch() override { qApp->removeEventFilter(this); }
    int paints() const { return m_paints; }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType()
            && static_cast<QWidget*>(watched)->window()->objectName() == m_screen)
            ++m_paints;
        return false;
    }

private:
    QString m_screen;
    int m_paints = 0;
};

// Paints the screen at once. A repaint of the window itself paints nothing:
// its opaque client area covers it; so the client and the menu bar are
// repainted.
void repaintScreen(testek::view::ScreenWindow& screen)
{
    screen.client()->repaint();
    if (QWidget* bar = screen.menuBar())
        bar->repaint();
}

struct Timed {
    double seconds = -1; // negative on failure
    int paints = 0;      // paint events of the expected window's widgets
    bool forced = false; // none came, so the screen was repainted
};

// Runs one driver command and, if the expected window was not painted in it,
// paints it. A window not built yet is built within the timed span, as the
// pupil's click builds it.
Timed timed(Driver& driver, const QString& line, const QString& expected)
{
    PaintWatch watch(expected);
    const auto start = Clock::now();
    const bool ok = testek::probe::run(driver, line).value("ok").toBool();
    testek::view::ScreenWindow* window = nullptr;
    for (testek::view::ScreenWindow* shown : driver.program()->shownScreens())
        if (shown->name() == expected)
            window = shown;
    const bool forced = ok && window && watch.paints() == 0;
    if (forced)
        repaintScreen(*window);
    const auto end = Clock::now();
    if (!ok || !window)
        return {};
    return {std::chrono::duration<double>(end - start).count(), watch.paints(), forced};
}

// A pupil reads the shown screen before the next click; meanwhile the
// program makes the screens it leads to ready.
void readScreen(Driver& driver)
{
    QTest::qWait(Program::readingPauseMs);
    // A screen still being made ready after that is timed as it is.
    (void)QTest::qWaitFor([&] { return !driver.program()->preparing(); }, 2000);
}

double maxOf(const std::vector<double>& v)
{
    return v.empty() ? 0 : *std::max_element(v.begin(), v.end());
}

benchmark::internal::Benchmark* configure(benchmark::internal::Benchmark* b)
{
    return b->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1)
        ->Repetitions(samples)
        ->ComputeStatistics("max", maxOf)
        ->ReportAggregatesOnly(true);
}

// Records one timed action as the iteration's time; false when it failed.
bool record(benchmark::State& state, const Timed& t)
{
    if (t.seconds < 0) {
        fail(state, "action failed");
        return false;
    }
    state.SetIterationTime(t.seconds);
    state.counters["paints"] = t.paints;
    state.counters["forced_repaint"] = t.forced;
    return true;
}

// One timed action in a fresh program, after an untimed path.
void registerFresh(const std::string& name, Path before, QString line, QString expected)
{
    configure(benchmark::RegisterBenchmark(name.c_str(), [=](benchmark::State& state) {
        for (auto _ : state) {
            Driver driver;
            if (!replay(driver, before)) {
                fail(state, "path no longer leads there");
                break;
            }
            readScreen(driver);
            if (!record(state, timed(driver, line, expected)))
                break;
        }
    }));
}

// A navigation click into a screen already shown once, after the pupil has
// gone back to the screen it came from and read it: the window kept, as in
// the usual back and forth.
void registerRevisit(const std::string& name, const Arrival& arrival, QString expected)
{
    configure(benchmark::RegisterBenchmark(name.c_str(), [=](benchmark::State& state) {
        for (auto _ : state) {
            Driver driver;
            if (!replay(driver, arrival.before) || !replay(driver, {arrival.click})) {
                fail(state, "path no longer leads there");
                break;
            }
            readScreen(driver);
            testek::model::Session& session = driver.program()->session();
            session.navigate(*session.screen(expected), arrival.from);
            // Leaving reset the screen: what the pupil did on it before the
            // click (a hub's tab, a lesson's steps) is done again.
            Path again;
            for (auto line = arrival.before.rbegin(); line != arrival.before.rend(); ++line) {
                if (line->section(u' ', 1, 1).section(u'.', 0, 0) != arrival.from)
                    break;
                again.insert(again.begin(), *line);
            }
            readScreen(driver);
            if (!again.empty()) {
                replay(driver, again);
                readScreen(driver);
            }
            if (!record(state, timed(driver, arrival.click, expected)))
                break;
        }
    }));
}

// The program in which the repaints of one screen are timed: built by the
// first sample, kept for the others.
struct RepaintProgram {
    std::string name;
    std::unique_ptr<Driver> driver;
};
RepaintProgram repaintProgram;

// Repaints of a screen already shown and painted, all in one program.
void registerRepaint(const std::string& name, Path path)
{
    configure(benchmark::RegisterBenchmark(name.c_str(), [=](benchmark::State& state) {
        if (repaintProgram.name != name || !repaintProgram.driver) {
            repaintProgram.driver.reset();
            repaintProgram = {name, std::make_unique<Driver>()};
            replay(*repaintProgram.driver, path);
        }
        testek::view::ScreenWindow* screen = shownScreen(*repaintProgram.driver);
        PaintWatch watch(screen->name());
        for (auto _ : state) {
            const auto start = Clock::now();
            repaintScreen(*screen);
            state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        }
        state.counters["paints"] = watch.paints();
    }));
}

// A whole exercise set through Form4's handlers: a topic from the menu, then
// seven times an answer, the check and "Tovább". The menu's topics and the
// seeds take turns from one sample to the next.
void registerExerciseSet(const Path& toForm4)
{
    auto sample = std::make_shared<int>(0);
    configure(benchmark::RegisterBenchmark("exercise_set/Form4", [=](benchmark::State& state) {
        for (auto _ : state) {
            Driver driver;
            replay(driver, toForm4);
            const std::vector<QAction*> topics = driver.program()->screen("Form4")->commands();
            if (topics.empty()) {
                fail(state, "no topics");
                break;
            }
            const int n = (*sample)++;
            driver.seed(quint32(n + 1));
            std::vector<QString> lines{"menu Form4." + topics[size_t(n) % topics.size()]->objectName()};
            for (int q = 0; q < 7; ++q) {
                lines.push_back("choose Form4.RadioGroup1 " + QString::number((q + n) % 5));
                lines.push_back("click Form4.Button3");
                lines.push_back("click Form4.Button3");
            }
            double seconds = 0;
            bool ok = true;
            for (const QString& line : lines) {
                const Timed t = timed(driver, line, "Form4");
                ok = ok && t.seconds >= 0;
                seconds += t.seconds;
            }
            if (!ok) {
                fail(state, "exercise set failed");
                break;
            }
            state.SetIterationTime(seconds);
        }
    }));
}

std::string str(const QString& s)
{
    return s.toStdString();
}

// The arguments for Qt and Google Benchmark, with the benchmark's own
// --samples=N taken out.
std::vector<char*> takeOwnFlags(int argc, char** argv)
{
    std::vector<char*> args;
    for (int i = 0; i < argc; ++i) {
        if (std::strncmp(argv[i], "--samples=", 10) == 0)
            samples = std::max(1, std::atoi(argv[i] + 10));
        else
            args.push_back(argv[i]);
    }
    return args;
}

// Adds the run's ratio, samples and the screens no click leads to to the
// report; returns the screens in creation order.
std::vector<QString> reportContext(const Map& map)
{
    std::vector<QString> order;
    QStringList unreached;
    {
        Driver driver;
        order = driver.screenNames();
        for (const testek::view::ScreenWindow* screen : driver.program()->screens())
            if (hasControls(*screen) && screen->name() != map.mainScreen && !map.arrivals.contains(screen->name()))
                unreached << screen->name();
        const qreal ratio = driver.program()->mainScreen()->devicePixelRatioF();
        benchmark::AddCustomContext("device_pixel_ratio", QString::number(ratio).toStdString());
    }
    benchmark::AddCustomContext("samples", std::to_string(samples));
    benchmark::AddCustomContext("unreached_screens", unreached.join(u' ').toStdString());
    if (!unreached.isEmpty())
        std::fprintf(stderr, "No click leads to: %s\n", qPrintable(unreached.join(u", ")));
    return order;
}

// Every screen's first paint, revisit and repaint, in creation order.
void registerScreens(const Map& map, const std::vector<QString>& order)
{
    for (const QString& name : order) {
        auto it = map.arrivals.find(name);
        if (it == map.arrivals.end())
            continue;
        const Arrival& a = it->second;
        registerFresh("first_paint/" + str(name) + "/from_" + str(a.from), a.before, a.click, name);
    }
    for (const QString& name : order) {
        auto it = map.arrivals.find(name);
        if (it != map.arrivals.end())
            registerRevisit("revisit/" + str(name) + "/from_" + str(it->second.from), it->second, name);
    }
    for (const QString& name : order) {
        auto it = map.arrivals.find(name);
        if (it == map.arrivals.end() && name != map.mainScreen)
            continue;
        Path path;
        if (it != map.arrivals.end()) {
            path = it->second.before;
            path.push_back(it->second.click);
        }
        registerRepaint("repaint/" + str(name), path);
    }
}

// Every tab change, every lesson step and the exercise set.
void registerActions(const Map& map)
{
    for (const TabChange& t : map.tabs)
        registerFresh("tab_change/" + str(t.hub) + "/tab_" + std::to_string(t.tab), t.before, t.line, t.hub);
    for (const StepClick& s : map.steps)
        registerFresh("step/" + str(s.screen) + "/" + str(s.button), s.before, "click " + s.screen + u'.' + s.button,
                      s.screen);
    if (auto it = map.arrivals.find("Form4"); it != map.arrivals.end()) {
        Path path = it->second.before;
        path.push_back(it->second.click);
        registerExerciseSet(path);
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    std::vector<char*> args = takeOwnFlags(argc, argv);
    int count = int(args.size());
    args.push_back(nullptr);

    QApplication app(count, args.data());
    app.setQuitOnLastWindowClosed(false);
    testek::view::setUpAppearance(app);
    // As the program does, before anything is drawn.
    if (!testek::view::startDrawingThreads())
        return 1;
    benchmark::Initialize(&count, args.data());

    const Map map = explore();
    registerScreens(map, reportContext(map));
    registerActions(map);

    benchmark::RunSpecifiedBenchmarks();
    repaintProgram.driver.reset();
    benchmark::Shutdown();
    return failed ? 1 : 0;
}
