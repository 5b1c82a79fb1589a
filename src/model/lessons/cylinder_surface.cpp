// SPDX-License-Identifier: GPL-3.0-or-later
#include "lessons/mechanics.h"

namespace testek::lessons {

using namespace ui;
using enum Role;

// The parts of a cylinder, the right circular cylinder cut along its rims and
// one generator and unrolled, then the surface read off its net.
const Lesson& cylinderSurface()
{
    // clang-format off
    static const Lesson lesson{
        .hub = "Form2",
        .screens = {
            {.name = "Form8", .caption = "Henger felszíne",
             .controls = {
                 label ("Label1",  { 16,   8, 385,  13}, "A hengernek nincsenek oldallapjai, ezért nincs éle és csúcsa sincs.",                                         bold(11)),
                 figure("Image1",  {  0,  24, 281, 161}, "cylinder-oblique"),
                 figure("Image2",  {360, 144, 145, 225}, "cylinder-right-axis",                                                                                                               hidden),
                 label ("Label2",  {288,  24,  30,  13}, "Alap:",                                                                                                       bold(11, red)),
                 label ("Label3",  {288,  72,  40,  13}, "Palást:",                                                                                                     bold(11, green)),
                 label ("Label4",  {288,  96,  41,  13}, "Alkotó:",                                                                                                     bold(11, fuchsia)),
                 label ("Label5",  {288, 128,  62,  13}, "Magasság:",                                                                                                   bold(11, red)),
                 label ("Label6",  {352,  24, 232,  39}, "A henger alaplapja és fedőlapja, egy-egy görbe vonallal körülzárt síkidom. Ezek síkja egymással párhuzamos.", bold(11),             wordWrap),
                 label ("Label7",  {352,  72, 167,  13}, "A két alap közötti felületrész.",                                                                             bold(11)),
                 label ("Label8",  {352,  96, 239,  26}, "A henger alapjait átmetsző sík a paláston. Az alkotók párhuzamosak egymással.",                               bold(11),             wordWrap),
                 label ("Label9",  {352, 128, 172,  13}, "Az alapok síkjának távolsága.",                                                                               bold(11)),
                 // Declared without a caption: shows nothing.
                 label ("Label10", { 16, 192,   6,  20}, "",                                                                                                            bold(16),             hidden),
                 label ("Label11", { 16, 216, 286,  13}, "Ha a henger alkotója merőleges az alapok síkjára.",                                                           bold(11),             hidden),
                 label ("Label12", { 80, 240,  58,  20}, "Alkotó ",                                                                                                     bold(16, fuchsia),    hidden),
                 label ("Label13", {144, 240,  17,  20}, "= ",                                                                                                          bold(16),             hidden),
                 label ("Label14", {168, 240,  86,  20}, "Magasság",                                                                                                    bold(16, red),        hidden),
                 label ("Label15", { 16, 272,  98,  20}, "Körhenger: ",                                                                                                 bold(16),             hidden),
                 label ("Label16", {128, 272, 126,  20}, "Ha az alap kör.",                                                                                             bold(16),             hidden),
                 label ("Label17", { 16, 304,  88,  13}, "Forgástengely: ",                                                                                             bold(11, maroon),     hidden),
                 label ("Label18", {112, 304, 210,  26}, "Az egyenes körhenger alaplapjainak középpontján áthaladó egyenes.",                                           bold(11),             hidden | wordWrap),
                 // Two lines, the second from "körhenger".
                 breakingBefore(label("Label19", {128, 352, 251,  32}, "A későbbiekben csak az egyenes körhenger felszínével foglalkozunk.",                                          boldItalic(13, teal), hidden | wordWrap), {"körhenger felszínével"}),
                 button("Button1", { 16, 376,  75,  25}, "<< Vissza",                                                                                                   bold(11)),
                 button("Button2", { 16, 336,  75,  25}, "Tovább >>",                                                                                                   bold(11),             disabled),
                 button("Button3", {416, 336, 145,  25}, "Vissza a felszín oldalra",                                                                                    bold(11)),
                 button("Button4", {416, 376, 145,  25}, "Kilépés a programból",                                                                                        bold(11)),
                 button("Button5", {200, 184, 145,  25}, "Egyenes henger",                                                                                              bold(13)),
             },
             .navigation = {{"Button1", Back, "Form2"}, {"Button2", Next, "Form17"},
                            {"Button3", Hub, "Form2"},  {"Button4", Exit}},
             .steps = {{"Button5", {show("Label10"), show("Label11"), show("Label12"), show("Label13"), show("Label14"),
                                    show("Label15"), show("Label16"), show("Label17"), show("Label18"), show("Label19"),
                                    show("Image2"), enable("Button2"), disable("Button5")}}},
             .reset = {hide("Label10"), hide("Label11"), hide("Label12"), hide("Label13"), hide("Label14"),
                       hide("Label15"), hide("Label16"), hide("Label17"), hide("Label18"), hide("Label19"),
                       enable("Button5"), disable("Button2"), hide("Image2")}},

            {.name = "Form17", .caption = "Henger felszíne",
             .controls = {
                 label ("Label1",  {152,  16, 256,  13}, "A                      mentén vágjuk el a hengert!", bold(11)),
                 // Overlay: fills the run of spaces after "A" in Label1.
                 label ("Label2",  {176,  16,  64,  13}, "körvonalak",                                         bold(11, blue)),
                 figure("Image1",  { 16,   8, 121, 185}, "cylinder-cut-rims"),
                 label ("Label3",  {152,  40, 186,  13}, "Hajtsuk fel-és le a két alaplapot!",                 bold(11)),
                 figure("Image2",  {448,  56,  97, 265}, "cylinder-bases-folded",                                                 hidden),
                 label ("Label4",  {152, 104, 142,  13}, "Vágjuk el egy                ",                      bold(11),          hidden),
                 label ("Label5",  {152, 128, 170,  13}, "Terítsük ki a síkba a hengert!",                     bold(11),          hidden),
                 // Overlay: fills the trailing spaces of Label4.
                 label ("Label6",  {240, 104,  46,  13}, "alkotója",                                           bold(11, fuchsia), hidden),
                 figure("Image3",  {136, 168, 217, 241}, "cylinder-net",                                                          hidden),
                 label ("Label7",  {296, 104, 104,  13}, "mentén a hengert!",                                  bold(11),          hidden),
                 button("Button1", { 16, 336,  75,  25}, "Tovább >>",                                          bold(11),          disabled),
                 button("Button2", { 16, 376,  75,  25}, "<< Vissza",                                          bold(11)),
                 button("Button3", {416, 336, 145,  25}, "Vissza a felszín oldalra",                           bold(11)),
                 button("Button4", {416, 376, 145,  25}, "Kilépés a programból",                               bold(11)),
                 button("Button5", {152,  64, 165,  25}, "A két alaplap kihajtása",                            bold(11)),
                 button("Button6", {264, 168, 165,  25}, "A test kiterítése",                                  bold(11),          hidden | disabled),
             },
             .navigation = {{"Button1", Next, "Form18"}, {"Button2", Back, "Form8"},
                            {"Button3", Hub, "Form2"},   {"Button4", Exit}},
             .steps = {{"Button5", {show("Label4"), show("Label5"), show("Label6"), show("Label7"), show("Image2"),
                                    show("Button6"), enable("Button6"), disable("Button5")}},
                       {"Button6", {show("Image3"), disable("Button6"), enable("Button1")}}},
             .reset = {hide("Label4"), hide("Label5"), hide("Label6"), hide("Label7"), hide("Image2"),
                       hide("Image3"), enable("Button5"), hide("Button6"), disable("Button6"), disable("Button1")}},

            {.name = "Form18", .caption = "Henger felszíne",
             .controls = {
                 label ("Label1",  {120,  56, 122,  13}, "r:   az alapkör sugara",                                                                                                                                                                                                                                        bold(11)),
                 // The one figure named with a small initial letter.
                 figure("image1",  {  8,  56, 217, 241}, "cylinder-net-measures"),
                 label ("Label2",  {136,  88, 151,  13}, "a:  alkotó = magasság /m/",                                                                                                                                                                                                                                     bold(11, fuchsia)),
                 label ("Label3",  {  8,  16, 289,  20}, "A hengert kiterítettük a síkba, ez a ",                                                                                                                                                                                                                         bold(16)),
                 label ("Label4",  {304,  16,  57,  20}, "HÁLÓ.",                                                                                                                                                                                                                                                         bold(16, teal)),
                 // Line 2 starts at "területének": the run of spaces stays on line 1, under Label7.
                 breakingBefore(label("Label5",  {248, 112, 303,  32}, "A háló két          és a henger kiterített                területének összege .",                                                                                                                                                                               bold(13),          wordWrap), {"területének összege"}),
                 // Overlays: fill the two runs of spaces on the first line of Label5.
                 label ("Label6",  {328, 112,  23,  16}, "kör",                                                                                                                                                                                                                                                           bold(13, red)),
                 label ("Label7",  {504, 112,  57,  16}, "palástja",                                                                                                                                                                                                                                                      bold(13, green)),
                 // Lines 2 and 3 start at "oldala" and "a másik", under Label10 and Label11.
                 breakingBefore(label("Label8",  {240, 152, 321,  48}, "A                egy olyan téglalap, amelynek egyik oldala a henger magassága  /                 / ,     a másik oldal az                                       .",                                                                                             bold(13),          wordWrap), {"oldala a", "a másik"}),
                 // Overlays: fill the runs of spaces on the three lines of Label8.
                 label ("Label9",  {256, 152,  44,  16}, "palást",                                                                                                                                                                                                                                                        bold(13, green)),
                 label ("Label10", {456, 168,  44,  16}, "alkotó",                                                                                                                                                                                                                                                        bold(13, fuchsia)),
                 label ("Label11", {360, 184, 186,  16}, "alapkör kerülete ( 2 *r * pi )",                                                                                                                                                                                                                                bold(13, blue)),
                 label ("Label12", {312, 224, 149,  20}, "A= 2 * T    + T       ",                                                                                                                                                                                                                                        bold(16, teal)),
                 // Subscripts of the two letters T of Label12.
                 label ("Label13", {376, 232,  19,  13}, "kör",                                                                                                                                                                                                                                                           bold(11, teal)),
                 label ("Label14", {424, 232,  35,  13}, "palást",                                                                                                                                                                                                                                                        bold(11, teal)),
                 // Declared without a caption: shows nothing.
                 label ("Label15", { 32, 328,   5,  13}, "",                                                                                                                                                                                                                                                              bold(11, teal)),
                 // On the net: backgrounds the colours of the rectangle and the upper circle.
                 label ("Label16", {176, 160,  37,  20}, "a=m",                                                                                                                                                                                                                                                           bold(16, fuchsia), backgroundGreen),
                 label ("Label17", { 80,  72,   8,  20}, "r",                                                                                                                                                                                                                                                             bold(16),          backgroundRed),
                 label ("Label18", {304, 256, 234,  20}, "A = 2 * r     *pi + 2 * r * pi * m",                                                                                                                                                                                                                            bold(16, teal)),
                 // Superscript: the exponent of the first "r" of Label18.
                 label ("Label19", {376, 256,   9,  16}, "2",                                                                                                                                                                                                                                                             bold(13, teal)),
                 // The runs of spaces end lines: "35" and "A periféria" start lines of their own.
                 breakingBefore(label("Label20", {112, 280, 289,  65}, "A pi értéke közelítőleg  3,14159.                       35 tizedesjegyre pontos értékét LUDOLF  Van Ceulen határozta meg. Ezért szokás Ludolf-féle számnak is nevezni.                                          A periféria /kerület / szó görög kezdőbetűje.", bold(11, red),     hidden | wordWrap | fixedSize), {"35 tizedesjegyre", "határozta meg.", "is nevezni.", "A periféria"}),
                 button("Button1", { 16, 376,  75,  25}, "<< Vissza",                                                                                                                                                                                                                                                     bold(11)),
                 button("Button2", {416, 336, 145,  25}, "Vissza a felszín oldalra",                                                                                                                                                                                                                                      bold(11)),
                 button("Button3", {416, 376, 145,  25}, "Kilépés a programból",                                                                                                                                                                                                                                          bold(11)),
                 button("Button4", {408, 288,  75,  25}, "Mi a pi?",                                                                                                                                                                                                                                                      bold(16, red)),
                 button("Button5", {200, 376, 105,  25}, "Feladatok",                                                                                                                                                                                                                                                     bold(11)),
             },
             .navigation = {{"Button1", Back, "Form17"}, {"Button2", Hub, "Form2"},
                            {"Button3", Exit},           {"Button5", Exercises, "Form4"}},
             .steps = {{"Button4", {show("Label20"), disable("Button4")}}},
             .reset = {hide("Label20"), enable("Button4")}},
        }};
    // clang-format on
    return lesson;
}

} // namespace testek::lessons
