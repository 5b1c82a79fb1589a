#pragma once

#include "ui/model.h"

#include <QObject>

#include <QMargins>

#include <functional>
#include <map>
#include <vector>

namespace testek {

namespace ui {
class ScreenWindow;
}

class Program;

// One screen of the program: its declaration and the code that gives it
// behaviour once its controls exist (its handlers and creation hook).
struct ScreenDefinition {
    ui::Screen screen;
    std::function<void(ui::ScreenWindow&, Program&)> attach;
};

// The screen registry: all 40 screens, created once at start-up in order,
// the one navigation operation, and the ending of the program.
class Program : public QObject {
    Q_OBJECT
public:
    Program();
    explicit Program(std::vector<ScreenDefinition> definitions);
    ~Program() override;

    // Shows the main screen.
    void start();

    ui::ScreenWindow* screen(const QString& name) const;
    ui::ScreenWindow* mainScreen() const;
    const std::vector<ui::ScreenWindow*>& screens() const { return m_screens; }
    std::vector<ui::ScreenWindow*> shownScreens() const;

    // Shows a screen: visible, in front and the active window, inside the
    // available area of its display.
    void show(ui::ScreenWindow& target);
    // Shows the target where the own screen stands, applies the own screen's
    // reset, hides the own screen. A target reached by a key shows its focus
    // frame at once.
    void navigate(ui::ScreenWindow& from, const QString& to, const std::function<void()>& reset = {});
    // Ends the program at once: the event loop stops after the running handler.
    void end();
    // Closes the main screen, which ends the program.
    void closeMainScreen();

    bool ended() const { return m_ended; }
    // Destroys every screen in creation order; destruction hooks run.
    void destroyScreens();
    int destroyedScreens() const { return m_destroyed; }

signals:
    void endRequested();

private:
    std::vector<ui::ScreenWindow*> m_screens;
    std::map<const QWidget*, QMargins> m_frameMargins; // of each screen when last shown
    bool m_ended = false;
    int m_destroyed = 0;
};

// Where a window whose outer frame is `frame` goes so that it lies inside
// `area`: moved no further than needed, its top-left corner kept inside
// when it is larger than the area.
QPoint placeInside(const QRect& frame, const QRect& area);

// The 40 screens in creation order.
std::vector<ScreenDefinition> catalogue();

} // namespace testek
