#include "hubs/hub.h"

#include "ui/screen_window.h"
#include "ui/widgets.h"

namespace testek::hubs {

namespace {

QString labelName(int n)
{
    return QStringLiteral("Label%1").arg(n);
}
QString imageName(int n)
{
    return QStringLiteral("Image%1").arg(n);
}

// TabControl1Change: tab 0 shows the general labels, a solid's tab its own
// figure; the result does not depend on the tab shown before. Applied in the
// order labels, the tab's figure, the other figures, "Tovább >>".
void showTab(ui::ScreenWindow& form, const Hub& hub, int tab)
{
    const bool general = tab == 0;
    for (int n = 1; n <= hub.generalLabels; ++n)
        form.label(labelName(n))->setVisible(general);
    if (!general)
        form.figure(imageName(tab))->show();
    for (int n = 1; n <= solidCount; ++n)
        if (n != tab)
            form.figure(imageName(n))->hide();
    form.button(hub.nextButton)->setEnabled(!general);
}

} // namespace

ScreenDefinition defineHub(ui::Screen screen, Hub hub)
{
    return {std::move(screen), [hub = std::move(hub)](ui::ScreenWindow& form, Program& program) {
                ui::TabStripView* strip = form.tabStrip("TabControl1");
                QObject::connect(strip, &ui::TabStripView::changed, &form,
                                 [&form, strip, hub] { showTab(form, hub, strip->tabIndex()); });
                form.onClick(hub.nextButton, [&form, &program, strip, hub] {
                    const int tab = strip->tabIndex();
                    if (tab >= 1 && tab <= solidCount)
                        program.navigate(form, hub.lessons[size_t(tab - 1)]);
                });
                form.onClick(hub.backButton, [&form, &program] { program.navigate(form, "Form1"); });
                form.onClick(hub.exitButton, [&program] { program.end(); });
            }};
}

} // namespace testek::hubs
