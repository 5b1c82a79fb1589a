// SPDX-License-Identifier: GPL-3.0-or-later
#include "lessons/mechanics.h"

namespace testek::lessons {

using namespace ui;

// Filling a cube with unit cubes: a row, the base, then the whole cube.
const Lesson& cubeVolume()
{
    using enum Role;
    // clang-format off
    static const Lesson lesson{
        .hub = "Form3",
        .screens = {
            {.name = "Form23",
             .caption = "Kocka térfogata",
             .controls = {
                 label ("Label1",  {304,  80, 119,  24}, "A kockának",                boldItalic(19)),
                 figure("Image1",  { 24,  48, 265, 257}, "cube-wireframe"),
                 label ("Label2",  {368, 120,  79,  29}, "6 lapja",                   bold(23, red)),
                 label ("Label3",  {368, 160, 102,  29}, "8 csúcsa",                  bold(23, green)),
                 label ("Label4",  {368, 200,  73,  29}, "12 éle",                    bold(23, blue)),
                 label ("Label5",  {432, 248,  51,  24}, "van.",                      boldItalic(19)),
                 button("Button1", { 16, 376,  75,  25}, "<< Vissza",                 bold(11)),
                 button("Button2", { 16, 336,  75,  25}, "Tovább >>",                 bold(11)),
                 button("Button3", {416, 336, 145,  25}, "Vissza a térfogat oldalra", bold(11)),
                 button("Button4", {416, 376, 145,  25}, "Kilépés a programból",      bold(11)),
             },
             .navigation = {{"Button1", Back, "Form3"}, {"Button2", Next, "Form22"},
                            {"Button3", Hub, "Form3"},  {"Button4", Exit}}},

            {.name = "Form22",
             .caption = "Kocka térfogata",
             .controls = {
                 label ("Label1",  {288,  64, 122,  24}, "A kocka éle: ",                                         bold(19)),
                 figure("Image1",  { 48,  16, 209, 193}, "cube-empty-red-edges"),
                 figure("Image2",  { 56, 272,  65,  57}, "unit-cube"),
                 label ("Label2",  {424,  64,  24,  24}, " a ",                                                   bold(19, red)),
                 label ("Label3",  { 40, 216, 499,  24}, "Rakjuk ki a a kockát egységnyi térfogatú kiskockával!", boldItalic(19)),
                 label ("Label4",  {136, 288,  84,  24}, "Kérdés:",                                               boldItalic(19, teal)),
                 label ("Label5",  {232, 288, 300,  24}, "Hány db  kiskocka fér el benne?",                       bold(19)),
                 button("Button1", { 16, 376,  75,  25}, "<< Vissza",                                             bold(11)),
                 button("Button2", { 16, 336,  75,  25}, "Tovább >>",                                             bold(11)),
                 button("Button3", {416, 336, 145,  25}, "Vissza a térfogat oldalra",                             bold(11)),
                 button("Button4", {416, 376, 145,  25}, "Kilépés a programból",                                  bold(11)),
             },
             .navigation = {{"Button1", Back, "Form23"}, {"Button2", Next, "Form29"},
                            {"Button3", Hub, "Form3"},   {"Button4", Exit}}},

            {.name = "Form29",
             .caption = "Kocka térfogata",
             .font = regular(12),
             .controls = {
                 label ("Label1",  {200,   8, 376,  26}, "Egy él mentén               db egységnyi térfogatú kiskockát tudunk kirakni.", bold(11), wordWrap),
                 // Overlay: fills the gap after "Egy él mentén" in Label1.
                 label ("Label2",  {288,   8,  43,  13}, " a   /5/",                      bold(11, red)),
                 figure("Image1",  {  8,   8, 177, 177}, "cube-glass-row"),
                 figure("Image2",  {408,  56, 177, 177}, "cube-glass-base", hidden),
                 figure("Image3",  {216, 176, 185, 185}, "cube-glass-edges", hidden),
                 label ("Label3",  {200,  96, 177,  65}, "Az alaplapra              db sort tudunk rakni, így az alaplapon összesen                         db egységnyi térfogatú kiskocka van.", bold(11), hidden | wordWrap),
                 // Overlays: fill the gaps after "Az alaplapra" and "összesen" in Label3.
                 label ("Label4",  {272,  96,  39,  13}, " a  /5/",                       bold(12, red),         hidden),
                 label ("Label5",  {256, 120,  87,  13}, " a * a    /5 * 5/",             bold(12, red),         hidden),
                 label ("Label6",  { 16, 200, 192,  65}, "A teljes kocka          db ilyen rétegből áll,  így a nagy kockába                                        db egységnyi térfogatú kiskocka fér el.", bold(12), hidden | wordWrap),
                 // Overlays: fill the gaps after "A teljes kocka" and "kockába" in Label6.
                 label ("Label7",  { 96, 200,  39,  13}, " a  /5/",                       bold(12, red),         hidden),
                 label ("Label8",  { 16, 224, 143,  13}, "( a * a ) * a  / (5 * 5) * 5/", bold(12, red),         hidden),
                 label ("Label9",  { 16, 312, 138,  29}, "V = a * a * a",                 bold(23, teal),        hidden),
                 label ("Label10", { 16, 280, 178,  24}, "A kocka térfogata:",            boldItalic(19, white), hidden),
                 button("Button1", { 16, 376,  75,  25}, "<< Vissza",                     bold(11)),
                 button("Button2", {416, 336, 145,  25}, "Vissza a térfogat oldalra",     bold(11)),
                 button("Button3", {416, 376, 145,  25}, "Kilépés a programból",          bold(11)),
                 button("Button4", {200,  48, 165,  25}, "Az alaplap kirakása",           bold(11)),
                 button("Button5", {416, 264, 165,  25}, "A nagy kocka kirakása",         bold(11),              hidden),
                 button("Button6", {200, 376, 105,  25}, "Feladatok",                     bold(11),              disabled),
             },
             .navigation = {{"Button1", Back, "Form22"}, {"Button2", Hub, "Form3"},
                            {"Button3", Exit},           {"Button6", Exercises, "Form4"}},
             .steps = {{"Button4", {show("Label3"), show("Label4"), show("Label5"), show("Image2"), show("Button5"),
                                    enable("Button5"), disable("Button4")}},
                       {"Button5", {show("Label6"), show("Label7"), show("Label8"), show("Label9"), show("Label10"),
                                    disable("Button5"), enable("Button6"), show("Image3")}}},
             // Leaves Button5 disabled although it is declared enabled: the
             // first step shows and enables it in the same click.
             .reset = {hide("Label3"), hide("Label4"), hide("Label5"), hide("Label6"), hide("Label7"),
                       hide("Label8"), hide("Label9"), hide("Label10"), enable("Button4"), hide("Button5"),
                       disable("Button5"), disable("Button6"), hide("Image2"), hide("Image3")}},
        }};
    // clang-format on
    return lesson;
}

} // namespace testek::lessons
