// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The live state of one screen: its declaration, every control's state
// (shown, enabled, caption, selected tab, items, selected item, tag), the
// keyboard focus and the handlers that its controls run. A view, when there
// is one, draws this state and hands the pupil's actions back to it.

#include "declarations.h"

#include <QStringList>

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace testek::model {

// What a handler or the pupil can change of a control.
struct ControlState {
    bool shown = true;
    bool enabled = true;
    QString caption;   // label and button caption, radio group title
    int tabIndex = -1; // tab strip: the selected tab
    QStringList items; // radio group: its items
    int itemIndex = -1;
    int tag = 0;
    // Label: what a screen reader hears in place of the caption ("3. kérdés
    // a 7-ből" for "3. kérdés"); empty: the caption itself.
    QString spoken;

    bool operator==(const ControlState&) const = default;
};

// Code that a screen carries beyond its handlers (the exercise screen's
// question set); destroyed with the screen.
class ScreenBehaviour {
public:
    virtual ~ScreenBehaviour() = default;
};

// Told of every change, so that it can redraw what changed.
class ScreenView {
public:
    virtual ~ScreenView() = default;
    virtual void controlChanged(int index) = 0;
    virtual void focusRequested(int index) = 0;
    virtual void announced(const QString& message) = 0;
};

class ScreenModel {
public:
    explicit ScreenModel(model::Screen declaration);
    ScreenModel(const ScreenModel&) = delete;
    ScreenModel& operator=(const ScreenModel&) = delete;
    ~ScreenModel();

    const model::Screen& declaration() const { return m_decl; }
    const QString& name() const { return m_decl.name; }
    bool shown() const { return m_shown; }
    // The screens its handlers can lead to.
    const std::vector<QString>& links() const { return m_links; }

    // Controls in declaration order; a name that the declaration lacks is a
    // fault in the program, reported loudly.
    int indexOf(const QString& control) const;
    const std::vector<ControlState>& controls() const { return m_controls; }
    const ControlState& control(const QString& name) const { return m_controls[size_t(checkedIndex(name))]; }

    // What handlers do.
    void setShown(const QString& control, bool shown);
    void setEnabled(const QString& control, bool enabled);
    // A label may be heard otherwise than it reads (`spoken`); a caption
    // given without it is heard as it reads.
    void setCaption(const QString& control, const QString& caption, const QString& spoken = {});
    // Replaces a radio group's items; none is selected afterwards.
    void setItems(const QString& control, const QStringList& items);
    void setTag(const QString& control, int tag);
    // Moves the keyboard focus to a control, when the screen is drawn.
    void requestFocus(const QString& control);
    // Moves it where it starts on a screen's first visit: to the first shown
    // and enabled windowed control in declaration order.
    void requestFirstFocus();

    // What the pupil does. Each acts only on a shown and enabled control of
    // a shown screen, and answers whether it did.
    bool click(const QString& button);
    bool selectTab(const QString& strip, int index);
    bool chooseItem(const QString& group, int index);
    bool trigger(const QString& command);
    // The menu command last chosen, or none.
    const QString& lastCommand() const { return m_lastCommand; }
    // Enter pressed on a control that has no click of its own (a radio group).
    bool enter(const QString& control);
    // The control that has the keyboard focus, as the view reports it.
    void noteFocus(const QString& control) { m_focus = control; }
    const QString& focus() const { return m_focus; }
    // Shown and enabled, itself and every control it lies on.
    bool usable(const QString& control) const;
    // The button that ends the program: it comes last in the keyboard order.
    void setExitButton(const QString& button)
    {
        checkedIndex(button);
        m_exit = button;
    }
    const QString& exitButton() const { return m_exit; }

    // Handlers, one per event.
    void onClick(const QString& button, std::function<void()> handler);
    void onCommand(const QString& command, std::function<void()> handler);
    void onTabChange(const QString& strip, std::function<void()> handler);
    void onEnter(const QString& control, std::function<void()> handler);
    // Runs every time the screen is shown (after it was hidden): where the
    // focus goes on arrival.
    void onArrival(std::function<void()> handler) { m_arrival = std::move(handler); }
    void arrive()
    {
        if (m_arrival)
            m_arrival();
    }
    // A short message for the pupil that nothing on the screen says (a
    // choice confirmed); the view hands it to a screen reader.
    void announce(const QString& message);
    // How to go on where the screen itself does not show it ("Válassz
    // témát: F10 a menüsor."): heard after the screen's text on arrival and
    // when the screen is read again; empty when the way on is plain.
    void setGuidance(const QString& guidance) { m_guidance = guidance; }
    const QString& guidance() const { return m_guidance; }

    void setBehaviour(std::unique_ptr<ScreenBehaviour> behaviour) { m_behaviour = std::move(behaviour); }
    ScreenBehaviour* behaviour() const { return m_behaviour.get(); }

    void setView(ScreenView* view) { m_view = view; }
    ScreenView* view() const { return m_view; }

private:
    friend class Session;
    void setScreenShown(bool shown) { m_shown = shown; }
    void setLinks(std::vector<QString> links) { m_links = std::move(links); }
    int checkedIndex(const QString& control) const;
    // The index of a control of that kind that the pupil can use now, or -1.
    int pupilCanUse(const QString& control, model::Kind kind) const;
    void changed(int index);

    model::Screen m_decl;
    std::vector<QString> m_links;
    std::vector<ControlState> m_controls;
    std::map<QString, std::function<void()>> m_clicks;
    std::map<QString, std::function<void()>> m_commands;
    std::map<QString, std::function<void()>> m_tabChanges;
    std::map<QString, std::function<void()>> m_enters;
    std::function<void()> m_arrival;
    std::unique_ptr<ScreenBehaviour> m_behaviour;
    ScreenView* m_view = nullptr;
    QString m_focus;
    QString m_exit;
    QString m_guidance;
    QString m_lastCommand;
    bool m_shown = false;
};

} // namespace testek::model
