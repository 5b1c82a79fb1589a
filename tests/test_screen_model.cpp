// SPDX-License-Identifier: GPL-3.0-or-later
// The screen model's binding: how each kind of control draws and behaves.

#include "support/test_main.h"

#include "program.h"
#include "catalogue.h"
#include "appearance.h"
#include "screen_window.h"
#include "widgets.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QRadioButton>
#include <QSvgRenderer>
#include <QTabBar>

using namespace testek;
using namespace testek::model;
using namespace testek::view;

namespace {

// A small screen holding one control of each kind.
Screen fixture()
{
    // clang-format off
    return {.name = "Fixture",
            .caption = "Fixture",
            .controls = {
                label     ("Label1",      { 10,  10,  60, 13}, "Alpha",            bold(11)),
                label     ("Label2",      { 10,  40,  60, 13}, "Beta",             bold(11, red), disabled),
                label     ("Label3",      { 10,  70, 100, 13}, "",                 bold(11, blue)),
                figure    ("Image1",      {200,  10,  50, 40}, "cuboid-glass-base"),
                label     ("Label6",      {220,  20,  40, 13}, "i",                bold(11), backgroundFuchsia),
                label     ("Label4",      {200,  60,  40, 13}, "Under",            bold(11)),
                figure    ("Image2",      {200,  55,  60, 30}, "unit-cube"),
                button    ("Button1",     { 10, 100,  75, 25}, "Gomb",             bold(11)),
                button    ("Button2",     {100, 100,  75, 25}, "Másik",            bold(11)),
                radioGroup("RadioGroup1", {  8, 150, 577, 169}, " Válaszok: ",     bold(11),
                           {"1", "2", "3", "4", "5"}),
                tabStrip  ("TabControl1", {300, 200, 280, 200}, {"Egy", "Kettő  "}),
                onTabs(label("Label5",    { 16,  48,  40, 13}, "Belül",            bold(11))),
            }};
    // clang-format on
}

// The members initialise in declaration order: form is looked up in program and model is taken
// from form, so program must stay first. Both are references that last only as long as the
// Fixture.
struct Fixture {
    Program program{{{fixture(), {}, {}}}};
    ScreenWindow& form = *program.screen("Fixture");
    ScreenModel& model = form.model();
    Fixture()
    {
        // Events still queued by the start are delivered here, before a test reads geometry, focus
        // or pixels.
        program.start();
        QCoreApplication::processEvents();
    }
    // Each call renders the client area afresh, in the coordinates the controls are declared in.
    // An image kept in a variable does not follow later changes to the model, so tests grab again
    // after one.
    QImage image() const { return form.client()->grab().toImage(); }
    QColor pixel(int x, int y) const { return image().pixelColor(x, y); }
};

// The match is exact, so the blended pixels at a letter's edge do not count. The area's last row
// and column belong to it: a box at (10, 40) of 60 by 13 covers x 10 to 69 and y 40 to 52.
bool containsColour(const QImage& image, QRect area, QColor colour)
{
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixelColor(x, y) == colour)
                return true;
    return false;
}

// Equal but for the rounding of alpha blending.
bool nearlyEqual(const QImage& a, const QImage& b)
{
    // The loop reads b at a's coordinates, so the sizes must agree first.
    if (a.size() != b.size())
        return false;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QColor p = a.pixelColor(x, y), q = b.pixelColor(x, y);
            // Each channel may differ by 2: 120 against 122 passes, 120 against 123 does not.
            // Alpha is not compared.
            if (qAbs(p.red() - q.red()) > 2 || qAbs(p.green() - q.green()) > 2 || qAbs(p.blue() - q.blue()) > 2)
                return false;
        }
    return true;
}

} // namespace

// Qt Test runs a slot once for each row added by the slot of the same name ending in _data. Tests
// that change the fixture's controls build a Fixture of their own, so no change reaches the next
// test.
class ScreenModelTest : public QObject {
    Q_OBJECT
private slots:
    void labelBoxIsOpaque();
    void autoSizeFollowsCaption_data();
    void autoSizeFollowsCaption();
    void shrinkingLabelUncoversBackground();
    void disabledLabelIsEmbossed();
    void oversizedFigureIsClipped();
    void hiddenControlShowsWhatLiesBeneath();
    void tabStripChildrenMeasureFromStrip();
    void tabsPastTheStripScroll_data();
    void tabsPastTheStripScroll();
    void radioItemsFollowLayoutRule();
    void clearingItemsUnselects();
    void buttonKeys_data();
    void buttonKeys();
    void disabledFocusedButtonTakesNoKeys();
    void windowedControlsLieAboveLabels();
    void lineBreaksFoundByText_data();
    void lineBreaksFoundByText();
    void everyDeclaredLineBreakIsFound();
};

void ScreenModelTest::labelBoxIsOpaque()
{
    Fixture f;
    // Label6 lies over the drawing of Image1: its whole box, not only its
    // letters, covers the drawing in its own background colour.
    const QRect box = f.form.control("Label6")->geometry();
    const QImage image = f.image();
    // As declared, the left corners at x 220 fall inside Image1, which spans x 200 to 249, while
    // the right ones at x 259 lie past it. The colour must be the same over the figure and over
    // the bare form.
    for (QPoint corner : {box.topLeft(), box.topRight(), box.bottomLeft(), box.bottomRight()})
        QCOMPARE(image.pixelColor(corner), qtColour(fuchsia));
}

void ScreenModelTest::autoSizeFollowsCaption_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("wider");
    QTest::newRow("longer text grows to the right") << "Egy sokkal hosszabb felirat" << true;
    QTest::newRow("shorter text shrinks") << "A" << false;
}

void ScreenModelTest::autoSizeFollowsCaption()
{
    QFETCH(QString, caption);
    QFETCH(bool, wider);
    Fixture f;
    LabelView* label = f.form.label("Label1");
    const QRect before = label->geometry();
    // The geometry is read back with no event processing in between, so the model must resize the
    // label within this call.
    f.model.setCaption("Label1", caption);
    const QRect after = label->geometry();
    // The label grows and shrinks from a fixed top-left corner; only its right and bottom edges
    // may move.
    QCOMPARE(after.topLeft(), before.topLeft());
    QCOMPARE(after.width() > before.width(), wider);
    QVERIFY(after.height() >= 13);
    f.model.setCaption("Label1", "Alpha");
    QCOMPARE(label->geometry(), before); // the declared caption takes its declared box again
}

void ScreenModelTest::shrinkingLabelUncoversBackground()
{
    Fixture f;
    LabelView* label = f.form.label("Label3");
    // Label3 is declared empty, so blue can appear in this area only through a caption set here.
    f.model.setCaption("Label3", "WWWWWWWWWWWW");
    const QRect wide = label->geometry();
    QCoreApplication::processEvents();
    QVERIFY(containsColour(f.image(), wide, qtColour(blue)));
    // A space leaves no ink, so any blue still found in the old, wide box would be left over from
    // the previous caption.
    f.model.setCaption("Label3", " ");
    QCoreApplication::processEvents();
    // Without a narrower label the next check would look only at the label's own box and prove
    // nothing about the area it gave up.
    QVERIFY(label->width() < wide.width());
    QVERIFY(!containsColour(f.image(), wide, qtColour(blue)));
}

void ScreenModelTest::disabledLabelIsEmbossed()
{
    Fixture f;
    const QRect box = f.form.control("Label2")->geometry();
    const QImage image = f.image();
    // The disabled caption is drawn in the highlight and shadow colours in place of its declared
    // red, so all three are checked.
    QVERIFY(containsColour(image, box, buttonHighlight));
    QVERIFY(containsColour(image, box, buttonShadow));
    QVERIFY(!containsColour(image, box, qtColour(red)));
    // Enabled again, it draws in its own colour.
    f.model.setEnabled("Label2", true);
    // This needs a new grab, since image still holds the disabled state.
    QVERIFY(containsColour(f.image(), box, qtColour(red)));
}

void ScreenModelTest::oversizedFigureIsClipped()
{
    Fixture f;
    // Label6 overlaps Image1 and would spoil the comparison of pixels.
    f.model.setShown("Label6", false);
    FigureView* image = f.form.figure("Image1");
    const QSize natural = image->naturalSize();
    // The drawing must exceed its 50 by 40 box both ways, or nothing would be clipped and the test
    // would show nothing.
    QVERIFY(natural.width() > 50 && natural.height() > 40);
    QCOMPARE(image->geometry(), QRect(200, 10, 50, 40)); // never scaled to the box
    // The box shows the drawing's top-left corner at natural size, unscaled.
    QImage expected(natural, QImage::Format_ARGB32_Premultiplied);
    // The drawing is blended over the form's own background colour, so that its transparent and
    // half-transparent parts come out as they do on screen.
    expected.fill(buttonFace);
    QPainter painter(&expected);
    QSvgRenderer(QStringLiteral(":/figures/cuboid-glass-base.svg"))
        .render(&painter, QRectF(QPointF(0, 0), QSizeF(natural)));
    painter.end();
    const QImage shown = f.image().copy(image->geometry()).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QVERIFY(nearlyEqual(shown, expected.copy(0, 0, 50, 40)));
}

void ScreenModelTest::hiddenControlShowsWhatLiesBeneath()
{
    Fixture f;
    FigureView* cube = f.form.figure("Image2");
    const QRect box = cube->geometry();
    // Image2 covers y 55 to 84 and Label4 beneath it y 60 to 72, so the label's rows lie within
    // the figure's. This picture is taken before hiding to show that the figure did draw there.
    const QImage withCube = f.image().copy(box);
    f.model.setShown("Image2", false);
    QCoreApplication::processEvents();
    const QImage withoutCube = f.image().copy(box);
    QVERIFY(withCube != withoutCube);
    // The label beneath shows again where the figure was.
    QVERIFY(containsColour(f.image(), f.form.control("Label4")->geometry(), qtColour(black)));
}

void ScreenModelTest::tabStripChildrenMeasureFromStrip()
{
    Fixture f;
    QWidget* inside = f.form.control("Label5");
    QCOMPARE(inside->parentWidget(), f.form.control("TabControl1"));
    // The label's declared (16, 48) is added to the strip's (300, 200), giving (316, 248) on the
    // form: children count from the strip's outer corner, not from below its tabs.
    QCOMPARE(inside->mapTo(f.form.client(), QPoint(0, 0)), QPoint(300 + 16, 200 + 48));
    // Trailing spaces of a tab text are kept: they widen the tab.
    TabStripView* strip = f.form.tabStrip("TabControl1");
    QCOMPARE(strip->tabs().at(1), QString("Kettő  "));
}

void ScreenModelTest::tabsPastTheStripScroll_data()
{
    QTest::addColumn<int>("tabs");
    QTest::addColumn<bool>("arrows");

    // The fixture's strip is 280 px wide; a tab "Tetraéder " is about 80.
    QTest::newRow("tabs that fit lie as declared, without arrows") << 3 << false;
    // At about 80 px each, nine tabs need some 720 px, far over 280; the three above take about
    // 240.
    QTest::newRow("more tabs than fit scroll") << 9 << true;
}

// Tabs together wider than their strip scroll with arrows at its right end:
// a pupil can choose every tab, and the chosen one shows whole beside them.
void ScreenModelTest::tabsPastTheStripScroll()
{
    QFETCH(int, tabs);
    QFETCH(bool, arrows);
    std::vector<QString> captions;
    for (int i = 0; i < tabs; ++i)
        captions.push_back(QStringLiteral("Tetraéder %1 ").arg(i));
    QWidget screen;
    screen.resize(600, 420);
    // Being declared after its parent, the strip is destroyed first and leaves the parent's child
    // list. In the other order the parent would delete an object that lives on the stack.
    TabStripView strip(tabStrip("TabControl1", {10, 10, 280, 200}, captions), bold(11), &screen);
    screen.show();
    // A child counts as visible only once its window is shown, so the arrows can't be counted
    // earlier.
    QVERIFY(QTest::qWaitForWindowExposed(&screen));
    QTabBar* bar = strip.tabBar();
    int shownArrows = 0;
    // With no arrows the limit stays at the bar's full width; otherwise it moves to the leftmost
    // arrow. Every visible child widget of the bar is taken for an arrow.
    int arrowsLeft = bar->width();
    for (QWidget* child : bar->findChildren<QWidget*>())
        if (child->isVisible()) {
            ++shownArrows;
            arrowsLeft = std::min(arrowsLeft, child->x());
        }
    QCOMPARE(shownArrows > 0, arrows);
    // Going from the last tab to the first makes the bar scroll to its far end and then back, so
    // both directions are tried.
    for (int i = tabs - 1; i >= 0; --i) {
        strip.setTabIndex(i);
        QCoreApplication::processEvents();
        const QRect tab = bar->tabRect(i);
        QVERIFY2(tab.left() >= 0 && tab.right() < arrowsLeft,
                 qPrintable(QStringLiteral("tab %1 lies at %2..%3, the arrows start at %4")
                                .arg(i)
                                .arg(tab.left())
                                .arg(tab.right())
                                .arg(arrowsLeft)));
    }
}

void ScreenModelTest::radioItemsFollowLayoutRule()
{
    Fixture f;
    RadioGroupView* group = f.form.radioGroup("RadioGroup1");
    // The positions below hold for a text height of 13, so a different font fails here first, with
    // a clearer message.
    QCOMPARE(textHeight(bold(11)), 13);
    // Items are 30 px high and start 30 px apart, so they touch without gaps; the last ends at 134
    // + 30 = 164, inside the group's 169.
    const int tops[] = {14, 44, 74, 104, 134};
    for (int i = 0; i < 5; ++i)
        QCOMPARE(group->item(i)->geometry(), QRect(8, tops[i], 567, 30));
}

void ScreenModelTest::clearingItemsUnselects()
{
    Fixture f;
    RadioGroupView* group = f.form.radioGroup("RadioGroup1");
    QCOMPARE(group->itemIndex(), -1);
    // The click lands at half the item's height of 30. The choice must then show both in the view
    // and in the model.
    QTest::mouseClick(group->item(2), Qt::LeftButton, {}, QPoint(8, 15));
    QCOMPARE(group->itemIndex(), 2);
    QCOMPARE(f.model.control("RadioGroup1").itemIndex, 2);
    // The new list has five items too, so index 2 would still be valid: replacing the items is
    // what clears the choice, not a shorter list.
    f.model.setItems("RadioGroup1", {"a", "b", "c", "d", "e"});
    QCOMPARE(group->itemIndex(), -1);
    QCOMPARE(group->items(), QStringList({"a", "b", "c", "d", "e"}));
}

void ScreenModelTest::buttonKeys_data()
{
    // Qt gives the main Enter key and the keypad's different codes, so each has its own row.
    QTest::addColumn<int>("key");
    QTest::newRow("space") << int(Qt::Key_Space);
    QTest::newRow("enter") << int(Qt::Key_Return);
    QTest::newRow("keypad enter") << int(Qt::Key_Enter);
}

void ScreenModelTest::buttonKeys()
{
    QFETCH(int, key);
    Fixture f;
    int clicks = 0;
    f.model.onClick("Button2", [&] { ++clicks; });
    ButtonView* button = f.form.button("Button2");
    button->setFocus();
    QTest::keyClick(button, Qt::Key(key));
    // A key click is a press and a release; together they must count as one click.
    QCOMPARE(clicks, 1);
}

void ScreenModelTest::disabledFocusedButtonTakesNoKeys()
{
    Fixture f;
    int clicks = 0;
    f.model.onClick("Button1", [&] { ++clicks; });
    ButtonView* button = f.form.button("Button1");
    // The focus comes before the disabling, because a disabled widget does not accept it.
    button->setFocus();
    f.model.setEnabled("Button1", false);
    QTest::keyClick(button, Qt::Key_Space);
    QTest::keyClick(button, Qt::Key_Return);
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(clicks, 0);
}

void ScreenModelTest::windowedControlsLieAboveLabels()
{
    Fixture f;
    // The first windowed control in declaration order takes the focus first,
    // and every button is stacked above every label of its parent.
    QCOMPARE(f.form.focusWidget(), f.form.control("Button1"));
    // Qt keeps sibling widgets in this list from bottom to top, so a higher index means nearer the
    // viewer. Label4 is the last label declared directly on the form; Label5 belongs to the strip.
    const QObjectList children = f.form.client()->children();
    const qsizetype lastLabel = children.indexOf(f.form.control("Label4"));
    QVERIFY(children.indexOf(f.form.control("Button1")) > lastLabel);
    QVERIFY(children.indexOf(f.form.control("TabControl1")) > lastLabel);
}

void ScreenModelTest::lineBreaksFoundByText_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QList<int>>("starts");
    QTest::newRow("one break") << "Egy kettő három" << QStringList{"kettő"} << QList<int>{4};
    QTest::newRow("breaks in order") << "a b c d" << QStringList{"b", "d"} << QList<int>{2, 6};
    QTest::newRow("repeated text found after the break before")
        << "az a az b az c" << QStringList{"az b", "az"} << QList<int>{5, 10};
    // A break at index 0 would leave an empty first line, so the match there is passed over for
    // the one at 3.
    QTest::newRow("never before the first character") << "az az" << QStringList{"az"} << QList<int>{3};
    // The text begins with nine of the ten spaces, so it is found at 9: the eight letters and one
    // space stay on the first line.
    QTest::newRow("run of spaces kept") << "rétegben          db" << QStringList{"         db"} << QList<int>{9};
    QTest::newRow("text not in the caption") << "Egy kettő" << QStringList{"három"} << QList<int>{-1};
    // "c" is found at 4 and the search for "b" goes on from there, so the "b" at 2 is not found.
    QTest::newRow("out of order") << "a b c" << QStringList{"c", "b"} << QList<int>{4, -1};
}

void ScreenModelTest::lineBreaksFoundByText()
{
    QFETCH(QString, caption);
    QFETCH(QStringList, before);
    QFETCH(QList<int>, starts);
    const std::vector<QString> texts(before.begin(), before.end());
    const Control c = breakingBefore(label("Label1", {0, 0, 100, 26}, caption, bold(11), wordWrap), texts);
    // A text that is not found keeps its place as -1, so that each start still matches the text of
    // the same index.
    QCOMPARE(QList<int>(c.lineStarts.begin(), c.lineStarts.end()), starts);
}

// Every line break declared in the program's tables is found in its caption,
// and the label's lines start with those texts, unless a declared line is
// longer than its box in the bundled face: then the paragraph is broken to
// its box, within the lines the box holds.
void ScreenModelTest::everyDeclaredLineBreakIsFound()
{
    Program program(content::catalogue());
    int checked = 0;
    for (ScreenWindow* s : program.screens())
        for (const Control& c : s->declaration().controls) {
            // The two lists are read by one index below, so they must be equally long.
            QCOMPARE(c.lineStarts.size(), c.breaksBefore.size());
            for (size_t i = 0; i < c.breaksBefore.size(); ++i) {
                QVERIFY2(
                    c.lineStarts[i] >= 0,
                    qPrintable(QString("%1.%2: no \"%3\" in its caption").arg(s->name(), c.name, c.breaksBefore[i])));
                ++checked;
            }
            if (c.breaksBefore.empty())
                continue;
            const TextLayout& layout = s->label(c.name)->layout();
            bool fits = true;
            // The number of lines is one more than the number of breaks, hence the <=. "Egy kettő
            // három" broken at 4 is measured as "Egy" and "kettő három"; the space at the break is
            // trimmed and takes no width.
            for (size_t i = 0; i <= c.breaksBefore.size(); ++i) {
                const int start = i == 0 ? 0 : c.lineStarts[i - 1];
                const int end = i < c.breaksBefore.size() ? c.lineStarts[i] : int(c.text.size());
                const QString line = c.text.mid(start, end - start).trimmed();
                fits = fits && QFontMetricsF(layout.font).horizontalAdvance(line) <= c.box.width() + 0.5;
            }
            if (!fits) {
                QVERIFY2(layout.lines.size() * layout.lineHeight <= c.box.height() + 1,
                         qPrintable(QString("%1.%2 needs more lines than its box holds").arg(s->name(), c.name)));
                continue;
            }
            // When every declared line fits, the layout may add no break of its own.
            QCOMPARE(layout.lines.size(), c.breaksBefore.size() + 1);
            // The first line follows no break, so break i is compared with line i + 1.
            for (size_t i = 0; i < c.breaksBefore.size(); ++i)
                QVERIFY(layout.lines[i + 1].text.startsWith(c.breaksBefore[i]));
        }
    // A catalogue without any declared break would pass the loops untested.
    QVERIFY(checked > 0);
}

TESTEK_TEST_MAIN(ScreenModelTest)
#include "test_screen_model.moc"
