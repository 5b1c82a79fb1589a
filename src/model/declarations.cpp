// SPDX-License-Identifier: GPL-3.0-or-later
#include "declarations.h"

namespace testek::model {

// Finds controls in a screen, works out colours and client sizes, and builds the controls that
// declarations are made of. The builders fill in one kind of control each; onTabs and
// breakingBefore then take a finished control and return it changed, so they can be wrapped around
// a builder's call. The lookup returns the first control of that name, or null, and its pointer
// holds only while the screen's control list is unchanged.
const Control* Screen::control(const QString& controlName) const
{
    for (const Control& c : controls)
        if (c.name == controlName)
            return &c;
    return nullptr;
}

Colour Control::background() const
{
    // The flags are separate bits, so more than one can be set; red then wins over green, and
    // green over fuchsia.
    if (state & backgroundRed)
        return red;
    if (state & backgroundGreen)
        return green;
    if (state & backgroundFuchsia)
        return fuchsia;
    return Colour::ButtonFace;
}

QSize clientSize(const Screen& screen)
{
    if (!screen.resizable)
        return screen.size;
    const int menu = screen.menu.empty() ? 0 : menuBarHeight;
    // An outer size of 592 x 423 without a menu leaves 592 - 8 = 584 by 423 - (8 + 19) = 396; a
    // menu bar lowers the height to 378.
    return screen.size - QSize(2 * frameWidth, 2 * frameWidth + titleHeight + menu);
}

Control label(const QString& name, QRect box, const QString& text, std::optional<Font> font, State state)
{
    return {.kind = Kind::Label, .name = name, .box = box, .text = text, .font = font, .state = state};
}

Control button(const QString& name, QRect box, const QString& text, std::optional<Font> font, State state)
{
    return {.kind = Kind::Button, .name = name, .box = box, .text = text, .font = font, .state = state};
}

Control figure(const QString& name, QRect box, const QString& resource, State state)
{
    return {.kind = Kind::Figure, .name = name, .box = box, .state = state, .figure = resource};
}

Control tabStrip(const QString& name, QRect box, std::vector<QString> tabs, State state)
{
    return {.kind = Kind::TabStrip, .name = name, .box = box, .state = state, .items = std::move(tabs)};
}

Control radioGroup(const QString& name, QRect box, const QString& title, std::optional<Font> font,
                   std::vector<QString> items, State state)
{
    return {.kind = Kind::RadioGroup,
            .name = name,
            .box = box,
            .text = title,
            .font = font,
            .state = state,
            .items = std::move(items)};
}

Control onTabs(Control c)
{
    c.parent = QStringLiteral("TabControl1");
    return c;
}

std::vector<int> lineStartsBefore(const QString& text, const std::vector<QString>& texts)
{
    std::vector<int> starts;
    qsizetype from = 1; // a line after the first starts after the first character
    for (const QString& before : texts) {
        // indexOf would find an empty text at once, wherever the search stands, so it is counted
        // as not found.
        const qsizetype at = before.isEmpty() ? -1 : text.indexOf(before, from);
        starts.push_back(int(at));
        // Moving past the match lets a repeated text find its next occurrence: "two", "two" in
        // "one two two" gives 4 and 8. A text not found leaves the search where it was.
        if (at >= 0)
            from = at + 1;
    }
    return starts;
}

Control breakingBefore(Control c, std::vector<QString> texts)
{
    c.lineStarts = lineStartsBefore(c.text, texts);
    for (size_t i = 0; i < texts.size(); ++i)
        if (c.lineStarts[i] < 0)
            qWarning("%s: the line break before \"%s\" is not in its caption", qPrintable(c.name),
                     qPrintable(texts[i]));
    // Moved last, because the warnings above still read the texts.
    c.breaksBefore = std::move(texts);
    return c;
}

} // namespace testek::model
