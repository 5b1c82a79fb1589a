// SPDX-License-Identifier: GPL-3.0-or-later
#include "lessons/mechanics.h"

namespace testek::lessons {

using namespace ui;
using enum Role;

// The parts of a prism, then a right prism filled with unit cubes, a layer on
// its base and then as many layers as its height, then the formula and the
// remark that the cubes of a layer may have to be cut up.
const Lesson& prismVolume()
{
    // clang-format off
    static const Lesson lesson{
        .hub = "Form3",
        .screens = {
            {.name = "Form25", .caption = "Hasáb térfogata", .size = {592, 416},
             .controls = {
                 label ("Label1",  {296,   8,  61,  13}, "Alaplapok:",                                                         bold(11, fuchsia)),
                 figure("Image1",  {  8,  16, 281, 137}, "prism-oblique"),
                 // The drawing is one pixel taller than its box: its bottom row is cut off.
                 figure("Image2",  { 16, 168, 153, 161}, "prism-right",                                                                              hidden),
                 label ("Label2",  {296,  88,  65,  13}, "Oldallapok:",                                                        bold(11, yellow)),
                 label ("Label3",  {296, 112,  54,  13}, "Alapélek:",                                                          bold(11, blue)),
                 label ("Label4",  {296, 152,  58,  13}, "Oldalélek:",                                                         bold(11, red)),
                 label ("Label5",  {296, 192,  53,  13}, "Csúcsok:",                                                           bold(11, green)),
                 // Heads Image1 and overlaps its top-left corner.
                 label ("Label6",  {  0,   8,  93,  16}, "Ferde hasáb:",                                                       bold(13)),
                 label ("Label7",  {368,   8, 215,  65}, "A hasáb alap-és fedőlapjai. Ezek olyan egybevágó sokszögek, amelyek síkjai egymással párhuzamosak. / Lehet:            háromszög, négyszög, ötszög... stb/.", bold(11),             wordWrap),
                 label ("Label8",  {368,  88, 101,  13}, "Paralelogrammák.",                                                   bold(11)),
                 label ("Label9",  {368, 112, 160,  26}, "Egy oldallap és egy alaplap metszésénél keletkeznek.",               bold(11),             wordWrap),
                 label ("Label10", {368, 152, 154,  26}, "Az oldallapok metszésénél keletkeznek.",                             bold(11),             wordWrap),
                 label ("Label11", {368, 192, 188,  13}, "Az élek találkozásánál keletkeik.",                                  bold(11)),
                 label ("Label12", {192, 240, 292,  13}, "Ha az                 merőlegesek az               síkjára.",        bold(11),             hidden),
                 label ("Label13", {192, 264, 150,  13}, "Az                  téglalapok.",                                    bold(11),             hidden),
                 label ("Label14", {192, 288, 264,  13}, "Annyi oldallapja van., ahány szögű az alaplap.",                     bold(11),             hidden),
                 label ("Label15", {192, 312, 324,  13}, "A hasáb                     egyenlő az                  hosszával.", bold(11),             hidden),
                 // Two lines, broken after "egyenes" as the note of the surface lesson.
                 breakingBefore(label("Label16", {136, 352, 233,  32}, "A későbbiekben csak egyenes hasáb térfogatával foglalkozunk.",       boldItalic(13, teal), hidden | wordWrap), {"hasáb térfogatával"}),
                 // Overlays: the coloured words over the runs of spaces of Label12, Label13 and Label15.
                 label ("Label17", {232, 240,  52,  13}, "oldalélek",                                                          bold(11, red),        hidden),
                 label ("Label18", {392, 240,  42,  13}, "alaplap",                                                            bold(11, fuchsia),    hidden),
                 label ("Label19", {216, 264,  59,  13}, "oldallapok",                                                         bold(11, yellow),     hidden),
                 label ("Label20", {248, 312,  64,  13}, "magassága",                                                          bold(11, red),        hidden),
                 label ("Label21", {392, 312,  52,  13}, "oldalélek",                                                          bold(11, red),        hidden),
                 button("Button1", { 16, 376,  75,  25}, "<< Vissza",                                                          bold(11)),
                 button("Button2", { 16, 336,  75,  25}, "Tovább >>",                                                          bold(11),             disabled),
                 button("Button3", {416, 336, 145,  25}, "Vissza a térfogat oldalra",                                          bold(11)),
                 button("Button4", {416, 376, 145,  25}, "Kilépés a programból",                                               bold(11)),
                 button("Button5", {176, 208, 125,  25}, "Egyenes hasáb",                                                      bold(13)),
             },
             .navigation = {{"Button1", Back, "Form3"}, {"Button2", Next, "Form32"},
                            {"Button3", Hub, "Form3"},  {"Button4", Exit}},
             .steps = {{"Button5", {show("Label12"), show("Label13"), show("Label14"), show("Label15"), show("Label16"),
                                    show("Label17"), show("Label18"), show("Label19"), show("Label20"), show("Label21"),
                                    show("Image2"), enable("Button2"), disable("Button5")}}},
             .reset = {hide("Label12"), hide("Label13"), hide("Label14"), hide("Label15"), hide("Label16"),
                       hide("Label17"), hide("Label18"), hide("Label19"), hide("Label20"), hide("Label21"),
                       enable("Button5"), hide("Image2"), disable("Button2")}},

            {.name = "Form32", .caption = "Hasáb térfogata",
             .controls = {
                 label ("Label1",  {240,  16, 284,  13}, "Tekintsünk egy négyszög alapú egyenes hasábot!",                bold(11)),
                 // The drawing is far larger than its box; all it paints lies in the box.
                 figure("Image1",  {  8,   8, 217, 217}, "prism-glass-layer",                                                                hidden),
                 figure("Image2",  {360,  72, 217, 217}, "prism-glass-column",                                                               hidden),
                 label ("Label2",  {240,  40, 282,  26}, "Rakjuk ki a hasáb alaplapját egységnyi térfogatú kiskockával!", bold(11),          wordWrap),
                 label ("Label3",  {  8, 232, 296,  26}, "Egy rétegben éppen annyi egységkocka fér el, mint amennyi az alaplap területének a mérőszáma.", bold(11),          hidden | wordWrap),
                 label ("Label4",  {272, 256,  63,  13}, "(         db )",                                                bold(11),          hidden),
                 // Overlays: T with its subscript a in the run of spaces of Label4.
                 label ("Label5",  {280, 248,  12,  20}, "T",                                                             bold(16, fuchsia), hidden),
                 label ("Label6",  {296, 256,   8,  13}, "a",                                                             bold(11, fuchsia), hidden),
                 label ("Label7",  {256, 296, 299,  26}, "Ha erre a rétegre       db ugyanilyen réteget rakunk, akkor a kiskockák kitöltik a hasáb teljes térfogatát.", bold(11),          hidden | wordWrap),
                 // Overlay: fills the run of spaces in Label7.
                 label ("Label8",  {360, 296,  10,  13}, "m",                                                             bold(11, blue),    hidden),
                 button("Button1", { 16, 336,  75,  25}, "Tovább >>",                                                     bold(11),          disabled),
                 button("Button2", { 16, 376,  75,  25}, "<< Vissza",                                                     bold(11)),
                 button("Button3", {416, 336, 145,  25}, "Vissza a térfogat oldalra",                                     bold(11)),
                 button("Button4", {416, 376, 145,  25}, "Kilépés a programból",                                          bold(11)),
                 button("Button5", {216,  72, 165,  25}, "Az alaplap kirakása",                                           bold(11)),
                 button("Button6", { 32, 280, 165,  25}, "A hasáb kirakása",                                              bold(11),          hidden),
             },
             .navigation = {{"Button1", Next, "Form33"}, {"Button2", Back, "Form25"},
                            {"Button3", Hub, "Form3"},   {"Button4", Exit}},
             .steps = {{"Button5", {show("Image1"), show("Label3"), show("Label4"), show("Label5"), show("Label6"),
                                    disable("Button5"), show("Button6"), enable("Button6")}},
                       {"Button6", {enable("Button1"), disable("Button6"), show("Label7"), show("Label8"),
                                    show("Image2")}}},
             // Leaves Button6 disabled, though it is declared hidden but enabled: the first
             // step shows and enables it in one click, so the difference never shows.
             .reset = {hide("Image1"), hide("Image2"), disable("Button1"), enable("Button5"), hide("Button6"),
                       disable("Button6"), hide("Label3"), hide("Label4"), hide("Label5"), hide("Label6"),
                       hide("Label7"), hide("Label8")}},

            {.name = "Form33", .caption = "Hasáb térfogata",
             .controls = {
                 label ("Label1",  {328,  56, 180,  24}, "A hasáb térfogata:",        boldItalic(19)),
                 figure("Image1",  { 48,   8, 225, 225}, "prism-height"),
                 label ("Label2",  {336, 104, 183,  29}, "V =         *          ",   bold(23)),
                 // Overlays: T(a) and m in the runs of spaces of Label2.
                 label ("Label3",  {392, 104,  14,  24}, "T",                         bold(19, fuchsia)),
                 label ("Label4",  {408, 112,  10,  16}, "a",                         bold(13, fuchsia)),
                 label ("Label5",  {464, 104,  18,  24}, "m",                         bold(19, blue)),
                 // Four lines, the last starting with the run of spaces that T(a) fills.
                 breakingBefore(label("Label6",  { 40, 248, 496,  80}, "A hézagmentes kirakás miatt előfordulhat, hogy néhány egységkockát el kell darabolni,és a levágott részeket máshová kell helyezni. De így is igaz, hogy egy rétegben          db egységnyi térfogatú kiskocka van.", boldItalic(16),    hidden | wordWrap), {"egységkockát el", "máshová kell", "         db egységnyi"}),
                 // Overlays: T(a) in the run of spaces before "db" in Label6, starting left of its box.
                 label ("Label7",  { 32, 304,  14,  24}, "T",                         bold(19, fuchsia), hidden),
                 label ("Label8",  { 48, 312,  10,  16}, "a",                         bold(13, fuchsia), hidden),
                 // The base area and the height named on the drawing.
                 label ("Label9",  {144,  48,  12,  20}, "T",                         bold(16, black),   backgroundFuchsia),
                 label ("Label10", {152,  56,  10,  16}, "a",                         bold(13),          backgroundFuchsia),
                 label ("Label11", { 24, 152,  16,  20}, "m",                         bold(16, blue)),
                 button("Button1", { 32, 376,  75,  25}, "<< Vissza",                 bold(11),          disabled),
                 button("Button2", {416, 336, 145,  25}, "Vissza a térfogat oldalra", bold(11),          disabled),
                 button("Button3", {416, 376, 145,  25}, "Kilépés a programból",      bold(11)),
                 button("Button4", {304, 160, 105,  25}, "Fontos !",                  bold(16)),
                 button("Button5", {200, 376, 105,  25}, "Feladatok",                 bold(13),          disabled),
             },
             .navigation = {{"Button1", Back, "Form32"}, {"Button2", Hub, "Form3"},
                            {"Button3", Exit},           {"Button5", Exercises, "Form4"}},
             .steps = {{"Button4", {show("Label6"), show("Label7"), show("Label8"), enable("Button1"), enable("Button2"),
                                    disable("Button4"), enable("Button5")}}},
             .reset = {hide("Label6"), hide("Label7"), hide("Label8"), disable("Button1"), disable("Button2"),
                       enable("Button4"), disable("Button5")}},
        }};
    // clang-format on
    return lesson;
}

} // namespace testek::lessons
