// SPDX-License-Identifier: GPL-3.0-or-later
#include "menu/main_menu.h"

namespace testek::menu {

using namespace ui;

ScreenDefinition mainMenu()
{
    // clang-format off
    Screen screen{
        .name = "Form1",
        .caption = "Testek felszíne és térfogata",
        .controls = {
            label ("Label1",  { 40,  88, 149, 37}, "TESTEK",                          boldItalic(32, teal)),
            label ("Label2",  { 96, 152, 180, 37}, "FELSZÍNE",                    boldItalic(32, teal)),
            label ("Label3",  {232, 232,  63, 37}, "ÉS",                          boldItalic(32, teal)),
            label ("Label4",  {160, 304, 225, 37}, "TÉRFOGATA",                   boldItalic(32, teal)),
            button("Button1", {480,  48,  75, 25}, "Felszín",                     boldItalic(13)),
            button("Button2", {480,  96,  75, 25}, "Térfogat",                    boldItalic(13)),
            button("Button3", {480, 184,  75, 25}, "Feladatok",                       boldItalic(13)),
            button("Button4", {416, 376, 145, 25}, "Kilépés a programból",        bold(11)),
        }};
    // clang-format on

    return {std::move(screen), {"Form2", "Form3", "Form4"}, [](ScreenModel& form, Session& session) {
                form.onClick("Button1", [&] { session.navigate(form, "Form2"); });
                form.onClick("Button2", [&] { session.navigate(form, "Form3"); });
                form.onClick("Button3", [&] { session.navigate(form, "Form4"); });
                // Closes the main screen, which ends the program.
                form.onClick("Button4", [&] { session.requestClose(); });
            }};
}

} // namespace testek::menu
