// SPDX-License-Identifier: GPL-3.0-or-later
#include "lessons/mechanics.h"

namespace testek::lessons {

using namespace ui;

// Cutting a cube open into its net and reading its surface off the net.
const Lesson& cubeSurface()
{
    using enum Role;
    // clang-format off
    static const Lesson lesson{
        .hub = "Form2",
        .screens = {
            {.name = "Form5",
             .caption = "Kocka felszíne",
             .font = bold(23, red),
             .controls = {
                 label ("Label1",  { 16,  32, 125,  24}, "A kockának ",              boldItalic(19)),
                 label ("Label2",  { 96,  88,  79,  29}, "6 lapja",                  screenFont),
                 label ("Label3",  { 96, 144, 102,  29}, "8 csúcsa",                 bold(23, green)),
                 label ("Label4",  { 96, 200,  73,  29}, "12 éle",                   bold(23, blue)),
                 label ("Label5",  {208, 256,  51,  24}, "van.",                     boldItalic(19)),
                 figure("Image1",  {272,  32, 265, 265}, "cube-wireframe"),
                 button("Button1", { 16, 376,  75,  25}, "<< Vissza",                bold(11)),
                 button("Button2", { 16, 336,  75,  25}, "Tovább >>",                bold(11)),
                 button("Button3", {416, 336, 145,  25}, "Vissza a felszín oldalra", bold(11)),
                 button("Button4", {416, 376, 145,  25}, "Kilépés a programból",     bold(11)),
             },
             .navigation = {{"Button1", Back, "Form2"}, {"Button2", Next, "Form11"},
                            {"Button3", Hub, "Form2"},  {"Button4", Exit}}},

            {.name = "Form11",
             .caption = "Kocka felszíne",
             .controls = {
                 label ("Label1",  {176,  16, 123,  13}, "Vágjuk el a kockát a ",                                  bold(11)),
                 label ("Label2",  {304,  16, 102,  13}, "kékkel jelölt élek ",                                    bold(11, blue)),
                 label ("Label3",  {408,  16,  46,  13}, "mentén!",                                                bold(11)),
                 label ("Label4",  {176,  40, 293,  13}, "Hajtsuk le az alaplapját, és hajtsuk fel a fedőlapját!", bold(11)),
                 figure("Image1",  { 16,  24, 137, 137}, "cube-marked-edges"),
                 figure("Image2",  {432,  80, 129, 249}, "cube-opened", hidden),
                 figure("Image3",  {120, 216, 265, 201}, "cube-net", hidden),
                 label ("Label5",  {176, 104, 156,  13}, "Vágjuk el ismét a kockát a ",                            bold(11),       hidden),
                 label ("Label6",  {336, 104,  88,  13}, "kékkel jelölt él ",                                      bold(11, blue), hidden),
                 label ("Label7",  {176, 128,  46,  13}, "mentén!",                                                bold(11),       hidden),
                 label ("Label8",  {176, 152, 159,  13}, "Terítsük ki a síkba a testet!",                          bold(11),       hidden),
                 button("Button1", { 16, 376,  75,  25}, "<< Vissza",                                              bold(11)),
                 button("Button2", { 16, 336,  75,  25}, "Tovább >>",                                              bold(11),       disabled),
                 button("Button3", {416, 336, 145,  25}, "Vissza a felszín oldalra",                               bold(11)),
                 button("Button4", {416, 376, 145,  25}, "Kilépés a programból",                                   bold(11)),
                 button("Button5", {216,  64, 165,  25}, "Alap-és fedőlapok kihajtása",                            bold(11, red)),
                 button("Button6", {216, 176, 165,  25}, "A test kiterítése",                                      bold(11),       hidden | disabled),
             },
             .navigation = {{"Button1", Back, "Form5"}, {"Button2", Next, "Form12"},
                            {"Button3", Hub, "Form2"},  {"Button4", Exit}},
             .steps = {{"Button5", {show("Image2"), show("Label5"), show("Label6"), show("Label7"), show("Label8"),
                                    show("Button6"), enable("Button6"), disable("Button5")}},
                       {"Button6", {disable("Button6"), show("Image3"), enable("Button2")}}},
             .reset = {hide("Label5"), hide("Label6"), hide("Label7"), hide("Label8"), enable("Button5"),
                       hide("Button6"), disable("Button6"), disable("Button2"), hide("Image2"), hide("Image3")}},

            {.name = "Form12",
             .caption = "Kocka felszíne",
             .controls = {
                 label ("Label1",  { 32, 160, 423,  20}, "A kockát határoló lapokat kiterítettük a síkba, ez  a ", bold(16)),
                 figure("Image1",  {128,   8, 209, 145}, "cube-net-areas"),
                 label ("Label2",  {464, 160,  57,  20}, "HÁLÓ.",                                                  bold(16, teal)),
                 label ("Label3",  {360,  64, 125,  20}, "a  : a kocka éle",                                       bold(16)),
                 label ("Label4",  { 32, 192, 126,  20}, "A kocka hálója ",                                        bold(16)),
                 label ("Label5",  {184, 192,  41,  20}, "6 db ",                                                  bold(16, teal)),
                 label ("Label6",  {248, 192, 259,  20}, "egyenlő területű négyzetből áll.",                       bold(16)),
                 label ("Label7",  { 32, 224, 374,  20}, "A kocka felszíne, a kocka hálójának területe: ",         boldUnderline(16)),
                 // The formula line; its labels are not declared in their left-to-right order.
                 label ("Label8",  { 64, 252,  53,  29}, "A  = ",                                                  bold(23, black)),
                 label ("Label9",  {128, 252,  40,  29}, "a*a",                                                    bold(23, fuchsia)),
                 label ("Label10", {168, 252,  23,  29}, " +",                                                     bold(23, black)),
                 label ("Label11", {480, 252,  40,  29}, "a*a",                                                    bold(23, maroon)),
                 label ("Label12", {376, 252,  30,  29}, " + ",                                                    bold(23, black)),
                 label ("Label13", {336, 252,  40,  29}, "a*a",                                                    bold(23, red)),
                 label ("Label14", {304, 252,  30,  29}, " + ",                                                    bold(23, black)),
                 label ("Label15", {192, 252,  40,  29}, "a*a",                                                    bold(23, blue)),
                 label ("Label16", {232, 252,  30,  29}, " + ",                                                    bold(23, black)),
                 label ("Label17", {408, 252,  40,  29}, "a*a",                                                    bold(23, yellow)),
                 label ("Label18", {448, 252,  30,  29}, " + ",                                                    bold(23, black)),
                 label ("Label19", {264, 252,  40,  29}, "a*a",                                                    bold(23, green)),
                 label ("Label20", { 64, 288, 173,  29}, "A  =   6 * a * a  ",                                     bold(23, teal)),
                 label ("Label21", { 64, 328, 113,  29}, "A  =  6 * a",                                            bold(23, teal)),
                 // Superscript: the exponent of the last "a" of Label21.
                 label ("Label22", {176, 320,  11,  20}, "2",                                                      bold(16, teal)),
                 button("Button1", { 16, 376,  75,  25}, "<< Vissza",                                              bold(11)),
                 button("Button2", {416, 336, 145,  25}, "Vissza a felszín oldalra",                               bold(11)),
                 button("Button3", {416, 376, 145,  25}, "Kilépés a programból",                                   bold(11)),
                 button("Button4", {200, 376, 105,  25}, "Feladatok",                                              bold(13)),
             },
             .navigation = {{"Button1", Back, "Form11"}, {"Button2", Hub, "Form2"},
                            {"Button3", Exit},           {"Button4", Exercises, "Form4"}}},
        }};
    // clang-format on
    return lesson;
}

} // namespace testek::lessons
