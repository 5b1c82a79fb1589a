/*
 * Turns the lessons' tables into screens that respond to clicks. lessonScreens walks the lessons
 * and has defineScreen pair a screen's declaration with a function that hooks up its buttons. A
 * step button then runs takeStep, which applies the step's changes and moves the focus along; a
 * navigation button ends the program or leaves the screen, with its reset handed to the
 * navigation. apply is the shared way from table rows to widgets.
 */
#include "lessons/mechanics.h"

#include "lessons/lessons.h"
#include "ui/screen_window.h"

#include <algorithm>
#include <map>

namespace testek::lessons {

ui::Screen LessonScreen::declaration() const
{
    return {.name = name, .caption = caption, .size = size, .font = font, .controls = controls};
}

void apply(ui::ScreenWindow& form, const std::vector<Change>& changes)
{
    // The changes run in order, so the last one to a control wins; nextFocus counts on the same
    // rule.
    for (const Change& change : changes) {
        QWidget* control = form.control(change.control);
        // The assert stops a debug build on an unknown name; where asserts are compiled out, the
        // row is skipped.
        Q_ASSERT_X(control, "apply", qPrintable(form.name() + u'.' + change.control));
        if (!control)
            continue;
        switch (change.op) {
        case Change::Show: control->show(); break;
        case Change::Hide: control->hide(); break;
        case Change::Enable: control->setEnabled(true); break;
        case Change::Disable: control->setEnabled(false); break;
        }
    }
}

// Answers from the tables, not from the widgets: first, in declaration order, another step's
// button that this step leaves enabled, then the Next row, then the Exercises row. Empty when
// there is none.
QString nextFocus(const LessonScreen& screen, const Step& step)
{
    // What the step leaves enabled: the last of its changes to each control.
    std::map<QString, bool> enabledBy;
    for (const Change& change : step.changes)
        if (change.op == Change::Enable || change.op == Change::Disable)
            enabledBy[change.control] = change.op == Change::Enable;
    auto isStep = [&screen](const QString& name) {
        return std::ranges::any_of(screen.steps, [&name](const Step& s) { return s.button == name; });
    };
    for (const ui::Control& control : screen.controls) {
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

namespace {

bool usable(const QWidget* control)
{
    return control && !control->isHidden() && control->isEnabled();
}

// A step's click: its changes, then, when they took the focus from its
// button, the focus on the control the pupil presses next.
void takeStep(ui::ScreenWindow& form, const Step& step, const QString& focusTo)
{
    QWidget* button = form.control(step.button);
    // Read before the changes, because Qt moves the focus away from a widget that is hidden or
    // disabled.
    const bool hadFocus = button && form.focusWidget() == button;
    apply(form, step.changes);
    if (!hadFocus || usable(button))
        return;
    if (QWidget* next = form.control(focusTo); usable(next))
        next->setFocus(Qt::TabFocusReason);
}

// The reset on leaving. When it takes the focus from a control (a Next that
// a step had enabled), the screen's focus starts afresh where it starts on
// the first visit.
void resetScreen(ui::ScreenWindow& form, const std::vector<Change>& reset)
{
    QWidget* focused = form.focusWidget();
    apply(form, reset);
    if (focused && !usable(focused))
        form.focusFirstControl();
}

} // namespace

ScreenDefinition defineScreen(const LessonScreen& screen)
{
    // The function keeps its own copy of the screen, so it does not depend on the table it was
    // made from.
    return {screen.declaration(), [screen](ui::ScreenWindow& form, Program& program) {
                for (const Navigation& row : screen.navigation) {
                    if (row.role == Role::Exit) {
                        form.onClick(row.button, [&program] { program.end(); });
                    } else {
                        // target and reset are copied, since row is gone once the loop ends; form
                        // and program are references and must outlive the handler.
                        form.onClick(row.button, [&form, &program, target = row.target, reset = screen.reset] {
                            program.navigate(form, target, [&form, &reset] { resetScreen(form, reset); });
                        });
                    }
                }
                // nextFocus runs once, as the button is hooked up, not on each click.
                for (const Step& step : screen.steps)
                    form.onClick(step.button, [&form, step, focusTo = nextFocus(screen, step)] {
                        takeStep(form, step, focusTo);
                    });
            }};
}

std::vector<ScreenDefinition> lessonScreens()
{
    std::vector<ScreenDefinition> definitions;
    for (const Lesson* lesson : allLessons())
        for (const LessonScreen& screen : lesson->screens)
            definitions.push_back(defineScreen(screen));
    return definitions;
}

} // namespace testek::lessons
