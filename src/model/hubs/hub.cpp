// SPDX-License-Identifier: GPL-3.0-or-later
#include "hubs/hub.h"

namespace testek::model::hubs {

namespace {

// TabControl1Change: tab 0 shows the general labels, a solid's tab its own
// figure; the result does not depend on the tab shown before. Applied in the
// order labels, the tab's figure, the other figures, "Tovább >>".
void showTab(ScreenModel& form, const Hub& hub, const std::vector<QString>& labels, int tab)
{
    const bool general = tab == 0;
    for (const QString& label : labels)
        form.setShown(label, general);
    if (!general)
        form.setShown(hub.tabs[size_t(tab - 1)].figure, true);
    for (size_t n = 1; n <= hub.tabs.size(); ++n)
        if (int(n) != tab)
            form.setShown(hub.tabs[n - 1].figure, false);
    form.setEnabled(hub.nextButton, !general);
}

} // namespace

std::vector<QString> generalLabels(const Hub& hub)
{
    std::vector<QString> labels;
    for (const model::Control& c : hub.screen.controls)
        if (c.parent == hub.strip && c.kind == model::Kind::Label)
            labels.push_back(c.name);
    return labels;
}

ScreenDefinition defineHub(const Hub& hub)
{
    std::vector<QString> links{QStringLiteral("Form1")};
    for (const HubTab& tab : hub.tabs)
        links.push_back(tab.lesson);
    return {hub.screen, std::move(links), [hub, labels = generalLabels(hub)](ScreenModel& form, Session& session) {
                form.onTabChange(
                    hub.strip, [&form, hub, labels] { showTab(form, hub, labels, form.control(hub.strip).tabIndex); });
                form.onClick(hub.nextButton, [&form, &session, hub] {
                    const int tab = form.control(hub.strip).tabIndex;
                    if (tab >= 1 && tab <= int(hub.tabs.size()))
                        session.navigate(form, hub.tabs[size_t(tab - 1)].lesson);
                });
                form.onClick(hub.backButton, [&form, &session] { session.navigate(form, "Form1"); });
                form.onClick(hub.exitButton, [&session] { session.end(); });
                form.setExitButton(hub.exitButton);
                // The pupil arrives on the tabs, which name the selected one.
                form.onArrival([&form, hub] { form.requestFocus(hub.strip); });
            }};
}

} // namespace testek::model::hubs
