// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The program's state as plain values: what the probe prints and what the
// tests read. Screens whose windows exist are read from their widgets, the
// others from their state; both readings agree, but for what only a window
// has: the keyboard focus and what assistive technology reads.

#include "exercises/exercise_screen.h"
#include "declarations.h"

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QStringList>

#include <optional>
#include <vector>

namespace testek {

struct ControlSnapshot {
    QString name;
    QString parent; // the screen's name, or the tab strip's
    model::Kind kind = model::Kind::Label;
    QRect box;
    bool visible = true;
    bool enabled = true;
    QString text;                    // label and button caption, radio group title
    std::optional<model::Font> font; // none for figures
    // Labels.
    bool wordWrap = false;
    bool autoSize = true;
    bool centred = false;
    model::Colour background = model::Colour::ButtonFace;
    // Buttons.
    bool focused = false;
    // Figures.
    QString figure;
    QSize naturalSize;
    // Tab strips.
    QStringList tabs;
    int tabIndex = -1;
    // Radio groups.
    QStringList items;
    int itemIndex = -1;
    int tag = 0;

    // What assistive technology reads, through Qt's accessibility
    // interface: only a control whose window exists has one.
    QString accessibleName;
    QString accessibleDescription; // figures

    bool usable() const { return visible && enabled; }
    bool operator==(const ControlSnapshot&) const = default;
};

struct ScreenSnapshot {
    QString name;
    QString caption;
    bool shown = false;
    QPoint place; // the declared place where the screen first opens
    QSize clientSize;
    bool resizable = false;
    std::vector<ControlSnapshot> controls;
    std::vector<model::Menu> menu;
    std::optional<model::exercises::ExerciseState> exercise; // the exercise screen only
    // What holds the keyboard focus (a control, the menu bar "MainMenu1" or
    // the menu open on it; empty when nothing does), and whether the focused
    // control shows its focus frame. Only a window has a focus.
    QString focus;
    bool focusFrame = false;

    const ControlSnapshot* control(const QString& controlName) const
    {
        for (const ControlSnapshot& c : controls)
            if (c.name == controlName)
                return &c;
        return nullptr;
    }
    QStringList commands() const
    {
        QStringList names;
        for (const model::Menu& m : menu)
            for (const model::MenuCommand& c : m.commands)
                names << c.name;
        return names;
    }
    bool operator==(const ScreenSnapshot&) const = default;
};

struct Snapshot {
    bool ended = false;
    QStringList shown;
    QString active; // empty when no screen is the active window
    std::vector<ScreenSnapshot> screens;

    const ScreenSnapshot* screen(const QString& screenName) const
    {
        for (const ScreenSnapshot& s : screens)
            if (s.name == screenName)
                return &s;
        return nullptr;
    }
    // The screen on the desktop, when exactly one is.
    const ScreenSnapshot* shownScreen() const { return shown.size() == 1 ? screen(shown.front()) : nullptr; }
    const ControlSnapshot* control(const QString& screenName, const QString& controlName) const
    {
        const ScreenSnapshot* s = screen(screenName);
        return s ? s->control(controlName) : nullptr;
    }
    bool operator==(const Snapshot&) const = default;
};

} // namespace testek
