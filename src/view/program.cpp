// SPDX-License-Identifier: GPL-3.0-or-later
#include "program.h"

#include "screen_window.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

#include <algorithm>

namespace testek {

Program::Program(std::vector<ScreenDefinition> definitions)
    : m_session(std::make_unique<Session>(std::move(definitions)))
{
    m_windows.resize(m_session->screens().size(), nullptr);
    m_prepared.resize(m_windows.size(), false);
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

int Program::indexOf(const ScreenModel& model) const
{
    const auto& screens = m_session->screens();
    for (size_t i = 0; i < screens.size(); ++i)
        if (screens[i].get() == &model)
            return int(i);
    return -1;
}

ui::ScreenWindow* Program::screen(const ScreenModel& model)
{
    const int i = indexOf(model);
    if (i < 0)
        return nullptr;
    ui::ScreenWindow*& window = m_windows[size_t(i)];
    if (!window) {
        window = new ui::ScreenWindow(*m_session->screens()[size_t(i)]);
        window->onCloseRequest = [this] { m_session->requestClose(); };
    }
    return window;
}

ui::ScreenWindow* Program::screen(const QString& name)
{
    const ScreenModel* model = m_session->screen(name);
    return model ? screen(*model) : nullptr;
}

ui::ScreenWindow* Program::builtScreen(const ScreenModel& model) const
{
    const int i = indexOf(model);
    return i < 0 ? nullptr : m_windows[size_t(i)];
}

ui::ScreenWindow* Program::mainScreen()
{
    const ScreenModel* main = m_session->mainScreen();
    return main ? screen(*main) : nullptr;
}

std::vector<ui::ScreenWindow*> Program::screens()
{
    std::vector<ui::ScreenWindow*> all;
    for (const auto& model : m_session->screens())
        all.push_back(screen(*model));
    return all;
}

std::vector<ui::ScreenWindow*> Program::shownScreens() const
{
    std::vector<ui::ScreenWindow*> shown;
    for (ui::ScreenWindow* window : m_windows)
        if (window && window->isVisible())
            shown.push_back(window);
    return shown;
}

QPoint placeInside(const QRect& frame, const QRect& area)
{
    const int x = std::max(area.left(), std::min(frame.left(), area.left() + area.width() - frame.width()));
    const int y = std::max(area.top(), std::min(frame.top(), area.top() + area.height() - frame.height()));
    return {x, y};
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

// Keeps a window's frame inside the available area of its display.
void keepInside(QWidget& window, const QMargins& margins)
{
    const QRect frame = window.geometry().marginsAdded(margins);
    QScreen* display = QGuiApplication::screenAt(frame.center());
    if (!display)
        display = window.screen();
    if (!display)
        return;
    const QPoint inside = placeInside(frame, display->availableGeometry());
    if (inside != frame.topLeft())
        window.setGeometry(QRect(inside + QPoint(margins.left(), margins.top()), window.size()));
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

void Program::screenShown(ScreenModel& model)
{
    ui::ScreenWindow* window = screen(model);
    // The screen it replaces: the one on the desktop now.
    ui::ScreenWindow* from = nullptr;
    for (ui::ScreenWindow* shown : shownScreens())
        if (shown != window)
            from = shown;
    // The toolkit knows the widths of a window's frame only while the window
    // is on the desktop: a hidden screen has those it had when last shown,
    // else those of the screen on the desktop. Before any screen has been
    // shown they are not known: the window is kept inside by its client
    // area, and by its frame as soon as the desktop has framed it.
    QMargins margins;
    const bool known = window->isVisible() || m_frameMargins.count(window) || from;
    if (window->isVisible())
        margins = frameMargins(*window);
    else if (auto last = m_frameMargins.find(window); last != m_frameMargins.end())
        margins = last->second;
    else if (from)
        margins = frameMargins(*from);
    if (from && !window->isVisible()) {
        // The target takes the place of the screen it replaces, on its display.
        window->setGeometry(QRect(from->geometry().topLeft(), window->size()));
        // Reached by a key, it shows its focus frame at once.
        if (ui::ScreenWindow::keyboardInUse())
            window->showFocusFrame();
    }
    keepInside(*window, margins);
    window->show();
    if (!known && window->windowHandle())
        new KeepInsideWhenFramed(*window);
    window->raise();
    // Hiding the active window activates nothing by itself.
    window->activateWindow();
    m_reading = model.name();
    m_prepare.start(readingPauseMs);
}

void Program::prepareNext()
{
    const ScreenModel* reading = m_session->screen(m_reading);
    if (m_session->ended() || !reading || !reading->shown())
        return;
    // The shown screen first (the drawings its tabs and steps show), then
    // the screens it leads to.
    std::vector<QString> ahead{reading->name()};
    ahead.insert(ahead.end(), reading->links().begin(), reading->links().end());
    for (const QString& link : ahead) {
        const ScreenModel* next = m_session->screen(link);
        const int i = next ? indexOf(*next) : -1;
        if (i < 0 || m_prepared[size_t(i)])
            continue;
        m_prepared[size_t(i)] = true;
        screen(*next)->prepare();
        // One screen a turn, so that the pupil's next click waits for none.
        m_prepare.start(0);
        return;
    }
}

void Program::prepareAhead()
{
    do {
        m_prepare.stop();
        prepareNext();
    } while (m_prepare.isActive());
}

void Program::screenHidden(ScreenModel& model)
{
    if (ui::ScreenWindow* window = builtScreen(model)) {
        m_frameMargins[window] = frameMargins(*window);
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
    m_frameMargins.clear();
    std::vector<ui::ScreenWindow*> windows;
    windows.swap(m_windows);
    for (ui::ScreenWindow* window : windows)
        delete window;
    m_session->destroyScreens();
}

} // namespace testek
