// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "session.h"

#include <QObject>
#include <QTimer>

#include <QMargins>

#include <map>
#include <memory>
#include <vector>

namespace testek {

namespace ui {
class ScreenWindow;
}

// The program on the desktop: a pupil's session and the windows that show
// it. A screen's window is built the first time the screen is shown or asked
// for, then kept; hidden screens cost only their state. While the pupil reads
// a screen, the drawings it has yet to show are made ready, then the windows
// of the screens it leads to are built and their captions and drawings made
// ready, one a turn of the event loop, so that the next click or tab shows
// ready pixels.
class Program : public QObject, private SessionView {
    Q_OBJECT
public:
    // The screens in creation order, the first being the main screen.
    explicit Program(std::vector<ScreenDefinition> definitions);
    ~Program() override;

    Session& session() { return *m_session; }
    const Session& session() const { return *m_session; }

    // Shows the main screen.
    void start();

    // A screen's window, built now if it was not yet; null for a name that
    // is no screen, or once the screens are destroyed.
    ui::ScreenWindow* screen(const QString& name);
    ui::ScreenWindow* screen(const ScreenModel& model);
    // A screen's window if it has been built.
    ui::ScreenWindow* builtScreen(const ScreenModel& model) const;
    ui::ScreenWindow* mainScreen();
    // Every screen's window, building those not built yet.
    std::vector<ui::ScreenWindow*> screens();
    std::vector<ui::ScreenWindow*> shownScreens() const;

    // How long a screen has been shown before the screens it leads to are
    // made ready: longer than a start-up or a click, shorter than reading.
    static constexpr int readingPauseMs = 40;
    // Whether screens are still to be made ready for the shown one.
    bool preparing() const { return m_prepare.isActive(); }
    // Makes ready now what the pause in reading would, one screen a turn:
    // for a caller that must reach the same state however fast it runs.
    void prepareAhead();

    // Ends the program at once: the event loop stops after the running handler.
    void end() { m_session->end(); }
    bool ended() const { return m_session->ended(); }
    // Destroys every screen in creation order; destruction hooks run.
    void destroyScreens();
    int destroyedScreens() const { return m_session->destroyedScreens(); }

signals:
    void endRequested();

private:
    // A screen shown in place of another takes that screen's place on its
    // display, its frame kept inside the display's available area; reached
    // by a key, it shows its focus frame at once.
    void screenShown(ScreenModel& screen) override;
    void screenHidden(ScreenModel& screen) override;
    void sessionEnded() override;
    int indexOf(const ScreenModel& model) const;
    void prepareNext();

    std::unique_ptr<Session> m_session;
    std::vector<ui::ScreenWindow*> m_windows; // by creation order; null until built
    std::vector<bool> m_prepared;
    QTimer m_prepare;
    QString m_reading;                                 // the screen whose neighbours are being made ready
    std::map<const QWidget*, QMargins> m_frameMargins; // of each screen when last shown
};

// Where a window whose outer frame is `frame` goes so that it lies inside
// `area`: moved no further than needed, its top-left corner kept inside
// when it is larger than the area.
QPoint placeInside(const QRect& frame, const QRect& area);

} // namespace testek
