// SPDX-License-Identifier: GPL-3.0-or-later
// Projector mode: the zoom keys, the fitting zoom, full screen, presses
// delivered in device pixels landing on the control drawn there, and every
// screen drawn anew at the larger scale rather than enlarged as pixels.

#include "support/test_main.h"

#include "driver.h"
#include "program.h"
#include "screen_window.h"
#include "widgets.h"
#include "zoom.h"

#include <QMenuBar>
#include <QRadioButton>
#include <QScreen>
#include <QTabBar>

using namespace testek;
using namespace testek::model;

namespace {

// Shows a screen as the pupil would reach it, through the session.
bool showScreen(Driver& driver, const QString& name)
{
    Session& session = driver.program()->session();
    ScreenModel* from = nullptr;
    for (ScreenModel* model : session.shownScreens())
        from = model;
    if (!from)
        return false;
    if (from->name() != name)
        session.navigate(*from, name);
    QCoreApplication::processEvents();
    view::ScreenWindow* window = driver.program()->screen(name);
    return window && window->isVisible();
}

// A widget's centre as a pixel of its screen's shot.
QPoint shotPixel(const view::ScreenWindow& screen, const QWidget& widget, QPoint at)
{
    const QPoint logical = widget.mapTo(screen.client(), at);
    return (QPointF(logical) * screen.devicePixelRatioF()).toPoint();
}

// The share of a shot's aligned 2 × 2 pixel blocks at edges (differing from
// the block to their right) that are not of one colour inside. A picture
// drawn at ratio 1 and enlarged twice has none.
qreal edgeDetail(const QImage& shot)
{
    const QImage image = shot.convertToFormat(QImage::Format_RGB32);
    int edges = 0;
    int detailed = 0;
    for (int y = 0; y + 1 < image.height(); y += 2)
        for (int x = 0; x + 3 < image.width(); x += 2) {
            const QRgb block = image.pixel(x, y);
            if (block == image.pixel(x + 2, y))
                continue;
            ++edges;
            detailed += image.pixel(x + 1, y) != block || image.pixel(x, y + 1) != block
                        || image.pixel(x + 1, y + 1) != block;
        }
    return edges ? qreal(detailed) / edges : 1;
}

} // namespace

class ZoomTest : public QObject {
    Q_OBJECT
private slots:
    void init() { view::setZoom(view::minZoom); }
    void cleanup() { view::setZoom(view::minZoom); }
    void keysChangeTheZoom_data();
    void keysChangeTheZoom();
    void zoomSteps_data();
    void zoomSteps();
    void fittingZoom_data();
    void fittingZoom();
    void zoomToFitFitsEveryScreen();
    void fullScreenCentresTheScreen();
    void pressLandsOnTheControlDrawnThere_data();
    void pressLandsOnTheControlDrawnThere();
    void tapActsAsAClick_data();
    void tapActsAsAClick();
    void everyScreenDrawnAnew();
    void buttonFacesDrawnAnewAtEachZoom_data();
    void buttonFacesDrawnAnewAtEachZoom();
};

void ZoomTest::keysChangeTheZoom_data()
{
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<int>("zoom");

    // The headless display is 800 × 600: every screen fits it up to 134 %.
    QTest::newRow("one step up") << QStringList{"ctrl+plus"} << 125;
    QTest::newRow("two steps up stop at the fit") << QStringList{"ctrl+plus", "ctrl+plus"} << 134;
    QTest::newRow("no step below 100") << QStringList{"ctrl+minus"} << 100;
    QTest::newRow("up, up, down") << QStringList{"ctrl+plus", "ctrl+plus", "ctrl+minus"} << 125;
    QTest::newRow("never past the fit") << QStringList(12, "ctrl+plus") << 134;
    QTest::newRow("Ctrl+0 back to 100") << QStringList{"ctrl+plus", "ctrl+plus", "ctrl+0"} << 100;
}

void ZoomTest::keysChangeTheZoom()
{
    QFETCH(QStringList, keys);
    QFETCH(int, zoom);
    Driver driver;
    QCOMPARE(driver.program()->fittingZoom(), 134);
    for (const QString& key : keys)
        QVERIFY(driver.key("focus", key).ok);
    QCOMPARE(view::zoom(), zoom);
    // The window keeps its size in the program's pixels and is drawn at the new ratio.
    view::ScreenWindow* main = driver.program()->screen("Form1");
    QCOMPARE(qRound(main->devicePixelRatioF() * 100), zoom);
    QCOMPARE(main->client()->size(), QSize(592, 423));
    QCOMPARE(driver.shot("Form1").size(), (QSizeF(592, 423) * (zoom / 100.0)).toSize());
    // Keys work on every screen, not only the main one.
    QVERIFY(driver.click("Form1.Button3").ok);
    QVERIFY(driver.key("focus", "ctrl+0").ok);
    QCOMPARE(view::zoom(), 100);
}

void ZoomTest::zoomSteps_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("up");
    QTest::addColumn<int>("down");

    QTest::newRow("100") << 100 << 125 << 100;
    QTest::newRow("between steps, as a fit") << 189 << 200 << 175;
    QTest::newRow("the last step") << 400 << 400 << 350;
    // A fit past the last step: up keeps it, down goes to the last step.
    QTest::newRow("past the last step") << 510 << 510 << 400;
}

void ZoomTest::zoomSteps()
{
    QFETCH(int, from);
    QFETCH(int, up);
    QFETCH(int, down);
    QCOMPARE(view::zoomStepUp(from), up);
    QCOMPARE(view::zoomStepDown(from), down);
}

void ZoomTest::fittingZoom_data()
{
    QTest::addColumn<QSize>("window");
    QTest::addColumn<QMargins>("frame");
    QTest::addColumn<QSize>("available");
    QTest::addColumn<int>("zoom");

    QTest::newRow("projector, height decides") << QSize(592, 423) << QMargins() << QSize(1920, 1080) << 255;
    QTest::newRow("the frame counts") << QSize(592, 423) << QMargins(1, 20, 1, 1) << QSize(1920, 1080) << 250;
    QTest::newRow("narrow display, width decides") << QSize(600, 400) << QMargins() << QSize(1000, 2000) << 166;
    QTest::newRow("exactly twice") << QSize(500, 400) << QMargins() << QSize(1000, 800) << 200;
    QTest::newRow("never below 100") << QSize(592, 423) << QMargins() << QSize(800, 400) << 100;
    QTest::newRow("past 400 on an 8K display") << QSize(592, 423) << QMargins() << QSize(7680, 4320) << 1021;
}

void ZoomTest::fittingZoom()
{
    QFETCH(QSize, window);
    QFETCH(QMargins, frame);
    QFETCH(QSize, available);
    QFETCH(int, zoom);
    QCOMPARE(view::fittingZoom(window, frame, available), zoom);
}

// Every screen, the largest included, fits the display at the fitting zoom,
// and would not at one percent more.
void ZoomTest::zoomToFitFitsEveryScreen()
{
    Driver driver;
    QVERIFY(driver.zoomToFit().ok);
    const int zoom = view::zoom();
    QVERIFY(zoom > 100);
    QScreen* display = driver.program()->screen("Form1")->screen();
    const QSizeF available = QSizeF(display->availableGeometry().size()) * display->devicePixelRatio();
    // The desktop's frame, unscaled, in device pixels.
    view::ScreenWindow* mainScreen = driver.program()->screen("Form1");
    const QRect outer = mainScreen->frameGeometry();
    const QSizeF frame = QSizeF(outer.size() - mainScreen->size()) * mainScreen->devicePixelRatioF();
    bool tight = false;
    for (view::ScreenWindow* window : driver.program()->screens()) {
        const qreal ratio = window->devicePixelRatioF();
        QCOMPARE(qRound(ratio * 100), zoom);
        const QSizeF size = QSizeF(window->size()) * ratio + frame;
        QVERIFY2(size.width() <= available.width() && size.height() <= available.height(), qPrintable(window->name()));
        const QSizeF larger = QSizeF(window->size()) * ((zoom + 1) / 100.0) + frame;
        tight = tight || larger.width() > available.width() || larger.height() > available.height();
    }
    QVERIFY(tight);
    // The main screen lies inside the display.
    const QRect main = driver.program()->screen("Form1")->frameGeometry();
    QVERIFY2(display->availableGeometry().contains(main), qPrintable(QString("%1,%2").arg(main.x()).arg(main.y())));
}

void ZoomTest::fullScreenCentresTheScreen()
{
    Driver driver;
    QVERIFY(driver.key("focus", "ctrl+plus").ok);
    QVERIFY(driver.click("Form1.Button3").ok);
    view::ScreenWindow* form4 = driver.program()->screen("Form4");
    QVERIFY(form4->isVisible());
    QVERIFY(driver.key("focus", "f11").ok);
    QVERIFY(driver.program()->fullScreen());
    QVERIFY(form4->isFullScreen());
    QCOMPARE(form4->geometry(), form4->screen()->geometry());
    // The menu bar and the client area together, centred.
    const QRect content = form4->client()->geometry().united(form4->menuBar()->geometry());
    QVERIFY(qAbs(content.left() - (form4->width() - content.right() - 1)) <= 1);
    QVERIFY(qAbs(content.top() - (form4->height() - content.bottom() - 1)) <= 1);
    QVERIFY(content.left() >= 0 && content.top() >= 0);
    // As large as the largest screen allows; the rest is the screen's background.
    const int zoom = view::zoom();
    QVERIFY(zoom > 125);
    const QImage whole = form4->grab().toImage();
    for (QPoint corner : {QPoint(0, 0), QPoint(whole.width() - 1, whole.height() - 1)})
        QCOMPARE(whole.pixelColor(corner), view::buttonFace);
    // A zoom key full screen keeps the screen filling the display, centred.
    QVERIFY(driver.key("focus", "ctrl+minus").ok);
    QCOMPARE(view::zoom(), view::zoomStepDown(zoom));
    QCOMPARE(form4->geometry(), form4->screen()->geometry());
    const QRect smaller = form4->client()->geometry().united(form4->menuBar()->geometry());
    QVERIFY(qAbs(smaller.left() - (form4->width() - smaller.right() - 1)) <= 1);
    QVERIFY(qAbs(smaller.top() - (form4->height() - smaller.bottom() - 1)) <= 1);
    // A screen reached from it comes full screen as well.
    QVERIFY(driver.click("Form4.Button1").ok);
    view::ScreenWindow* main = driver.program()->screen("Form1");
    QVERIFY(main->isVisible() && main->isFullScreen());
    // F11 again: a window at the zoom it had.
    QVERIFY(driver.key("focus", "f11").ok);
    QVERIFY(!main->isFullScreen());
    QCOMPARE(view::zoom(), 125);
    QCOMPARE(main->size(), QSize(592, 423));
}

void ZoomTest::pressLandsOnTheControlDrawnThere_data()
{
    QTest::addColumn<int>("zoom");
    QTest::newRow("150") << 150;
    QTest::newRow("200") << 200;
}

// On every screen, a press at the centre of each button, tab and answer as
// drawn lands on that control, delivered in device pixels as the window
// system delivers it.
void ZoomTest::pressLandsOnTheControlDrawnThere()
{
    QFETCH(int, zoom);
    Driver driver;
    QVERIFY(driver.zoom(zoom).ok);
    int pressed = 0;
    for (const QString& name : driver.screenNames()) {
        QVERIFY2(showScreen(driver, name), qPrintable(name));
        view::ScreenWindow* screen = driver.program()->screen(name);
        QCOMPARE(screen->devicePixelRatioF(), zoom / 100.0);
        const auto& decls = screen->declaration().controls;
        for (size_t i = 0; i < decls.size(); ++i) {
            QWidget* w = screen->controls()[i];
            if (!w->isVisible() || !w->isEnabled())
                continue;
            const QString control = name + u'.' + decls[i].name;
            std::vector<std::pair<QWidget*, QPoint>> targets;
            if (qobject_cast<view::ButtonView*>(w)) {
                targets.push_back({w, w->rect().center()});
            } else if (auto* strip = qobject_cast<view::TabStripView*>(w)) {
                // A tab is pressed where it is drawn once it is in view: a
                // strip with more tabs than fit scrolls the chosen one in.
                for (int tab = 0; tab < strip->tabBar()->count(); ++tab) {
                    strip->setTabIndex(tab);
                    QCoreApplication::processEvents();
                    QVERIFY(driver
                                .tap(name, shotPixel(*screen, *strip->tabBar(), strip->tabBar()->tabRect(tab).center()),
                                     false)
                                .ok);
                    QCOMPARE(driver.lastHit(), control);
                    ++pressed;
                }
            } else if (auto* group = qobject_cast<view::RadioGroupView*>(w)) {
                for (int item = 0; group->item(item); ++item)
                    targets.push_back({group->item(item), group->item(item)->rect().center()});
            }
            for (const auto& [widget, centre] : targets) {
                QVERIFY(driver.tap(name, shotPixel(*screen, *widget, centre), false).ok);
                QCOMPARE(driver.lastHit(), control);
                ++pressed;
            }
        }
    }
    QVERIFY(pressed > 100);
}

void ZoomTest::tapActsAsAClick_data()
{
    QTest::addColumn<int>("zoom");
    QTest::newRow("150") << 150;
    QTest::newRow("200") << 200;
}

// Taps at pixels of the shots, worked out from the controls' places at 100 %:
// a button's centre navigates, a tab's centre turns to it, an answer is marked.
void ZoomTest::tapActsAsAClick()
{
    QFETCH(int, zoom);
    const qreal ratio = zoom / 100.0;
    Driver driver;
    QVERIFY(driver.zoom(zoom).ok);
    auto centreOf = [&](const QString& screen, const QString& control) {
        const QRect box = driver.program()->screen(screen)->control(control)->geometry();
        return (QPointF(box.center()) * ratio).toPoint();
    };

    QVERIFY(driver.tap("Form1", centreOf("Form1", "Button1")).ok);
    QCOMPARE(driver.lastHit(), "Form1.Button1");
    QVERIFY(driver.snapshot().screen("Form2")->shown);

    view::TabStripView* strip = driver.program()->screen("Form2")->tabStrip("TabControl1");
    const QPoint tab = strip->tabBar()->mapTo(driver.program()->screen("Form2")->client(),
                                              strip->tabBar()->tabRect(3).center());
    QVERIFY(driver.tap("Form2", (QPointF(tab) * ratio).toPoint()).ok);
    QCOMPARE(driver.snapshot().screen("Form2")->control("TabControl1")->tabIndex, 3);

    QVERIFY(driver.click("Form2.Button1").ok); // back to the main screen
    QVERIFY(driver.tap("Form1", centreOf("Form1", "Button3")).ok);
    QVERIFY(driver.menu("Form4.Kocka1").ok);
    view::RadioGroupView* group = driver.program()->screen("Form4")->radioGroup("RadioGroup1");
    const QPoint item = group->item(2)->mapTo(driver.program()->screen("Form4")->client(),
                                              QPoint(8, group->item(2)->height() / 2));
    QVERIFY(driver.tap("Form4", (QPointF(item) * ratio).toPoint()).ok);
    QCOMPARE(driver.snapshot().screen("Form4")->control("RadioGroup1")->itemIndex, 2);
}

// At zoom 200 every screen is drawn at ratio 2: its edges have detail within
// each 2 × 2 block, which a shot drawn at ratio 1 and enlarged would not.
void ZoomTest::everyScreenDrawnAnew()
{
    Driver driver;
    QVERIFY(driver.zoom(200).ok);
    for (const QString& name : driver.screenNames()) {
        const QImage shot = driver.shot(name);
        QCOMPARE(shot.size(), driver.program()->screen(name)->client()->size() * 2);
        const qreal detail = edgeDetail(shot);
        QVERIFY2(detail > 0.3, qPrintable(QString("%1: %2").arg(name).arg(detail)));
        const QImage enlarged = shot.scaled(shot.size() / 2).scaled(shot.size());
        QVERIFY(edgeDetail(enlarged) < 0.05);
    }
}

void ZoomTest::buttonFacesDrawnAnewAtEachZoom_data()
{
    QTest::addColumn<QList<int>>("zooms");
    QTest::newRow("200 % after 100 %") << QList<int>{200};
    QTest::newRow("300 % after 100 %") << QList<int>{300};
    QTest::newRow("100 % after 200 %") << QList<int>{200, 100};
    QTest::newRow("200 % after 300 %") << QList<int>{300, 200};
}

// The style keeps the faces of the buttons it has drawn. After a zoom, a
// button's outline, a line one pixel of the program's wide, is drawn as
// many device pixels wide and in the same colour as at 100 %, not as the
// face drawn at the earlier ratio and scaled, whose edge would be blurred.
void ZoomTest::buttonFacesDrawnAnewAtEachZoom()
{
    QFETCH(QList<int>, zooms);
    Driver driver;
    const QRect box = driver.program()->screen("Form1")->control("Button4")->geometry();
    // At 100 %, drawn first: the outline along the top edge, away from the
    // rounded corners.
    const QImage first = driver.shot("Form1");
    const QRgb outline = first.pixel(box.center().x(), box.top());
    for (int x = box.left() + 8; x < box.right() - 8; ++x)
        QCOMPARE(first.pixel(x, box.top()), outline);
    for (int zoom : zooms)
        QVERIFY(driver.zoom(zoom).ok);
    const int ratio = zooms.last() / 100;
    const QImage shot = driver.shot("Form1");
    for (int y = box.top() * ratio; y < (box.top() + 1) * ratio; ++y)
        for (int x = (box.left() + 8) * ratio; x < (box.right() - 8) * ratio; ++x)
            QVERIFY2(shot.pixel(x, y) == outline,
                     qPrintable(QString("(%1, %2): %3, not %4")
                                    .arg(x)
                                    .arg(y)
                                    .arg(QColor(shot.pixel(x, y)).name(), QColor(outline).name())));
}

TESTEK_TEST_MAIN(ZoomTest)
#include "test_zoom.moc"
