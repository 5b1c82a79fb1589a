// SPDX-License-Identifier: GPL-3.0-or-later
#include "program.h"

#include "screen_window.h"
#include "zoom.h"

#include <QGuiApplication>
#include <QScreen>
#include <QShortcut>
#include <QWindow>

#include <algorithm>
#include <climits>
#include <functional>
#include <map>
#include <utility>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace testek::view {

Program::Program(std::vector<model::ScreenSlot> screenSlots)
    : m_session(std::make_unique<model::Session>(std::move(screenSlots)))
{
    m_windows.resize(size_t(m_session->screenCount()), nullptr);
    m_readiness.resize(m_windows.size(), 0);
    m_frameMargins.resize(m_windows.size());
    m_geometry.resize(m_windows.size());
    m_session->setView(this);
    m_prepare.setSingleShot(true);
    connect(&m_prepare, &QTimer::timeout, this, &Program::prepareNext);
}

Program::~Program()
{
    destroyScreens();
}

void Program::start()
{
    m_session->start();
}

int Program::indexOf(const model::ScreenModel& model) const
{
    return m_session->indexOf(model);
}

view::ScreenWindow* Program::screen(const model::ScreenModel& model)
{
    const int i = indexOf(model);
    if (i < 0)
        return nullptr;
    view::ScreenWindow*& window = m_windows[size_t(i)];
    if (!window) {
        window = new view::ScreenWindow(*m_session->madeScreen(i));
        window->onCloseRequest = [this] { m_session->requestClose(); };
        addProjectorKeys(*window);
        // Built again, it stands where its last window stood, at the size
        // the pupil gave it.
        if (const std::optional<QRect>& last = m_geometry[size_t(i)])
            window->setGeometry(*last);
    }
    return window;
}

view::ScreenWindow* Program::screen(const QString& name)
{
    const model::ScreenModel* model = m_session->screen(name);
    return model ? screen(*model) : nullptr;
}

view::ScreenWindow* Program::builtScreen(const model::ScreenModel& model) const
{
    const int i = indexOf(model);
    return i < 0 ? nullptr : m_windows[size_t(i)];
}

view::ScreenWindow* Program::mainScreen()
{
    const model::ScreenModel* main = m_session->mainScreen();
    return main ? screen(*main) : nullptr;
}

std::vector<view::ScreenWindow*> Program::screens()
{
    m_keepAll = true;
    std::vector<view::ScreenWindow*> all;
    for (const auto& model : m_session->screens())
        all.push_back(screen(*model));
    return all;
}

std::vector<view::ScreenWindow*> Program::shownScreens() const
{
    std::vector<view::ScreenWindow*> shown;
    for (view::ScreenWindow* window : m_windows)
        if (window && window->isVisible())
            shown.push_back(window);
    return shown;
}

QPoint placeInside(const QRect& frame, const QRect& area)
{
    // In 64 bits: a display's area measured at a scale near zero is huge.
    const qint64 x = std::max<qint64>(
        area.left(), std::min<qint64>(frame.left(), qint64(area.left()) + area.width() - frame.width()));
    const qint64 y = std::max<qint64>(
        area.top(), std::min<qint64>(frame.top(), qint64(area.top()) + area.height() - frame.height()));
    return {int(std::clamp<qint64>(x, INT_MIN, INT_MAX)), int(std::clamp<qint64>(y, INT_MIN, INT_MAX))};
}

namespace {

// The widths of a shown window's frame, which the desktop adds around it.
QMargins frameMargins(const QWidget& window)
{
    const QRect outer = window.frameGeometry();
    const QRect inner = window.geometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

// A window's frame in the display's device pixels: the desktop draws it
// unscaled, whatever the zoom.
QMargins deviceFrame(const QWidget& window)
{
    return frameMargins(window) * window.devicePixelRatioF();
}

// Where a window goes so that its frame lies inside the available area of
// its display.
QPoint placedInside(const QWidget& window, const QMargins& margins)
{
    const QRect frame = window.geometry().marginsAdded(margins);
    QScreen* display = QGuiApplication::screenAt(frame.center());
    if (!display)
        display = window.screen();
    if (!display)
        return window.pos();
    return placeInside(frame, display->availableGeometry()) + QPoint(margins.left(), margins.top());
}

// Keeps a window's frame inside the available area of its display.
void keepInside(QWidget& window, const QMargins& margins)
{
    const QPoint inside = placedInside(window, margins);
    if (inside != window.pos())
        window.setGeometry(QRect(inside, window.size()));
}

// For a window shown before any frame's widths were known: once it is on the
// desktop, its frame is, and the window is kept inside with it.
class KeepInsideWhenFramed : public QObject {
public:
    explicit KeepInsideWhenFramed(QWidget& window) : QObject(&window), m_window(window)
    {
        window.windowHandle()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Expose && m_window.isVisible()) {
            keepInside(m_window, frameMargins(m_window));
            deleteLater();
        }
        return false;
    }

private:
    QWidget& m_window;
};

} // namespace

void Program::screenShown(model::ScreenModel& model)
{
    view::ScreenWindow* window = screen(model);
    // The screen it replaces: the one on the desktop now.
    view::ScreenWindow* from = nullptr;
    for (view::ScreenWindow* shown : shownScreens())
        if (shown != window)
            from = shown;
    // The toolkit knows the widths of a window's frame only while the window
    // is on the desktop: a hidden screen has those it had when last shown,
    // else those of the screen on the desktop. Before any screen has been
    // shown they are not known: the window is kept inside by its client
    // area, and by its frame as soon as the desktop has framed it.
    QMargins margins;
    const std::optional<QMargins>& last = m_frameMargins[size_t(indexOf(model))];
    const bool known = window->isVisible() || last || from;
    if (window->isVisible())
        margins = frameMargins(*window);
    else if (last)
        margins = *last / window->devicePixelRatioF();
    else if (from)
        margins = frameMargins(*from);
    if (from && !window->isVisible()) {
        // The target takes the place of the screen it replaces, on its display.
        window->setGeometry(QRect(from->geometry().topLeft(), window->size()));
        // Reached by a key, it shows its focus frame at once.
        if (view::ScreenWindow::keyboardInUse())
            window->showFocusFrame();
    }
    if (window->fullScreen() != m_fullScreen)
        window->setFullScreen(m_fullScreen);
    if (!m_fullScreen)
        keepInside(*window, margins);
    // Arriving, the focused control carries the screen's text to a screen
    // reader, which hears the window's title, then the control and its text.
    if (!window->isVisible())
        window->arrive();
    window->show();
    if (!known && window->windowHandle())
        new KeepInsideWhenFramed(*window);
    window->raise();
    // Hiding the active window activates nothing by itself.
    window->activateWindow();
    m_reading = model.name();
    m_prepare.start(readingPauseMs);
}

namespace {

enum Readiness { NotReady, ArrivalReady, AllReady };

} // namespace

void Program::prepareNext()
{
    const model::ScreenModel* reading = m_session->screen(m_reading);
    if (m_session->ended() || !reading || !reading->shown())
        return;
    releaseFarWindows(*reading);
    // The shown screen first, with every drawing its tabs and steps can
    // show; then what the screens it leads to show on arrival.
    std::vector<QString> ahead{reading->name()};
    ahead.insert(ahead.end(), reading->links().begin(), reading->links().end());
    for (const QString& link : ahead) {
        const model::ScreenModel* next = m_session->screen(link);
        const int i = next ? indexOf(*next) : -1;
        const int wanted = next == reading ? AllReady : ArrivalReady;
        if (i < 0 || m_readiness[size_t(i)] >= wanted)
            continue;
        m_readiness[size_t(i)] = wanted;
        screen(*next)->prepare(wanted == AllReady ? view::ScreenWindow::Reach::Everything
                                                  : view::ScreenWindow::Reach::Arrival);
        // One screen a turn, so that the pupil's next click waits for none.
        m_prepare.start(0);
        return;
    }
}

void Program::releaseFarWindows(const model::ScreenModel& reading)
{
    if (m_keepAll)
        return;
    std::vector<bool> near(m_windows.size(), false);
    near[size_t(indexOf(reading))] = true;
    for (const QString& link : reading.links())
        if (const model::ScreenModel* next = m_session->screen(link))
            near[size_t(indexOf(*next))] = true;
    [[maybe_unused]] bool deleted = false; // read only where the allocator can trim
    for (size_t i = 0; i < m_windows.size(); ++i) {
        view::ScreenWindow*& window = m_windows[i];
        if (!window || window->isVisible())
            continue;
        if (!near[i]) {
            deleted = true;
            // Its screen's state stays; the window is built again from it.
            m_geometry[i] = window->geometry();
            delete window;
            window = nullptr;
            m_readiness[i] = NotReady;
        } else if (m_readiness[i] == AllReady) {
            // The drawings only a tab or a step of that screen shows wait
            // until it is shown again.
            window->releaseHiddenFigures();
            m_readiness[i] = ArrivalReady;
        }
    }
#ifdef __GLIBC__
    // The allocator keeps what it was given back for the next allocation;
    // the memory of the deleted windows goes back to the system.
    if (deleted)
        malloc_trim(0);
#endif
}

void Program::addProjectorKeys(view::ScreenWindow& window)
{
    // Ctrl+plus comes as "+" with Shift on most layouts and as "=" on some.
    const std::pair<QKeySequence, std::function<void()>> keys[] = {
        {QKeySequence(Qt::CTRL | Qt::Key_Plus), [this] { setZoom(view::zoomStepUp(view::zoom())); }},
        {QKeySequence(Qt::CTRL | Qt::Key_Equal), [this] { setZoom(view::zoomStepUp(view::zoom())); }},
        {QKeySequence(Qt::CTRL | Qt::Key_Minus), [this] { setZoom(view::zoomStepDown(view::zoom())); }},
        {QKeySequence(Qt::CTRL | Qt::Key_0), [this] { setZoom(view::minZoom); }},
        {QKeySequence(Qt::Key_F11), [this] { toggleFullScreen(); }},
    };
    for (const auto& [sequence, action] : keys) {
        auto* shortcut = new QShortcut(sequence, &window);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, action);
    }
}

QScreen* Program::display() const
{
    for (view::ScreenWindow* window : shownScreens())
        if (window->screen())
            return window->screen();
    return QGuiApplication::primaryScreen();
}

QSize Program::largestWindow() const
{
    // Every screen's size counts, so every screen is made.
    QSize largest;
    for (const model::ScreenModel* model : m_session->screens()) {
        const model::Screen& decl = model->declaration();
        const QSize client = model::clientSize(decl);
        largest = largest.expandedTo(
            {client.width(), client.height() + (decl.menu.empty() ? 0 : model::menuBarHeight)});
    }
    return largest;
}

int Program::fittingZoom() const
{
    QScreen* screen = display();
    if (!screen)
        return view::minZoom;
    // The frame the desktop draws around a window, as last seen.
    QMargins frame;
    const qreal ratio = screen->devicePixelRatio();
    for (view::ScreenWindow* window : shownScreens())
        frame = deviceFrame(*window);
    for (const std::optional<QMargins>& last : m_frameMargins)
        if (frame.isNull() && last)
            frame = *last;
    const qreal desktop = view::desktopScale(screen);
    const QSizeF window = QSizeF(largestWindow()) * desktop;
    return view::fittingZoom(window.toSize(), frame, (QSizeF(screen->availableGeometry().size()) * ratio).toSize());
}

namespace {

// Runs an action once, at the first exposure of a window: by then the
// desktop has framed it.
class OnceExposed : public QObject {
public:
    OnceExposed(QWindow& window, std::function<void()> action) : QObject(&window), m_action(std::move(action))
    {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Expose && m_action) {
            // After the event, so that the frame's widths are known.
            QTimer::singleShot(0, parent(), std::exchange(m_action, {}));
            deleteLater();
        }
        return false;
    }

private:
    std::function<void()> m_action;
};

} // namespace

void Program::zoomToFit()
{
    const std::vector<view::ScreenWindow*> shown = shownScreens();
    QWindow* handle = shown.empty() ? nullptr : shown.front()->windowHandle();
    const bool framed = std::any_of(m_frameMargins.begin(), m_frameMargins.end(),
                                    [](const auto& last) { return last.has_value(); });
    if (handle && !handle->isExposed() && !framed)
        new OnceExposed(*handle, [this] { setZoom(fittingZoom()); });
    else
        setZoom(fittingZoom());
}

void Program::setZoom(int percent)
{
    std::map<const QWidget*, QMargins> frames;
    for (view::ScreenWindow* window : shownScreens())
        frames[window] = deviceFrame(*window);
    view::setZoom(percent, [&](QWidget& window) {
        const auto frame = frames.find(&window);
        if (m_fullScreen || frame == frames.end())
            return window.pos();
        return placedInside(window, frame->second / window.devicePixelRatioF());
    });
}

void Program::toggleFullScreen()
{
    QScreen* screen = display();
    if (!screen)
        return;
    m_fullScreen = !m_fullScreen;
    if (m_fullScreen) {
        m_windowedZoom = view::zoom();
        const qreal ratio = screen->devicePixelRatio();
        const QSizeF window = QSizeF(largestWindow()) * view::desktopScale(screen);
        view::setZoom(view::fittingZoom(window.toSize(), {}, (QSizeF(screen->geometry().size()) * ratio).toSize()));
        for (view::ScreenWindow* window : shownScreens())
            window->setFullScreen(true);
    } else {
        // Back to the zoom first: the window's own place and size are in its pixels.
        view::setZoom(m_windowedZoom);
        for (view::ScreenWindow* window : shownScreens())
            window->setFullScreen(false);
    }
}

void Program::prepareAhead()
{
    do {
        m_prepare.stop();
        prepareNext();
    } while (m_prepare.isActive());
}

void Program::screenHidden(model::ScreenModel& model)
{
    if (view::ScreenWindow* window = builtScreen(model)) {
        m_frameMargins[size_t(indexOf(model))] = deviceFrame(*window);
        window->hide();
    }
}

void Program::sessionEnded()
{
    emit endRequested();
    QCoreApplication::exit(0);
}

void Program::destroyScreens()
{
    // The windows go first, then the screens' state in creation order.
    m_prepare.stop();
    std::vector<view::ScreenWindow*> windows;
    windows.swap(m_windows);
    for (view::ScreenWindow* window : windows)
        delete window;
    m_session->destroyScreens();
}

} // namespace testek::view
