// SPDX-License-Identifier: GPL-3.0-or-later
#include "lessons/mechanics.h"

namespace testek::lessons {

using namespace ui;
using enum Role;

// The parts of a cylinder, then the right circular cylinder cut into 6, 12
// and 18 slices laid into ever more cuboid-like solids, then its volume.
const Lesson& cylinderVolume()
{
    // clang-format off
    static const Lesson lesson{
        .hub = "Form3",
        .screens = {
            {.name = "Form26", .caption = "Henger térfogata",
             .controls = {
                 label ("Label1",  {304,  16,  30,  13}, "Alap:",                                                               bold(11, red)),
                 figure("Image1",  {  0,  24, 297, 161}, "cylinder-oblique"),
                 figure("Image2",  {360, 136, 145, 225}, "cylinder-right-axis",                                                                       hidden),
                 label ("Label2",  {  8,   0, 351,  13}, "A hengernek nincsenek oldallapjai, ezért éle és csúcsa sincs.",       bold(11)),
                 label ("Label3",  {304,  56,  40,  13}, "Palást:",                                                             bold(11, green)),
                 label ("Label4",  {304,  80,  41,  13}, "Alkotó:",                                                             bold(11, fuchsia)),
                 label ("Label5",  {304, 112,  62,  13}, "Magasság:",                                                           bold(11, red)),
                 label ("Label6",  {380,  16, 205,  26}, "A henger alaplapja és fedőlapja, ez két egybevágó síkidom.",          bold(11),             wordWrap),
                 label ("Label7",  {380,  56, 167,  13}, "A két alap közötti felületrész.",                                     bold(11)),
                 label ("Label8",  {380,  80, 187,  26}, "A henger alapjait átmetsző sík a paláston.",                          bold(11),             wordWrap),
                 label ("Label9",  {380, 112, 172,  13}, "Az alapok síkjának távolsága.",                                       bold(11)),
                 // Heads the drawing, over the top-left corner of Image1.
                 label ("Label10", {  8,  24,  98,  16}, "Ferde henger:",                                                       bold(13)),
                 label ("Label11", { 16, 272, 233,  20}, "Körhenger:   Ha az alap kör.",                                        bold(16),             hidden),
                 label ("Label12", { 16, 216, 286,  13}, "Ha a henger alkotója merőleges az alapok síkjára.",                   bold(11),             hidden),
                 label ("Label13", { 88, 240, 137,  20}, "           =              ",                                          bold(16),             hidden),
                 label ("Label14", { 16, 304,  84,  13}, "Forgástengely:",                                                      bold(11, maroon),     hidden),
                 label ("Label15", {120, 304, 210,  26}, "Az egyenes körhenger alaplapjainak középpontján áthaladó egyenes.",   bold(11),             hidden | wordWrap),
                 // Overlays: fill the two runs of spaces of Label13.
                 label ("Label16", { 72, 240,  53,  20}, "Alkotó",                                                              bold(16, fuchsia),    hidden),
                 label ("Label17", {168, 240,  86,  20}, "Magasság",                                                            bold(16, red),        hidden),
                 // Two lines, the second from "körhenger".
                 breakingBefore(label("Label18", {128, 376, 260,  32}, "A későbbiekben csak az egyenes körhenger térfogatával foglalkozunk.", boldItalic(13, teal), hidden | wordWrap), {"körhenger térfogatával"}),
                 button("Button1", { 16, 376,  75,  25}, "<< Vissza",                                                           bold(11)),
                 button("Button2", { 16, 336,  75,  25}, "Tovább >>",                                                           bold(11),             disabled),
                 button("Button3", {416, 336, 145,  25}, "Vissza a térfogat oldalra",                                           bold(11)),
                 button("Button4", {416, 376, 145,  25}, "Kilépés a programból",                                                bold(11)),
                 button("Button5", {216, 184, 125,  25}, "Egyenes henger",                                                      bold(13)),
             },
             .navigation = {{"Button1", Back, "Form3"}, {"Button2", Next, "Form34"},
                            {"Button3", Hub, "Form3"},  {"Button4", Exit}},
             .steps = {{"Button5", {show("Label11"), show("Label12"), show("Label13"), show("Label14"), show("Label15"),
                                    show("Label16"), show("Label17"), show("Label18"), show("Image2"),
                                    disable("Button5"), enable("Button2")}}},
             .reset = {hide("Label11"), hide("Label12"), hide("Label13"), hide("Label14"), hide("Label15"),
                       hide("Label16"), hide("Label17"), hide("Label18"), hide("Image2"), enable("Button5"),
                       disable("Button2")}},

            {.name = "Form34", .caption = "Henger térfogata",
             .controls = {
                 // Line 2 starts at the number.
                 breakingBefore(label("Label1",  {224,  32, 295,  26}, "Daraboljuk fel az alapokra merőlegesen a hengert   6  egyenlő részre.",    bold(11, black), wordWrap), {"6  egyenlő"}),
                 figure("Image1",  { 16,  56, 193, 225}, "cylinder-sliced-6"),
                 figure("Image2",  {280, 112, 305, 217}, "cylinder-laid-6",                                                                           hidden),
                 label ("Label2",  {224,  64, 285,  13}, "Alkossunk a szeletekből egy téglatestszerű testet!",                       bold(11),        wordWrap),
                 label ("Label3",  { 16, 288, 262,  26}, "Az egyik szeletet még ketté kell vágni ahhoz, hogy ilyen testet kapjunk.", bold(11),        hidden | wordWrap),
                 label ("Label4",  { 16,   8, 446,  16}, "Tekintsünk egy egyenes körhengert! / A henger magassága: m /",             bold(13)),
                 button("Button1", { 16, 336,  75,  25}, "Tovább >>",                                                                bold(11),        disabled),
                 button("Button2", { 16, 376,  75,  25}, "<< Vissza",                                                                bold(11)),
                 button("Button3", {416, 336, 145,  25}, "Vissza a térfogat oldalra",                                                bold(11)),
                 button("Button4", {416, 376, 145,  25}, "Kilépés a programból",                                                     bold(11)),
                 button("Button5", {200,  88, 125,  25}, "A test kialakítása",                                                       bold(11)),
             },
             .navigation = {{"Button1", Next, "Form35"}, {"Button2", Back, "Form26"},
                            {"Button3", Hub, "Form3"},   {"Button4", Exit}},
             .steps = {{"Button5", {show("Label3"), show("Image2"), disable("Button5"), enable("Button1")}}},
             .reset = {hide("Label3"), enable("Button5"), disable("Button1"), hide("Image2")}},

            {.name = "Form35", .caption = "Henger térfogata",
             .controls = {
                 label ("Label1",  {184,   8, 391,  13}, "Daraboljuk fel az alapokra merőlegesen a hengert 12 egyenlő részre!",    bold(11), wordWrap),
                 figure("Image1",  {  8,   8, 169, 169}, "cylinder-sliced-12"),
                 figure("Image2",  {312,  48, 273, 193}, "cylinder-laid-12",                                                                 hidden),
                 figure("Image3",  {120, 240, 289, 177}, "cylinder-laid-18",                                                                 hidden),
                 label ("Label2",  {184,  24, 285,  13}, "Alkossunk a szeletekből egy téglatestszerű testet!",                     bold(11)),
                 label ("Label3",  {  8, 192, 144,  39}, "Ha 18 egyenlő részre daraboljuk fel a hengert, akkor a keletkező test:", bold(11), hidden | wordWrap),
                 button("Button1", { 16, 336,  75,  25}, "Tovább >>",                                                              bold(11), disabled),
                 button("Button2", { 16, 376,  75,  25}, "<< Vissza",                                                              bold(11)),
                 button("Button3", {416, 336, 145,  25}, "Vissza a térfogat oldalra",                                              bold(11)),
                 button("Button4", {416, 376, 145,  25}, "Kilépés a programból",                                                   bold(11)),
                 button("Button5", {176,  96, 125,  25}, "A test kialakítása",                                                     bold(11)),
                 button("Button6", {176, 192, 125,  25}, "A test kialakítása",                                                     bold(11), hidden | disabled),
             },
             .navigation = {{"Button1", Next, "Form36"}, {"Button2", Back, "Form34"},
                            {"Button3", Hub, "Form3"},   {"Button4", Exit}},
             .steps = {{"Button5", {show("Label3"), show("Image2"), disable("Button5"), show("Button6"), enable("Button6")}},
                       {"Button6", {show("Image3"), disable("Button6"), enable("Button1")}}},
             .reset = {hide("Label3"), hide("Image2"), hide("Image3"), disable("Button1"), enable("Button5"),
                       hide("Button6"), disable("Button6")}},

            {.name = "Form36", .caption = "Henger térfogata",
             .controls = {
                 label ("Label1",  {  8,  16, 388,  16}, "A keletkező testek alaplapja a következőképpen alakul:",                                                                                                                                                                                                        bold(13)),
                 figure("Image1",  {  8,  40, 241,  89}, "cylinder-base-6"),
                 label ("Label2",  {248,  80, 327,  39}, "Minél több részre vágjuk a hengert, az alaplap annál jobban közelít a téglalaphoz, a téglatest szerű test pedig a téglatesthez.",                                                                                                                               bold(11),       hidden | wordWrap),
                 label ("Label3",  {  8, 160, 150,  39}, "A téglalapszerű alalplap területe egyenlő a henger alapterületével; ",                                                                                                                                                                                          bold(11),       hidden | wordWrap),
                 label ("Label4",  {  8, 216, 331,  13}, "A kapott test magassága egyenlő a henger magasságával.",                                                                                                                                                                                                        bold(11),       hidden | wordWrap),
                 // The runs of spaces end lines: "35" and "A periféria" start lines of their own.
                 breakingBefore(label("Label5",  { 32, 312, 377,  57}, "A pi értéke közelítőleg 3,14159.                                              35 tizedesjegyre pontos értékét LUDOLF Van Ceulen határozta meg. Ezért szokás Ludolf-féle számnak is nevezni.                     A periféria /kerület / szó görög kezdőbetűje.", bold(11, red),  hidden | wordWrap | fixedSize), {"35 tizedesjegyre", "Ezért szokás", "A periféria"}),
                 label ("Label6",  { 48, 272, 190,  29}, "V = r    *  pi  *  m",                                                                                                                                                                                                                                          bold(23, teal), hidden),
                 // Superscript: the exponent of the "r" of Label6.
                 label ("Label7",  {104, 272,   9,  16}, "2",                                                                                                                                                                                                                                                             bold(13, teal), hidden),
                 figure("Image2",  {176, 128, 241,  89}, "cylinder-base-12"),
                 figure("Image3",  {344, 216, 241,  89}, "cylinder-base-18"),
                 button("Button1", { 16, 376,  75,  25}, "<< Vissza ",                                                                                                                                                                                                                                                    bold(11)),
                 button("Button2", {416, 336, 145,  25}, "Vissza térfogat oldalra",                                                                                                                                                                                                                                       bold(11)),
                 button("Button3", {416, 376, 145,  25}, "Kilépés a programból",                                                                                                                                                                                                                                          bold(11)),
                 button("Button4", {256,  48, 165,  25}, "A keletkező testek alaplapja",                                                                                                                                                                                                                                  bold(11)),
                 button("Button5", { 72, 240, 145,  25}, "A henger térfogata",                                                                                                                                                                                                                                            bold(13),       disabled),
                 button("Button6", {200, 376, 105,  25}, "Feladatok",                                                                                                                                                                                                                                                     bold(13),       disabled),
                 button("Button7", {112, 328,  75,  25}, "Mi a pi?",                                                                                                                                                                                                                                                      bold(13),       hidden),
             },
             .navigation = {{"Button1", Back, "Form35"}, {"Button2", Hub, "Form3"},
                            {"Button3", Exit},           {"Button6", Exercises, "Form4"}},
             .steps = {{"Button4", {show("Label2"), show("Label3"), show("Label4"), enable("Button5"), disable("Button4")}},
                       {"Button5", {show("Label6"), show("Label7"), enable("Button6"), disable("Button5"), show("Button7"),
                                    enable("Button7")}},
                       {"Button7", {hide("Button7"), disable("Button7"), show("Label5")}}},
             // Leaves Button7 disabled although it is declared enabled: the
             // step that shows it enables it in the same click.
             .reset = {hide("Label2"), hide("Label3"), hide("Label4"), hide("Label5"), hide("Label6"),
                       hide("Label7"), enable("Button4"), disable("Button5"), disable("Button6"), hide("Button7"),
                       disable("Button7")}},
        }};
    // clang-format on
    return lesson;
}

} // namespace testek::lessons
