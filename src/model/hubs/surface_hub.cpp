// SPDX-License-Identifier: GPL-3.0-or-later
#include "hubs/hub.h"
#include "hubs/hubs.h"

namespace testek::hubs {

using namespace ui;

// Declares the screen and leaves its behaviour to defineHub. It starts as showTab leaves tab 0:
// labels shown, figures hidden, "Tovább >>" disabled. Captions after the first and lessons go in
// the same order, from "Kocka" with Form5 to "Kúp" with Form10, so reordering one means reordering
// the other. A label put on the strip joins the general tab and disappears on a solid's tab.
// Exponents are separate labels, so moving a text means moving its exponent too. The factors are
// squares of the length factors: 10 * 10 = 100 between neighbouring units up to m, 1000 * 1000 =
// 1000000 from m to km.
ScreenDefinition surfaceHub()
{
    // clang-format off
    const std::vector<QString> tabs{
        "Általános ismeretek",
        "Kocka         ",
        "Téglatest       ",
        "Hasáb         ",
        "Henger        ",
        "Gúla            ",
        "Kúp             ",
    };
    // clang-format on

    // Label1 to Image6 lie on the tab strip, placed from its top-left corner.
    // clang-format off
    Screen screen{
        .name = "Form2",
        .caption = "Testek felszíne",
        .controls = {
            button       ("Button1",     {416, 336, 145,  25}, "Vissza a főoldalra",                                  bold(11)),
            button       ("Button2",     { 16, 336,  75,  25}, "Tovább >>",                                           bold(11), disabled),
            button       ("Button3",     {416, 376, 145,  25}, "Kilépés a programból",                                bold(11)),
            tabStrip     ("TabControl1", {  0,   8, 585, 321}, tabs),
            onTabs(label ("Label1",      { 16,  48, 118,  16}, "A testek felszíne:",                                  bold(13, blue))),
            onTabs(label ("Label2",      {192,  48, 312,  16}, "A testet határoló lapok területének összege.",        boldItalic(13, teal))),
            onTabs(label ("Label3",      { 16,  80,  93,  16}, "A felszín jele:",                                     bold(13, blue))),
            onTabs(label ("Label4",      {120,  72,  17,  29}, "A",                                                   bold(23, red))),
            onTabs(label ("Label5",      {192,  80, 118,  16}, "( Area = terület )",                                  boldItalic(13, teal))),
            onTabs(label ("Label6",      { 16, 112, 170,  16}, "A területmérés egysége:",                             bold(13, blue))),
            onTabs(label ("Label7",      {192, 112, 340,  16}, "Az egységnyi oldalhosszúságú négyzet területe.",      boldItalic(13, teal))),
            onTabs(label ("Label8",      { 96, 152, 341,  16}, "Az 1 cm oldalhosszúságú négyzet területe 1 cm   .",   bold(13, gray))),
            // Exponents over runs of spaces: Label9 of Label8, Label11 of Label10, Label12 of Label13.
            onTabs(label ("Label9",      {424, 144,   8,  13}, "2",                                                   bold(11, gray))),
            onTabs(label ("Label10",     { 96, 192, 325,  16}, "Az 1 m oldalhosszúságú négyzet területe 1 m   .",     bold(13, gray))),
            onTabs(label ("Label11",     {408, 184,   9,  16}, "2",                                                   bold(13, gray))),
            onTabs(label ("Label12",     {424, 216,   9,  16}, "2",                                                   bold(13, gray))),
            onTabs(label ("Label13",     { 96, 232, 349,  16}, "Az 1 km oldalhosszúságú négyzet területe 1 km     .", bold(13, gray))),
            onTabs(figure("Image1",      {200,  40, 161, 265}, "dice-stacked",                                        hidden)),
            onTabs(figure("Image2",      {  8,  64, 561, 217}, "brick-wall",                                          hidden)),
            onTabs(figure("Image3",      { 24,  88, 537, 185}, "ingot-stack",                                         hidden)),
            onTabs(figure("Image4",      { 96,  32, 353, 265}, "paint-roller",                                        hidden)),
            onTabs(figure("Image5",      { 96,  40, 361, 265}, "house-pyramid-roof",                                  hidden)),
            onTabs(label ("Label14",     { 48, 280, 479,  16}, "1 mm   ---------->1 cm   ----------> 1 dm    ----------> 1 m   ---------------> 1 km", bold(13, blue))),
            // Exponents of Label14's five units, then the factors above its four arrows.
            onTabs(label ("Label15",     { 80, 272,   8,  13}, "2",                                                   bold(11, blue))),
            onTabs(label ("Label16",     {184, 272,   8,  13}, "2",                                                   bold(11, blue))),
            onTabs(label ("Label17",     {296, 272,   8,  13}, "2",                                                   bold(11, blue))),
            onTabs(label ("Label18",     {392, 272,   8,  13}, "2",                                                   bold(11, blue))),
            onTabs(label ("Label19",     {528, 272,   8,  13}, "2",                                                   bold(11, blue))),
            onTabs(label ("Label20",     {104, 272,  31,  13}, "* 100",                                               bold(11, teal))),
            onTabs(label ("Label21",     {208, 272,  31,  13}, "* 100",                                               bold(11, teal))),
            onTabs(label ("Label22",     {320, 272,  31,  13}, "* 100",                                               bold(11, teal))),
            onTabs(label ("Label23",     {416, 272,  59,  13}, "* 1000000",                                           bold(11, teal))),
            onTabs(figure("Image6",      { 96,  24, 377, 289}, "party-hats-ovals",                                    hidden)),
        }};
    // clang-format on

    return defineHub(std::move(screen), {.nextButton = "Button2",
                                         .backButton = "Button1",
                                         .exitButton = "Button3",
                                         .lessons = {"Form5", "Form6", "Form7", "Form8", "Form9", "Form10"}});
}

} // namespace testek::hubs
