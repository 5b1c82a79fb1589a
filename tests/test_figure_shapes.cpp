// SPDX-License-Identifier: GPL-3.0-or-later
// The drawings of one lesson show the same solid alike: measured on the
// rendered pixels, a pupil counts the slices the text names, the pouring row
// holds the cone and cylinder drawn above it, the wire-frame cuboid has the
// proportions of the cuboid that is cut open, the pyramid net folds into a
// pyramid as tall as the closed ones, the cylinder's net and lids fold into
// the cylinder, the cylinder cut finer and its laid slices keep its height,
// hidden edges are dashed or hidden, the party hats and their stripes keep
// sharp edges when enlarged, the areas written on the cube's net stand out from every face,
// the prism's net folds and its opened top lies on the side it folds from,
// and the litre vessel holds what the cubic decimetre beside it holds.

#include "support/test_main.h"

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <optional>
#include <vector>

namespace {

QImage rendered(const QString& drawing, int scale = 1)
{
    QSvgRenderer renderer(QStringLiteral(":/figures/%1.svg").arg(drawing));
    QImage image(renderer.defaultSize() * scale, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(image.size())));
    return image;
}

// The bounding box, within `region`, of the pixels of exactly `colour`, or of
// every painted pixel when no colour is given.
QRect box(const QImage& image, const QRect& region, std::optional<QRgb> colour = std::nullopt)
{
    QRect found;
    const QRect area = region.intersected(image.rect());
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            const bool match = colour ? pixel == *colour : qAlpha(pixel) > 0;
            if (match)
                found |= QRect(x, y, 1, 1);
        }
    return found;
}

double aspect(const QRect& r)
{
    return r.isEmpty() ? 0.0 : double(r.height()) / r.width();
}

// Runs of one fill colour along pixel row `y`, as [first, last] pairs.
std::vector<std::pair<int, int>> runs(const QImage& image, int y, QRgb colour)
{
    std::vector<std::pair<int, int>> found;
    for (int x = 0; x < image.width(); ++x) {
        if (image.pixel(x, y) != colour)
            continue;
        if (!found.empty() && found.back().second == x - 1)
            found.back().second = x;
        else
            found.emplace_back(x, x);
    }
    return found;
}

// The length of the run of pixels through (x, y) along a column (`down`) or a
// row that match `colour`, or that are painted at all when no colour is given.
int run(const QImage& image, QPoint at, bool down, std::optional<QRgb> colour = std::nullopt)
{
    const auto matches = [&](QPoint p) {
        if (!image.rect().contains(p))
            return false;
        const QRgb pixel = image.pixel(p);
        return colour ? pixel == *colour : qAlpha(pixel) > 0;
    };
    const QPoint step = down ? QPoint(0, 1) : QPoint(1, 0);
    if (!matches(at))
        return 0;
    int length = 1;
    for (QPoint p = at + step; matches(p); p += step)
        ++length;
    for (QPoint p = at - step; matches(p); p -= step)
        ++length;
    return length;
}

// Relative luminance of a colour, as the contrast ratio of text needs it.
double luminance(QRgb c)
{
    const auto channel = [](int v) {
        const double s = v / 255.0;
        return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(c)) + 0.7152 * channel(qGreen(c)) + 0.0722 * channel(qBlue(c));
}

double contrast(double a, double b)
{
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

const QRect everywhere(0, 0, 4096, 4096);

} // namespace

class FigureShapesTest : public QObject {
    Q_OBJECT
private slots:
    void slicesShowAsColumns_data();
    void slicesShowAsColumns();
    void solidAgreesWithItsNeighbour_data();
    void solidAgreesWithItsNeighbour();
    void pyramidNetFoldsIntoTheClosedPyramid();
    void cylinderKeepsItsHeight_data();
    void cylinderKeepsItsHeight();
    void laidSlicesKeepTheCylindersHeight_data();
    void laidSlicesKeepTheCylindersHeight();
    void cylinderNetFoldsIntoTheCylinder_data();
    void cylinderNetFoldsIntoTheCylinder();
    void foldedLidsAreAsWideAsTheCylinder();
    void baseStripFacesAsItsSolid_data();
    void baseStripFacesAsItsSolid();
    void hiddenEdgeIsDashed_data();
    void hiddenEdgeIsDashed();
    void opaqueTopHidesTheBackEdge_data();
    void opaqueTopHidesTheBackEdge();
    void pyramidApexStandsOverTheBaseCentre_data();
    void pyramidApexStandsOverTheBaseCentre();
    void hatsStayCrispWhenEnlarged_data();
    void hatsStayCrispWhenEnlarged();
    void hatStripesStayCrispWhenEnlarged_data();
    void hatStripesStayCrispWhenEnlarged();
    void faceAreasStandOutFromTheirFaces_data();
    void faceAreasStandOutFromTheirFaces();
    void prismNetBasesMeetTheirFaces_data();
    void prismNetBasesMeetTheirFaces();
    void openedPrismLidLiesOverItsFrontEdge();
    void coneHiddenRimIsDashed();
    void litreVesselHoldsTheCube();
};

void FigureShapesTest::slicesShowAsColumns_data()
{
    QTest::addColumn<QString>("drawing");
    QTest::addColumn<int>("row");
    QTest::addColumn<QRgb>("colour");
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("right");

    // The front of the solid: whole green slices side by side, the halved
    // slice being a yellow one whose halves stand at the ends.
    QTest::newRow("12 slices: six green columns from x 1 to 215")
        << "cylinder-laid-12" << 120 << qRgb(0xB9, 0xDB, 0x7D) << 6 << 1 << 215;
    QTest::newRow("18 slices: nine green columns from x 1 to 227")
        << "cylinder-laid-18" << 120 << qRgb(0xB8, 0xD5, 0x7E) << 9 << 1 << 227;
}

void FigureShapesTest::slicesShowAsColumns()
{
    QFETCH(QString, drawing);
    QFETCH(int, row);
    QFETCH(QRgb, colour);
    QFETCH(int, columns);
    QFETCH(int, left);
    QFETCH(int, right);

    const auto found = runs(rendered(drawing), row, colour);
    QCOMPARE(int(found.size()), columns);
    const double pitch = double(right - left) / columns;
    QVERIFY2(std::abs(found.front().first - left) <= 2, qPrintable(QString::number(found.front().first)));
    QVERIFY2(std::abs(found.back().second - right) <= 2, qPrintable(QString::number(found.back().second)));
    for (const auto& [first, last] : found) {
        // Between the outlines: the column less about one pixel of outline.
        const int width = last - first + 1;
        QVERIFY2(std::abs(width + 1 - pitch) <= 2, qPrintable(QStringLiteral("column %1..%2").arg(first).arg(last)));
    }
}

void FigureShapesTest::solidAgreesWithItsNeighbour_data()
{
    QTest::addColumn<QString>("drawing");
    QTest::addColumn<QRect>("region");
    QTest::addColumn<QRgb>("colour");
    QTest::addColumn<QString>("neighbour");
    QTest::addColumn<QRect>("neighbourRegion");
    QTest::addColumn<QRgb>("neighbourColour");

    const QRgb anyPaint = 0;
    // The wire-frame cuboid's red front face (its edges 6-px bars) against
    // the yellow faces of the cuboid cut open and of its net.
    QTest::newRow("wire-frame cuboid front as the cuboid cut open")
        << "cuboid-wireframe" << everywhere << qRgb(0xFF, 0, 0) << "cuboid-marked-edges" << everywhere
        << qRgb(0xFF, 0xFF, 0);
    QTest::newRow("wire-frame cuboid front as the face of the net")
        << "cuboid-wireframe" << everywhere << qRgb(0xFF, 0, 0) << "cuboid-net" << QRect(0, 0, 150, 221)
        << qRgb(0xFF, 0xFF, 0);
    // The outline of a cone and of a cylinder, the one above the pouring row
    // against the first cone and the vessel of the row.
    // The pyramid whose faces are cut open, and the one of the lesson's first
    // screen.
    QTest::newRow("closed pyramid as the pyramid of the first screen")
        << "pyramid-closed" << everywhere << anyPaint << "pyramid-parts" << everywhere << anyPaint;
    QTest::newRow("pouring cone as the cone above it") << "cone-pouring-start" << QRect(0, 0, 70, 103) << anyPaint
                                                       << "cone-and-cylinder" << QRect(0, 0, 62, 112) << anyPaint;
    QTest::newRow("pouring vessel as the cylinder above it")
        << "cone-pouring-start" << QRect(288, 0, 77, 103) << anyPaint << "cone-and-cylinder" << QRect(112, 0, 62, 112)
        << anyPaint;
}

void FigureShapesTest::solidAgreesWithItsNeighbour()
{
    QFETCH(QString, drawing);
    QFETCH(QRect, region);
    QFETCH(QRgb, colour);
    QFETCH(QString, neighbour);
    QFETCH(QRect, neighbourRegion);
    QFETCH(QRgb, neighbourColour);

    const auto colourOf = [](QRgb c) { return c ? std::optional<QRgb>(c) : std::nullopt; };
    const double shape = aspect(box(rendered(drawing), region, colourOf(colour)));
    const double expected = aspect(box(rendered(neighbour), neighbourRegion, colourOf(neighbourColour)));
    QVERIFY(expected > 0);
    QVERIFY2(std::abs(shape / expected - 1) <= 0.05,
             qPrintable(QStringLiteral("height/width %1 against %2").arg(shape).arg(expected)));
}

void FigureShapesTest::pyramidNetFoldsIntoTheClosedPyramid()
{
    const QImage net = rendered("pyramid-net");
    // The base side, halfway between the red square and the outside of its
    // thick black edges.
    const QRect red = box(net, everywhere, qRgb(0xFF, 0, 0));
    const QRect edged = box(net, everywhere, qRgb(0x1A, 0x1A, 0x1A));
    const double side = (red.width() + edged.width()) / 2.0;
    // Across the net from apex to apex: the base and two faces, with the
    // half-width of the 2-px blue edges at each end.
    const double across = box(net, everywhere).width() - 2.0;
    const double slant = (across - side) / 2;
    const double height = std::sqrt(slant * slant - side * side / 4);
    // The closed pyramids of the lesson are drawn 1.5 times as tall as their
    // base side.
    QVERIFY2(std::abs(height / side - 1.5) <= 0.15,
             qPrintable(QStringLiteral("folds to height/side %1").arg(height / side)));
}

namespace {

// Height against diameter of an upright cylinder, in the column and the row
// through `inside`: the diameter is the painted run across the row; the
// height runs from the front of the top rim to the front of the bottom rim,
// either the run of the lateral colour down the column or, where a dashed
// hidden back rim crosses the lateral surface, from the lowest pixel of the
// top face to the lowest pixel of the lateral surface.
double heightAgainstDiameter(const QString& drawing, QPoint inside, QRgb lateral,
                             std::optional<QRgb> top = std::nullopt)
{
    const QImage image = rendered(drawing);
    const int across = run(image, inside, false);
    if (!across)
        return 0.0;
    if (!top)
        return double(run(image, inside, true, lateral)) / across;
    const auto lowest = [&](QRgb colour) {
        int found = -1;
        for (int y = 0; y < image.height(); ++y)
            if (image.pixel(inside.x(), y) == colour)
                found = y;
        return found;
    };
    return double(lowest(lateral) - lowest(*top)) / across;
}

// The cylinder of the cylinder volume lesson, cut into six slices: every solid
// made from it keeps its height against its diameter.
double slicedCylinderShape()
{
    return heightAgainstDiameter("cylinder-sliced-6", {120, 140}, qRgb(0xFF, 0xF9, 0x74));
}

// The cylinder of the cylinder surface lesson, the one whose rims are cut.
double cutCylinderShape()
{
    return heightAgainstDiameter("cylinder-cut-rims", {59, 100}, qRgb(0x00, 0x92, 0x40), qRgb(0xDA, 0x25, 0x1D));
}

} // namespace

void FigureShapesTest::cylinderKeepsItsHeight_data()
{
    QTest::addColumn<QString>("drawing");
    QTest::addColumn<QPoint>("inside");
    QTest::addColumn<QRgb>("lateral");
    QTest::addColumn<bool>("sliced");

    QTest::newRow("cut into 12 slices as into 6")
        << "cylinder-sliced-12" << QPoint(80, 110) << qRgb(0xB9, 0xDB, 0x7D) << true;
    QTest::newRow("with its lids folded out as with its rims cut")
        << "cylinder-bases-folded" << QPoint(44, 150) << qRgb(0x05, 0x94, 0x44) << false;
}

void FigureShapesTest::cylinderKeepsItsHeight()
{
    QFETCH(QString, drawing);
    QFETCH(QPoint, inside);
    QFETCH(QRgb, lateral);
    QFETCH(bool, sliced);

    const double shape = sliced ? heightAgainstDiameter(drawing, inside, lateral)
                                : heightAgainstDiameter(drawing, inside, lateral, qRgb(0x90, 0xC4, 0x50));
    const double expected = sliced ? slicedCylinderShape() : cutCylinderShape();
    QVERIFY(expected > 0);
    QVERIFY2(std::abs(shape / expected - 1) <= 0.05,
             qPrintable(QStringLiteral("height/diameter %1 against %2").arg(shape).arg(expected)));
}

void FigureShapesTest::laidSlicesKeepTheCylindersHeight_data()
{
    QTest::addColumn<QString>("drawing");
    QTest::addColumn<int>("slices");
    QTest::addColumn<QRgb>("front");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("columns");

    // The front of the laid solid: its curved faces, each as high as the
    // cylinder; the row crosses them and, on the six slices, the end face of
    // the same colour after them.
    QTest::newRow("6 slices") << "cylinder-laid-6" << 6 << qRgb(0xFF, 0xF9, 0x74) << 150 << 4;
    QTest::newRow("12 slices") << "cylinder-laid-12" << 12 << qRgb(0xB9, 0xDB, 0x7D) << 120 << 6;
    QTest::newRow("18 slices") << "cylinder-laid-18" << 18 << qRgb(0xB8, 0xD5, 0x7E) << 120 << 9;
}

void FigureShapesTest::laidSlicesKeepTheCylindersHeight()
{
    QFETCH(QString, drawing);
    QFETCH(int, slices);
    QFETCH(QRgb, front);
    QFETCH(int, row);
    QFETCH(int, columns);

    const QImage image = rendered(drawing);
    const auto found = runs(image, row, front);
    QVERIFY(int(found.size()) >= columns);
    const int left = found.front().first;
    const int right = found[columns - 1].second;
    const int height = run(image, {(found.front().first + found.front().second) / 2, row}, true, front);
    // Laid side by side, the slices' arcs make a front of slices/2 chords of
    // the base circle, as high as the cylinder.
    const double chords = slices * std::sin(M_PI / slices) / 2;
    const double expected = slicedCylinderShape() / chords;
    const double shape = double(height) / (right - left + 1);
    QVERIFY2(std::abs(shape / expected - 1) <= 0.05,
             qPrintable(QStringLiteral("height/length %1 against %2").arg(shape).arg(expected)));
}

void FigureShapesTest::cylinderNetFoldsIntoTheCylinder_data()
{
    QTest::addColumn<QString>("drawing");
    QTest::newRow("the net") << "cylinder-net";
    QTest::newRow("the net with its measures") << "cylinder-net-measures";
}

void FigureShapesTest::cylinderNetFoldsIntoTheCylinder()
{
    QFETCH(QString, drawing);

    const QImage net = rendered(drawing);
    // Across and down the rectangle, clear of the circles; then the upper
    // circle, above the rectangle.
    const QPoint inRectangle(150, 90);
    QVERIFY(qAlpha(net.pixel(inRectangle)) > 0);
    const int width = run(net, inRectangle, false);
    const int height = run(net, inRectangle, true);
    int top = inRectangle.y();
    while (qAlpha(net.pixel(inRectangle.x(), top - 1)) > 0)
        --top;
    const double diameter = box(net, QRect(0, 0, net.width(), top)).width();
    QVERIFY(diameter > 0);
    QVERIFY2(std::abs(width / (M_PI * diameter) - 1) <= 0.03,
             qPrintable(QStringLiteral("rectangle %1 wide, circle %2 across").arg(width).arg(diameter)));
    const double expected = cutCylinderShape();
    QVERIFY2(std::abs(height / diameter / expected - 1) <= 0.05,
             qPrintable(QStringLiteral("folds to height/diameter %1 against %2").arg(height / diameter).arg(expected)));
}

void FigureShapesTest::foldedLidsAreAsWideAsTheCylinder()
{
    const QImage folded = rendered("cylinder-bases-folded");
    const int body = run(folded, {44, 150}, false);
    const QRect lid = box(folded, QRect(0, 0, folded.width(), 60));
    QVERIFY2(std::abs(lid.width() - body) <= 2,
             qPrintable(QStringLiteral("lid %1, body %2").arg(lid.width()).arg(body)));
}

namespace {

// The slices are pale yellow or light green, in slightly different shades
// from drawing to drawing: green has more green than red in it.
bool isGreen(QRgb c)
{
    return qGreen(c) > qRed(c);
}

} // namespace

void FigureShapesTest::baseStripFacesAsItsSolid_data()
{
    QTest::addColumn<QString>("strip");
    QTest::addColumn<int>("nearFront");
    QTest::addColumn<QString>("solid");
    QTest::addColumn<QPoint>("onFront");

    // Near the strip's front (bottom) edge the sectors with their arcs along
    // it are at their widest; those are the slices whose curved faces make
    // the laid solid's front.
    QTest::newRow("6 sectors") << "cylinder-base-6" << 62 << "cylinder-laid-6" << QPoint(80, 150);
    QTest::newRow("12 sectors") << "cylinder-base-12" << 56 << "cylinder-laid-12" << QPoint(18, 120);
    QTest::newRow("18 sectors") << "cylinder-base-18" << 56 << "cylinder-laid-18" << QPoint(13, 120);
}

void FigureShapesTest::baseStripFacesAsItsSolid()
{
    QFETCH(QString, strip);
    QFETCH(int, nearFront);
    QFETCH(QString, solid);
    QFETCH(QPoint, onFront);

    const QImage base = rendered(strip);
    int green = 0;
    int yellow = 0;
    for (int x = 0; x < base.width(); ++x) {
        const QRgb pixel = base.pixel(x, nearFront);
        if (qAlpha(pixel) == 0 || luminance(pixel) < 0.3)
            continue;
        (isGreen(pixel) ? green : yellow) += 1;
    }
    QVERIFY(green + yellow > 0);
    const bool frontIsGreen = isGreen(rendered(solid).pixel(onFront));
    QVERIFY2(
        (green > yellow) == frontIsGreen,
        qPrintable(QStringLiteral("%1 green and %2 yellow pixels along the front of the strip; the solid's front is %3")
                       .arg(green)
                       .arg(yellow)
                       .arg(frontIsGreen ? "green" : "yellow")));
}

void FigureShapesTest::hiddenEdgeIsDashed_data()
{
    QTest::addColumn<QString>("drawing");
    QTest::addColumn<int>("column");

    // The glass box's hidden upright edge at the rear left, down its upper
    // part, clear of the small cubes.
    QTest::newRow("cube, one row") << "cube-glass-row" << 47;
    QTest::newRow("cube, its base") << "cube-glass-base" << 47;
    QTest::newRow("cube, three edges") << "cube-glass-edges" << 50;
    QTest::newRow("cuboid, one row") << "cuboid-glass-row" << 45;
    QTest::newRow("cuboid, its base") << "cuboid-glass-base" << 45;
    QTest::newRow("cuboid, three edges") << "cuboid-glass-edges" << 45;
}

void FigureShapesTest::hiddenEdgeIsDashed()
{
    QFETCH(QString, drawing);
    QFETCH(int, column);

    const QImage image = rendered(drawing);
    int dashes = 0;
    bool inDash = false;
    for (int y = 20; y <= 95; ++y) {
        const QRgb pixel = image.pixel(column, y);
        const bool edge = qAlpha(pixel) > 0 && luminance(pixel) < 0.4;
        dashes += edge && !inDash;
        inDash = edge;
    }
    QVERIFY2(dashes >= 5, qPrintable(QStringLiteral("%1 stretches of edge").arg(dashes)));
}

void FigureShapesTest::opaqueTopHidesTheBackEdge_data()
{
    QTest::addColumn<QString>("drawing");
    QTest::addColumn<QRgb>("pink");

    QTest::newRow("prism with one layer") << "prism-glass-layer" << qRgb(0xF0, 0x9B, 0xBE);
    QTest::newRow("prism with the column of cubes") << "prism-glass-column" << qRgb(0xF0, 0x9B, 0xBE);
    QTest::newRow("prism with its height") << "prism-height" << qRgb(0xE4, 0x9D, 0xB3);
}

void FigureShapesTest::opaqueTopHidesTheBackEdge()
{
    QFETCH(QString, drawing);
    QFETCH(QRgb, pink);

    // The back vertical edge rises at x 76 to the top face's back corner; the
    // opaque pink top face lies in front of its upper part.
    const QImage image = rendered(drawing);
    for (int y = 10; y <= 70; ++y)
        for (int x = 74; x <= 78; ++x)
            QVERIFY2(image.pixel(x, y) == pink, qPrintable(QStringLiteral("not pink at %1,%2").arg(x).arg(y)));
}

void FigureShapesTest::pyramidApexStandsOverTheBaseCentre_data()
{
    QTest::addColumn<QString>("drawing");
    QTest::newRow("the pyramid of the first screen") << "pyramid-parts";
    QTest::newRow("the closed pyramid") << "pyramid-closed";
}

void FigureShapesTest::pyramidApexStandsOverTheBaseCentre()
{
    QFETCH(QString, drawing);

    // Seen from a front corner, the apex (the topmost point) of a right
    // pyramid stands midway between the base's left and right corners (the
    // outermost points).
    const QImage image = rendered(drawing);
    const QRect all = box(image, everywhere);
    const QRect apex = box(image, QRect(all.left(), all.top(), all.width(), 3));
    const double middle = (all.left() + all.right()) / 2.0;
    QVERIFY2(std::abs(apex.center().x() - middle) <= 0.03 * all.width(),
             qPrintable(QStringLiteral("apex at x %1, base centre at x %2").arg(apex.center().x()).arg(middle)));
}

void FigureShapesTest::hatsStayCrispWhenEnlarged_data()
{
    QTest::addColumn<QString>("drawing");
    QTest::newRow("ovals") << "party-hats-ovals";
    QTest::newRow("dots") << "party-hats-dots";
}

void FigureShapesTest::hatsStayCrispWhenEnlarged()
{
    QFETCH(QString, drawing);

    // At twice the size, across the hats' middle (above their shadows): the
    // smoothed edge between the background and a hat, the pixels neither
    // transparent nor opaque, is about a pixel wide where the outline is
    // drawn at that size; a picture of the outline enlarged spreads it over
    // four or more.
    const QImage image = rendered(drawing, 2);
    const int y = 300;
    std::vector<int> edges;
    for (int x = 0; x < image.width(); ++x) {
        const int alpha = qAlpha(image.pixel(x, y));
        if (alpha == 0 || alpha == 255)
            continue;
        if (x > 0 && qAlpha(image.pixel(x - 1, y)) % 255 != 0)
            ++edges.back();
        else
            edges.push_back(1);
    }
    QVERIFY(edges.size() >= 8); // both sides of four hats
    const double mean = std::accumulate(edges.begin(), edges.end(), 0.0) / edges.size();
    QVERIFY2(mean <= 2.5, qPrintable(QStringLiteral("smoothed edges %1 pixels wide on average").arg(mean)));
}

void FigureShapesTest::hatStripesStayCrispWhenEnlarged_data()
{
    QTest::addColumn<QString>("drawing");
    QTest::addColumn<QPoint>("top");
    QTest::addColumn<QPoint>("bottom");

    // Down the red-ringed hat of each drawing, left of its spots.
    QTest::newRow("ovals, the ringed hat") << "party-hats-ovals" << QPoint(299, 123) << QPoint(287, 202);
    QTest::newRow("dots, the ringed hat") << "party-hats-dots" << QPoint(125, 150) << QPoint(125, 228);
}

void FigureShapesTest::hatStripesStayCrispWhenEnlarged()
{
    QFETCH(QString, drawing);
    QFETCH(QPoint, top);
    QFETCH(QPoint, bottom);

    // At 400 %, the projector's largest zoom, told by the green of each
    // pixel (about 30-70 on the red rings, over 200 on the white paper):
    // between a ring and the paper the pixels that are neither are about one
    // wide where the rings are drawn at that size; a picture of the rings
    // enlarged four times spreads each edge over three to six.
    const int scale = 4;
    const QImage image = rendered(drawing, scale);
    const auto ink = [](QRgb c) { return qGreen(c) < 100; };
    const auto paper = [](QRgb c) { return qGreen(c) > 200; };
    std::vector<int> edges;
    int between = 0;
    int last = 0; // 1 ink, 2 paper
    const int steps = (bottom.y() - top.y()) * scale;
    for (int i = 0; i <= steps; ++i) {
        const QPointF at = QPointF(top) * scale + QPointF(bottom - top) * scale * (double(i) / steps);
        const QRgb c = image.pixel(at.toPoint());
        const int kind = ink(c) ? 1 : paper(c) ? 2 : 0;
        if (kind == 0) {
            ++between;
            continue;
        }
        if (last != 0 && kind != last)
            edges.push_back(between);
        between = 0;
        last = kind;
    }
    QVERIFY2(edges.size() >= 8, qPrintable(QStringLiteral("%1 edges of rings").arg(edges.size())));
    const double mean = std::accumulate(edges.begin(), edges.end(), 0.0) / edges.size();
    QVERIFY2(mean <= 1.5, qPrintable(QStringLiteral("ring edges %1 pixels wide on average").arg(mean)));
}

void FigureShapesTest::faceAreasStandOutFromTheirFaces_data()
{
    QTest::addColumn<QRect>("square");
    QTest::newRow("left, pink") << QRect(0, 48, 48, 48);
    QTest::newRow("back, light blue") << QRect(48, 48, 48, 48);
    QTest::newRow("right, green") << QRect(96, 48, 48, 48);
    QTest::newRow("front, red") << QRect(144, 48, 48, 48);
    QTest::newRow("top, yellow") << QRect(48, 0, 48, 48);
    QTest::newRow("bottom, brown") << QRect(48, 96, 48, 48);
}

void FigureShapesTest::faceAreasStandOutFromTheirFaces()
{
    QFETCH(QRect, square);

    const QImage net = rendered("cube-net-areas");
    const QRect inside = square.adjusted(3, 3, -3, -3);
    // The letters' own colour is the darkest in the square; what they are
    // read against is every pixel two pixels away from the letters' cores
    // (past their smoothed edges), taken at its darkest-contrast median.
    double darkest = 1;
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            darkest = std::min(darkest, luminance(net.pixel(x, y)));
    const auto core = [&](int x, int y) { return luminance(net.pixel(x, y)) <= darkest + 0.02; };
    std::vector<double> around;
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x) {
            if (core(x, y))
                continue;
            bool near = false;
            bool nearer = false;
            for (int dy = -2; dy <= 2; ++dy)
                for (int dx = -2; dx <= 2; ++dx) {
                    if (!core(x + dx, y + dy))
                        continue;
                    (std::max(std::abs(dx), std::abs(dy)) == 2 ? near : nearer) = true;
                }
            if (near && !nearer)
                around.push_back(luminance(net.pixel(x, y)));
        }
    QVERIFY(!around.empty());
    std::nth_element(around.begin(), around.begin() + around.size() / 2, around.end());
    const double ratio = contrast(darkest, around[around.size() / 2]);
    QVERIFY2(ratio >= 4.5, qPrintable(QStringLiteral("contrast %1:1").arg(ratio)));
}

namespace {

// The leftmost and rightmost pixel of exactly `colour` in row `y`, or an
// empty pair when there is none.
std::pair<int, int> extent(const QImage& image, int y, QRgb colour)
{
    const auto found = runs(image, y, colour);
    if (found.empty())
        return {-1, -1};
    return {found.front().first, found.back().second};
}

struct PrismNetColours {
    QRgb left, front, right, back, base;
};

} // namespace

void FigureShapesTest::prismNetBasesMeetTheirFaces_data()
{
    QTest::addColumn<QString>("drawing");
    QTest::addColumn<bool>("upperToo");
    QTest::addColumn<QRgb>("left");
    QTest::addColumn<QRgb>("front");
    QTest::addColumn<QRgb>("right");
    QTest::addColumn<QRgb>("back");
    QTest::addColumn<QRgb>("base");

    // The upper base of the net with coloured edges is outlined in thick
    // lines of its neighbours' colours, so only its lower base is measured.
    QTest::newRow("the net") << "prism-net" << true << qRgb(0xF0, 0x9B, 0xBE) << qRgb(0xFF, 0xF5, 0x00)
                             << qRgb(0xBC, 0x83, 0x5C) << qRgb(0x00, 0x92, 0x40) << qRgb(0xDB, 0x21, 0x4D);
    QTest::newRow("the net with coloured edges")
        << "prism-net-edges" << false << qRgb(0xE4, 0x9D, 0xB3) << qRgb(0xF3, 0xE7, 0x2F) << qRgb(0xBF, 0x84, 0x5C)
        << qRgb(0x05, 0x94, 0x44) << qRgb(0xD8, 0x2E, 0x50);
}

void FigureShapesTest::prismNetBasesMeetTheirFaces()
{
    QFETCH(QString, drawing);
    QFETCH(bool, upperToo);
    QFETCH(QRgb, left);
    QFETCH(QRgb, front);
    QFETCH(QRgb, right);
    QFETCH(QRgb, back);
    QFETCH(QRgb, base);

    // The lateral faces lie side by side, left, front, right, back; both
    // bases hang on the front face. Folded up, a base's sides meet the faces
    // beside the front one and the back one, so each side is as long as the
    // face it meets is wide, the left side on the left face's side: the two
    // bases are mirror images, not one turned half round.
    const QImage net = rendered(drawing);
    const QRect strip = box(net, everywhere, front);
    const int middle = strip.center().y();
    const auto width = [&](QRgb colour) {
        const auto [first, last] = extent(net, middle, colour);
        return last - first + 2.0; // the face and one outline
    };
    const double leftWidth = width(left);
    const double rightWidth = width(right);
    const double backWidth = width(back);

    const auto check = [&](int nearRow, int step, const char* which) {
        int farRow = nearRow;
        while (extent(net, farRow + step, base).first >= 0)
            farRow += step;
        const auto nearEdge = extent(net, nearRow, base);
        const auto farEdge = extent(net, farRow, base);
        const double height = std::abs(farRow - nearRow) + 1.0;
        const double leftSide = std::hypot(farEdge.first - nearEdge.first, height);
        const double rightSide = std::hypot(nearEdge.second - farEdge.second, height);
        const double farSide = farEdge.second - farEdge.first + 1.0;
        const QString measured = QStringLiteral("%1 base: sides %2, %3, %4 against faces %5, %6, %7")
                                     .arg(which)
                                     .arg(leftSide)
                                     .arg(farSide)
                                     .arg(rightSide)
                                     .arg(leftWidth)
                                     .arg(backWidth)
                                     .arg(rightWidth);
        QVERIFY2(std::abs(leftSide - leftWidth) <= 3, qPrintable(measured));
        QVERIFY2(std::abs(rightSide - rightWidth) <= 3, qPrintable(measured));
        QVERIFY2(std::abs(farSide - backWidth) <= 3, qPrintable(measured));
    };
    check(strip.bottom() + 2, 1, "lower");
    if (upperToo)
        check(strip.top() - 2, -1, "upper");
}

void FigureShapesTest::openedPrismLidLiesOverItsFrontEdge()
{
    // Folded up about the back edge, the upper base keeps every point's
    // place across the picture: its far edge, the front edge of the base,
    // stands right above the front edge of the open top it came from.
    const QImage opened = rendered("prism-opened");
    const QRgb openTop = qRgb(0xFF, 0xF5, 0x00);
    const auto frontEdge = extent(opened, box(opened, everywhere, openTop).bottom(), openTop);
    const auto farEdge = extent(opened, 2, qRgb(0xDB, 0x21, 0x4D));
    QVERIFY2(std::abs(farEdge.first - frontEdge.first) <= 2 && std::abs(farEdge.second - frontEdge.second) <= 2,
             qPrintable(QStringLiteral("lid's far edge %1..%2, the open top's front edge %3..%4")
                            .arg(farEdge.first)
                            .arg(farEdge.second)
                            .arg(frontEdge.first)
                            .arg(frontEdge.second)));
}

void FigureShapesTest::coneHiddenRimIsDashed()
{
    // Across the back of the base's rim, left of the brown cut, the yellow
    // rim comes and goes; across its front it is one unbroken stroke, as in
    // the cylinder the lesson before cuts.
    const QImage cone = rendered("cone-marked-cuts");
    const QRgb yellow = qRgb(0xFF, 0xFF, 0x00);
    const QRect rim = box(cone, everywhere, yellow);
    const QImage back = cone.copy(30, 0, 62, cone.height());
    const auto backRuns = runs(back, rim.top() + 1, yellow);
    QVERIFY2(backRuns.size() >= 4, qPrintable(QStringLiteral("%1 stretches of the back rim").arg(backRuns.size())));
    const auto frontRuns = runs(cone.copy(30, 0, 62, cone.height()), rim.bottom() - 1, yellow);
    QCOMPARE(int(frontRuns.size()), 1);
}

void FigureShapesTest::litreVesselHoldsTheCube()
{
    // By the drawing's own measures: the cube's front face is its edge (the
    // tan face less the thick red outline's inner halves); the vessel is an
    // upright cylinder, its diameter the widest row, its height the whole
    // less the two half-ellipses of its top and bottom rims, whose depth is
    // the light top face's.
    const QImage image = rendered("litre-equals-cubic-decimetre");
    const double edge = box(image, everywhere, qRgb(0xF1, 0xDD, 0xB8)).width() + 4.0;
    const QRect vessel = box(image, QRect(0, 0, 140, image.height()));
    const QRect top = box(image, QRect(0, 0, 140, image.height()), qRgb(0xD6, 0xF0, 0xFC));
    const double diameter = vessel.width() - 1.0;
    const double rimDepth = top.height() + 1.0;
    const double height = vessel.height() - 1.0 - rimDepth;
    const double ratio = M_PI * diameter * diameter / 4 * height / (edge * edge * edge);
    QVERIFY2(std::abs(ratio - 1) <= 0.05, qPrintable(QStringLiteral("the vessel holds %1 cubes").arg(ratio)));
}

TESTEK_TEST_MAIN(FigureShapesTest)
#include "test_figure_shapes.moc"
