// SPDX-License-Identifier: GPL-3.0-or-later
#include "lessons/mechanics.h"

#include "lessons/lessons.h"

#include <algorithm>
#include <map>

namespace testek::model::lessons {

model::Screen LessonScreen::declaration() const
{
    return {.name = name, .caption = caption, .size = size, .font = font, .controls = controls};
}

void apply(ScreenModel& form, const std::vector<Change>& changes)
{
    for (const Change& change : changes) {
        switch (change.op) {
        case Change::Show: form.setShown(change.control, true); break;
        case Change::Hide: form.setShown(change.control, false); break;
        case Change::Enable: form.setEnabled(change.control, true); break;
        case Change::Disable: form.setEnabled(change.control, false); break;
        }
    }
}

QString nextFocus(const LessonScreen& screen, const Step& step)
{
    // What the step leaves enabled: the last of its changes to each control.
    std::map<QString, bool> enabledBy;
    for (const Change& change : step.changes)
        if (change.op == Change::Enable || change.op == Change::Disable)
            enabledBy[change.control] = change.op == Change::Enable;
    auto isStep = [&screen](const QString& name) {
        return std::any_of(screen.steps.begin(), screen.steps.end(),
                           [&name](const Step& s) { return s.button == name; });
    };
    for (const model::Control& control : screen.controls) {
        const auto it = enabledBy.find(control.name);
        if (control.name != step.button && it != enabledBy.end() && it->second && isStep(control.name))
            return control.name;
    }
    for (Role role : {Role::Next, Role::Exercises})
        for (const Navigation& row : screen.navigation)
            if (row.role == role)
                return row.button;
    return {};
}

QString arrivalFocus(const LessonScreen& screen, const ScreenModel& form)
{
    for (const model::Control& control : screen.controls)
        if (std::any_of(screen.steps.begin(), screen.steps.end(),
                        [&control](const Step& s) { return s.button == control.name; })
            && form.usable(control.name))
            return control.name;
    for (Role role : {Role::Next, Role::Exercises})
        for (const Navigation& row : screen.navigation)
            if (row.role == role && form.usable(row.button))
                return row.button;
    return {};
}

namespace {

// A step's click: its changes, then, when they took the focus from its
// button, the focus on the control the pupil presses next.
void takeStep(ScreenModel& form, const Step& step, const QString& focusTo)
{
    const bool hadFocus = form.focus() == step.button;
    apply(form, step.changes);
    if (!hadFocus || form.usable(step.button))
        return;
    if (!focusTo.isEmpty() && form.usable(focusTo))
        form.requestFocus(focusTo);
}

// The reset on leaving. When it takes the focus from a control (a Next that
// a step had enabled), the focus goes where it starts on the first visit,
// until the next arrival places it.
void resetScreen(ScreenModel& form, const std::vector<Change>& reset)
{
    const QString focused = form.focus();
    apply(form, reset);
    if (!focused.isEmpty() && !form.usable(focused))
        form.requestFirstFocus();
}

} // namespace

ScreenDefinition defineScreen(const LessonScreen& screen, int step, int steps)
{
    std::vector<QString> links;
    for (const Navigation& row : screen.navigation)
        if (row.role != Role::Exit)
            links.push_back(row.target);
    // The handlers refer to the lesson's own tables, which live as long as
    // the program.
    model::Screen declaration = screen.declaration();
    declaration.lessonStep = step;
    declaration.lessonSteps = steps;
    return {std::move(declaration), std::move(links), [&screen](ScreenModel& form, Session& session) {
                form.onArrival([&form, &screen] {
                    if (const QString to = arrivalFocus(screen, form); !to.isEmpty())
                        form.requestFocus(to);
                });
                for (const Navigation& row : screen.navigation) {
                    if (row.role == Role::Exit) {
                        form.onClick(row.button, [&session] { session.end(); });
                        form.setExitButton(row.button);
                    } else {
                        form.onClick(row.button, [&form, &session, &row, &screen] {
                            session.navigate(form, row.target, [&form, &screen] { resetScreen(form, screen.reset); });
                        });
                    }
                }
                for (const Step& step : screen.steps)
                    form.onClick(step.button,
                                 [&form, &step, focusTo = nextFocus(screen, step)] { takeStep(form, step, focusTo); });
            }};
}

} // namespace testek::model::lessons
