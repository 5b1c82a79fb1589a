#include "lessons/mechanics.h"

#include "lessons/lessons.h"

namespace testek::lessons {

ui::Screen LessonScreen::declaration() const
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

ScreenDefinition defineScreen(const LessonScreen& screen)
{
    std::vector<QString> links;
    for (const Navigation& row : screen.navigation)
        if (row.role != Role::Exit)
            links.push_back(row.target);
    // The handlers refer to the lesson's own tables, which live as long as
    // the program.
    return {screen.declaration(), std::move(links), [&screen](ScreenModel& form, Session& session) {
                for (const Navigation& row : screen.navigation) {
                    if (row.role == Role::Exit) {
                        form.onClick(row.button, [&session] { session.end(); });
                    } else {
                        form.onClick(row.button, [&form, &session, &row, &screen] {
                            session.navigate(form, row.target, [&form, &screen] { apply(form, screen.reset); });
                        });
                    }
                }
                for (const Step& step : screen.steps)
                    form.onClick(step.button, [&form, &step] { apply(form, step.changes); });
            }};
}

} // namespace testek::lessons
