// Captions split over adjacent labels join cleanly, and a label laid over an
// earlier one (a superscript, a coloured word over a run of spaces) covers
// only spaces of it.

#include "support/test_main.h"

#include "driver.h"
#include "app/program.h"
#include "ui/screen_window.h"
#include "ui/widgets.h"

#include <QPainter>

using namespace testek;
using namespace testek::ui;

class TextFidelityTest : public QObject {
    Q_OBJECT
private slots:
    void laterLabelsCoverOnlySpaces_data();
    void laterLabelsCoverOnlySpaces();
    void declaredCaptionsFillTheirBoxes_data();
    void declaredCaptionsFillTheirBoxes();
    void wrappedCaptionsFitTheirBoxes_data();
    void wrappedCaptionsFitTheirBoxes();
};

namespace {

// Every screen of the program that declares labels.
void screenRows()
{
    QTest::addColumn<QString>("screen");
    Driver driver;
    for (ScreenWindow* s : driver.program()->screens())
        for (const Control& c : s->declaration().controls)
            if (c.kind == Kind::Label) {
                QTest::newRow(qPrintable(s->name())) << s->name();
                break;
            }
}

} // namespace

void TextFidelityTest::laterLabelsCoverOnlySpaces_data()
{
    screenRows();
}

void TextFidelityTest::laterLabelsCoverOnlySpaces()
{
    QFETCH(QString, screen);
    Driver driver;
    ScreenWindow* form = driver.program()->screen(screen);
    std::vector<LabelView*> labels;
    for (QWidget* w : form->controls())
        if (auto* label = qobject_cast<LabelView*>(w))
            labels.push_back(label);
    for (size_t i = 0; i < labels.size(); ++i) {
        LabelView* beneath = labels[i];
        const TextLayout& layout = beneath->layout();
        // Each line's letters drawn where the label draws them; a letter counts
        // from its top down to the baseline (the classic boxes of superscripts
        // overlap the descenders of the line above them).
        for (const TextLayout::Line& line : layout.lines) {
            QImage ink(beneath->size(), QImage::Format_ARGB32_Premultiplied);
            ink.fill(Qt::transparent);
            QPainter painter(&ink);
            painter.setFont(layout.lineFont(line));
            painter.setPen(Qt::black);
            for (const auto& glyph : layout.glyphs(line))
                drawGlyph(painter, glyph);
            painter.end();
            const int top = int(line.y);
            const int baseline = int(line.y + layout.ascent);
            for (size_t j = i + 1; j < labels.size(); ++j) {
                LabelView* over = labels[j];
                if (over->parentWidget() != beneath->parentWidget())
                    continue;
                const QRect covered = over->geometry()
                                          .translated(-beneath->pos())
                                          .intersected(QRect(0, top, beneath->width(), baseline - top));
                for (int y = covered.top(); y <= covered.bottom(); ++y)
                    for (int x = covered.left(); x <= covered.right(); ++x)
                        QVERIFY2(ink.pixelColor(x, y).alpha() < 128,
                                 qPrintable(QString("%1.%2 covers a letter of %1.%3 (\"%4\") at %5,%6")
                                                .arg(screen, over->objectName(), beneath->objectName(), line.text)
                                                .arg(beneath->x() + x)
                                                .arg(beneath->y() + y)));
            }
        }
    }
}

void TextFidelityTest::declaredCaptionsFillTheirBoxes_data()
{
    screenRows();
}

void TextFidelityTest::declaredCaptionsFillTheirBoxes()
{
    QFETCH(QString, screen);
    Driver driver;
    ScreenWindow* form = driver.program()->screen(screen);
    for (QWidget* w : form->controls()) {
        auto* label = qobject_cast<LabelView*>(w);
        if (!label || !label->autoSize() || label->wordWrap() || label->caption().trimmed().isEmpty())
            continue;
        // The last letter ends at the box's right edge, so that a label that
        // continues the sentence starts where this one ends.
        const QString caption = label->caption();
        if (caption.size() < 2 || caption.back().isSpace())
            continue;
        const qreal right = inkBoxes(label->layout()).back().right();
        QVERIFY2(qAbs(right - label->width()) <= 3.0, qPrintable(QString("%1.%2 \"%3\" ends at %4 in a box %5 wide")
                                                                     .arg(screen, label->objectName(), caption)
                                                                     .arg(right)
                                                                     .arg(label->width())));
    }
}

void TextFidelityTest::wrappedCaptionsFitTheirBoxes_data()
{
    screenRows();
}

void TextFidelityTest::wrappedCaptionsFitTheirBoxes()
{
    QFETCH(QString, screen);
    Driver driver;
    ScreenWindow* form = driver.program()->screen(screen);
    for (QWidget* w : form->controls()) {
        auto* label = qobject_cast<LabelView*>(w);
        if (!label || !label->wordWrap())
            continue;
        // No line of a declared caption falls below its box or runs past its right edge.
        const TextLayout& layout = label->layout();
        const qreal bottom = layout.lines.size() * layout.lineHeight;
        QVERIFY2(bottom <= label->height() + 1,
                 qPrintable(QString("%1.%2 needs %3 lines").arg(screen, label->objectName()).arg(layout.lines.size())));
        for (const QRectF& ink : inkBoxes(layout))
            QVERIFY2(ink.right() <= label->width() + 1,
                     qPrintable(QString("%1.%2 runs past its box").arg(screen, label->objectName())));
    }
}

TESTEK_TEST_MAIN(TextFidelityTest)
#include "test_text_fidelity.moc"
