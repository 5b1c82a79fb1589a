// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Drives the live program as a user would (clicks, keys, tabs, radio items,
// menu commands, close requests) and reads its state back as a snapshot.
// The probe and the tests share it.

#include "snapshot.h"

#include <QImage>
#include <QPoint>
#include <QString>

#include <memory>

namespace testek {

namespace view {
class Program;
class ScreenWindow;
} // namespace view

// The name of what holds a screen's keyboard focus: a control, the menu
// bar "MainMenu1", or the menu open on it; empty when nothing does.
QString focusName(const view::ScreenWindow& screen);

class Driver {
public:
    struct Result {
        bool ok = true;
        QString reason;
    };
    // Where the exercise screen's draws come from.
    struct Draws;

    // Creates the program's screens and shows the main screen.
    Driver();
    ~Driver();

    view::Program* program() const { return m_program.get(); }
    bool ended() const;
    // Screens destroyed when the program ended.
    int destroyedScreens() const { return m_destroyed; }

    Result click(const QString& target);
    // A key on a control (given the focus first), or, with the target
    // "focus", wherever the focus is, as a pupil presses it.
    Result key(const QString& target, const QString& key);
    Result tab(const QString& target, int index);
    Result choose(const QString& target, int index);
    Result menu(const QString& target);
    Result close(const QString& screen);
    // From now on the exercise screen draws from a generator with this seed.
    Result seed(quint32 seed);
    Result resize(const QString& screen, int width, int height);
    // The pupil pauses to read: what the program makes ready meanwhile is
    // made ready now, so that the state after it does not depend on time.
    Result pause();
    // Draws every screen at this percentage, as --zoom and Ctrl+plus do.
    Result zoom(int percent);
    Result zoomToFit();
    // A press and release of the left button at a pixel of a screen's shot
    // (its client area in device pixels), delivered as the window system
    // delivers it: to the native window, in device pixels, so that the
    // toolkit's scaling decides which control it lands on. With `release`
    // false, the button is let go outside the window, which clicks nothing.
    Result tap(const QString& screen, QPoint pixel, bool release = true);
    // The control the last tap's press landed on ("Form1.Button1"), the
    // screen's name for its client area or menu bar, or empty for none.
    QString lastHit() const { return m_lastHit; }

    Snapshot snapshot() const;
    // One screen, read from its state even where its window exists: the
    // reading the snapshot gives for a screen whose window is not built yet.
    ScreenSnapshot modelSnapshot(const QString& screen) const;
    QImage shot(const QString& screen) const;
    std::vector<QString> screenNames() const;

private:
    struct Target {
        view::ScreenWindow* screen = nullptr;
        QWidget* control = nullptr;
        Result result;
    };
    Target find(const QString& target, bool mustBeUsable) const;
    Result keyAtFocus(const QString& key);
    void dismissMenus();
    void settle();
    void afterAction();

    std::shared_ptr<Draws> m_draws;
    std::unique_ptr<view::Program> m_program;
    int m_destroyed = 0;
    QString m_lastHit;
};

} // namespace testek
