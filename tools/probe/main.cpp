// SPDX-License-Identifier: GPL-3.0-or-later
// testek-probe: builds the whole program headless and drives or inspects it.
//   testek-probe dump            the live state as one JSON object
//   testek-probe shots DIR       DIR/FormN.png for each screen, client area only
//   testek-probe figures DIR     DIR/<figure>.png for each figure at its natural size
//   testek-probe run FILE|-      one command a line, one JSON line each;
//                                "restart" starts the program anew
//   testek-probe walk SEED STEPS [state]
//                                a random pupil's walk: each step's action,
//                                whether it was taken, and the digest of the
//                                state after it; with "state", then the state

#include "probe_commands.h"
#include "pupil_walk.h"

#include "appearance.h"
#include "platform.h"
#include "drawing_threads.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonDocument>
#include <QPainter>
#include <QSvgRenderer>
#include <QTextStream>

#include <cstdio>
#include <memory>

namespace {

void print(const QJsonObject& object)
{
    const QByteArray line = QJsonDocument(object).toJson(QJsonDocument::Compact);
    std::fwrite(line.constData(), 1, size_t(line.size()), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

int usage()
{
    std::fputs("usage: testek-probe dump | shots DIR | figures DIR | run FILE|- | walk SEED STEPS [state]\n", stderr);
    return 2;
}

int shots(testek::Driver& driver, const QString& dir)
{
    QDir().mkpath(dir);
    for (const QString& name : driver.screenNames())
        if (!driver.shot(name).save(dir + "/" + name + ".png", "PNG"))
            return 1;
    return 0;
}

int figures(const QString& dir)
{
    QDir().mkpath(dir);
    QDirIterator it(":/figures", {"*.svg"});
    while (it.hasNext()) {
        const QString path = it.next();
        QSvgRenderer renderer(path);
        if (!renderer.isValid())
            return 1;
        QImage image(renderer.defaultSize(), QImage::Format_ARGB32_Premultiplied);
        image.fill(testek::view::buttonFace);
        QPainter painter(&image);
        renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(renderer.defaultSize())));
        painter.end();
        const QString name = QFileInfo(path).completeBaseName();
        if (!image.save(dir + "/" + name + ".png", "PNG"))
            return 1;
    }
    return 0;
}

int run(std::unique_ptr<testek::Driver>& driver, const QString& file)
{
    QFile input;
    if (file == "-") {
        if (!input.open(stdin, QIODevice::ReadOnly | QIODevice::Text))
            return 1;
    } else {
        input.setFileName(file);
        if (!input.open(QIODevice::ReadOnly | QIODevice::Text)) {
            std::fprintf(stderr, "cannot read %s\n", qPrintable(file));
            return 1;
        }
    }
    QTextStream stream(&input);
    stream.setEncoding(QStringConverter::Utf8);
    QString line;
    while (stream.readLineInto(&line)) {
        if (line.trimmed() == u"restart") {
            driver.reset();
            driver = std::make_unique<testek::Driver>();
            print({{"cmd", "restart"}, {"ok", true}});
            continue;
        }
        const QJsonObject answer = testek::probe::run(*driver, line);
        if (!answer.isEmpty())
            print(answer);
    }
    return 0;
}

int walk(const QStringList& args)
{
    bool seedOk = false, stepsOk = false;
    const quint64 seed = args[1].toULongLong(&seedOk);
    const int steps = args[2].toInt(&stepsOk);
    if (!seedOk || !stepsOk || steps < 0 || (args.size() == 4 && args[3] != u"state"))
        return usage();
    testek::Walk walk(seed);
    for (int i = 1; i <= steps; ++i) {
        const testek::WalkStep s = walk.step();
        print({{"step", i}, {"action", s.action}, {"ok", s.accepted}, {"sha256", s.digest}});
    }
    if (args.size() == 4)
        print({{"state", testek::probe::toJson(walk.state())}});
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    // Headless, unless a platform is named on the command line; on Windows
    // the program's own platform, so that it draws as the program does.
    qunsetenv("QT_QPA_PLATFORM");
    const QByteArray preferred = testek::view::preferredPlatform();
    testek::view::choosePlatform(argc, argv, preferred.isEmpty() ? QByteArrayLiteral("offscreen") : preferred);
    QApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);
    testek::view::setUpAppearance(app);
    if (!testek::view::startDrawingThreads()) {
        std::fputs("testek-probe: elfogyott a memória.\n", stderr);
        return 2;
    }

    const QStringList args = app.arguments().mid(1);
    if (args.isEmpty())
        return usage();
    const QString verb = args[0];
    if (verb == "figures" && args.size() == 2)
        return figures(args[1]);
    if (verb == "walk" && (args.size() == 3 || args.size() == 4))
        return walk(args);

    auto driver = std::make_unique<testek::Driver>();
    if (verb == "dump" && args.size() == 1) {
        print(testek::probe::toJson(driver->snapshot()));
        return 0;
    }
    if (verb == "shots" && args.size() == 2)
        return shots(*driver, args[1]);
    if (verb == "run" && args.size() == 2)
        return run(driver, args[1]);
    return usage();
}
