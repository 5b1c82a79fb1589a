// SPDX-License-Identifier: GPL-3.0-or-later
#include "hubs/hub.h"
#include "hubs/hubs.h"

namespace testek::hubs {

using namespace ui;

// Builds the volume hub's screen, a tab strip with a general tab and six tabs for solids, and
// hands it to defineHub with the names of its buttons and lesson screens. The declarations
// describe the general tab's state: its labels visible, the six figures hidden and Button1
// disabled. Captions, figures and lessons follow one order of solids, so adding or moving a solid
// means changing all three. Raised exponents and the red phrase in Label3 are labels of their own,
// laid over gaps made with spaces; changing a text, font or position there means realigning its
// overlay.
ScreenDefinition volumeHub()
{
    // clang-format off
    const std::vector<QString> tabs{
        "Általános ismeretek",
        "Kocka         ",
        "Téglatest      ",
        "Hasáb         ",
        "Henger        ",
        "Gúla          ",
        "Kúp           ",
    };
    // clang-format on

    // Label1 to Image6 lie on the tab strip, placed from its top-left corner.
    // clang-format off
    Screen screen{
        .name = "Form3",
        .caption = "Testek térfogata",
        .controls = {
            button       ("Button1",     { 16, 336,  75,  25}, "Tovább >>",                                       bold(11), disabled),
            tabStrip     ("TabControl1", {  0,   8, 585, 321}, tabs),
            onTabs(label ("Label1",      { 16,  32, 127,  16}, "Térfogat mérése:",                                boldItalic(13, blue))),
            onTabs(label ("Label2",      {192,  32, 335,  16}, "A tárgyak a valóságban térben helyezkednek el.",  bold(13, teal))),
            onTabs(label ("Label3",      {192,  56, 384,  32}, "Azt, hogy mekkora részt foglalnak el a térből,  a                                                         nevezzük.", bold(13, teal), wordWrap)),
            // Over the run of spaces that starts Label3's second line.
            onTabs(label ("Label4",      {192,  72, 141,  16}, "testek térfogatának",                             boldItalic(13, red))),
            // Two lines in its box: the second starts at "az egységnek".
            onTabs(breakingBefore(label("Label5", {184, 96, 365, 32}, "A testek térfogatát úgy határozzuk meg, hogy összehasonlítjuk az egységnek választott térfogattal.", bold(13, teal), wordWrap), {"az egységnek"})),
            onTabs(label ("Label6",      { 16, 136, 109,  16}, "A térfogat jele:",                                boldItalic(13, blue))),
            onTabs(label ("Label7",      {128, 128,  31,  29}, " V ",                                             bold(23, red))),
            onTabs(label ("Label8",      {184, 136, 155,  16}, "( Volumen = térfogat )",                          boldItalic(13, teal))),
            onTabs(label ("Label9",      { 16, 160, 218,  16}, "A térfogatmérés alapegysége:",                    boldItalic(13, blue))),
            onTabs(label ("Label10",     {240, 160, 309,  16}, "Az egységnyi élhosszúságú kocka térfogata.",      bold(13, teal))),
            onTabs(label ("Label11",     { 96, 208, 325,  16}, "Az 1 cm élhosszúságú kocka térfogata 1 cm     .", bold(13, gray))),
            onTabs(label ("Label12",     { 96, 256, 305,  16}, "Az 1 m élhosszúságú kocka térfogata 1 m    .",    bold(13, gray))),
            // Exponents over runs of spaces: Label13 of Label12, Label15 of Label11, Label16 of Label14.
            onTabs(label ("Label13",     {384, 248,   8,  13}, "3",                                               bold(11, gray))),
            onTabs(label ("Label14",     { 96, 232, 327,  16}, "Az 1 dm élhosszúságú kocka térfogata 1 dm     .", bold(13, gray))),
            onTabs(label ("Label15",     {400, 200,   8,  13}, "3",                                               bold(11, gray))),
            onTabs(label ("Label16",     {400, 224,   8,  13}, "3",                                               bold(11, gray))),
            onTabs(label ("Label17",     { 88, 296, 364,  16}, "1 mm    ----------> 1 cm   ----------> 1 dm   ----------> 1 m   ", bold(13, blue))),
            onTabs(label ("Label18",     { 96, 184, 325,  16}, "Az 1mm élhosszúságú kocka térfogata 1 mm    .",   bold(13, gray))),
            // The exponent of Label18.
            onTabs(label ("Label19",     {400, 176,   8,  13}, "3",                                               bold(11, gray))),
            // Factors above Label17's three arrows, then the exponents of its four units.
            onTabs(label ("Label20",     {144, 288,  38,  13}, "* 1000",                                          bold(11))),
            onTabs(label ("Label21",     {248, 288,  38,  13}, "* 1000",                                          bold(11))),
            onTabs(label ("Label22",     {360, 288,  38,  13}, "* 1000",                                          bold(11))),
            onTabs(label ("Label23",     {120, 288,   8,  13}, "3",                                               bold(11, blue))),
            onTabs(label ("Label24",     {232, 288,   8,  13}, "3",                                               bold(11, blue))),
            onTabs(label ("Label25",     {336, 288,   8,  13}, "3",                                               bold(11, blue))),
            onTabs(label ("Label26",     {440, 288,   8,  13}, "3",                                               bold(11, blue))),
            onTabs(label ("Label27",     {440, 224, 129,  20}, "1 dm   = 1 liter",                                boldItalic(16, red))),
            // The exponent of Label27's "dm".
            onTabs(label ("Label28",     {488, 216,  16,  16}, "3",                                               boldItalic(13, red))),
            onTabs(figure("Image1",      { 88,  48, 393, 249}, "dice-rolling",                                    hidden)),
            onTabs(figure("Image2",      {  8,  72, 561, 209}, "bricks-falling",                                  hidden)),
            onTabs(figure("Image3",      {  8,  80, 545, 185}, "ingot-stack",                                     hidden)),
            onTabs(figure("Image4",      { 80,  32, 377, 273}, "paint-roller",                                    hidden)),
            onTabs(figure("Image5",      { 88,  40, 401, 273}, "house-and-hut",                                   hidden)),
            onTabs(figure("Image6",      {104,  32, 369, 289}, "party-hats-dots",                                 hidden)),
            button       ("Button2",     {416, 336, 145,  25}, "Vissza a főoldalra",                              bold(11)),
            button       ("Button3",     {416, 376, 145,  25}, "Kilépés a programból",                            bold(11)),
        }};
    // clang-format on

    return defineHub(std::move(screen), {.nextButton = "Button1",
                                         .backButton = "Button2",
                                         .exitButton = "Button3",
                                         .lessons = {"Form23", "Form24", "Form25", "Form26", "Form27", "Form28"}});
}

} // namespace testek::hubs
