// SPDX-License-Identifier: GPL-3.0-or-later
// Renders an SVG icon into square bitmaps of the given sizes, so that the
// bitmap icons are made from the scalable one at build time.
//
//   testek-render-icon ICON.svg OUT_DIR SIZE...   writes OUT_DIR/SIZE.png
//   testek-render-icon ICON.svg OUT.ico SIZE...   writes one Windows icon
//                                                 with every size in it

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QtEndian>

#include <cstdio>

namespace {

QImage render(QSvgRenderer& renderer, int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, QRectF(0, 0, size, size));
    painter.end();
    return image;
}

template <typename T> void put(QByteArray& out, T value)
{
    char bytes[sizeof(T)];
    qToLittleEndian(value, bytes);
    out.append(bytes, sizeof(T));
}

// One image of an icon file: 256 px and more as PNG, smaller ones as a
// 32-bit bottom-up bitmap with its transparency mask, as every Windows
// version and tool reads them.
QByteArray iconImage(const QImage& rendered)
{
    const QImage image = rendered.convertToFormat(QImage::Format_ARGB32);
    if (image.width() >= 256) {
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        return png;
    }
    const int w = image.width(), h = image.height();
    const int maskStride = ((w + 31) / 32) * 4;
    QByteArray out;
    put<quint32>(out, 40); // BITMAPINFOHEADER
    put<qint32>(out, w);
    put<qint32>(out, 2 * h); // the colours, then the mask
    put<quint16>(out, 1);
    put<quint16>(out, 32);
    put<quint32>(out, 0); // BI_RGB
    put<quint32>(out, quint32(w * h * 4 + maskStride * h));
    for (int i = 0; i < 4; ++i)
        put<quint32>(out, 0);
    for (int y = h - 1; y >= 0; --y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < w; ++x)
            put<quint32>(out, line[x]); // little-endian 0xAARRGGBB: B, G, R, A
    }
    for (int y = h - 1; y >= 0; --y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        QByteArray row(maskStride, '\0');
        for (int x = 0; x < w; ++x)
            if (qAlpha(line[x]) == 0)
                row[x / 8] = char(row[x / 8] | (0x80 >> (x % 8)));
        out.append(row);
    }
    return out;
}

QByteArray iconFile(const QList<QImage>& images)
{
    QList<QByteArray> data;
    for (const QImage& image : images)
        data << iconImage(image);
    QByteArray out;
    put<quint16>(out, 0);
    put<quint16>(out, 1); // an icon, not a cursor
    put<quint16>(out, quint16(images.size()));
    quint32 offset = quint32(6 + 16 * images.size());
    for (qsizetype i = 0; i < images.size(); ++i) {
        const int size = images[i].width();
        put<quint8>(out, size >= 256 ? 0 : quint8(size)); // 0 stands for 256
        put<quint8>(out, size >= 256 ? 0 : quint8(size));
        put<quint8>(out, 0);
        put<quint8>(out, 0);
        put<quint16>(out, 1);
        put<quint16>(out, 32);
        put<quint32>(out, quint32(data[i].size()));
        put<quint32>(out, offset);
        offset += quint32(data[i].size());
    }
    for (const QByteArray& d : data)
        out.append(d);
    return out;
}

} // namespace

int main(int argc, char** argv)
{
    // Runs on build machines without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 4) {
        std::fprintf(stderr, "usage: testek-render-icon ICON.svg OUT_DIR|OUT.ico SIZE...\n");
        return 2;
    }
    QSvgRenderer renderer(args[1]);
    if (!renderer.isValid()) {
        std::fprintf(stderr, "testek-render-icon: cannot read %s\n", qPrintable(args[1]));
        return 1;
    }
    QList<int> sizes;
    for (qsizetype i = 3; i < args.size(); ++i) {
        bool ok = false;
        const int size = args[i].toInt(&ok);
        if (!ok || size <= 0 || size > 256) {
            std::fprintf(stderr, "testek-render-icon: bad size %s\n", qPrintable(args[i]));
            return 2;
        }
        sizes << size;
    }

    if (args[2].endsWith(QLatin1String(".ico"))) {
        QList<QImage> images;
        for (int size : sizes)
            images << render(renderer, size);
        QFile file(args[2]);
        if (!file.open(QIODevice::WriteOnly) || file.write(iconFile(images)) < 0) {
            std::fprintf(stderr, "testek-render-icon: cannot write %s\n", qPrintable(args[2]));
            return 1;
        }
        return 0;
    }
    const QDir out(args[2]);
    if (!out.mkpath(QStringLiteral(".")))
        return 1;
    for (int size : sizes) {
        const QString file = out.filePath(QStringLiteral("%1.png").arg(size));
        if (!render(renderer, size).save(file, "PNG")) {
            std::fprintf(stderr, "testek-render-icon: cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}
