// SPDX-License-Identifier: GPL-3.0-or-later
#include "lessons/mechanics.h"

namespace testek::lessons {

using namespace ui;
using enum Role;

// The parts of the pyramid, cutting it open along its lateral edges into its
// net, and its surface read off the net.
const Lesson& pyramidSurface()
{
    // clang-format off
    static const Lesson lesson{
        .hub = "Form2",
        .screens = {
            {.name = "Form9", .caption = "Gúla felszíne", .size = {591, 423},
             .controls = {
                 label ("Label1",  {176,  16,  47,  13}, "Alaplap:",                                                       bold(11, red)),
                 figure("Image1",  {  8,   8, 233, 281}, "pyramid-parts"),
                 label ("Label2",  {184,  40,  65,  13}, "Oldallapok:",                                                    bold(11, yellow)),
                 label ("Label3",  {200,  64,  54,  13}, "Alapélek:",                                                      bold(11, black),   wordWrap),
                 label ("Label4",  {208,  88,  58,  13}, "Oldalélek:",                                                     bold(11, blue)),
                 label ("Label5",  {224, 112,  62,  13}, "Magasság:",                                                      bold(11, green)),
                 label ("Label6",  {232,  16, 161,  13}, "Tetszőleges oldalú sokszög.",                                    bold(11)),
                 label ("Label7",  {264,  40, 280,  13}, "Háromszögek, amelyek a csúcsban futnak össze.",                  bold(11)),
                 label ("Label8",  {280,  64, 216,  13}, "Az alaplap és az oldallapok metszése.",                          bold(11)),
                 label ("Label9",  {288,  88, 137,  13}, "Az oldallapok metszése.",                                        bold(11)),
                 label ("Label10", {296, 112, 293,  13}, "A gúla csúcsának az alaplap síkjától való távolság.",            bold(11)),
                 label ("Label11", {320, 272,  99,  20}, "l + c = e +2 ",                                                  bold(16, red),     hidden),
                 // Its three formulas one a line, and the four clauses of Label13 one a line.
                 breakingBefore(label("Label12", {312, 368,  56,  39}, "c = n + 1 e = 2 * n  l = n + 1",                                 bold(11, red),     hidden | wordWrap), {"e =", "l ="}),
                 breakingBefore(label("Label13", {232, 304, 225,  57}, "c:  a csúcsok száma;                         e:  az élek száma;                               l :  a lapok száma;                            n:  az alaplap oldalainak száma.", bold(11, red),     hidden | wordWrap | fixedSize), {"e:  az", "l :", "n:  az"}),
                 label ("Label14", {120, 368, 172,  16}, "További összefüggések:",                                         bold(13, red),     hidden),
                 label ("Label15", {256, 200, 211,  13}, "Ha az               szabályos sokszög;  ",                       bold(11),          hidden),
                 label ("Label16", {256, 224, 275,  26}, "Csúcsa az alap középpontjában az alapra emelt merőlegesen van.", bold(11),          hidden | wordWrap),
                 // Overlay: the red word in the gap of Label15.
                 label ("Label17", {296, 200,  42,  13}, "alaplap",                                                        bold(11, red),     hidden),
                 button("Button1", { 16, 376,  75,  25}, "<< Vissza",                                                      bold(11)),
                 button("Button2", { 16, 336,  75,  25}, "Tovább >>",                                                      bold(11),          disabled),
                 button("Button3", {416, 376, 145,  25}, "Kilépés a programból",                                           bold(11)),
                 button("Button4", {416, 336, 145,  25}, "Vissza a felszín oldalra",                                       bold(11)),
                 button("Button5", {192, 272, 105,  25}, "Euler tétele",                                                   bold(13),          hidden | disabled),
                 button("Button6", {320, 152, 125,  25}, "Szabályos gúla",                                                 bold(13)),
             },
             .navigation = {{"Button1", Back, "Form2"}, {"Button2", Next, "Form19"},
                            {"Button3", Exit},          {"Button4", Hub, "Form2"}},
             .steps = {{"Button6", {show("Button5"), enable("Button5"), disable("Button6"), show("Label15"),
                                    show("Label16"), show("Label17"), enable("Button2")}},
                       {"Button5", {show("Label11"), show("Label12"), show("Label13"), show("Label14"),
                                    disable("Button5")}}},
             .reset = {hide("Label11"), hide("Label12"), hide("Label13"), hide("Label14"), disable("Button2"),
                       disable("Button5"), hide("Button5"), enable("Button6"), hide("Label15"), hide("Label16"),
                       hide("Label17")}},

            {.name = "Form19", .caption = "Gúla felszíne",
             .controls = {
                 label ("Label1",  {160,  32, 270,  16}, "Az                    mentén vágjuk el a gúlát!",           bold(13)),
                 // The drawing is larger than its box; only its top-left part holds shapes.
                 figure("Image1",  { 24,  24, 169, 233}, "pyramid-closed"),
                 figure("Image2",  {232, 120, 297, 257}, "pyramid-net", hidden),
                 // Overlay: the blue word in the gap of Label1.
                 label ("Label2",  {184,  32,  66,  16}, "oldalélek",                                                 bold(13, blue)),
                 label ("Label3",  {184,  64, 317,  16}, "Hajtsuk az alaplap síkjába az                           !", bold(13)),
                 // Overlay: fills the gap before the "!" of Label3.
                 label ("Label4",  {400,  64,  88,  16}, "oldallapokat",                                              bold(13, black)),
                 button("Button1", { 16, 336,  75,  25}, "Tovább >>",                                                 bold(11),         disabled),
                 button("Button2", { 16, 376,  75,  25}, "<< Vissza",                                                 bold(11)),
                 button("Button3", {416, 336, 145,  25}, "Vissza a felszín oldalra",                                  bold(11)),
                 button("Button4", {416, 376, 145,  25}, "Kilépés a programból",                                      bold(11)),
                 button("Button5", {168,  96, 165,  25}, "Az oldallapok kihajtása",                                   bold(11)),
             },
             .navigation = {{"Button1", Next, "Form20"}, {"Button2", Back, "Form9"},
                            {"Button3", Hub, "Form2"},   {"Button4", Exit}},
             .steps = {{"Button5", {show("Image2"), disable("Button5"), enable("Button1")}}},
             .reset = {hide("Image2"), enable("Button5"), disable("Button1")}},

            {.name = "Form20", .caption = "Gúla felszíne",
             .controls = {
                 label ("Label1",  {248, 144, 263,  40}, "A test felszíne a határoló lapok területének összege.",                   bold(16),           wordWrap),
                 figure("Image1",  {  8,   0, 289, 257}, "pyramid-net"),
                 label ("Label2",  {176, 208, 393,  20}, "A  =            +             +             +             +            ", bold(16)),
                 // The terms of Label2's formula, each a letter and its subscript over a gap.
                 label ("Label3",  {216, 208,  17,  20}, "T ",                                                                      bold(16, red)),
                 label ("Label4",  {224, 216,  25,  13}, "alap",                                                                    bold(11, red)),
                 label ("Label5",  {280, 200,  15,  29}, "t ",                                                                      bold(23, green)),
                 label ("Label6",  {288, 216,  45,  13}, "oldallap",                                                                bold(11, green)),
                 label ("Label7",  {360, 200,   8,  29}, "t",                                                                       bold(23, blue)),
                 label ("Label8",  {368, 216,  45,  13}, "oldallap",                                                                bold(11, blue)),
                 label ("Label9",  {432, 200,   8,  29}, "t",                                                                       bold(23, yellow)),
                 label ("Label10", {440, 216,  45,  13}, "oldallap",                                                                bold(11, yellow)),
                 label ("Label11", {512, 200,   8,  29}, "t",                                                                       bold(23, maroon)),
                 label ("Label12", {520, 216,  45,  13}, "oldallap",                                                                bold(11, maroon)),
                 label ("Label13", {144, 248, 417,  40}, "Ha a gúlának az alaplapja egy       oldalú sokszög, akkor         db oldallapja van.", bold(16),           wordWrap),
                 // Overlays: the n of each line of Label13.
                 label ("Label14", {400, 248,  21,  20}, " n ",                                                                     bold(16, fuchsia)),
                 label ("Label15", {200, 264,  25,  24}, " n ",                                                                     bold(19, fuchsia)),
                 label ("Label17", {144, 304, 209,  24}, "A =  T     +    * t           ",                                          bold(19, teal)),
                 // Subscripts of Label17's T and t; its n (Label16) comes after them.
                 label ("Label18", {200, 320,  25,  13}, "alap",                                                                    bold(11, teal)),
                 label ("Label19", {288, 320,  45,  13}, "oldallap",                                                                bold(11, teal)),
                 label ("Label16", {248, 304,  19,  24}, "n ",                                                                      bold(19, fuchsia)),
                 button("Button1", { 16, 376,  75,  25}, "<< Vissza",                                                               bold(11)),
                 button("Button2", {416, 336, 145,  25}, "Vissza a felszín oldalra",                                                bold(11)),
                 button("Button3", {416, 376, 145,  25}, "Kilépés a programból",                                                    bold(11)),
                 button("Button4", {200, 376, 105,  25}, "Feladatok",                                                               bold(11)),
             },
             .navigation = {{"Button1", Back, "Form19"}, {"Button2", Hub, "Form2"},
                            {"Button3", Exit},           {"Button4", Exercises, "Form4"}}},
        }};
    // clang-format on
    return lesson;
}

} // namespace testek::lessons
