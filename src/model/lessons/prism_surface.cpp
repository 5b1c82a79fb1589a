// SPDX-License-Identifier: GPL-3.0-or-later
#include "lessons/mechanics.h"

namespace testek::lessons {

using namespace ui;
using enum Role;

// The parts of a prism, then a right prism cut open into its net, then the
// area of the net.
const Lesson& prismSurface()
{
    // clang-format off
    static const Lesson lesson{
        .hub = "Form2",
        .screens = {
            {.name = "Form7", .caption = "Hasáb felszíne",
             .controls = {
                 label ("Label1",  {290,  16,  61,  13}, "Alaplapok:",                                                           bold(11, fuchsia)),
                 figure("Image1",  {  8,  16, 281, 137}, "prism-oblique"),
                 label ("Label2",  {290,  88,  65,  13}, "Oldallapok:",                                                          bold(11, yellow)),
                 label ("Label3",  {290, 112,  54,  13}, "Alapélek:",                                                            bold(11, blue)),
                 label ("Label4",  {290, 152,  58,  13}, "Oldalélek:",                                                           bold(11, red)),
                 label ("Label5",  {290, 176,  53,  13}, "Csúcsok:",                                                             bold(11, green)),
                 figure("Image2",  { 48, 168, 161, 169}, "prism-right",                                                                                hidden),
                 label ("Label6",  {360,  16, 215,  65}, "A hasáb alap-és fedőlapjai. Ezek olyan egybevágó sokszögek, amelyek síkjai egymással párhuzamosak. / Lehet: háromszög, négyszög, ötszög... stb /.", bold(11),             wordWrap),
                 label ("Label7",  {360,  88, 101,  13}, "Paralelogrammák.",                                                     bold(11)),
                 label ("Label8",  {360, 112, 160,  26}, "Egy oldallap és egy alaplap metszésénél keletkeznek.",                 bold(11),             wordWrap),
                 label ("Label9",  {360, 152, 227,  13}, "Az oldallapok metszésénél keletkeznek.",                               bold(11)),
                 label ("Label10", {360, 176, 194,  13}, "Az élek találkozásánál keletkezik.",                                   bold(11)),
                 // Heads Image1 and overlaps its top-left corner.
                 label ("Label11", {  8,   8,  93,  16}, "Ferde hasáb:",                                                         bold(13)),
                 label ("Label12", {232, 240,  38,  13}, "Ha az ",                                                               bold(11),             hidden),
                 label ("Label13", {272, 240,  56,  13}, "oldalélek ",                                                           bold(11, red),        hidden),
                 label ("Label14", {336, 240, 207,  13}, "merőlegesek az                   síkjára.",                            bold(11),             hidden),
                 // Overlay: fills the run of spaces in Label14.
                 label ("Label15", {440, 240,  42,  13}, "alaplap",                                                              bold(11, fuchsia),    hidden),
                 label ("Label16", {232, 264, 170,  13}, "Az                       téglalapok.",                                 bold(11),             hidden),
                 // Overlay: fills the run of spaces in Label16.
                 label ("Label17", {264, 264,  59,  13}, "oldallapok",                                                           bold(11, yellow),     hidden),
                 label ("Label18", {232, 288, 257,  13}, "Annyi oldalapja van, ahány szögű az alaplap.",                         bold(11),             hidden | wordWrap),
                 label ("Label19", {232, 312, 332,  13}, "A hasáb                    egyenlő az                     hosszával.", bold(11),             hidden),
                 // Overlays: fill the two runs of spaces in Label19.
                 label ("Label20", {288, 312,  64,  13}, "magassága",                                                            bold(11, red),        hidden),
                 label ("Label21", {432, 312,  52,  13}, "oldalélek",                                                            bold(11, red),        hidden),
                 label ("Label22", {128, 360, 246,  32}, "A későbbiekben csak az egyenes hasáb felszínével foglalkozunk.",       boldItalic(13, teal), hidden | wordWrap),
                 button("Button1", { 16, 376,  75,  25}, "<< Vissza",                                                            bold(11)),
                 button("Button2", { 16, 336,  75,  25}, "Tovább >>",                                                            bold(11),             disabled),
                 button("Button3", {416, 336, 145,  25}, "Vissza a felszín oldalra",                                             bold(11)),
                 button("Button4", {416, 376, 145,  25}, "Kilépés a programból",                                                 bold(11)),
                 button("Button5", {224, 200, 115,  25}, "Egyenes hasáb",                                                        bold(13)),
             },
             .navigation = {{"Button1", Back, "Form2"}, {"Button2", Next, "Form15"},
                            {"Button3", Hub, "Form2"},  {"Button4", Exit}},
             .steps = {{"Button5", {show("Label12"), show("Label13"), show("Label14"), show("Label15"), show("Label16"),
                                    show("Label17"), show("Label18"), show("Label19"), show("Label20"), show("Label21"),
                                    show("Label22"), show("Image2"), enable("Button2"), disable("Button5")}}},
             .reset = {hide("Label12"), hide("Label13"), hide("Label14"), hide("Label15"), hide("Label16"),
                       hide("Label17"), hide("Label18"), hide("Label19"), hide("Label20"), hide("Label21"),
                       hide("Label22"), enable("Button5"), hide("Image2"), disable("Button2")}},

            {.name = "Form15", .caption = "Hasáb felszíne",
             .controls = {
                 label ("Label1",  {224,  16, 284,  13}, "Tekintsünk egy négyszög alapú egyenes hasábot!",               bold(11, teal)),
                 figure("Image1",  { 16,   8, 185, 153}, "prism-marked-edges"),
                 figure("Image2",  {424,  80, 145, 241}, "prism-opened",                                                                 hidden),
                 figure("Image3",  {120, 248, 265, 169}, "prism-net",                                                                    hidden),
                 label ("Label2",  {224,  56, 282,  13}, "A                            mentén vágjuk el a hasábot!",     bold(11)),
                 // Overlay: fills the run of spaces in Label2.
                 label ("Label3",  {240,  56,  98,  13}, "kékkel jelőlt élek",                                           bold(11, blue)),
                 label ("Label4",  {224,  80, 189,  13}, "Hajtsuk le-és fel a két alaplapját!",                          bold(11)),
                 label ("Label5",  { 16, 168, 307,  13}, "A                          mentén ismét vágjuk el a hasábot!", bold(11),       hidden),
                 // Overlay: fills the run of spaces in Label5.
                 label ("Label6",  { 32, 168,  84,  13}, "kékkel jelőlt él",                                             bold(11, blue), hidden),
                 label ("Label7",  { 16, 192, 172,  13}, "Terítsük ki a síkba a hasábot!",                               bold(11),       hidden),
                 button("Button1", { 16, 336,  75,  25}, "Tovább >>",                                                    bold(11),       disabled),
                 button("Button2", { 16, 376,  75,  25}, "<< Vissza",                                                    bold(11)),
                 button("Button3", {416, 328, 145,  25}, "Vissza a felszín oldalra",                                     bold(11)),
                 button("Button4", {416, 376, 145,  25}, "Kilépés a programból",                                         bold(11)),
                 button("Button5", {232, 112, 165,  25}, "Alap-és fedőlapok kihajtása",                                  bold(11)),
                 button("Button6", {232, 208, 165,  25}, "A test kiterítése",                                            bold(11),       hidden | disabled),
             },
             .navigation = {{"Button1", Next, "Form16"}, {"Button2", Back, "Form7"},
                            {"Button3", Hub, "Form2"},   {"Button4", Exit}},
             .steps = {{"Button5", {show("Image2"), show("Label5"), show("Label6"), show("Label7"), show("Button6"),
                                    enable("Button6"), disable("Button5")}},
                       {"Button6", {show("Image3"), enable("Button1"), disable("Button6")}}},
             .reset = {hide("Label5"), hide("Label6"), hide("Label7"), hide("Image2"), hide("Image3"),
                       enable("Button5"), disable("Button6"), hide("Button6"), disable("Button1")}},

            {.name = "Form16", .caption = "Hasáb felszíne",
             .controls = {
                 label ("Label1",  { 24, 248, 430,  20}, "A hasábot határoló lapokat kiterítettük a síkba, ez a ",                        bold(16)),
                 label ("Label2",  {456, 240,  76,  29}, "HÁLÓ.",                                                                         bold(23, teal)),
                 figure("Image1",  {112,  24, 313, 177}, "prism-net-edges"),
                 label ("Label3",  { 24, 280, 368,  20}, "A hasáb felszíne a hasáb hálójának területe:",                                  bold(16)),
                 label ("Label4",  { 24, 304, 510,  20}, "A                      területe, és a 4                  területének összege.", bold(16)),
                 // Overlays: fill the two runs of spaces in Label4.
                 label ("Label5",  { 48, 304,  81,  20}, " 2 alaplap",                                                                    bold(16, red)),
                 label ("Label6",  {280, 304,  61,  20}, "oldalap",                                                                       bold(16, black)),
                 // The lateral area, T(oldallapok) = (a + b + c + d) * m(test) = K(alap) * m(test):
                 label ("Label7",  { 96, 208,  17,  20}, "T ",                                                                            bold(16)),
                 label ("Label8",  {112, 224,  63,  13}, "oldallapok ",                                                                   bold(11)),
                 label ("Label9",  {168, 208, 212,  20}, "= (   +    +    +   ) *          = ",                                           bold(16)),
                 label ("Label10", {384, 208,  90,  20}, "K       *  m  ",                                                                bold(16)),
                 label ("Label11", {400, 224,  25,  13}, "alap",                                                                          bold(11)),
                 label ("Label12", {472, 224,  22,  13}, "test",                                                                          bold(11)),
                 // The surface area with its subscripts.
                 label ("Label13", {128, 336, 253,  24}, "A = 2 * T      +   K      * m    ",                                             bold(19, teal)),
                 label ("Label14", {208, 352,  25,  13}, "alap",                                                                          bold(11, teal)),
                 label ("Label15", {288, 352,  25,  13}, "alap",                                                                          bold(11, teal)),
                 label ("Label16", {360, 352,  22,  13}, "test",                                                                          bold(11, teal)),
                 // Edge letters on the net, each in the colour of the face whose width it names.
                 label ("Label17", {136,  64,  11,  20}, "d",                                                                             bold(16, fuchsia)),
                 label ("Label18", {176,  40,  11,  20}, "d",                                                                             bold(16, fuchsia)),
                 label ("Label19", {224,   0,  11,  20}, "c",                                                                             bold(16, green)),
                 label ("Label20", {272,  32,  11,  20}, "b",                                                                             bold(16, maroon)),
                 label ("Label21", {296,  64,  11,  20}, "b",                                                                             bold(16, maroon)),
                 label ("Label22", {360,  64,  11,  20}, "c",                                                                             bold(16, green)),
                 // Overlays: the edge letters in the four gaps of Label9's bracket.
                 label ("Label23", {192, 208,  11,  20}, "a",                                                                             bold(16, yellow)),
                 label ("Label24", {224, 208,  11,  20}, "b",                                                                             bold(16, maroon)),
                 label ("Label25", {256, 208,  11,  20}, "c",                                                                             bold(16, green)),
                 label ("Label26", {280, 208,  11,  20}, "d",                                                                             bold(16, fuchsia)),
                 // On the net again: a inside the upper base, m beside the faces.
                 label ("Label27", {224,  64,  11,  20}, "a",                                                                             bold(16, yellow),  backgroundRed),
                 label ("Label28", {384, 104,  16,  20}, "m",                                                                             bold(16, blue)),
                 // Overlay: m(test) in the gap after Label9's "*".
                 label ("Label29", {320, 208,  16,  20}, "m",                                                                             bold(16, blue)),
                 label ("Label30", {336, 224,  22,  13}, "test",                                                                          bold(11, blue)),
                 button("Button1", { 16, 376,  75,  25}, "<< Vissza",                                                                     bold(11)),
                 button("Button2", {416, 336, 145,  25}, "Vissza a felszín oldalra",                                                      bold(11)),
                 button("Button3", {416, 376, 145,  25}, "Kilépés a programból",                                                          bold(11)),
                 button("Button4", {200, 376, 105,  25}, "Feladatok",                                                                     bold(13)),
             },
             .navigation = {{"Button1", Back, "Form15"}, {"Button2", Hub, "Form2"},
                            {"Button3", Exit},           {"Button4", Exercises, "Form4"}}},
        }};
    // clang-format on
    return lesson;
}

} // namespace testek::lessons
