/*
 * Gives the hub screens Form2 and Form3 a name and caption, without handlers.
 */
#include "hubs/hubs.h"

namespace testek::hubs {

ScreenDefinition surfaceHub() { return {ui::Screen{.name = "Form2", .caption = "Testek felszíne"}, {}}; }
ScreenDefinition volumeHub() { return {ui::Screen{.name = "Form3", .caption = "Testek térfogata"}, {}}; }

} // namespace testek::hubs
