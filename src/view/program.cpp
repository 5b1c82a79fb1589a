// SPDX-License-Identifier: GPL-3.0-or-later
#include "program.h"

#include "screen_window.h"
#include "zoom.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QShortcut>
#include <QWindow>
#include <private/qwindow_p.h>
#include <qpa/qplatformscreen.h>
#include <qpa/qplatformwindow.h>
#include <qpa/qwindowsysteminterface.h>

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
    qApp->installEventFilter(this);
    // The screens left go once the program has lost the focus to another
    // program; else once the shown one has been given the focus (focusShown).
    connect(qApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow* focus) {
        if (!focus)
            hideLeaving();
    });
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
    // A screen left is no longer shown, even while its window waits for the
    // desktop to give the focus to the next one.
    std::vector<view::ScreenWindow*> shown;
    for (view::ScreenWindow* window : m_windows)
        if (window && window->isVisible() && window->model().shown())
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

QPlatformWindow* nativeWindow(const QWidget& window)
{
    const QWindow* handle = window.windowHandle();
    return handle ? handle->handle() : nullptr;
}

// A window's frame in the display's device pixels, as the window system
// reports it: the desktop draws it unscaled, whatever the zoom.
QMargins deviceFrame(const QWidget& window)
{
    const QPlatformWindow* native = nativeWindow(window);
    const QMargins frame = native ? native->frameMargins() : frameMargins(window) * window.devicePixelRatioF();
    // A side narrower than nothing, as Wine reports the sides of a fixed
    // frame, gives the client no room off the display.
    return {std::max(frame.left(), 0), std::max(frame.top(), 0), std::max(frame.right(), 0),
            std::max(frame.bottom(), 0)};
}

// A display's available area in its device pixels.
QRect deviceArea(const QScreen& display)
{
    return display.handle()->availableGeometry();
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

// Whether the window system delivers input and focus to the program's windows
// on its own time, as a real desktop does, rather than at once.
bool inputArrivesLater()
{
    const QString platform = QGuiApplication::platformName();
    return !platform.startsWith(u"offscreen") && platform != u"minimal";
}

// Keeps a window's frame (`frame`, in device pixels) inside the available
// area of its display, or centres it there. The place is worked out and set
// in device pixels: in the program's pixels it would be rounded at most
// zooms, and a window that fits its display exactly would leave it by one.
void keepInside(QWidget& window, const QMargins& frame, bool centre = false)
{
    QPlatformWindow* native = nativeWindow(window);
    QScreen* display = window.screen();
    if (!native || !display) {
        const QMargins margins = frame / window.devicePixelRatioF();
        if (const QPoint inside = placedInside(window, margins); inside != window.pos())
            window.setGeometry(QRect(inside, window.size()));
        return;
    }
    const QRect client = native->geometry();
    const QRect outer = client.marginsAdded(frame);
    const QRect area = deviceArea(*display);
    QPoint at = placeInside(outer, area);
    if (centre)
        at = placeInside(
            QRect(area.topLeft() + QPoint((area.width() - outer.width()) / 2, (area.height() - outer.height()) / 2),
                  outer.size()),
            area);
    at += QPoint(frame.left(), frame.top());
    if (at == client.topLeft())
        return;
    // The place is the client's: a window placed before by its frame (as
    // the toolkit places one moved by the program) would otherwise stand
    // the frame's width lower and to the right once the desktop has framed it.
    if (QWindowPrivate* handle = qt_window_private(window.windowHandle()))
        handle->positionPolicy = QWindowPrivate::WindowFrameExclusive;
    native->setGeometry(QRect(at, client.size()));
}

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

void Program::screenShown(model::ScreenModel& model)
{
    view::ScreenWindow* window = screen(model);
    // The screen it replaces: the one on the desktop now.
    view::ScreenWindow* from = nullptr;
    for (view::ScreenWindow* shown : shownScreens())
        if (shown != window)
            from = shown;
    // A window on its way out that is wanted again stays.
    std::erase(m_leaving, window);
    const bool arriving = !window->isVisible();
    // The toolkit knows the widths of a window's frame only while the window
    // is on the desktop: a hidden screen has those it had when last shown,
    // else those of the screen on the desktop. Before any screen has been
    // shown they are not known: the window is kept inside by its client
    // area, and by its frame as soon as the desktop has framed it.
    QMargins frame;
    const std::optional<QMargins>& last = m_frameMargins[size_t(indexOf(model))];
    const bool known = !arriving || last || from;
    if (!arriving)
        frame = deviceFrame(*window);
    else if (last)
        frame = *last;
    else if (from)
        frame = deviceFrame(*from);
    if (from && arriving) {
        // The target takes the place of the screen it replaces, on its display.
        window->setGeometry(QRect(from->geometry().topLeft(), window->size()));
        // Reached by a key, it shows its focus frame at once.
        if (view::ScreenWindow::keyboardInUse())
            window->showFocusFrame();
    }
    if (window->fullScreen() != m_fullScreen)
        window->setFullScreen(m_fullScreen);
    if (!m_fullScreen)
        keepInside(*window, frame);
    // Arriving, the focused control carries the screen's text to a screen
    // reader, which hears the window's title, then the control and its text.
    if (arriving)
        window->arrive();
    window->show();
    if (!m_fullScreen && from && arriving)
        placeAs(*window, *from, frame);
    // Once the desktop has framed a window first shown, its frame is known:
    // the window is kept inside with it, and a fitting zoom is fitted again
    // if that frame is larger than those known (a resizable screen's).
    if (arriving && !last && window->windowHandle())
        new OnceExposed(*window->windowHandle(), [this, window, known] {
            if (!window->model().shown() || m_fullScreen)
                return;
            if (m_fitted && fittingZoom() < view::zoom()) {
                // A resizable window the desktop made smaller to fit its
                // display has its own size again, at the new zoom.
                if (window->declaration().resizable)
                    window->resize(window->declaredSize());
                setZoom(fittingZoom(), Placement::Centred);
            } else if (!known || deviceFrame(*window) != m_frameMargins[size_t(indexOf(window->model()))])
                keepInside(*window, deviceFrame(*window));
        });
    window->raise();
    m_current = window;
    m_focusAsked = false;
    // The keys that follow are this screen's from now on, whenever the
    // desktop moves its focus here: the toolkit's focus is here at once, so
    // that its shortcuts answer them and its focused control takes them.
    if (inputArrivesLater() && QGuiApplication::focusWindow() && window->windowHandle())
        QWindowSystemInterface::handleWindowActivated<QWindowSystemInterface::SynchronousDelivery>(
            window->windowHandle(), Qt::ActiveWindowFocusReason);
    focusShown();
    m_reading = model.name();
    m_prepare.start(readingPauseMs);
}

void Program::focusShown()
{
    // Hiding the active window activates nothing by itself. The desktop is
    // asked to focus the shown screen once its window is on the desktop:
    // asked before, it would do so when the window gets there, which may be
    // after the pupil has left it for the next.
    QWindow* handle = m_current ? m_current->windowHandle() : nullptr;
    if (!handle || m_focusAsked || (inputArrivesLater() && !handle->isExposed()))
        return;
    m_current->activateWindow();
    m_focusAsked = true;
    // The window system carries out the program's requests in order: the
    // screens left, hidden now, no longer have the focus when they go.
    hideLeaving();
}

void Program::placeAs(view::ScreenWindow& window, const view::ScreenWindow& from, const QMargins& frame)
{
    // In device pixels, exactly where the screen it replaces stands.
    QPlatformWindow* native = nativeWindow(window);
    const QPlatformWindow* before = nativeWindow(from);
    if (native && before && native->geometry().topLeft() != before->geometry().topLeft())
        native->setGeometry(QRect(before->geometry().topLeft(), native->geometry().size()));
    keepInside(window, frame);
}

void Program::screenHidden(model::ScreenModel& model)
{
    view::ScreenWindow* window = builtScreen(model);
    if (!window)
        return;
    m_frameMargins[size_t(indexOf(model))] = deviceFrame(*window);
    // The desktop can be asked to focus the next screen's window only once
    // that window is on the desktop. Until then, this one stays there, under
    // the next: hidden at once, it would leave the focus to no window, and
    // the keys pressed meanwhile would be lost. What reaches it goes to the
    // shown screen (see eventFilter).
    // This holds while the program has the focus at all: the window the
    // desktop focuses may be this one, replaced before the desktop got to it.
    if (m_current && m_current != window && !m_focusAsked && inputArrivesLater() && QGuiApplication::focusWindow()
        && window->windowHandle()) {
        m_leaving.push_back(window);
        return;
    }
    window->hide();
}

void Program::hideLeaving()
{
    std::vector<view::ScreenWindow*> leaving;
    leaving.swap(m_leaving);
    for (view::ScreenWindow* window : leaving)
        if (!window->model().shown())
            window->hide();
}

bool Program::separatePress(QObject* watched, const QKeyEvent& key)
{
    // The X window system sends a held key's repeats as a release and a
    // press at one moment, and Qt takes any such pair for a repeat, which a
    // button does not answer. Keys pressed again at once, as fast as a
    // switch-access device or a script sends them, make that same pair: a
    // pair that comes sooner after the key's first press than any key
    // starts to repeat is delivered as the release and the press it is.
    constexpr quint64 repeatsNoSooner = 250; // ms; desktops start repeating after 300 to 660
    const quint32 code = key.nativeScanCode();
    if (key.type() == QEvent::KeyPress && !key.isAutoRepeat()) {
        m_pressedAt[code] = key.timestamp();
        return false;
    }
    const auto first = m_pressedAt.find(code);
    if (!key.isAutoRepeat() || first == m_pressedAt.end() || key.timestamp() - first->second >= repeatsNoSooner)
        return false;
    if (key.type() == QEvent::KeyPress)
        first->second = key.timestamp();
    QKeyEvent separate(key.type(), key.key(), key.modifiers(), key.nativeScanCode(), key.nativeVirtualKey(),
                       key.nativeModifiers(), key.text(), false, ushort(key.count()));
    separate.setTimestamp(key.timestamp());
    QCoreApplication::sendEvent(watched, &separate);
    return true;
}

bool Program::leftWindow(const QObject* watched) const
{
    for (view::ScreenWindow* window : m_windows)
        if (window && window != m_current && window->windowHandle() == watched)
            return true;
    return false;
}

bool Program::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (!watched->isWindowType() || !m_current)
        return false;
    if (type == QEvent::Expose && watched == m_current->windowHandle()) {
        focusShown();
        return false;
    }
    // The desktop focused a screen no longer shown: it had been asked to,
    // or it focused it when it came, before the pupil left it. The toolkit's
    // focus goes back to the shown screen before any of its controls notices,
    // so that a key half pressed there is not let go, and the desktop is
    // asked again.
    if (type == QEvent::FocusIn && event->spontaneous() && leftWindow(watched) && m_current->isVisible()
        && m_current->windowHandle()) {
        QWindowSystemInterface::handleWindowActivated<QWindowSystemInterface::SynchronousDelivery>(
            m_current->windowHandle(), Qt::ActiveWindowFocusReason);
        if (m_focusAsked)
            m_current->activateWindow();
        return true;
    }
    const bool key = type == QEvent::KeyPress || type == QEvent::KeyRelease || type == QEvent::ShortcutOverride;
    const bool press = type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease
                       || type == QEvent::MouseButtonDblClick;
    if (!key && !press)
        return false;
    if (type != QEvent::ShortcutOverride && key && separatePress(watched, static_cast<QKeyEvent&>(*event)))
        return true;
    // Input the window system delivered to a screen that is no longer shown:
    // it was on its way there while that screen was being replaced. A key
    // belongs to the screen shown now, and is delivered there as the window
    // system would, shortcuts first; a click on what is no longer shown does
    // nothing.
    QWindow* target = m_current->windowHandle();
    if (!target || watched == target || !leftWindow(watched))
        return false;
    if (type == QEvent::ShortcutOverride) {
        // Taken here, so that no shortcut of the hidden screen answers it.
        event->accept();
        return true;
    }
    if (key) {
        const auto* k = static_cast<QKeyEvent*>(event);
        if (type == QEvent::KeyPress
            && QWindowSystemInterface::handleShortcutEvent(
                target, k->timestamp(), k->key(), k->modifiers(), k->nativeScanCode(), k->nativeVirtualKey(),
                k->nativeModifiers(), k->text(), k->isAutoRepeat(), ushort(k->count())))
            return true;
        QKeyEvent copy(type, k->key(), k->modifiers(), k->nativeScanCode(), k->nativeVirtualKey(), k->nativeModifiers(),
                       k->text(), k->isAutoRepeat(), ushort(k->count()));
        copy.setTimestamp(k->timestamp());
        QCoreApplication::sendEvent(target, &copy);
    }
    return true;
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
    std::vector<bool> nearby(m_windows.size(), false);
    nearby[size_t(indexOf(reading))] = true;
    for (const QString& link : reading.links())
        if (const model::ScreenModel* next = m_session->screen(link))
            nearby[size_t(indexOf(*next))] = true;
    [[maybe_unused]] bool deleted = false; // read only where the allocator can trim
    for (size_t i = 0; i < m_windows.size(); ++i) {
        view::ScreenWindow*& window = m_windows[i];
        if (!window || window->isVisible())
            continue;
        if (!nearby[i]) {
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
        {QKeySequence(Qt::CTRL | Qt::Key_Plus), [this] { zoomIn(); }},
        {QKeySequence(Qt::CTRL | Qt::Key_Equal), [this] { zoomIn(); }},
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
    if (m_fullScreen)
        return fullScreenZoom(*screen);
    // The frames the desktop draws around the windows, as last seen, each
    // side as wide as the widest: a resizable screen may have wider ones.
    QMargins frame;
    auto widen = [&frame](const QMargins& m) {
        frame = QMargins(std::max(frame.left(), m.left()), std::max(frame.top(), m.top()),
                         std::max(frame.right(), m.right()), std::max(frame.bottom(), m.bottom()));
    };
    for (view::ScreenWindow* window : shownScreens())
        widen(deviceFrame(*window));
    for (const std::optional<QMargins>& last : m_frameMargins)
        if (last)
            widen(*last);
    const QSizeF window = QSizeF(largestWindow()) * view::desktopScale(screen);
    return view::fittingZoom(window.toSize(), frame, deviceArea(*screen).size());
}

int Program::fullScreenZoom(const QScreen& screen) const
{
    // No frame, and the whole display.
    const qreal desktop = view::desktopScale(&screen);
    const QSize display = screen.handle()->geometry().size();
    int percent = view::fittingZoom((QSizeF(largestWindow()) * desktop).toSize(), {}, display);
    // Full screen, the window has the display's size in device pixels, and
    // in the program's pixels that size rounded, from which it is drawn: at
    // a zoom where that falls short of the display, its last row or column
    // would stay unpainted.
    auto covers = [&](int p) {
        const qreal factor = desktop * p / 100.0;
        const QSize drawn = (QSizeF((QSizeF(display) / factor).toSize()) * factor).toSize();
        return drawn.width() >= display.width() && drawn.height() >= display.height();
    };
    while (percent > view::minZoom && !covers(percent))
        --percent;
    return percent;
}

void Program::zoomIn()
{
    // One step up, but never past the largest zoom at which every screen
    // fits; a zoom already past it stays.
    const int now = view::zoom();
    setZoom(std::max(now, std::min(view::zoomStepUp(now), fittingZoom())));
}

void Program::zoomToFit()
{
    m_fitted = true;
    const std::vector<view::ScreenWindow*> shown = shownScreens();
    QWindow* handle = shown.empty() ? nullptr : shown.front()->windowHandle();
    const bool framed = std::any_of(m_frameMargins.begin(), m_frameMargins.end(),
                                    [](const std::optional<QMargins>& last) { return last.has_value(); });
    if (handle && !handle->isExposed() && !framed)
        new OnceExposed(*handle, [this] { setZoom(fittingZoom(), Placement::Centred); });
    else
        setZoom(fittingZoom(), Placement::Centred);
}

void Program::zoomAtStart(int percent)
{
    auto place = [this, percent] { setZoom(std::min(percent, fittingZoom()), Placement::Centred); };
    const std::vector<view::ScreenWindow*> shown = shownScreens();
    QWindow* handle = shown.empty() ? nullptr : shown.front()->windowHandle();
    if (handle && !handle->isExposed())
        new OnceExposed(*handle, place);
    else
        place();
}

void Program::setZoom(int percent)
{
    m_fitted = false;
    setZoom(percent, Placement::Inside);
}

void Program::setZoom(int percent, Placement placement)
{
    // The frames as the desktop drew them before the zoom: it draws them
    // unscaled, so they stay.
    std::map<const QWidget*, QMargins> frames;
    for (view::ScreenWindow* window : shownScreens())
        frames[window] = deviceFrame(*window);
    view::setZoom(percent);
    if (m_fullScreen)
        return;
    for (const auto& [window, frame] : frames)
        keepInside(*const_cast<QWidget*>(window), frame, placement == Placement::Centred);
}

void Program::toggleFullScreen()
{
    QScreen* screen = display();
    if (!screen)
        return;
    const std::vector<view::ScreenWindow*> shown = shownScreens();
    m_fullScreen = !m_fullScreen;
    if (m_fullScreen) {
        m_windowedZoom = view::zoom();
        // Where the window stood, in device pixels, to stand there again.
        m_windowedPlace.reset();
        if (const QPlatformWindow* native = shown.empty() ? nullptr : nativeWindow(*shown.front()))
            m_windowedPlace = std::pair(shown.front(), native->geometry());
        view::setZoom(fullScreenZoom(*screen));
        for (view::ScreenWindow* window : shown)
            window->setFullScreen(true);
        return;
    }
    // Back to the zoom first: the window's own place and size are in its pixels.
    view::setZoom(m_windowedZoom);
    for (view::ScreenWindow* window : shown) {
        window->setFullScreen(false);
        QPlatformWindow* native = nativeWindow(*window);
        if (!m_windowedPlace || !native)
            continue;
        // The window shown when full screen began comes back exactly as it
        // was; another one takes its place.
        const auto& [before, rect] = *m_windowedPlace;
        native->setGeometry(before == window ? rect : QRect(rect.topLeft(), native->geometry().size()));
        keepInside(*window, deviceFrame(*window));
    }
}

void Program::fitFullScreen()
{
    QScreen* screen = display();
    if (screen && m_fullScreen)
        view::setZoom(fullScreenZoom(*screen));
}

void Program::prepareAhead()
{
    do {
        m_prepare.stop();
        prepareNext();
    } while (m_prepare.isActive());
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
    // No window is shown or on its way out any more: a later focus change or
    // key, in another program's window, finds none of these.
    m_current = nullptr;
    m_leaving.clear();
    std::vector<view::ScreenWindow*> windows;
    windows.swap(m_windows);
    for (view::ScreenWindow* window : windows)
        delete window;
    m_session->destroyScreens();
}

} // namespace testek::view
