// SPDX-License-Identifier: GPL-3.0-or-later
#include "hubs/hub.h"

#include <algorithm>
#include <stdexcept>

namespace testek::hubs {

namespace {

// The number after a control's kind: 12 of "Label12".
int controlNumber(const QString& name)
{
    qsizetype digits = name.size();
    while (digits > 0 && name[digits - 1].isDigit())
        --digits;
    return name.mid(digits).toInt();
}

// TabControl1Change: tab 0 shows the general labels, a solid's tab its own
// figure; the result does not depend on the tab shown before. Applied in the
// order labels, the tab's figure, the other figures, "Tovább >>".
void showTab(ScreenModel& form, const TabContents& contents, const Hub& hub, int tab)
{
    const bool general = tab == 0;
    for (const QString& label : contents.generalLabels)
        form.setShown(label, general);
    if (!general)
        form.setShown(contents.figures[size_t(tab - 1)], true);
    for (int n = 1; n <= solidCount; ++n)
        if (n != tab)
            form.setShown(contents.figures[size_t(n - 1)], false);
    form.setEnabled(hub.nextButton, !general);
}

} // namespace

TabContents tabContents(const ui::Screen& screen, const QString& strip)
{
    TabContents contents;
    std::vector<std::pair<int, QString>> labels;
    for (const ui::Control& c : screen.controls) {
        if (c.parent != strip)
            continue;
        const int n = controlNumber(c.name);
        if (c.kind == ui::Kind::Label) {
            labels.emplace_back(n, c.name);
        } else if (c.kind == ui::Kind::Figure) {
            if (n < 1 || n > solidCount || !contents.figures[size_t(n - 1)].isEmpty())
                throw std::invalid_argument(
                    qPrintable(screen.name + QStringLiteral(": ") + c.name + QStringLiteral(" is no solid's figure")));
            contents.figures[size_t(n - 1)] = c.name;
        }
    }
    for (int n = 1; n <= solidCount; ++n)
        if (contents.figures[size_t(n - 1)].isEmpty())
            throw std::invalid_argument(
                qPrintable(screen.name + QStringLiteral(": no figure for tab ") + QString::number(n)));
    std::ranges::sort(labels);
    for (auto& [n, name] : labels)
        contents.generalLabels.push_back(std::move(name));
    return contents;
}

ScreenDefinition defineHub(ui::Screen screen, Hub hub)
{
    const QString strip = QStringLiteral("TabControl1");
    TabContents contents = tabContents(screen, strip);
    std::vector<QString> links{QStringLiteral("Form1")};
    links.insert(links.end(), hub.lessons.begin(), hub.lessons.end());
    return {std::move(screen), std::move(links),
            [hub = std::move(hub), contents = std::move(contents), strip](ScreenModel& form, Session& session) {
                form.onTabChange(strip, [&form, hub, contents, strip] {
                    showTab(form, contents, hub, form.control(strip).tabIndex);
                });
                form.onClick(hub.nextButton, [&form, &session, hub, strip] {
                    const int tab = form.control(strip).tabIndex;
                    if (tab >= 1 && tab <= solidCount)
                        session.navigate(form, hub.lessons[size_t(tab - 1)]);
                });
                form.onClick(hub.backButton, [&form, &session] { session.navigate(form, "Form1"); });
                form.onClick(hub.exitButton, [&session] { session.end(); });
            }};
}

} // namespace testek::hubs
