// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A pupil's session: the screens in creation order, the one navigation
// operation (show the target, reset the own screen, hide it) and the ending
// of the program. It needs no toolkit; a view, when there is one, is told
// which screens to show and hide and when the program ends.

#include "screen_model.h"

#include <functional>
#include <memory>
#include <vector>

namespace testek {

class Session;

// One screen of the program: its declaration, the screens its handlers can
// lead to, and the code that gives it behaviour (its handlers and creation
// hook) once its state exists.
struct ScreenDefinition {
    ui::Screen screen;
    std::vector<QString> links;
    std::function<void(ScreenModel&, Session&)> attach;
};

class SessionView {
public:
    virtual ~SessionView() = default;
    virtual void screenShown(ScreenModel& screen) = 0;
    virtual void screenHidden(ScreenModel& screen) = 0;
    virtual void sessionEnded() = 0;
};

class Session {
public:
    // Creates every screen in order, the first being the main screen. Two
    // screens of one name, or a link to a screen that is not there, throw
    // std::invalid_argument naming them.
    explicit Session(std::vector<ScreenDefinition> definitions);
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;
    ~Session();

    void setView(SessionView* view) { m_view = view; }

    // Shows the main screen.
    void start();

    ScreenModel* screen(const QString& name) const;
    ScreenModel* mainScreen() const { return m_screens.empty() ? nullptr : m_screens.front().get(); }
    const std::vector<std::unique_ptr<ScreenModel>>& screens() const { return m_screens; }
    std::vector<ScreenModel*> shownScreens() const;

    // Shows a screen: visible, in front and the active window.
    void show(ScreenModel& target);
    // Shows the target, applies the own screen's reset, hides the own screen.
    void navigate(ScreenModel& from, const QString& to, const std::function<void()>& reset = {});
    // Ends the program at once: nothing runs after the running handler.
    void end();
    // A close request from the desktop, or the main menu's exit button:
    // closing any screen ends the program.
    void requestClose();

    bool ended() const { return m_ended; }
    // Destroys every screen in creation order; destruction hooks run.
    void destroyScreens();
    int destroyedScreens() const { return m_destroyed; }

private:
    std::vector<std::unique_ptr<ScreenModel>> m_screens;
    SessionView* m_view = nullptr;
    bool m_ended = false;
    int m_destroyed = 0;
};

} // namespace testek
