// SPDX-License-Identifier: GPL-3.0-or-later
#include "lessons/mechanics.h"

namespace testek::lessons {

using namespace ui;
using enum Role;

// The parts of the pyramid, the litre as a cubic decimetre, then three
// pyramids of water poured one by one into a prism of the same base and height.
const Lesson& pyramidVolume()
{
    // clang-format off
    static const Lesson lesson{
        .hub = "Form3",
        .screens = {
            {.name = "Form27", .caption = "Gúla térfogata",
             .controls = {
                 label ("Label1",  {154,  24,  47,  13}, "Alaplap:",                                                          bold(11, red)),
                 figure("Image1",  {  8,   8, 233, 281}, "pyramid-parts"),
                 label ("Label2",  {162,  48,  65,  13}, "Oldallapok:",                                                       bold(11, yellow)),
                 label ("Label3",  {178,  72,  54,  13}, "Alapélek:",                                                         bold(11, black)),
                 label ("Label4",  {186,  96,  58,  13}, "Oldalélek:",                                                        bold(11, blue)),
                 label ("Label5",  {202, 120,  62,  13}, "Magasság:",                                                         bold(11, green)),
                 label ("Label6",  {216,  24, 161,  13}, "Tetszőleges oldalú sokszög.",                                       bold(11)),
                 label ("Label7",  {240,  48, 280,  13}, "Háromszögek, amelyek a csúcsban futnak össze.",                     bold(11)),
                 label ("Label8",  {248,  72, 216,  13}, "Az alaplap és az oldallapok metszése.",                             bold(11)),
                 label ("Label9",  {256,  96, 137,  13}, "Az oldallapok metszése.",                                           bold(11)),
                 label ("Label10", {272, 120, 300,  13}, "A gúla csúcsának az alaplap síkjától való távolsága.",              bold(11)),
                 label ("Label11", {256, 272,  99,  20}, "l + c = e + 2",                                                     bold(16, red),     hidden),
                 // Its three formulas one a line, and the four clauses of Label13 one a line.
                 breakingBefore(label("Label12", {304, 368,  56,  39}, "c = n + 1 e = 2 * n  l = n + 1",                                    bold(11, red),     hidden | wordWrap), {"e =", "l ="}),
                 breakingBefore(label("Label13", {224, 304, 209,  52}, "c:  a csúcsok száma;                    e: az élek száma;                          l:  a lapok száma;                         n:  az alaplap oldalainak száma.", bold(11, red),     hidden | wordWrap | fixedSize), {"e: az", "l:  a", "n:  az"}),
                 label ("Label14", {112, 368, 172,  16}, "További összefüggések:",                                            bold(13, red),     hidden),
                 label ("Label15", {264, 200, 227,  13}, "Ha az                     szabályos sokszög;",                      bold(11),          hidden),
                 // Overlay: the red word in the gap of Label15.
                 label ("Label16", {312, 200,  42,  13}, "alaplap",                                                           bold(11, red),     hidden),
                 label ("Label17", {264, 224, 292,  26}, "Csúcsa az alaplap középpontjában az alapra emelt merőlegesen van.", bold(11),          hidden | wordWrap),
                 button("Button1", { 16, 376,  75,  25}, "<< Vissza ",                                                        bold(11)),
                 button("Button2", { 16, 336,  75,  25}, "Tovább >>",                                                         bold(11),          disabled),
                 button("Button3", {416, 336, 145,  25}, "Vissza a térfogat oldalra",                                         bold(11)),
                 button("Button4", {416, 376, 145,  25}, "Kilépés a programból",                                              bold(11)),
                 button("Button5", {128, 272, 105,  25}, "Euler tétele",                                                      bold(13),          hidden | disabled),
                 button("Button6", {280, 152, 105,  25}, "Szabályos gúla",                                                    bold(11)),
             },
             .navigation = {{"Button1", Back, "Form3"}, {"Button2", Next, "Form37"},
                            {"Button3", Hub, "Form3"},  {"Button4", Exit}},
             .steps = {{"Button6", {enable("Button5"), show("Button5"), disable("Button6"), show("Label15"),
                                    show("Label16"), show("Label17"), enable("Button2")}},
                       {"Button5", {show("Label11"), show("Label12"), show("Label13"), show("Label14"),
                                    disable("Button5")}}},
             .reset = {hide("Label11"), hide("Label12"), hide("Label13"), hide("Label14"), hide("Label15"),
                       hide("Label16"), hide("Label17"), disable("Button2"), disable("Button5"), hide("Button5"),
                       enable("Button6")}},

            {.name = "Form37", .caption = "Gúla térfogata",
             .controls = {
                 label ("Label1",  {144,  24, 283,  13}, "A gúla térfogatát tapasztalati szinten vezetjük be.",                   bold(11)),
                 label ("Label2",  {120,  72, 338,  20}, "Ehhez szükség van egy összefüggésre:",                                  boldItalic(16, black)),
                 label ("Label3",  { 16, 112, 560,  20}, "1 liter vízzel színültig tudunk tölteni egy 1 dm élhosszúságú kockát:", bold(16, teal)),
                 label ("Label4",  {184, 360, 157,  29}, "1 l  = 1 dm     ",                                                      bold(23, teal)),
                 // Superscript: the exponent of "dm" in Label4.
                 label ("Label5",  {304, 360,   9,  16}, "3",                                                                     bold(13, teal)),
                 figure("Image1",  { 88, 160, 409, 161}, "litre-equals-cubic-decimetre"),
                 button("Button1", { 16, 336,  75,  25}, "Tovább >>",                                                             bold(11)),
                 button("Button2", { 16, 376,  75,  25}, "<< Vissza ",                                                            bold(11)),
                 button("Button3", {416, 336, 145,  25}, "Vissza a térfogat oldalra",                                             bold(11)),
                 button("Button4", {416, 376, 145,  25}, "Kilépés a programból",                                                  bold(11)),
             },
             .navigation = {{"Button1", Next, "Form38"}, {"Button2", Back, "Form27"},
                            {"Button3", Hub, "Form3"},   {"Button4", Exit}}},

            {.name = "Form38", .caption = "Gúla térfogata",
             .controls = {
                 label ("Label1",  { 16,   8, 526,  26}, "Tekintsünk egy gúlát és egy hasábot, melyeknek az alaplapja egybevágó, és a magasságuk egyenlő!", bold(11),         wordWrap),
                 figure("Image1",  { 48,  24, 289, 145}, "pyramid-and-prism"),
                 label ("Label2",  { 16, 168, 385,  13}, "Töltsünk meg 3 gúlát vízzel,majd öntsük bele a hasábba egyesével:",               bold(11),         hidden),
                 // The four stages of the pouring share one place; Image5, declared last, is the first.
                 figure("Image2",  { 16, 192, 409, 105}, "pyramid-pouring-one-third", hidden),
                 figure("Image3",  { 16, 192, 409, 105}, "pyramid-pouring-two-thirds", hidden),
                 figure("Image4",  { 16, 192, 409, 105}, "pyramid-pouring-full", hidden),
                 label ("Label3",  { 16, 312, 153,  24}, "A gúla térfogata:",                                                               bold(19, white),  hidden),
                 label ("Label4",  {200, 312, 154,  24}, "V  =  T   *  m  / 3",                                                             bold(19, teal),   hidden),
                 // Subscript: the "a" of Label4's T.
                 label ("Label5",  {264, 320,  10,  16}, "a",                                                                               bold(13, teal),   hidden),
                 label ("Label6",  {280,  96, 281,  48}, "A gúla térfogata harmadrésze az ugyanolyan alapterületű, és magasságú hasábnak.", bold(13, red),    hidden | wordWrap),
                 figure("Image5",  { 16, 192, 409, 105}, "pyramid-pouring-start", hidden),
                 button("Button1", { 16, 376,  75,  25}, "<< Vissza ",                                                                      bold(11)),
                 button("Button2", {416, 336, 145,  25}, "Vissza a térfogat oldalra",                                                       bold(11)),
                 button("Button3", {416, 376, 145,  25}, "Kilépés a programból",                                                            bold(11)),
                 button("Button4", {440, 192,  89,  25}, "Első gúla",                                                                       bold(11),         disabled),
                 button("Button5", {440, 232,  89,  25}, "Második gúla",                                                                    bold(11),         disabled),
                 button("Button6", {440, 272,  89,  25}, "Harmadik gúla",                                                                   bold(11),         disabled),
                 button("Button7", {280,  48, 105,  25}, "Gúla térfogata",                                                                  bold(11)),
                 button("Button8", {200, 376, 105,  25}, "Feladatok",                                                                       bold(13),         disabled),
             },
             .navigation = {{"Button1", Back, "Form37"}, {"Button2", Hub, "Form3"},
                            {"Button3", Exit},           {"Button8", Exercises, "Form4"}},
             .steps = {{"Button7", {show("Label2"), enable("Button4"), disable("Button7"), show("Image5")}},
                       {"Button4", {show("Image2"), hide("Image5"), disable("Button4"), enable("Button5")}},
                       {"Button5", {hide("Image2"), show("Image3"), disable("Button5"), enable("Button6")}},
                       {"Button6", {hide("Image3"), show("Image4"), disable("Button6"), enable("Button8"),
                                    show("Label3"), show("Label4"), show("Label5"), show("Label6")}}},
             .reset = {hide("Label2"), hide("Label3"), hide("Label4"), hide("Label5"), hide("Label6"),
                       hide("Image2"), hide("Image3"), hide("Image4"), hide("Image5"), disable("Button4"),
                       disable("Button5"), disable("Button6"), enable("Button7"), disable("Button8")}},
        }};
    // clang-format on
    return lesson;
}

} // namespace testek::lessons
