// SPDX-License-Identifier: GPL-3.0-or-later
#include "tab_room.h"

#include "widgets.h"

#include <QFileInfo>
#include <QTabBar>

namespace testek {

namespace {

// The strip's tabs laid out as the program lays them out, and a fault for
// each that ends past the room the strip gives them.
void checkStrip(const QString& file, const model::reader::HubFile& hubFile, const model::Control& declared,
                QStringList& faults)
{
    const model::hubs::Hub& hub = hubFile.hub;
    model::Control strip = declared;
    strip.items = {hub.generalCaption};
    for (const model::hubs::HubTab& tab : hub.tabs)
        strip.items.push_back(tab.caption);
    view::TabStripView view(strip, strip.font.value_or(hub.screen.font), nullptr);
    const int room = view.width() - 4; // the row of tabs starts 2 px in and ends 2 px before the edge
    for (int i = 0; i < view.tabBar()->count(); ++i) {
        const QRect tab = view.tabBar()->tabRect(i);
        if (tab.x() + tab.width() <= room)
            continue;
        const model::reader::Place at = i == 0 ? hubFile.generalAt : hubFile.tabAt[size_t(i - 1)];
        faults << QStringLiteral("%1:%2:%3: the tab \"%4\" ends %5 px into %6, which has room for %7 px of tabs; "
                                 "expected captions that fit, with fewer trailing spaces or fewer tabs")
                      .arg(file)
                      .arg(at.line)
                      .arg(at.column)
                      .arg(strip.items[size_t(i)].trimmed())
                      .arg(tab.x() + tab.width())
                      .arg(strip.name)
                      .arg(room);
    }
}

} // namespace

QStringList tabRoomFaults(const std::vector<model::reader::SourceFile>& files)
{
    QStringList faults;
    for (const model::reader::SourceFile& file : files) {
        if (QFileInfo(file.name).suffix() != u"hub")
            continue;
        const model::reader::HubFile hub = model::reader::parseHub(file.name, file.text);
        for (const model::Control& control : hub.hub.screen.controls)
            if (control.kind == model::Kind::TabStrip)
                checkStrip(file.name, hub, control, faults);
    }
    return faults;
}

} // namespace testek
