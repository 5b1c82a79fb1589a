// SPDX-License-Identifier: GPL-3.0-or-later
// The icon renderer's Windows icon: every size in one .ico, each image the
// same pixels as the PNG rendered at that size, as an icon reader reads it.

#include <QImageReader>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

class RenderIconTest : public QObject {
    Q_OBJECT
private slots:
    void icoHoldsEverySize();
};

void RenderIconTest::icoHoldsEverySize()
{
    const QList<int> sizes = {16, 24, 32, 48, 256};
    QStringList sizeArguments;
    for (int size : sizes)
        sizeArguments << QString::number(size);
    QTemporaryDir dir;
    const QString ico = dir.filePath("icon.ico");
    for (const QString& out : {ico, dir.path()})
        QCOMPARE(QProcess::execute(TESTEK_RENDER_ICON, QStringList{TESTEK_ICON_SVG, out} + sizeArguments), 0);

    QImageReader reader(ico, "ico");
    QCOMPARE(reader.imageCount(), sizes.size());
    for (int i = 0; i < sizes.size(); ++i) {
        QVERIFY(reader.jumpToImage(i));
        const QImage image = reader.read().convertToFormat(QImage::Format_ARGB32);
        const QImage png =
            QImage(dir.filePath(QStringLiteral("%1.png").arg(sizes[i]))).convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(image.size(), QSize(sizes[i], sizes[i]));
        QVERIFY2(image == png, qPrintable(QStringLiteral("%1 px differs from the PNG").arg(sizes[i])));
    }
}

QTEST_GUILESS_MAIN(RenderIconTest)
#include "test_render_icon.moc"
