// SPDX-License-Identifier: GPL-3.0-or-later
#include "appearance.h"

#include <QApplication>
#include <QFontDatabase>
#include <QIcon>
#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <QPixmapCache>
#include <QProxyStyle>
#include <QStyleOption>
#include <QStyleFactory>
#include <QSvgRenderer>

#include <deque>

namespace testek::view {

namespace {
const QString family = QStringLiteral("DejaVu Sans Condensed");

// The program's icon, drawn from its SVG at each size the desktop asks for,
// only when it asks: no icon plugin is loaded at start-up.
class ProgramIconEngine final : public QIconEngine {
public:
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode, QIcon::State) override
    {
        QSvgRenderer(path()).render(painter, rect);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        paint(&painter, QRect(QPoint(0, 0), size), mode, state);
        painter.end();
        return QPixmap::fromImage(image);
    }
    QIconEngine* clone() const override { return new ProgramIconEngine; }
    QString key() const override { return QStringLiteral("testek"); }

private:
    static QString path() { return QStringLiteral(":/icons/" TESTEK_APP_ID ".svg"); }
};

// The toolkit's look, with a focus frame that a pupil sees: a solid line
// focusFrameWidth wide in the window text's black, far above 3:1 against the
// button face.
//
// Button faces are drawn with one palette for each set of colours. The style
// keeps the faces it has drawn under keys that name the palette by its
// identity, and every window built gets palettes of its own; the cache gives
// a picture back when it is full, but never the key it was kept under. With
// the windows' own palettes, each window built again would add keys for good
// and find none of the faces its last window left.
class FocusFrameStyle final : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override
    {
        if (element == PE_FrameFocusRect) {
            drawFocusFrame(*painter, option->rect);
            return;
        }
        // The toolkit's own faint marks of the focus give way to the frame.
        if (element == PE_PanelButtonCommand || element == PE_IndicatorRadioButton) {
            if (const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option)) {
                QStyleOptionButton plain(*button);
                plain.state &= ~State_HasFocus;
                const QPalette::ColorGroup group = plain.palette.currentColorGroup();
                plain.palette = steadyPalette(plain.palette);
                plain.palette.setCurrentColorGroup(group);
                QProxyStyle::drawPrimitive(element, &plain, painter, widget);
                return;
            }
            // A tab strip's scroll arrows have their faces drawn with a plain
            // option, which holds nothing but what a copy keeps.
            if (option->type == QStyleOption::SO_Default) {
                QStyleOption steady(*option);
                const QPalette::ColorGroup group = steady.palette.currentColorGroup();
                steady.palette = steadyPalette(steady.palette);
                steady.palette.setCurrentColorGroup(group);
                QProxyStyle::drawPrimitive(element, &steady, painter, widget);
                return;
            }
        }
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override
    {
        QProxyStyle::drawControl(element, option, painter, widget);
        // A push button's frame runs inside its raised edge.
        if (element == CE_PushButton && (option->state & State_HasFocus) && (option->state & State_KeyboardFocusChange))
            drawFocusFrame(*painter, option->rect.adjusted(3, 3, -3, -3));
    }

private:
    // The palette kept for these colours: the first one drawn with that had
    // them. There are a few, one for each caption colour; a deque keeps
    // those handed out in place.
    const QPalette& steadyPalette(const QPalette& palette) const
    {
        for (const QPalette& known : m_palettes)
            if (known == palette)
                return known;
        return m_palettes.emplace_back(palette);
    }

    mutable std::deque<QPalette> m_palettes;
};

} // namespace

void drawFocusFrame(QPainter& painter, const QRect& rect)
{
    // The band between the rectangle and the one focusFrameWidth inside it,
    // filled: what a wide pen along the middle of the band would draw,
    // without the stroker's work (and the trigonometry its joins need).
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    QPainterPath band;
    band.addRect(QRectF(rect));
    band.addRect(QRectF(rect).adjusted(focusFrameWidth, focusFrameWidth, -focusFrameWidth, -focusFrameWidth));
    painter.fillPath(band, focusFrameColour);
    painter.restore();
}

void loadBundledFonts()
{
    for (const char* face : {"DejaVuSansCondensed", "DejaVuSansCondensed-Bold", "DejaVuSansCondensed-Oblique",
                             "DejaVuSansCondensed-BoldOblique"})
        QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/%1.ttf").arg(QLatin1String(face)));
}

void setUpAppearance(QApplication& app)
{
    loadBundledFonts();

    app.setStyle(new FocusFrameStyle(QStyleFactory::create(QStringLiteral("Fusion"))));
    QPalette palette;
    palette.setColor(QPalette::Window, buttonFace);
    palette.setColor(QPalette::Button, buttonFace);
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::WindowText, Qt::black);
    palette.setColor(QPalette::ButtonText, Qt::black);
    palette.setColor(QPalette::Text, Qt::black);
    palette.setColor(QPalette::Light, buttonHighlight);
    palette.setColor(QPalette::Midlight, QColor(223, 223, 223));
    palette.setColor(QPalette::Mid, QColor(160, 160, 160));
    palette.setColor(QPalette::Dark, buttonShadow);
    palette.setColor(QPalette::Shadow, buttonDarkShadow);
    palette.setColor(QPalette::Highlight, QColor(0, 0, 128));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::Disabled, QPalette::WindowText, buttonShadow);
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, buttonShadow);
    palette.setColor(QPalette::Disabled, QPalette::Text, buttonShadow);
    app.setPalette(palette);
    app.setFont(qtFont(model::regular(11)));
    // The style keeps the pictures of button faces, tabs and radio buttons
    // it has drawn, 10 MiB of them by default; a few screens' worth do.
    QPixmapCache::setCacheLimit(pixmapCacheKiB);

    // Every window shows the program's icon, and the desktop matches the
    // windows to the desktop entry of the same name.
    app.setWindowIcon(QIcon(new ProgramIconEngine));
    QGuiApplication::setDesktopFileName(QStringLiteral(TESTEK_APP_ID));
}

QFont qtFont(const model::Font& font)
{
    QFont f(family);
    f.setPixelSize(font.size);
    f.setBold(font.bold);
    f.setItalic(font.italic);
    f.setUnderline(font.underline);
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setKerning(false);
    return f;
}

QColor qtColour(model::Colour colour)
{
    switch (colour) {
    case model::Colour::WindowText:
    case model::Colour::Black: return {0, 0, 0};
    case model::Colour::Maroon: return {128, 0, 0};
    case model::Colour::Green: return {0, 128, 0};
    case model::Colour::Teal: return {0, 128, 128};
    case model::Colour::Gray: return {128, 128, 128};
    case model::Colour::Red: return {255, 0, 0};
    case model::Colour::Yellow: return {255, 255, 0};
    case model::Colour::Blue: return {0, 0, 255};
    case model::Colour::Fuchsia: return {255, 0, 255};
    case model::Colour::White: return {255, 255, 255};
    case model::Colour::ButtonFace: return buttonFace;
    }
    return {0, 0, 0};
}

QString colourName(model::Colour colour)
{
    switch (colour) {
    case model::Colour::Black: return QStringLiteral("black");
    case model::Colour::Maroon: return QStringLiteral("maroon");
    case model::Colour::Green: return QStringLiteral("green");
    case model::Colour::Teal: return QStringLiteral("teal");
    case model::Colour::Gray: return QStringLiteral("gray");
    case model::Colour::Red: return QStringLiteral("red");
    case model::Colour::Yellow: return QStringLiteral("yellow");
    case model::Colour::Blue: return QStringLiteral("blue");
    case model::Colour::Fuchsia: return QStringLiteral("fuchsia");
    case model::Colour::White: return QStringLiteral("white");
    case model::Colour::WindowText:
    case model::Colour::ButtonFace: return {};
    }
    return {};
}

} // namespace testek::view
