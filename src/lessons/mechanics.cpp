#include "lessons/mechanics.h"

#include "lessons/lessons.h"
#include "ui/screen_window.h"

namespace testek::lessons {

ui::Screen LessonScreen::declaration() const
{
    return {.name = name, .caption = caption, .size = size, .font = font, .controls = controls};
}

void apply(ui::ScreenWindow& form, const std::vector<Change>& changes)
{
    for (const Change& change : changes) {
        QWidget* control = form.control(change.control);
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

ScreenDefinition defineScreen(const LessonScreen& screen)
{
    return {screen.declaration(), [screen](ui::ScreenWindow& form, Program& program) {
                for (const Navigation& row : screen.navigation) {
                    if (row.role == Role::Exit) {
                        form.onClick(row.button, [&program] { program.end(); });
                    } else {
                        form.onClick(row.button, [&form, &program, target = row.target, reset = screen.reset] {
                            program.navigate(form, target, [&form, &reset] { apply(form, reset); });
                        });
                    }
                }
                for (const Step& step : screen.steps)
                    form.onClick(step.button, [&form, changes = step.changes] { apply(form, changes); });
            }};
}

} // namespace testek::lessons
