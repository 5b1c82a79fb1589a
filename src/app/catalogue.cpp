/*
 * Builds the ordered list of screen definitions from which Program creates its windows. The menu,
 * hub, exercise and lesson modules supply the definitions, which are gathered in a map by screen
 * name and then taken out in the order of a fixed table. That table alone decides which screens
 * exist and where they stand. The order matters, since Program treats the first screen as the main
 * one and deletes its windows in list order.
 */
#include "app/program.h"

#include "exercises/exercise_screen.h"
#include "hubs/hubs.h"
#include "lessons/lessons.h"
#include "screens/menu/main_menu.h"

#include <map>

namespace testek {

namespace {

// The caption is used only for a name that has no definition; a definition brings its own.
struct CatalogueEntry {
    const char* name;
    const char16_t* caption;
};

// Every screen, in creation order, with its window caption.
// clang-format off
constexpr CatalogueEntry entries[] = {
    {"Form1", u"Testek felszíne és térfogata"}, {"Form2", u"Testek felszíne"},
    {"Form3", u"Testek térfogata"},             {"Form4", u"Feladatok"},
    {"Form5", u"Kocka felszíne"},               {"Form6", u"Téglatest felszíne"},
    {"Form7", u"Hasáb felszíne"},               {"Form8", u"Henger felszíne"},
    {"Form9", u"Gúla felszíne"},                {"Form10", u"Kúp felszíne"},
    {"Form11", u"Kocka felszíne"},              {"Form12", u"Kocka felszíne"},
    {"Form13", u"Téglatest felszíne"},          {"Form14", u"Téglatest felszíne"},
    {"Form15", u"Hasáb felszíne"},              {"Form16", u"Hasáb felszíne"},
    {"Form17", u"Henger felszíne"},             {"Form18", u"Henger felszíne"},
    {"Form19", u"Gúla felszíne"},               {"Form20", u"Gúla felszíne"},
    {"Form21", u"Kúp felszíne"},                {"Form22", u"Kocka térfogata"},
    {"Form23", u"Kocka térfogata"},             {"Form24", u"Téglatest térfogata"},
    {"Form25", u"Hasáb térfogata"},             {"Form26", u"Henger térfogata"},
    {"Form27", u"Gúla térfogata"},              {"Form28", u"Kúp térfogata"},
    {"Form29", u"Kocka térfogata"},             {"Form30", u"Téglatest térfogata"},
    {"Form31", u"Téglatest térfogata"},         {"Form32", u"Hasáb térfogata"},
    {"Form33", u"Hasáb térfogata"},             {"Form34", u"Henger térfogata"},
    {"Form35", u"Henger térfogata"},            {"Form36", u"Henger térfogata"},
    {"Form37", u"Gúla térfogata"},              {"Form38", u"Gúla térfogata"},
    {"Form39", u"Kúp térfogata"},               {"Form40", u"Kúp térfogata"},
};
// clang-format on

QSize clientSize(const QString& name)
{
    // These sizes reach only the screens made from the table; a screen with a definition keeps the
    // size declared there.
    if (name == u"Form9")
        return {591, 423};
    if (name == u"Form24" || name == u"Form25")
        return {592, 416};
    return ui::defaultScreenSize;
}

} // namespace

std::vector<ScreenDefinition> catalogue()
{
    // The map serves for lookup only: its keys sort as text, with "Form10" before "Form2", so its
    // order is not the creation order.
    std::map<QString, ScreenDefinition> built;
    auto add = [&](ScreenDefinition definition) {
        // The name is copied before the definition is moved, so the key does not depend on a
        // moved-from object.
        QString name = definition.screen.name;
        // emplace() keeps the first definition of a name; a later one with the same name is
        // dropped.
        built.emplace(std::move(name), std::move(definition));
    };
    add(menu::mainMenu());
    add(hubs::surfaceHub());
    add(hubs::volumeHub());
    add(exercises::exerciseScreen());
    for (ScreenDefinition& definition : lessons::lessonScreens())
        add(std::move(definition));

    std::vector<ScreenDefinition> screens;
    for (const CatalogueEntry& entry : entries) {
        const QString name = QString::fromLatin1(entry.name);
        auto it = built.find(name);
        if (it != built.end()) {
            // Moving empties the map's copy, so a name may stand only once in the table. A
            // definition whose name is not in the table stays behind and never becomes a screen.
            screens.push_back(std::move(it->second));
        } else {
            // A listed screen without a definition gets its caption and size
            // only, so that the registry always holds every screen.
            screens.push_back(
                {ui::Screen{.name = name, .caption = QString::fromUtf16(entry.caption), .size = clientSize(name)}, {}});
        }
    }
    return screens;
}

} // namespace testek
