// SPDX-License-Identifier: GPL-3.0-or-later
#include "lessons/mechanics.h"

namespace testek::lessons {

using namespace ui;
using enum Role;

// The cuboid's parts, then its net opened in two steps, then the area of the net.
const Lesson& cuboidSurface()
{
    // clang-format off
    static const Lesson lesson{
        .hub = "Form2",
        .screens = {
            {.name = "Form6", .caption = "Téglatest felszíne",
             .controls = {
                 label ("Label1",  {  8,  96, 143,  24}, "A téglatestnek",            boldItalic(19)),
                 label ("Label2",  { 72, 136,  79,  29}, "6 lapja",                   bold(23, red)),
                 label ("Label3",  { 72, 184, 102,  29}, "8 csúcsa",                  bold(23, green)),
                 label ("Label4",  { 72, 232,  73,  29}, "12 éle",                    bold(23, blue)),
                 label ("Label5",  {152, 280,  51,  24}, "van.",                      boldItalic(19)),
                 figure("Image1",  {216,  64, 337, 233}, "cuboid-wireframe"),
                 button("Button1", { 16, 376,  75,  25}, "<< vissza",                 bold(11)),
                 button("Button2", { 16, 336,  75,  25}, "Tovább >>",                 bold(11)),
                 button("Button3", {416, 336, 145,  25}, "Vissza a felszín oldalra",  bold(11)),
                 button("Button4", {416, 376, 145,  25}, "Kilépés a programból",      bold(11)),
             },
             .navigation = {{"Button1", Back, "Form2"}, {"Button2", Next, "Form13"},
                            {"Button3", Hub, "Form2"},  {"Button4", Exit}}},

            {.name = "Form13", .caption = "Téglatest felszíne",
             .controls = {
                 label ("Label1",  {208,  24, 116,  13}, "Vágjuk el a testet a ",                                   bold(11)),
                 label ("Label2",  {328,  24, 102,  13}, "kékkel jelőlt élek ",                                     bold(11, blue)),
                 label ("Label3",  {432,  24,  50,  13}, "mentén! ",                                                bold(11)),
                 label ("Label4",  {208,  48, 293,  13}, "Hajtsuk le az alaplapját, és hajtsuk fel a fedőlapját!",  bold(11)),
                 figure("Image1",  { 16,  24, 177, 113}, "cuboid-marked-edges"),
                 figure("Image2",  {400,  80, 169, 217}, "cuboid-opened",                                                          hidden),
                 label ("Label5",  { 16, 160, 149,  13}, "Vágjuk el ismét a testet a ",                             bold(11),       hidden),
                 label ("Label6",  {168, 160,  84,  13}, "kékkel jelőlt él",                                        bold(11, blue), hidden),
                 label ("Label7",  {264, 160,  46,  13}, "mentén!",                                                 bold(11),       hidden),
                 label ("Label8",  { 16, 184, 159,  13}, "Terítsük ki a testet a síkba!",                           bold(11),       hidden),
                 figure("Image3",  {112, 264, 289, 129}, "cuboid-net",                                                             hidden),
                 button("Button1", { 16, 336,  75,  25}, "Tovább >>",                                               bold(11),       disabled),
                 button("Button2", { 16, 376,  75,  25}, "<< Vissza ",                                              bold(11)),
                 button("Button3", {416, 336, 145,  25}, "Vissza a felszín oldalra",                                bold(11)),
                 button("Button4", {416, 376, 145,  25}, "Kilépés a programból",                                    bold(11)),
                 button("Button5", {216,  88, 165,  25}, "Alap-és fedőlapok kihajtása",                             bold(11)),
                 button("Button6", {216, 208, 165,  25}, "A test kiterítése",                                       bold(11),       hidden | disabled),
             },
             .navigation = {{"Button1", Next, "Form14"}, {"Button2", Back, "Form6"},
                            {"Button3", Hub, "Form2"},   {"Button4", Exit}},
             .steps = {{"Button5", {show("Button6"), enable("Button6"), disable("Button5"), show("Label5"),
                                    show("Label6"), show("Label7"), show("Label8"), show("Image2")}},
                       {"Button6", {show("Image3"), enable("Button1"), disable("Button6")}}},
             .reset = {hide("Label5"), hide("Label6"), hide("Label7"), hide("Label8"), hide("Image2"),
                       hide("Image3"), hide("Button6"), disable("Button6"), disable("Button1"),
                       enable("Button5")}},

            {.name = "Form14", .caption = "Téglatest felszíne",
             .controls = {
                 label ("Label1",  {408,  80, 143,  40}, "a téglatest egy csúcsba fútó élei",                            bold(16),          wordWrap),
                 figure("Image1",  { 32,  16, 337, 145}, "cuboid-net-areas"),
                 label ("Label2",  {392,  48,  57,  20}, "a, b, c:",                                                     bold(16)),
                 label ("Label3",  { 16, 176, 458,  20}, "A téglatestet határoló lapokat kiterítettük a síkba, ez a  ",  bold(16)),
                 label ("Label4",  {480, 176,  57,  20}, "HÁLÓ.",                                                        bold(16, teal)),
                 label ("Label5",  { 16, 208, 434,  20}, "A téglatest felszíne, a téglatest hálójának a területe:",      boldUnderline(16)),
                 label ("Label6",  { 64, 256,  33,  24}, "A =",                                                          bold(19)),
                 label ("Label7",  {104, 256,  95,  24}, "2 * ( a* b )",                                                 bold(19, green)),
                 label ("Label8",  {208, 256,  25,  24}, " + ",                                                          bold(19)),
                 label ("Label9",  {240, 256,  95,  24}, "2 * (b * c )",                                                 bold(19, red)),
                 label ("Label10", {344, 256,  25,  24}, " + ",                                                          bold(19)),
                 label ("Label11", {376, 256,  86,  24}, "2 ( a * c )",                                                  bold(19, yellow)),
                 label ("Label12", { 96, 296, 334,  29}, "A = 2 * ( a * b + b * c + a * c )",                            bold(23, teal)),
                 button("Button1", { 16, 376,  75,  25}, "<< Vissza",                                                    bold(11)),
                 button("Button2", {416, 336, 145,  25}, "Vissza a felszín oldalra",                                     bold(11)),
                 button("Button3", {416, 376, 145,  25}, "Kilépés a programból",                                         bold(11)),
                 button("Button4", {200, 376, 105,  25}, "Feladatok",                                                    bold(13)),
             },
             .navigation = {{"Button1", Back, "Form13"}, {"Button2", Hub, "Form2"},
                            {"Button3", Exit},           {"Button4", Exercises, "Form4"}}},
        }};
    // clang-format on
    return lesson;
}

} // namespace testek::lessons
