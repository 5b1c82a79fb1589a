// SPDX-License-Identifier: GPL-3.0-or-later
// The floor: what any Qt Widgets program showing the main screen must spend.
// A window of the main screen's size, its four title labels and four buttons
// as plain Qt widgets in the bundled faces, in the main screen's places,
// sizes, faces and colours; shown, painted once, then the program ends.

#include "startup_report.h"

#include <QFontDatabase>
#include <QLabel>
#include <QPushButton>
#include <QStyleFactory>

namespace {

QFont face(int pixels, bool italic)
{
    QFont font(QStringLiteral("DejaVu Sans Condensed"));
    font.setPixelSize(pixels);
    font.setBold(true);
    font.setItalic(italic);
    return font;
}

} // namespace

int main(int argc, char** argv)
{
    bench::StartupReport report(argc, argv);
    QApplication app(argc, argv);
    for (const char* file : {"DejaVuSansCondensed", "DejaVuSansCondensed-Bold", "DejaVuSansCondensed-Oblique",
                             "DejaVuSansCondensed-BoldOblique"})
        QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/%1.ttf").arg(QLatin1String(file)));
    app.setStyle(QStyleFactory::create(QStringLiteral("Fusion")));

    QWidget window;
    window.setWindowTitle(QStringLiteral("Testek felszíne és térfogata"));
    window.setFixedSize(592, 423);
    struct Item {
        const char* text;
        QRect box;
    };
    // clang-format off
    const Item titles[] = {{"TESTEK",    { 40,  88, 149, 37}}, {"FELSZÍNE",  { 96, 152, 180, 37}},
                           {"ÉS",        {232, 232,  63, 37}}, {"TÉRFOGATA", {160, 304, 225, 37}}};
    const Item buttons[] = {{"Felszín",   {480,  48,  75, 25}}, {"Térfogat",             {480,  96,  75, 25}},
                            {"Feladatok", {480, 184,  75, 25}}, {"Kilépés a programból", {416, 376, 145, 25}}};
    // clang-format on
    for (const Item& item : titles) {
        auto* label = new QLabel(QString::fromUtf8(item.text), &window);
        label->setGeometry(item.box);
        label->setFont(face(32, true));
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, QColor(0x00, 0x80, 0x80));
        label->setPalette(palette);
    }
    for (const Item& item : buttons) {
        auto* button = new QPushButton(QString::fromUtf8(item.text), &window);
        button->setGeometry(item.box);
        button->setFont(item.box.width() > 100 ? face(11, false) : face(13, true));
    }
    report.watch(window);
    window.show();
    return app.exec();
}
