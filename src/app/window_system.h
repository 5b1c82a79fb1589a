// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace testek {

// Making the application object opens the window system, and when that fails
// (no display reachable, no such platform plugin) Qt ends the program with
// abort(): a crash report and status 134 for what is a setting of the user's
// session. While a WindowSystemGuard is held, Qt's messages are held back;
// if the window system cannot be opened, one line says why and the program
// exits with status 1. Released, it hands the held messages on as Qt would
// have printed them.
// QT_SCALE_FACTOR and QT_FONT_DPI outside what any display has (a scale
// below 0.5 or above 8, a DPI below 48 or above 768, or no number) make Qt
// divide by zero or ask for images of terabytes. Such a value is clamped
// into that range, or the default is used, with a warning on standard error.
void clampScaling();

class WindowSystemGuard {
public:
    // chosenPlatform: the -platform option's value, or QT_QPA_PLATFORM;
    // empty when Qt picks the platform from the session.
    explicit WindowSystemGuard(const QString& chosenPlatform);
    ~WindowSystemGuard();
    WindowSystemGuard(const WindowSystemGuard&) = delete;
    WindowSystemGuard& operator=(const WindowSystemGuard&) = delete;

    // The application object exists: Qt's own handling of messages again.
    void release();

    // The same, dropping the messages held: for a run that only writes a
    // file, whose one line of output Qt's notes would bury.
    void discard();

private:
    bool held_ = true;
};

} // namespace testek
