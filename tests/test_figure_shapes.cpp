// SPDX-License-Identifier: GPL-3.0-or-later
// The drawings of one lesson show the same solid alike: measured on the
// rendered pixels, a pupil counts the slices the text names, the pouring row
// holds the cone and cylinder drawn above it, the wire-frame cuboid has the
// proportions of the cuboid that is cut open, and the pyramid net folds into
// a pyramid as tall as the closed ones.

#include "support/test_main.h"

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cmath>
#include <optional>
#include <vector>

namespace {

QImage rendered(const QString& drawing)
{
    QSvgRenderer renderer(QStringLiteral(":/figures/%1.svg").arg(drawing));
    QImage image(renderer.defaultSize(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(renderer.defaultSize())));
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

TESTEK_TEST_MAIN(FigureShapesTest)
#include "test_figure_shapes.moc"
