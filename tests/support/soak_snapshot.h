#pragma once

// Driver::state() read into plain structs, indexed by name, so that the soak
// test can compare the program before and after every action cheaply.

#include "driver.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QRect>
#include <QStringList>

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
};

struct ScreenState {
    QString name;
    bool shown = false;
    bool resizable = false;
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
};

struct Snapshot {
    QJsonObject raw;
    bool ended = false;
    QStringList shown;
    std::vector<ScreenState> screens;

    const ScreenState* screen(const QString& screenName) const
    {
        for (const ScreenState& s : screens)
            if (s.name == screenName)
                return &s;
        return nullptr;
    }
    bool isShown(const QString& screenName) const { return shown.contains(screenName); }
    // The screen on the desktop, when exactly one is.
    const ScreenState* shownScreen() const { return shown.size() == 1 ? screen(shown.front()) : nullptr; }
};

inline ControlState readControl(const QJsonObject& c)
{
    ControlState s;
    s.name = c["name"].toString();
    s.kind = c["kind"].toString();
    s.parent = c["parent"].toString();
    s.text = c["text"].toString();
    s.box = QRect(c["left"].toInt(), c["top"].toInt(), c["width"].toInt(), c["height"].toInt());
    s.visible = c["visible"].toBool();
    s.enabled = c["enabled"].toBool();
    s.tabIndex = c["tabIndex"].toInt(-1);
    s.itemIndex = c["itemIndex"].toInt(-1);
    s.tag = c["tag"].toInt();
    for (const QJsonValue& t : c["tabs"].toArray())
        s.tabs.append(t.toString());
    for (const QJsonValue& t : c["items"].toArray())
        s.items.append(t.toString());
    return s;
}

inline Snapshot snapshot(const Driver& driver)
{
    Snapshot snap;
    snap.raw = driver.state();
    snap.ended = snap.raw["ended"].toBool();
    for (const QJsonValue& name : snap.raw["shown"].toArray())
        snap.shown.append(name.toString());
    for (const QJsonValue& value : snap.raw["screens"].toArray()) {
        const QJsonObject s = value.toObject();
        ScreenState screen;
        screen.name = s["name"].toString();
        screen.shown = s["shown"].toBool();
        screen.resizable = s["resizable"].toBool();
        for (const QJsonValue& c : s["controls"].toArray())
            screen.controls.push_back(readControl(c.toObject()));
        for (const QJsonValue& menu : s["menu"].toArray())
            for (const QJsonValue& command : menu["commands"].toArray())
                screen.commands.append(command["name"].toString());
        screen.hasExercise = s.contains("exercise");
        screen.exercise = s["exercise"].toObject();
        snap.screens.push_back(std::move(screen));
    }
    return snap;
}

} // namespace testek::soak
