// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "session.h"

#include <QObject>
#include <QTimer>

#include <QMargins>
#include <QRect>

class QKeyEvent;
class QScreen;

#include <map>
#include <optional>
#include <utility>
#include <memory>
#include <vector>

namespace testek::view {

class ScreenWindow;

// The program on the desktop: a pupil's session and the windows that show
// it. A screen's window is built when the screen is shown or asked for.
// While the pupil reads a screen, the drawings its tabs and steps can show
// are made ready, then the windows of the screens it leads to are built and
// what they show on arrival made ready, one a turn of the event loop, so that
// the next click or tab shows ready pixels. Only those windows are kept: the
// shown screen's and those of the screens it leads to. Every other window is
// deleted, its native window, backing store and drawings with it; its
// screen's state stays in the session, and the window is built again from it
// when the screen is next needed.
class Program : public QObject, private model::SessionView {
    Q_OBJECT
public:
    // The screens in creation order, the first being the main screen.
    // Each is made when first asked for.
    explicit Program(std::vector<model::ScreenSlot> screenSlots);
    explicit Program(std::vector<model::ScreenDefinition> definitions) : Program(slotsOf(std::move(definitions))) {}
    ~Program() override;

    model::Session& session() { return *m_session; }
    const model::Session& session() const { return *m_session; }

    // Shows the main screen.
    void start();

    // A screen's window, built now if it was not yet; null for a name that
    // is no screen, or once the screens are destroyed.
    view::ScreenWindow* screen(const QString& name);
    view::ScreenWindow* screen(const model::ScreenModel& model);
    // A screen's window if it has been built.
    view::ScreenWindow* builtScreen(const model::ScreenModel& model) const;
    view::ScreenWindow* mainScreen();
    // Every screen's window, building those not built yet. From then on no
    // window is deleted, so that the caller's pointers stay good.
    std::vector<view::ScreenWindow*> screens();
    std::vector<view::ScreenWindow*> shownScreens() const;

    // How long a screen has been shown before the screens it leads to are
    // made ready: longer than a start-up or a click, shorter than reading.
    static constexpr int readingPauseMs = 40;
    // Whether screens are still to be made ready for the shown one.
    bool preparing() const { return m_prepare.isActive(); }
    // Makes ready now what the pause in reading would, one screen a turn:
    // for a caller that must reach the same state however fast it runs.
    void prepareAhead();

    // Projector mode. Draws every screen at `percent` (see view::setZoom) and
    // keeps the shown ones inside their display.
    void setZoom(int percent);
    // The largest zoom at which every screen, frame included, fits the
    // available area of the display the main screen is on; full screen, at
    // which every screen fits the whole display.
    int fittingZoom() const;
    // Sets the fitting zoom now, or, before the desktop has framed the shown
    // screen, as soon as it has: the frame is part of what has to fit. The
    // shown screen is centred in the available area.
    void zoomToFit();
    // A zoom named at start: once the desktop has framed the shown screen,
    // the zoom, or the fitting zoom if that is smaller (as Ctrl+plus stops
    // there), with the shown screen centred in the available area.
    void zoomAtStart(int percent);
    // Ctrl+plus: a step up, no further than the fitting zoom.
    void zoomIn();
    // F11: the shown screen fills its display, scaled as large as every
    // screen fits it, centred on the screen's background; the screens it
    // leads to follow it full screen. Again: back to the window and its zoom.
    void toggleFullScreen();
    bool fullScreen() const { return m_fullScreen; }
    // Full screen, the zoom fitted again to the display as it is now: after
    // it has changed size, as a browser window does.
    void fitFullScreen();

    // Ends the program at once: the event loop stops after the running handler.
    void end() { m_session->end(); }
    bool ended() const { return m_session->ended(); }
    // Destroys every screen in creation order; destruction hooks run.
    void destroyScreens();
    int destroyedScreens() const { return m_session->destroyedScreens(); }

signals:
    void endRequested();

protected:
    // Delivers the keys that reach a screen no longer shown to the one shown
    // now, and drops clicks on it; gives the toolkit's focus back to the
    // shown screen when the desktop focuses such a screen.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class Placement { Inside, Centred };
    void setZoom(int percent, Placement placement);
    int fullScreenZoom(const QScreen& screen) const;
    // Puts a window just shown where the screen it replaces stands.
    void placeAs(view::ScreenWindow& window, const view::ScreenWindow& from, const QMargins& frame);
    // Asks the desktop to focus the shown screen, once its window is there,
    // and hides the screens left.
    void focusShown();
    void hideLeaving();
    // Whether a window is that of a screen built but not the one shown last.
    bool leftWindow(const QObject* watched) const;
    // Delivers a key that the toolkit takes for a held key's repeat, but
    // that came too soon for one, as the separate press it is.
    bool separatePress(QObject* watched, const QKeyEvent& key);
    // A screen shown in place of another takes that screen's place on its
    // display, its frame kept inside the display's available area; reached
    // by a key, it shows its focus frame at once.
    void screenShown(model::ScreenModel& screen) override;
    void screenHidden(model::ScreenModel& screen) override;
    void sessionEnded() override;
    int indexOf(const model::ScreenModel& model) const;
    void prepareNext();
    void releaseFarWindows(const model::ScreenModel& reading);
    void addProjectorKeys(view::ScreenWindow& window);
    QSize largestWindow() const;
    QScreen* display() const;

    std::unique_ptr<model::Session> m_session;
    std::vector<view::ScreenWindow*> m_windows; // by creation order; null until built
    std::vector<int> m_readiness;               // how much of each window is made ready: 0, arrival, everything
    std::vector<std::optional<QMargins>> m_frameMargins; // of each screen's window when last shown, in device pixels
    view::ScreenWindow* m_current = nullptr;             // the window of the screen shown last
    bool m_focusAsked = false;                           // the desktop has been asked to focus m_current
    std::vector<view::ScreenWindow*> m_leaving; // of screens left, until the desktop is asked to focus the next
    std::optional<std::pair<view::ScreenWindow*, QRect>> m_windowedPlace; // before full screen, in device pixels
    std::map<quint32, quint64> m_pressedAt;       // when each key was last pressed, by its scan code
    std::vector<std::optional<QRect>> m_geometry; // of each deleted window, for the next one
    QTimer m_prepare;
    QString m_reading; // the screen whose neighbours are being made ready
    bool m_keepAll = false;
    bool m_fullScreen = false;
    bool m_fitted = false;    // the zoom is the fitting one, fitted again as frames become known
    int m_windowedZoom = 100; // the zoom to go back to from full screen
};

// Where a window whose outer frame is `frame` goes so that it lies inside
// `area`: moved no further than needed, its top-left corner kept inside
// when it is larger than the area.
QPoint placeInside(const QRect& frame, const QRect& area);

} // namespace testek::view
