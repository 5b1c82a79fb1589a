#pragma once

// The program's state as plain structs, indexed by name, so that the soak
// test can compare the program before and after every action.
//
// Two readers fill them with the same values: fromState() from
// Driver::state(), the JSON that the probe prints, and readLive() straight
// from the widgets, the way Driver::state() reads them but without building
// JSON, which would cost most of the test's time if done after every action.
// The soak test reads live after every action and checks, at every program
// start and every few dozen actions, that both readers agree.

#include "driver.h"

#include "app/program.h"
#include "exercises/exercise_screen.h"
#include "ui/screen_window.h"
#include "ui/widgets.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QRect>
#include <QStringList>
#include <QTabBar>

#include <vector>

namespace testek::soak {

struct ControlState {
    QString name;
    QString kind; // label, button, figure, tabstrip, radiogroup
    QString parent;
    QString text;
    QRect box;
    bool visible = true;
    bool enabled = true;
    bool focused = false; // buttons only
    int tabIndex = -1;
    int itemIndex = -1;
    int tag = 0;
    QStringList tabs;
    QStringList items;

    bool usable() const { return visible && enabled; }

    // Equal in everything a handler or the pupil can change; focus and
    // geometry are compared elsewhere.
    bool sameState(const ControlState& o) const
    {
        return visible == o.visible && enabled == o.enabled && text == o.text && tabIndex == o.tabIndex
            && itemIndex == o.itemIndex && tag == o.tag && items == o.items;
    }
    bool operator==(const ControlState&) const = default;
};

struct ScreenState {
    QString name;
    bool shown = false;
    bool resizable = false;
    QRect frame; // the window's declared place and its client area's size
    QString focus;           // what holds its keyboard focus (focusName)
    bool focusFrame = false; // whether the focused control shows its frame
    std::vector<ControlState> controls;
    QStringList commands; // menu commands, in menu order
    QJsonObject exercise; // present on the exercise screen only
    bool hasExercise = false;

    const ControlState* control(const QString& controlName) const
    {
        for (const ControlState& c : controls)
            if (c.name == controlName)
                return &c;
        return nullptr;
    }
    bool operator==(const ScreenState&) const = default;
};

struct Snapshot {
    bool ended = false;
    QStringList shown;
    QString active;
    std::vector<ScreenState> screens;

    const ScreenState* screen(const QString& screenName) const
    {
        for (const ScreenState& s : screens)
            if (s.name == screenName)
                return &s;
        return nullptr;
    }
    // The screen on the desktop, when exactly one is.
    const ScreenState* shownScreen() const { return shown.size() == 1 ? screen(shown.front()) : nullptr; }
    bool operator==(const Snapshot&) const = default;
};

// ---- From Driver::state()

inline QJsonValue field(const QJsonObject& o, const char* key)
{
    return o.value(QLatin1StringView(key));
}

inline ControlState controlFromState(const QJsonObject& c)
{
    ControlState s;
    s.name = field(c, "name").toString();
    s.kind = field(c, "kind").toString();
    s.parent = field(c, "parent").toString();
    s.text = field(c, "text").toString();
    s.box = QRect(field(c, "left").toInt(), field(c, "top").toInt(), field(c, "width").toInt(),
                  field(c, "height").toInt());
    s.visible = field(c, "visible").toBool();
    s.enabled = field(c, "enabled").toBool();
    s.focused = field(c, "focused").toBool();
    s.tabIndex = field(c, "tabIndex").toInt(-1);
    s.itemIndex = field(c, "itemIndex").toInt(-1);
    s.tag = field(c, "tag").toInt();
    for (const QJsonValue& t : field(c, "tabs").toArray())
        s.tabs.append(t.toString());
    for (const QJsonValue& t : field(c, "items").toArray())
        s.items.append(t.toString());
    return s;
}

inline Snapshot fromState(const QJsonObject& state)
{
    Snapshot snap;
    snap.ended = field(state, "ended").toBool();
    snap.active = field(state, "active").toString();
    for (const QJsonValue& name : field(state, "shown").toArray())
        snap.shown.append(name.toString());
    for (const QJsonValue& value : field(state, "screens").toArray()) {
        const QJsonObject s = value.toObject();
        ScreenState screen;
        screen.name = field(s, "name").toString();
        screen.shown = field(s, "shown").toBool();
        screen.resizable = field(s, "resizable").toBool();
        screen.frame = QRect(field(s, "left").toInt(), field(s, "top").toInt(), field(s, "clientWidth").toInt(),
                             field(s, "clientHeight").toInt());
        for (const QJsonValue& c : field(s, "controls").toArray())
            screen.controls.push_back(controlFromState(c.toObject()));
        for (const QJsonValue& menu : field(s, "menu").toArray())
            for (const QJsonValue& command : menu[QLatin1StringView("commands")].toArray())
                screen.commands.append(command[QLatin1StringView("name")].toString());
        screen.focus = field(s, "focus").toString();
        screen.focusFrame = field(s, "focusFrame").toBool();
        screen.hasExercise = s.contains(QLatin1StringView("exercise"));
        screen.exercise = field(s, "exercise").toObject();
        snap.screens.push_back(std::move(screen));
    }
    return snap;
}

// ---- From the widgets

inline ControlState readControl(const ui::ScreenWindow& screen, QWidget* w, const ui::Control& decl)
{
    ControlState c;
    c.name = decl.name;
    c.parent = decl.parent.isEmpty() ? screen.name() : decl.parent;
    c.box = w->geometry();
    c.visible = !w->isHidden();
    c.enabled = !w->testAttribute(Qt::WA_Disabled);
    if (auto* label = qobject_cast<ui::LabelView*>(w)) {
        c.kind = "label";
        c.text = label->caption();
    } else if (auto* button = qobject_cast<ui::ButtonView*>(w)) {
        c.kind = "button";
        c.text = button->text();
        c.focused = screen.focusWidget() == button;
    } else if (qobject_cast<ui::FigureView*>(w)) {
        c.kind = "figure";
    } else if (auto* strip = qobject_cast<ui::TabStripView*>(w)) {
        c.kind = "tabstrip";
        c.tabs = strip->tabs();
        c.tabIndex = strip->tabIndex();
    } else if (auto* group = qobject_cast<ui::RadioGroupView*>(w)) {
        c.kind = "radiogroup";
        c.text = group->caption();
        c.items = group->items();
        c.itemIndex = group->itemIndex();
        c.tag = group->tag();
    }
    return c;
}

inline Snapshot readLive(const Driver& driver)
{
    const Program& program = *driver.program();
    Snapshot snap;
    snap.ended = program.ended();
    auto* active = qobject_cast<ui::ScreenWindow*>(QApplication::activeWindow());
    if (active && !program.ended())
        snap.active = active->name();
    for (ui::ScreenWindow* s : program.screens()) {
        ScreenState screen;
        screen.name = s->name();
        screen.shown = s->isVisible();
        if (screen.shown)
            snap.shown.append(screen.name);
        screen.resizable = s->declaration().resizable;
        screen.frame = QRect(ui::ScreenWindow::place, s->client()->size());
        screen.focus = focusName(*s);
        screen.focusFrame = s->showsFocusFrame();
        const auto& decls = s->declaration().controls;
        screen.controls.reserve(decls.size());
        for (size_t i = 0; i < decls.size(); ++i)
            screen.controls.push_back(readControl(*s, s->controls()[i], decls[i]));
        for (const ui::Menu& menu : s->declaration().menu)
            for (const ui::MenuCommand& command : menu.commands)
                screen.commands.append(command.name);
        screen.exercise = exercises::exerciseState(*s);
        screen.hasExercise = !screen.exercise.isEmpty();
        snap.screens.push_back(std::move(screen));
    }
    return snap;
}

} // namespace testek::soak
