#include "hubs/hub.h"

#include "ui/screen_window.h"
#include "ui/widgets.h"

namespace testek::hubs {

namespace {

struct Rule {
    QString nextButton;
    int generalLabels = 0;
    std::array<QString, solidCount> lessons;
};

QString labelName(int n) { return QStringLiteral("Label%1").arg(n); }
QString imageName(int n) { return QStringLiteral("Image%1").arg(n); }

// TabControl1Change: tab 0 shows the general labels, a solid's tab its own
// figure; the result does not depend on the tab shown before. Applied in the
// order labels, the tab's figure, the other figures, "Tovább >>".
void showTab(ui::ScreenWindow& form, const Rule& rule, int tab)
{
    const bool general = tab == 0;
    for (int n = 1; n <= rule.generalLabels; ++n)
        form.label(labelName(n))->setVisible(general);
    if (!general)
        form.figure(imageName(tab))->show();
    for (int n = 1; n <= solidCount; ++n)
        if (n != tab)
            form.figure(imageName(n))->hide();
    form.button(rule.nextButton)->setEnabled(!general);
}

} // namespace

ScreenDefinition defineHub(Hub hub)
{
    Rule rule{hub.nextButton, hub.generalLabels, hub.lessons};
    return {std::move(hub.screen), [rule, back = hub.backButton, exit = hub.exitButton](ui::ScreenWindow& form,
                                                                                      Program& program) {
                ui::TabStripView* strip = form.tabStrip("TabControl1");
                QObject::connect(strip, &ui::TabStripView::changed, &form,
                                 [&form, strip, rule] { showTab(form, rule, strip->tabIndex()); });
                form.onClick(rule.nextButton, [&form, &program, strip, lessons = rule.lessons] {
                    const int tab = strip->tabIndex();
                    if (tab >= 1 && tab <= solidCount)
                        program.navigate(form, lessons[size_t(tab - 1)]);
                });
                form.onClick(back, [&form, &program] { program.navigate(form, "Form1"); });
                form.onClick(exit, [&program] { program.end(); });
            }};
}

} // namespace testek::hubs
