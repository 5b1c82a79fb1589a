// SPDX-License-Identifier: GPL-3.0-or-later
#include "tab_room.h"

#include "widgets.h"

#include <QFileInfo>
#include <QStyle>
#include <QTabBar>

namespace testek {

namespace {

// The strip's tabs laid out as the program lays them out, and a fault for
// each tab wider than the strip shows beside its scroll arrows. Tabs
// together wider than the strip scroll, so only a single tab too wide
// cannot be shown whole.
void checkStrip(const QString& file, const model::reader::HubFile& hubFile, const model::Control& declared,
                QStringList& faults)
{
    const model::hubs::Hub& hub = hubFile.hub;
    model::Control strip = declared;
    strip.items = {hub.generalCaption};
    for (const model::hubs::HubTab& tab : hub.tabs)
        strip.items.push_back(tab.caption);
    view::TabStripView view(strip, strip.font.value_or(hub.screen.font), nullptr);
    const QTabBar* bar = view.tabBar();
    // The row of tabs starts 2 px in and ends 2 px before the edge; the two
    // scroll arrows take their width from its right end.
    const int arrows = 2 * bar->style()->pixelMetric(QStyle::PM_TabBarScrollButtonWidth, nullptr, bar);
    const int room = view.width() - 4 - arrows;
    for (int i = 0; i < bar->count(); ++i) {
        const int width = bar->tabRect(i).width();
        if (width <= room)
            continue;
        const model::reader::Place at = i == 0 ? hubFile.generalAt : hubFile.tabAt[size_t(i - 1)];
        faults << QStringLiteral("%1:%2:%3: the tab \"%4\" is %5 px wide, but %6 shows at most %7 px of a tab "
                                 "beside its scroll arrows; expected a caption that fits, with fewer trailing spaces")
                      .arg(file)
                      .arg(at.line)
                      .arg(at.column)
                      .arg(strip.items[size_t(i)].trimmed())
                      .arg(width)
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
