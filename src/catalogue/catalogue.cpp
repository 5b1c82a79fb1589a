// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue.h"

#include "hubs/hub.h"
#include "lessons/lessons.h"
#include "menu/main_menu.h"

#include <QStringList>

#include <optional>

#include <stdexcept>

namespace testek {

// Each name's number is its place, Form3 going to ordered[2], so ordering and checking take one
// pass. Faults are collected before throwing: Form1, Form1 and Form4 given together report Form1
// twice, Form4 outside Form1..Form3, and Form2 and Form3 missing.
std::vector<ScreenDefinition> inCreationOrder(std::vector<ScreenDefinition> definitions)
{
    const int count = int(definitions.size());
    std::vector<std::optional<ScreenDefinition>> ordered(static_cast<size_t>(count));
    QStringList faults;
    for (ScreenDefinition& definition : definitions) {
        const QString& name = definition.screen.name;
        bool ok = false;
        const int number = name.startsWith(u"Form") ? name.mid(4).toInt(&ok) : 0;
        // Comparing with the rebuilt name refuses other spellings of a valid number, such as
        // Form01, which toInt reads as 1.
        if (!ok || number < 1 || number > count || name != QStringLiteral("Form%1").arg(number)) {
            faults << QStringLiteral("%1 is not a screen Form1..Form%2").arg(name).arg(count);
            continue;
        }
        std::optional<ScreenDefinition>& slot = ordered[size_t(number - 1)];
        if (slot) {
            faults << QStringLiteral("%1 is given twice").arg(name);
            continue;
        }
        // name refers into definition, so it must not be read after this move.
        slot = std::move(definition);
    }
    for (int n = 1; n <= count; ++n)
        if (!ordered[size_t(n - 1)])
            faults << QStringLiteral("Form%1 is missing").arg(n);
    if (!faults.isEmpty())
        throw std::invalid_argument(qPrintable(QStringLiteral("The screen catalogue is wrong: ") + faults.join(u"; ")));
    std::vector<ScreenDefinition> screens;
    screens.reserve(size_t(count));
    // Without faults every slot is filled, which is what allows the unchecked dereference.
    for (auto& slot : ordered)
        screens.push_back(std::move(*slot));
    return screens;
}

// The order of the pushes is free, since inCreationOrder sorts by number. The number of
// definitions sets the highest number allowed, so a new screen must take the next one and leave no
// gap.
std::vector<ScreenDefinition> catalogue(const content::Content& content, const CatalogueOptions& options)
{
    std::vector<ScreenDefinition> definitions;
    definitions.push_back(menu::defineMainMenu(content.mainMenu));
    for (const hubs::Hub& hub : content.hubs)
        definitions.push_back(hubs::defineHub(hub));
    definitions.push_back(exercises::exerciseScreen(content.banks, options.exerciseRandomSource));
    for (ScreenDefinition& definition : lessons::lessonScreens(content.lessons))
        definitions.push_back(std::move(definition));
    return inCreationOrder(std::move(definitions));
}

std::vector<ScreenSlot> catalogue(const CatalogueOptions& options)
{
    return content::shippedScreens(options.exerciseRandomSource);
}

int screenCount()
{
    return content::shippedScreenCount();
}

} // namespace testek
