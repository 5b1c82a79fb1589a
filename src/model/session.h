// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A pupil's session: the screens in creation order, the one navigation
// operation (show the target, reset the own screen, hide it) and the ending
// of the program. It needs no toolkit; a view, when there is one, is told
// which screens to show and hide and when the program ends. A screen's
// declaration and state are made when it is first asked for, so that start-up
// makes the main screen alone.

#include "screen_model.h"

#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

namespace testek::model {

class Session;

// One screen of the program: its declaration, the screens its handlers can
// lead to, and the code that gives it behaviour (its handlers and creation
// hook) once its state exists.
struct ScreenDefinition {
    model::Screen screen;
    std::vector<QString> links;
    std::function<void(ScreenModel&, Session&)> attach;
};

// A screen before it is made: its name and the screens it can lead to, known
// without making it, and how to make its definition (whose name and links
// must be these).
struct ScreenSlot {
    QString name;
    std::vector<QString> links;
    std::function<ScreenDefinition()> define;
};

// Definitions made already, as slots that hand them over.
std::vector<ScreenSlot> slotsOf(std::vector<ScreenDefinition> definitions);

// The creation order of screens by name: Form1, Form2, … by number, each
// place the index of its name in `names`. A name that is not Form<number>
// up to the count of names, a name given twice and a number missing each
// add a fault to `faults`; the order is then incomplete.
std::vector<size_t> creationOrder(const std::vector<QString>& names, QStringList& faults);

// Puts the definitions in the order Form1 … Form<their number>. A screen
// missing, given twice or of another name throws std::invalid_argument
// naming it.
std::vector<ScreenDefinition> inCreationOrder(std::vector<ScreenDefinition> definitions);

class SessionView {
public:
    virtual ~SessionView() = default;
    virtual void screenShown(ScreenModel& screen) = 0;
    virtual void screenHidden(ScreenModel& screen) = 0;
    virtual void sessionEnded() = 0;
};

class Session {
public:
    // The screens in creation order, the first being the main screen; each is
    // made, its creation hook run, when it is first asked for. Two screens of
    // one name, or a link to a screen that is not there, throw
    // std::invalid_argument naming them.
    explicit Session(std::vector<ScreenSlot> screenSlots);
    // The same from definitions made already.
    explicit Session(std::vector<ScreenDefinition> definitions);
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;
    ~Session();

    void setView(SessionView* view) { m_view = view; }

    // Shows the main screen.
    void start();

    // A screen, made now if it was not yet; null for a name that is no
    // screen, or once the screens are destroyed.
    ScreenModel* screen(const QString& name) const;
    ScreenModel* mainScreen() const { return m_slots.empty() ? nullptr : &made(0); }
    // How many screens there are, and each one's name, without making any.
    int screenCount() const { return int(m_slots.size()); }
    const QString& screenName(int index) const { return m_slots[size_t(index)].name; }
    // Where a made screen stands in creation order; -1 for another.
    int indexOf(const ScreenModel& screen) const;
    // A screen if it has been made.
    ScreenModel* madeScreen(int index) const { return m_slots[size_t(index)].model.get(); }
    // Every screen in creation order, making those not made yet.
    std::vector<ScreenModel*> screens() const;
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
    // Destroys every screen in creation order; the destruction hooks of those
    // made run, and a screen never made ends with nothing to undo.
    void destroyScreens();
    int destroyedScreens() const { return m_destroyed; }

private:
    struct Slot {
        QString name;
        std::vector<QString> links;
        std::function<ScreenDefinition()> define;
        std::unique_ptr<ScreenModel> model;
    };
    // Making a screen changes no state a caller can see but its own, so it
    // may happen behind a const access.
    ScreenModel& made(size_t index) const;

    mutable std::vector<Slot> m_slots;
    SessionView* m_view = nullptr;
    bool m_ended = false;
    int m_destroyed = 0;
};

} // namespace testek::model
