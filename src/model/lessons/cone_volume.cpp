// SPDX-License-Identifier: GPL-3.0-or-later
#include "lessons/mechanics.h"

namespace testek::lessons {

using namespace ui;
using enum Role;

// The parts of the cone, that a litre is a cubic decimetre, then three cones
// of water poured into the cylinder of the same base and height.
const Lesson& coneVolume()
{
    // clang-format off
    static const Lesson lesson{
        .hub = "Form3",
        .screens = {
            {.name = "Form28", .caption = "Kúp térfogata",
             .controls = {
                 label ("Label1",  { 16,   8, 135,  16}, "A kúpnak nincs éle.",                                                       bold(13)),
                 label ("Label2",  { 16,  32,  62,  13}, "Magasság:",                                                                 bold(11, fuchsia)),
                 label ("Label3",  { 16,  56,  41,  13}, "Alkotó:",                                                                   bold(11, maroon)),
                 label ("Label4",  { 16,  96,  40,  13}, "Palást:",                                                                   bold(11, green)),
                 label ("Label5",  { 16, 120,  30,  13}, "Alap:",                                                                     bold(11, red)),
                 // The drawing is 258 wide, one pixel wider than its box.
                 figure("Image1",  { 16, 160, 257, 169}, "cone-oblique-parts"),
                 figure("Image2",  {456,  16, 121, 281}, "cone-right-circular-light-label",                                                                 hidden),
                 label ("Label6",  { 80,  32, 248,  13}, "A csúcsnak az alap síkjától való távolsága.",                               bold(11)),
                 label ("Label7",  { 80,  56, 326,  26}, "Az alap határvonalának bármely pontját a kúp csúcsával összekötő szakasz.", bold(11),             wordWrap),
                 label ("Label8",  { 80,  96,  88,  13}, "A görbe felület.",                                                          bold(11)),
                 label ("Label9",  { 80, 120, 191,  13}, "A görbe vonallal határolt síkidom.",                                        bold(11)),
                 // A captionless box of the face colour, left of the step button.
                 label ("Label10", {280, 216,   5,  16}, "",                                                                          bold(13),             hidden),
                 label ("Label11", {288, 280, 110,  13}, "--az alapja egy kör;",                                                      bold(11),             hidden),
                 label ("Label12", {288, 304, 271,  13}, "--                          van, amely egybeesik a kúp",                    bold(11),             hidden),
                 // Overlay: fills the run of spaces of Label12.
                 label ("Label13", {304, 304,  84,  13}, "forgástengelye",                                                            bold(11, blue),       hidden),
                 label ("Label14", {304, 328,  81,  13}, "magasságával",                                                              bold(11, fuchsia),    hidden),
                 label ("Label15", {112, 368, 294,  32}, "A későbbiekben a forgáskúp térfogatával foglalkozunk.",                     boldItalic(13, teal), hidden | wordWrap),
                 label ("Label16", {312, 240,  93,  16}, "/ Forgáskúp/",                                                              bold(13),             hidden),
                 button("Button1", { 16, 376,  75,  25}, "<< Vissza",                                                                 bold(11)),
                 button("Button2", { 16, 336,  75,  25}, "Tovább >>",                                                                 bold(11),             disabled),
                 button("Button3", {416, 336, 145,  25}, "Vissza a térfogat oldalra",                                                 bold(11)),
                 button("Button4", {416, 376, 145,  25}, "Kilépés a programból",                                                      bold(11)),
                 button("Button5", {304, 200, 115,  25}, "Egyenes körkúp",                                                            bold(13)),
             },
             .navigation = {{"Button1", Back, "Form3"}, {"Button2", Next, "Form39"},
                            {"Button3", Hub, "Form3"}, {"Button4", Exit}},
             .steps = {{"Button5", {show("Label10"), show("Label11"), show("Label12"), show("Label13"),
                                    show("Label14"), show("Label15"), show("Label16"), disable("Button5"),
                                    show("Image2"), enable("Button2")}}},
             .reset = {hide("Label10"), hide("Label11"), hide("Label12"), hide("Label13"), hide("Label14"),
                       hide("Label15"), hide("Label16"), enable("Button5"), disable("Button2"),
                       hide("Image2")}},

            {.name = "Form39", .caption = "Kúp térfogata",
             .controls = {
                 label ("Label1",  {136,  16, 283,  13}, "A gúla térfogatát tapasztalati szinten vezetjük be.",                   bold(11)),
                 label ("Label2",  {112,  56, 338,  20}, "Ehhez szükség van egy összefüggésre:",                                  boldItalic(16)),
                 figure("Image1",  { 88, 152, 369, 169}, "litre-equals-cubic-decimetre"),
                 label ("Label3",  { 16, 104, 560,  20}, "1 liter vízzel színültig tudunk tölteni egy 1 dm élhosszúságú kockát:", bold(16, teal)),
                 label ("Label4",  {200, 352, 143,  29}, "1  l  =  1  dm",                                                        bold(23, teal)),
                 // The exponent of "dm".
                 label ("Label5",  {344, 336,  11,  20}, "3",                                                                     bold(16, teal)),
                 button("Button1", { 16, 336,  75,  25}, "Tovább >>",                                                             bold(11)),
                 button("Button2", { 16, 376,  75,  25}, "<< Vissza ",                                                            bold(11)),
                 button("Button3", {416, 336, 145,  25}, "Vissza a térfogat oldalra",                                             bold(11)),
                 button("Button4", {416, 376, 145,  25}, "Kilépés a programból",                                                  bold(11)),
             },
             .navigation = {{"Button1", Next, "Form40"}, {"Button2", Back, "Form28"},
                            {"Button3", Hub, "Form3"}, {"Button4", Exit}}},

            {.name = "Form40", .caption = "Kúp térfogata",
             .controls = {
                 label ("Label1",  {  8,   8, 528,  26}, "Tekintsünk egy kúpot és egy hengert, melyeknek az alaplapja egybevágó, és a magasságuk egyenlő!", bold(11),        wordWrap),
                 figure("Image1",  { 64,  24, 209, 113}, "cone-and-cylinder"),
                 label ("Label2",  { 16, 144, 429,  13}, "Töltsünk meg  három kúpot vízzel, majd öntsük bele a hengerbe egyesével:",                        bold(11),        hidden),
                 // The four stages of the pouring share one place; the steps show one at a time.
                 figure("Image2",  { 16, 168, 409, 105}, "cone-pouring-one-third",                                                                                           hidden),
                 figure("Image3",  { 16, 168, 409, 105}, "cone-pouring-two-thirds",                                                                                          hidden),
                 figure("Image4",  { 16, 168, 409, 105}, "cone-pouring-full",                                                                                                hidden),
                 label ("Label3",  { 56, 272, 133,  20}, "A kúp térfogata:",                                                                                bold(16, white), hidden),
                 label ("Label4",  { 32, 304, 143,  20}, "V  =   T    *  m  / 3",                                                                           bold(16, teal),  hidden),
                 // The subscript of "T" in Label4.
                 label ("Label5",  { 96, 312,  11,  20}, "a",                                                                                               bold(16, teal),  hidden),
                 label ("Label6",  {288,  72, 281,  48}, "A kúp térfogata harmadrésze az ugyanolyan alapterületű, és magasságú hengernek.",                 bold(13, red),   hidden | wordWrap),
                 figure("Image5",  { 16, 168, 409, 105}, "cone-pouring-start",                                                                                               hidden),
                 label ("Label7",  { 32, 344, 130,  20}, "V  =  r    *pi  * m",                                                                             bold(16, teal),  hidden),
                 // The exponent of "r" in Label7.
                 label ("Label8",  { 88, 344,   8,  13}, "2",                                                                                               bold(11, teal),  hidden),
                 // The two "m" marks painted over the cone and the cylinder.
                 label ("Label9",  {216,  80,  10,  13}, "m",                                                                                               bold(11, green)),
                 label ("Label10", { 96,  80,  10,  13}, "m",                                                                                               bold(11, green)),
                 // The runs of spaces end lines: sentence 1, sentences 2 and 3, and sentence 4 each start a line;
                 // the last sentence takes two of the box's six lines, clear of the Hub button.
                 breakingBefore(label("Label11", {216, 288, 257,  81}, "A pi értéke közelítőleg 3,14159.                35 tizedesjegyre pontos értékét LUDOLF Van Ceulen határozta  meg. Ezért szokás Ludolf-féle számnak is nevezni.                  A periféria / kerület / szó görög kezdőbetűje.", bold(11, red),   hidden | wordWrap | fixedSize), {"35 tizedesjegyre", "Ceulen határozta", "Ludolf-féle számnak", "A periféria", "kezdőbetűje."}),
                 button("Button1", { 16, 376,  75,  25}, "<< Vissza",                                                                                       bold(11)),
                 button("Button2", {416, 336, 145,  25}, "Vissza a térfogat oldalra",                                                                       bold(11)),
                 button("Button3", {416, 376, 145,  25}, "Kilépés a programból",                                                                            bold(11)),
                 button("Button4", {440, 168,  89,  25}, "Első kúp",                                                                                        bold(11),        disabled),
                 button("Button5", {440, 208,  89,  25}, "Második kúp",                                                                                     bold(11),        disabled),
                 button("Button6", {440, 248,  89,  25}, "Harmadik kúp",                                                                                    bold(11),        disabled),
                 button("Button7", {296,  32, 105,  25}, "Kúp térfogata",                                                                                   bold(11)),
                 button("Button8", {200, 376, 105,  25}, "Feladatok",                                                                                       bold(13),        disabled),
                 button("Button9", {264, 312,  75,  25}, "Mi a pi?",                                                                                        bold(13),        hidden | disabled),
             },
             .navigation = {{"Button1", Back, "Form39"}, {"Button2", Hub, "Form3"},
                            {"Button3", Exit}, {"Button8", Exercises, "Form4"}},
             .steps = {{"Button7", {show("Label2"), enable("Button4"), disable("Button7"), show("Image5")}},
                       {"Button4", {show("Image2"), hide("Image5"), disable("Button4"), enable("Button5")}},
                       {"Button5", {hide("Image2"), show("Image3"), disable("Button5"), enable("Button6")}},
                       {"Button6", {hide("Image3"), show("Image4"), disable("Button6"), enable("Button8"),
                                    show("Button9"), enable("Button9"), show("Label3"), show("Label4"),
                                    show("Label5"), show("Label6"), show("Label7"), show("Label8")}},
                       {"Button9", {disable("Button9"), hide("Button9"), show("Label11")}}},
             .reset = {hide("Label2"), hide("Label3"), hide("Label4"), hide("Label5"), hide("Label6"),
                       hide("Label7"), hide("Label8"), hide("Label11"), hide("Image2"), hide("Image3"),
                       hide("Image4"), hide("Image5"), disable("Button4"), disable("Button5"),
                       disable("Button6"), enable("Button7"), disable("Button8"), hide("Button9"),
                       disable("Button9")}},
        }};
    // clang-format on
    return lesson;
}

} // namespace testek::lessons
