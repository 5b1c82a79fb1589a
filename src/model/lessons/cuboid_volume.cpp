// SPDX-License-Identifier: GPL-3.0-or-later
#include "lessons/mechanics.h"

namespace testek::lessons {

using namespace ui;
using enum Role;

// The cuboid's parts, the task of filling it with unit cubes, then the filling
// in two steps: the base row by row, then layer by layer.
const Lesson& cuboidVolume()
{
    // clang-format off
    static const Lesson lesson{
        .hub = "Form3",
        .screens = {
            {.name = "Form24", .caption = "Téglatest térfogata", .size = {592, 416},
             .controls = {
                 label ("Label1",  {312,  64, 143,  24}, "A téglatestnek",             boldItalic(19)),
                 label ("Label2",  {392, 120,  79,  29}, "6 lapja",                    bold(23, red)),
                 label ("Label3",  {392, 160, 102,  29}, "8 csúcsa",                   bold(23, green)),
                 label ("Label4",  {392, 200,  73,  29}, "12 éle",                     bold(23, blue)),
                 label ("Label5",  {480, 264,  51,  24}, "van.",                       boldItalic(19)),
                 figure("Image1",  { 24, 104, 337, 217}, "cuboid-wireframe"),
                 button("Button1", { 16, 376,  75,  25}, "<< Vissza",                  bold(11)),
                 button("Button2", { 16, 336,  75,  25}, "Tovább >>",                  bold(11)),
                 button("Button3", {416, 336, 145,  25}, "Vissza a térfogat oldalra",  bold(11)),
                 button("Button4", {416, 376, 145,  25}, "Kilépés a programból",       bold(11)),
             },
             .navigation = {{"Button1", Back, "Form3"}, {"Button2", Next, "Form30"},
                            {"Button3", Hub, "Form3"},  {"Button4", Exit}}},

            {.name = "Form30", .caption = "Téglatest térfogata",
             .controls = {
                 label ("Label1",  {288,  72, 278,  20}, "A téglatest egy csúcsba futó élei:",                         bold(16),             wordWrap),
                 figure("Image1",  { 24,  16, 249, 185}, "cuboid-empty-coloured-edges"),
                 label ("Label2",  {336, 112,  85,  24}, "      ,      ,",                                             bold(19)),
                 label ("Label3",  {344, 112,  24,  24}, " a ",                                                        bold(19, red)),
                 label ("Label4",  {392, 112,  13,  24}, "b",                                                          bold(19, green)),
                 label ("Label5",  {432, 112,  24,  24}, " c ",                                                        bold(19, blue)),
                 label ("Label6",  { 40, 216, 478,  20}, "Rakjuk ki a téglatestet egységnyi térfogatú kiskockákkal!",  boldItalic(16)),
                 label ("Label7",  {176, 256,  84,  24}, "Kérdés:",                                                    boldItalic(19, teal)),
                 label ("Label8",  {176, 288, 337,  20}, "Hány db kiskocka fér bele a téglatestbe?",                   bold(16)),
                 figure("Image2",  { 72, 248,  57,  57}, "unit-cube"),
                 button("Button1", { 16, 336,  75,  25}, "Tovább >>",                                                  bold(11)),
                 button("Button2", { 16, 376,  75,  25}, "<< Vissza",                                                  bold(11)),
                 button("Button3", {416, 336, 145,  25}, "Vissza a térfogat oldalra",                                  bold(11)),
                 button("Button4", {416, 376, 145,  25}, "Kilépés a programból",                                       bold(11)),
             },
             .navigation = {{"Button1", Next, "Form31"}, {"Button2", Back, "Form24"},
                            {"Button3", Hub, "Form3"},   {"Button4", Exit}}},

            {.name = "Form31", .caption = "Téglatest térfogata",
             .controls = {
                 label ("Label1",  {224,  11, 338,  26}, "Az      él mentén            db egységnyi térfogatú kis kockát tudunk kirakni.",  bold(11),              wordWrap),
                 figure("Image1",  {  8,   8, 209, 153}, "cuboid-glass-row"),
                 label ("Label2",  {248,   8,   8,  13}, "a",                                                                               bold(11, red)),
                 label ("Label3",  {320,   8,  35,  13}, "a  /6/",                                                                          bold(11, red)),
                 figure("Image2",  {376,  48, 209, 153}, "cuboid-glass-base",                                                                                     hidden),
                 label ("Label4",  {  8, 168, 356,  13}, "Az alaplapra              db sort tudunk kirakni, így az alaplapon ",             bold(11),              hidden),
                 label ("Label5",  { 88, 168,  35,  13}, "b  /5/",                                                                          bold(11, green),       hidden),
                 label ("Label6",  { 72, 216,   5,  16}, "",                                                                                bold(13, red),         hidden),
                 label ("Label7",  { 96, 216,   5,  16}, "",                                                                                bold(13, green),       hidden),
                 figure("Image3",  {  8, 216, 209, 153}, "cuboid-glass-edges",                                                                                    hidden),
                 // Line 2 starts at the "/" of the example values.
                 breakingBefore(label("Label8", {232, 256, 320,  26}, "A téglatestben            ilyen réteg van, így  (     *     ) *  /     *    *    /   db egységnyi térfogatú kiskocka fér el.    ", bold(11),              hidden | wordWrap), {"/     *"}),
                 label ("Label9",  {320, 256,  35,  13}, "c  /4/",                                                                          bold(11, blue),        hidden),
                 label ("Label10", {488, 256,   8,  13}, "a",                                                                               bold(11, red),         hidden),
                 label ("Label11", {512, 256,   8,  13}, "b",                                                                               bold(11, green),       hidden),
                 label ("Label12", {544, 256,   8,  13}, "c",                                                                               bold(11, blue),        hidden),
                 label ("Label13", {224, 288, 201,  24}, "A téglatest térfogata:",                                                          boldItalic(19, white), hidden),
                 label ("Label14", {232, 320, 113,  24}, "V = a * b * c",                                                                   bold(19, teal),        hidden),
                 label ("Label15", {  8, 192, 360,  13}, "összesen    *      /   *   /  db egységnyi térfogatú kiskocka van.",              bold(11),              hidden),
                 label ("Label16", { 64, 192,   8,  13}, "a",                                                                               bold(11, red),         hidden),
                 label ("Label17", { 88, 192,   8,  13}, "b",                                                                               bold(11, green),       hidden),
                 label ("Label18", {112, 192,   8,  13}, "6",                                                                               bold(11, red),         hidden),
                 label ("Label19", {128, 192,   8,  13}, "5",                                                                               bold(11, green),       hidden),
                 label ("Label20", {240, 272,   8,  13}, "6",                                                                               bold(11, red),         hidden),
                 label ("Label21", {264, 272,   8,  13}, "5",                                                                               bold(11, green),       hidden),
                 label ("Label22", {289, 272,   8,  13}, "4",                                                                               bold(11, blue),        hidden),
                 button("Button1", { 16, 376,  75,  25}, "<< Vissza",                                                                       bold(11)),
                 button("Button2", {416, 336, 145,  25}, "Vissza a térfogat oldalra",                                                       bold(11)),
                 button("Button3", {416, 376, 145,  25}, "Kilépés a programból",                                                            bold(11)),
                 button("Button4", {216,  56, 165,  25}, "Az alaplap kirakása",                                                             bold(11)),
                 button("Button5", {376, 216, 165,  25}, "A téglatest kirakása",                                                            bold(11),              hidden),
                 button("Button6", {200, 376, 105,  25}, "Feladatok",                                                                       bold(13),              disabled),
             },
             .navigation = {{"Button1", Back, "Form30"}, {"Button2", Hub, "Form3"},
                            {"Button3", Exit},           {"Button6", Exercises, "Form4"}},
             .steps = {{"Button4", {show("Label4"), show("Label5"), show("Label6"), show("Label7"), show("Label15"),
                                    show("Label16"), show("Label17"), show("Label18"), show("Label19"),
                                    disable("Button4"), show("Button5"), enable("Button5"), show("Image2")}},
                       {"Button5", {show("Label8"), show("Label9"), show("Label10"), show("Label11"),
                                    show("Label12"), show("Label13"), show("Label14"), show("Label20"),
                                    show("Label21"), show("Label22"), disable("Button5"), enable("Button6"),
                                    show("Image3")}}},
             // Leaves Button5 disabled, though it is declared hidden but enabled: the first
             // step shows and enables it in one click, so the difference never shows.
             .reset = {hide("Label4"), hide("Label5"), hide("Label6"), hide("Label7"), hide("Label8"),
                       hide("Label9"), hide("Label10"), hide("Label11"), hide("Label12"), hide("Label13"),
                       hide("Label14"), hide("Label15"), hide("Label16"), hide("Label17"), hide("Label18"),
                       hide("Label19"), hide("Label20"), hide("Label21"), hide("Label22"), enable("Button4"),
                       disable("Button5"), disable("Button6"), hide("Button5"), hide("Image2"),
                       hide("Image3")}},
        }};
    // clang-format on
    return lesson;
}

} // namespace testek::lessons
