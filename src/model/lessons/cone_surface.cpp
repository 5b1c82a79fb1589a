// SPDX-License-Identifier: GPL-3.0-or-later
#include "lessons/mechanics.h"

namespace testek::lessons {

using namespace ui;
using enum Role;

// The parts of the cone and the right circular cone, then its net: a
// circular sector and a circle, whose areas add up to the surface.
const Lesson& coneSurface()
{
    // clang-format off
    static const Lesson lesson{
        .hub = "Form2",
        .screens = {
            {.name = "Form10", .caption = "Kúp felszíne",
             .controls = {
                 label ("Label1",  {  8,   8, 135,  16}, "A kúpnak nincs éle.",                                                       bold(13)),
                 // The drawing is 258 wide, one pixel wider than its box.
                 figure("Image1",  { 16, 152, 257, 169}, "cone-oblique-parts"),
                 label ("Label2",  {  8, 120,  62,  13}, "Magasság:",                                                                 bold(11, fuchsia)),
                 label ("Label3",  {  8,  80,  41,  13}, "Alkotó:",                                                                   bold(11, maroon)),
                 label ("Label4",  {  8,  56,  40,  13}, "Palást:",                                                                   bold(11, green)),
                 label ("Label5",  {  8,  32,  30,  13}, "Alap:",                                                                     bold(11, red)),
                 label ("Label6",  { 80, 120, 248,  13}, "A csúcsnak az alap síkjától való távolsága.",                               bold(11)),
                 label ("Label7",  { 80,  80, 326,  26}, "Az alap határvonalának bármely pontját a kúp csúcsával összekötő szakasz.", bold(11),             wordWrap),
                 label ("Label8",  { 80,  56,  88,  13}, "A görbe felület.",                                                          bold(11)),
                 label ("Label9",  { 80,  32, 191,  13}, "A görbe vonallal határolt síkidom.",                                        bold(11)),
                 figure("Image2",  {440,  16, 129, 289}, "cone-right-circular",                                                                             hidden),
                 label ("Label10", {  8, 160,  82,  16}, "Ferde kúp:",                                                                boldItalic(13)),
                 label ("Label11", {288, 288, 118,  13}, " -- az alapja egy kör;",                                                    bold(11),             hidden),
                 label ("Label12", {288, 312, 108,  13}, " -- forgástengelye  ",                                                      bold(11, blue),       hidden),
                 label ("Label13", {400, 312, 163,  13}, "van, amely egybeesik a kúp ",                                               bold(11),             hidden),
                 label ("Label14", {304, 336,  81,  13}, "magasságával",                                                              bold(11, fuchsia),    hidden),
                 label ("Label15", {136, 368, 211,  32}, "A későbbiekben a forgáskúp felszínével foglalkozunk.",                      boldItalic(13, teal), hidden | wordWrap | centred),
                 label ("Label16", {312, 248,  93,  16}, "/ Forgáslúp /",                                                             bold(13),             hidden),
                 button("Button1", { 16, 376,  75,  25}, "<< Vissza",                                                                 bold(11)),
                 button("Button2", { 16, 336,  75,  25}, "Tovább >>",                                                                 bold(11),             disabled),
                 button("Button3", {416, 336, 145,  25}, "Vissza a felszín oldalra",                                                  bold(11)),
                 button("Button4", {416, 376, 145,  25}, "Kilépés a programból",                                                      bold(11)),
                 button("Button5", {304, 216, 115,  25}, "Egyenes körkúp",                                                            bold(13)),
             },
             .navigation = {{"Button1", Back, "Form2"}, {"Button2", Next, "Form21"},
                            {"Button3", Hub, "Form2"}, {"Button4", Exit}},
             .steps = {{"Button5", {show("Label11"), show("Label12"), show("Label13"), show("Label14"),
                                    show("Label15"), show("Label16"), enable("Button2"), disable("Button5"),
                                    show("Image2")}}},
             .reset = {hide("Label11"), hide("Label12"), hide("Label13"), hide("Label14"), hide("Label15"),
                       hide("Label16"), disable("Button2"), enable("Button5"), hide("Image2")}},

            {.name = "Form21", .caption = "Kúp felszíne",
             .controls = {
                 label ("Label1",  {144,  16, 400,  13}, "Vágjuk el a kúpot egy                   és az                              mentén! ", bold(11)),
                 figure("Image1",  { 16,   8, 169, 225}, "cone-marked-cuts"),
                 // Overlays: Label2 and Label3 fill the runs of spaces of Label1.
                 label ("Label2",  {280,  16,  46,  13}, "alkotója",                                                                            bold(11, maroon)),
                 label ("Label3",  {384,  16, 103,  13}, "alapkör körvonala",                                                                   bold(11, yellow)),
                 label ("Label4",  {144,  40, 159,  13}, "Terítsük ki a síkba a kúpot!",                                                        bold(11)),
                 figure("Image2",  {328,  40, 249, 257}, "cone-net",                                                                                              hidden),
                 label ("Label5",  {168, 120, 103,  13}, "A kúp felszíne az ",                                                                  bold(11),         hidden),
                 label ("Label6",  {272, 120,  47,  13}, "alapkör ",                                                                            bold(11, red),    hidden),
                 label ("Label7",  {216, 144,  55,  13}, "körcikk   ",                                                                          bold(11),         hidden),
                 label ("Label8",  {272, 144,  55,  13}, "/ palást /",                                                                          bold(11, green),  hidden),
                 label ("Label9",  {184, 168, 119,  13}, "területének összege.",                                                                bold(11),         hidden),
                 label ("Label10", {168, 144,  42,  13}, "és egy ",                                                                             bold(11),         hidden),
                 label ("Label11", {176, 192, 238,  13}, "A körcikk ívhossza az                           .",                                   bold(11),         hidden),
                 label ("Label12", {312, 192,  93,  13}, "alapkör kerülete",                                                                    bold(11, yellow), hidden),
                 label ("Label13", {200, 224, 173,  24}, "A  =  T       + T      ",                                                             bold(19, black),  hidden),
                 // Subscripts of the two "T" of Label13.
                 label ("Label14", {272, 240,  19,  13}, "kör",                                                                                 bold(11, red),    hidden),
                 label ("Label15", {344, 240,  35,  13}, "palást",                                                                              bold(11, green),  hidden),
                 label ("Label16", {200, 264, 185,  20}, "A = r    * pi  +  r * pi * a",                                                        bold(16, teal),   hidden),
                 // The exponent of the first "r" of Label16.
                 label ("Label17", {248, 256,   9,  16}, "2",                                                                                   bold(13, teal),   hidden),
                 // Marks painted over the net.
                 label ("Label18", {424, 160,  55,  16}, "2 * r * pi",                                                                          bold(13, yellow), hidden | backgroundGreen),
                 label ("Label19", {520,  64,  11,  20}, "a",                                                                                   bold(16, maroon), hidden),
                 label ("Label20", {472, 224,   8,  20}, "r",                                                                                   bold(16),         hidden | backgroundRed),
                 // The runs of spaces end lines: sentence 1, sentences 2 and 3, and sentence 4 each start a line.
                 breakingBefore(label("Label21", { 16, 296, 287,  65}, " A pi értéke közelítőleg 3,14159.                        35 tizedesjegyre pontos értékét LUDOLF van Ceulen határozta meg. Ezért szokás Ludolf-féle számnak is nevezni.                                           A periféria /kerület/ szó görög kezdőbetűje.", bold(11, red),    hidden | wordWrap), {"35 tizedesjegyre", "Ceulen határozta", "számnak is", "A periféria"}),
                 button("Button1", { 16, 376,  75,  25}, "<< Vissza",                                                                           bold(11)),
                 button("Button2", {416, 336, 145,  25}, "Vissza a felszín oldalra",                                                            bold(11)),
                 button("Button3", {416, 376, 145,  25}, "Kilépés a programból",                                                                bold(11)),
                 button("Button4", {192,  72, 115,  25}, "A test kiterítése",                                                                   bold(13)),
                 button("Button5", { 64, 248,  75,  25}, "Mi a pi?",                                                                            bold(13),         hidden | disabled),
                 button("Button6", {200, 376, 105,  25}, "Feladatok",                                                                           bold(11),         disabled),
             },
             .navigation = {{"Button1", Back, "Form10"}, {"Button2", Hub, "Form2"},
                            {"Button3", Exit}, {"Button6", Exercises, "Form4"}},
             .steps = {{"Button4", {show("Label5"), show("Label6"), show("Label7"), show("Label8"),
                                    show("Label9"), show("Label10"), show("Label11"), show("Label12"),
                                    show("Label13"), show("Label14"), show("Label15"), show("Label16"),
                                    show("Label17"), show("Label18"), show("Label19"), show("Label20"),
                                    show("Image2"), disable("Button4"), show("Button5"), enable("Button5"),
                                    enable("Button6")}},
                       {"Button5", {show("Label21"), disable("Button5")}}},
             .reset = {hide("Label5"), hide("Label6"), hide("Label7"), hide("Label8"), hide("Label9"),
                       hide("Label10"), hide("Label11"), hide("Label12"), hide("Label13"), hide("Label14"),
                       hide("Label15"), hide("Label16"), hide("Label17"), hide("Label18"), hide("Label19"),
                       hide("Label20"), hide("Label21"), hide("Image2"), enable("Button4"), hide("Button5"),
                       disable("Button5"), disable("Button6")}},
        }};
    // clang-format on
    return lesson;
}

} // namespace testek::lessons
