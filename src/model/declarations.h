// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The screen model: a screen is a declaration (attributes plus an ordered
// list of controls); ScreenWindow binds any declaration to Qt widgets.

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <optional>
#include <vector>

namespace testek::model {

// The named palette colours; WindowText and ButtonFace come from the desktop.
enum class Colour { WindowText, Black, Maroon, Green, Teal, Gray, Red, Yellow, Blue, Fuchsia, White, ButtonFace };

inline constexpr Colour windowText = Colour::WindowText;
inline constexpr Colour black = Colour::Black;
inline constexpr Colour maroon = Colour::Maroon;
inline constexpr Colour green = Colour::Green;
inline constexpr Colour teal = Colour::Teal;
inline constexpr Colour gray = Colour::Gray;
inline constexpr Colour red = Colour::Red;
inline constexpr Colour yellow = Colour::Yellow;
inline constexpr Colour blue = Colour::Blue;
inline constexpr Colour fuchsia = Colour::Fuchsia;
inline constexpr Colour white = Colour::White;

// A font of the program's one face: em height in pixels, style, colour.
struct Font {
    int size = 11;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    Colour colour = windowText;

    bool operator==(const Font&) const = default;
};

// clang-format off
inline constexpr Font regular(int size, Colour c = windowText) { return {size, false, false, false, c}; }
inline constexpr Font bold(int size, Colour c = windowText) { return {size, true, false, false, c}; }
inline constexpr Font italic(int size, Colour c = windowText) { return {size, false, true, false, c}; }
inline constexpr Font boldItalic(int size, Colour c = windowText) { return {size, true, true, false, c}; }
inline constexpr Font boldUnderline(int size, Colour c = windowText) { return {size, true, false, true, c}; }
// clang-format on

enum class Kind { Label, Button, Figure, TabStrip, RadioGroup };

// The Initially column: shown unless hidden, then the declared extras.
enum State : unsigned {
    shown = 0,
    hidden = 1u << 0,
    disabled = 1u << 1,
    wordWrap = 1u << 2,
    fixedSize = 1u << 3,
    centred = 1u << 4,
    backgroundRed = 1u << 5,
    backgroundGreen = 1u << 6,
    backgroundFuchsia = 1u << 7,
    // A label whose new captions are messages (a verdict, a score): a screen
    // reader hears each once, as it appears.
    announced = 1u << 8,
};
inline constexpr State operator|(State a, State b)
{
    return State(unsigned(a) | unsigned(b));
}

struct Control {
    Kind kind = Kind::Label;
    QString name;
    QRect box;
    QString text;
    std::optional<Font> font; // empty: the screen's font
    State state = shown;
    QString figure;                    // figure: resource name without ".svg"
    std::vector<QString> items;        // tab strip: tab texts; radio group: items
    int tag = 0;                       // radio group's Tag
    QString parent;                    // empty: the screen; else the tab strip's name
    std::vector<QString> breaksBefore; // word-wrapped label: the texts its lines after the first start with, when given
    std::vector<int> lineStarts;       // where those lines start in `text` (-1: not found)

    bool hidden() const { return state & model::hidden; }
    // A label's background: the screen's face unless another is declared.
    Colour background() const;
    bool disabled() const { return state & model::disabled; }
};

struct MenuCommand {
    QString name;
    QString caption;
    bool operator==(const MenuCommand&) const = default;
};

struct Menu {
    QString name;
    QString caption;
    std::vector<MenuCommand> commands;
    bool operator==(const Menu&) const = default;
};

// The client size of most screens.
inline constexpr QSize defaultScreenSize{592, 423};

struct Screen {
    QString name;
    QString caption;
    QSize size = defaultScreenSize; // client size, or the outer size when resizable
    bool resizable = false;         // a resizable frame, and size is the outer size
    Font font = regular(11);
    std::vector<Control> controls;
    std::vector<Menu> menu;
    // Its place in its lesson's chain, counted from 1; 0 for a screen of no lesson.
    int lessonStep = 0;
    int lessonSteps = 0;

    const Control* control(const QString& controlName) const;
};

// The classic desktop's window metrics: where a screen first opens, its
// resizable frame, title bar and menu bar, from which the client area of a
// window declared by its outer size follows.
inline constexpr QPoint screenPlace{192, 107};
inline constexpr int frameWidth = 4;
inline constexpr int titleHeight = 19;
inline constexpr int menuBarHeight = 18;

// The size of a screen's client area, below its menu bar.
QSize clientSize(const Screen& screen);

// Builders, so that a declaration reads like its table.
Control label(const QString& name, QRect box, const QString& text, std::optional<Font> font, State state = shown);
Control button(const QString& name, QRect box, const QString& text, std::optional<Font> font, State state = shown);
Control figure(const QString& name, QRect box, const QString& resource, State state = shown);
Control tabStrip(const QString& name, QRect box, std::vector<QString> tabs, State state = shown);
Control radioGroup(const QString& name, QRect box, const QString& title, std::optional<Font> font,
                   std::vector<QString> items, State state = shown);

// A control declared inside the tab strip TabControl1.
Control onTabs(Control c);
// A word-wrapped label whose line breaks are given by the text that each
// line after the first starts with, found in order in its caption.
Control breakingBefore(Control c, std::vector<QString> texts);
// Where lines start that begin with `texts`, each searched after the one
// before; -1 for a text not found.
std::vector<int> lineStartsBefore(const QString& text, const std::vector<QString>& texts);

inline constexpr std::optional<Font> screenFont = std::nullopt;

} // namespace testek::model
