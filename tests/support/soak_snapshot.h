// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the soak test and the program test compare between two readings of
// the program.

#include "program.h"
#include "driver.h"

#include <QStringList>

namespace testek::soak {

// Equal in everything a handler or the pupil can change; focus and geometry
// are compared elsewhere.
inline bool sameState(const ControlSnapshot& a, const ControlSnapshot& b)
{
    return a.visible == b.visible && a.enabled == b.enabled && a.text == b.text && a.tabIndex == b.tabIndex
           && a.itemIndex == b.itemIndex && a.tag == b.tag && a.items == b.items;
}

// Where the reading of the built windows differs from the reading of the
// screens' state: both must tell the same, but for the keyboard focus and
// what assistive technology reads, which only a window has, and the size of an auto-size label whose caption
// was written at run time, which only its window lays out.
inline QStringList readingsDisagree(const Driver& driver, const Snapshot& snapshot)
{
    QStringList problems;
    for (const ScreenSnapshot& drawn : snapshot.screens) {
        const ScreenSnapshot model = driver.modelSnapshot(drawn.name);
        const model::ScreenModel* screen = driver.program()->session().screen(drawn.name);
        QStringList controls;
        for (size_t k = 0; k < std::min(drawn.controls.size(), model.controls.size()); ++k) {
            ControlSnapshot a = drawn.controls[k];
            ControlSnapshot b = model.controls[k];
            a.focused = b.focused = false;
            a.accessibleName = b.accessibleName = QString();
            a.accessibleDescription = b.accessibleDescription = QString();
            const bool rewritten = screen && a.text != screen->declaration().controls[k].text;
            if (a.kind == model::Kind::Label && a.autoSize && rewritten && a.box.topLeft() == b.box.topLeft())
                a.box.setSize(b.box.size());
            if (!(a == b))
                controls << a.name;
        }
        ScreenSnapshot a = drawn;
        ScreenSnapshot b = model;
        a.controls.clear();
        b.controls.clear();
        a.focus = b.focus = QString();
        a.focusFrame = b.focusFrame = false;
        if (!(a == b) || drawn.controls.size() != model.controls.size())
            controls.prepend(QStringLiteral("screen"));
        if (!controls.isEmpty())
            problems
                << QStringLiteral("the windows and the state of %1 disagree: %2").arg(drawn.name, controls.join(u' '));
    }
    return problems;
}

} // namespace testek::soak
