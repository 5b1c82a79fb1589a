// SPDX-License-Identifier: GPL-3.0-or-later
// Figure lint: every drawing parses and renders cleanly in Qt Svg, uses only
// what Qt Svg draws, states its natural size in whole pixels, opens with its
// title and one-sentence description (which the program reads from it), and
// is named by a declared figure; every declared figure names a drawing that
// exists; the drawings' folder holds nothing but the drawings that screens
// declare.

#include "support/test_main.h"

#include "driver.h"
#include "figure_texts.h"

#include <QDirIterator>
#include <QFile>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QXmlStreamReader>

#include <set>
#include <utility>

using namespace testek;
using namespace testek::model;

namespace {

// The drawings compiled into the program, by resource name.
QStringList drawings()
{
    QStringList names;
    QDirIterator it(":/figures", {"*.svg"});
    while (it.hasNext())
        names << QFileInfo(it.next()).completeBaseName();
    names.sort();
    return names;
}

QString path(const QString& drawing)
{
    return QStringLiteral(":/figures/%1.svg").arg(drawing);
}

// Collects what Qt Svg reports while it is installed; other messages go on
// to the handler that was there before.
class SvgMessages {
public:
    SvgMessages() { s_previous = qInstallMessageHandler(record); }
    ~SvgMessages() { qInstallMessageHandler(s_previous); }
    QStringList take() { return std::exchange(s_messages, {}); }

private:
    static void record(QtMsgType type, const QMessageLogContext& context, const QString& message)
    {
        if (context.category && qstrcmp(context.category, "qt.svg") == 0)
            s_messages << message;
        else if (s_previous)
            s_previous(type, context, message);
    }
    static inline QtMessageHandler s_previous = nullptr;
    static inline QStringList s_messages;
};

struct Construct {
    const char* what;
    QRegularExpression pattern;
};

// Elements and attributes that Qt Svg 6.4 ignores or draws wrongly.
const std::vector<Construct>& undrawn()
{
    static const std::vector<Construct> constructs{
        {"<pattern>", QRegularExpression(R"(<pattern\b)")},
        {"<clipPath>", QRegularExpression(R"(<clipPath\b)")},
        {"<mask>", QRegularExpression(R"(<mask\b)")},
        {"<filter>", QRegularExpression(R"(<filter\b)")},
        {"<symbol>", QRegularExpression(R"(<symbol\b)")},
        {"<marker>", QRegularExpression(R"(<marker\b)")},
        {"an rgba() colour", QRegularExpression(R"(rgba\()")},
        {"an hsl() colour", QRegularExpression(R"(hsla?\()")},
        {"a positioned <tspan>", QRegularExpression(R"(<tspan\b[^>]*\s(x|y|dx|dy)\s*=)")},
        {"an <image> with a plain href", QRegularExpression(R"(<image\b[^>]*\shref\s*=)")},
    };
    return constructs;
}

// The root element's width and height attributes as written.
std::pair<QString, QString> declaredSize(const QByteArray& svg)
{
    QXmlStreamReader reader(svg);
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::StartElement)
            return {reader.attributes().value("width").toString(), reader.attributes().value("height").toString()};
    }
    return {};
}

struct Words {
    QString title;
    QString description;
    QString firstElements; // the names of the first two child elements of <svg>
};

// The <title> and <desc> that the root element opens with.
Words statedWords(const QByteArray& svg)
{
    Words words;
    QXmlStreamReader reader(svg);
    int depth = 0;
    int children = 0;
    while (!reader.atEnd() && children <= 2) {
        const auto token = reader.readNext();
        if (token == QXmlStreamReader::StartElement) {
            ++depth;
            if (depth != 2)
                continue;
            ++children;
            if (children <= 2)
                words.firstElements += (children == 2 ? " " : "") + reader.name().toString();
            if (reader.name() == u"title" && children == 1)
                words.title = reader.readElementText(QXmlStreamReader::IncludeChildElements);
            else if (reader.name() == u"desc" && children == 2)
                words.description = reader.readElementText(QXmlStreamReader::IncludeChildElements);
            else
                continue;
            --depth;
        } else if (token == QXmlStreamReader::EndElement) {
            --depth;
        }
    }
    return words;
}

// Every figure control of every screen, as "FormN.ImageK" and its drawing.
std::vector<std::pair<QString, QString>> declaredFigures()
{
    std::vector<std::pair<QString, QString>> figures;
    Driver driver;
    for (const ScreenSnapshot& screen : driver.snapshot().screens)
        for (const ControlSnapshot& control : screen.controls)
            if (control.kind == model::Kind::Figure)
                figures.emplace_back(screen.name + u'.' + control.name, control.figure);
    return figures;
}

// Every entry of the drawings' source folder but its build files
// (CMakeLists.txt, and the script that reads the drawings' titles).
QStringList sourceFiles()
{
    QStringList names;
    QDirIterator it(QStringLiteral(TESTEK_FIGURE_SOURCES),
                    QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
    while (it.hasNext()) {
        const QString name = QFileInfo(it.next()).fileName();
        if (name != u"CMakeLists.txt" && !name.endsWith(u".cmake"))
            names << name;
    }
    names.sort();
    return names;
}

void drawingRows()
{
    QTest::addColumn<QString>("drawing");
    for (const QString& name : drawings())
        QTest::newRow(qPrintable(name)) << name;
}

} // namespace

class FiguresTest : public QObject {
    Q_OBJECT
private slots:
    void rendersCleanly_data();
    void rendersCleanly();
    void usesOnlyWhatQtSvgDraws_data();
    void usesOnlyWhatQtSvgDraws();
    void statesItsNaturalSize_data();
    void statesItsNaturalSize();
    void namesWhatItShows_data();
    void namesWhatItShows();
    void declaredFigureExists_data();
    void declaredFigureExists();
    void drawingIsUsed_data();
    void drawingIsUsed();
};

void FiguresTest::rendersCleanly_data()
{
    drawingRows();
}

void FiguresTest::rendersCleanly()
{
    QFETCH(QString, drawing);
    SvgMessages messages;
    QSvgRenderer renderer(path(drawing));
    QVERIFY(renderer.isValid());
    QImage image(renderer.defaultSize(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(renderer.defaultSize())));
    painter.end();
    const QStringList reported = messages.take();
    QVERIFY2(reported.isEmpty(), qPrintable(reported.join(u'\n')));
}

void FiguresTest::usesOnlyWhatQtSvgDraws_data()
{
    drawingRows();
}

void FiguresTest::usesOnlyWhatQtSvgDraws()
{
    QFETCH(QString, drawing);
    QFile file(path(drawing));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString svg = QString::fromUtf8(file.readAll());
    QStringList found;
    for (const Construct& construct : undrawn())
        if (construct.pattern.match(svg).hasMatch())
            found << QString::fromLatin1(construct.what);
    QVERIFY2(found.isEmpty(), qPrintable("uses " + found.join(", ")));
}

void FiguresTest::statesItsNaturalSize_data()
{
    drawingRows();
}

void FiguresTest::statesItsNaturalSize()
{
    QFETCH(QString, drawing);
    QFile file(path(drawing));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const auto [width, height] = declaredSize(file.readAll());
    static const QRegularExpression wholePixels(R"(^[1-9][0-9]*$)");
    QVERIFY2(wholePixels.match(width).hasMatch(), qPrintable("width=\"" + width + "\""));
    QVERIFY2(wholePixels.match(height).hasMatch(), qPrintable("height=\"" + height + "\""));
    QSvgRenderer renderer(path(drawing));
    QCOMPARE(renderer.defaultSize(), QSize(width.toInt(), height.toInt()));
}

void FiguresTest::namesWhatItShows_data()
{
    drawingRows();
}

void FiguresTest::namesWhatItShows()
{
    QFETCH(QString, drawing);
    QFile file(path(drawing));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray svg = file.readAll();
    const Words words = statedWords(svg);
    QCOMPARE(words.firstElements, QStringLiteral("title desc"));
    QVERIFY2(!words.title.trimmed().isEmpty(), "empty <title>");
    QVERIFY2(!words.title.contains(u'\n') && words.title.size() <= 60, qPrintable("not a short name: " + words.title));
    // One sentence: a capital at the start, a full stop at the end and none between.
    const QString description = words.description.trimmed();
    QVERIFY2(!description.isEmpty(), "empty <desc>");
    QVERIFY2(description.front().isUpper() && description.endsWith(u'.') && !description.chopped(1).contains(". "),
             qPrintable("not one sentence: " + description));

    // The program's table says the same: it is generated from these files.
    const view::FigureText* table = view::figureText(drawing);
    QVERIFY2(table, "missing from the generated table");
    QCOMPARE(QString::fromUtf8(table->title), words.title.trimmed());
    QCOMPARE(QString::fromUtf8(table->description), description);
    const auto [width, height] = declaredSize(svg);
    QCOMPARE(QSize(table->width, table->height), QSize(width.toInt(), height.toInt()));
}

void FiguresTest::declaredFigureExists_data()
{
    QTest::addColumn<QString>("drawing");
    for (const auto& [control, drawing] : declaredFigures())
        QTest::newRow(qPrintable(control + " " + drawing)) << drawing;
}

void FiguresTest::declaredFigureExists()
{
    QFETCH(QString, drawing);
    QVERIFY2(QFile::exists(path(drawing)), qPrintable("no drawing " + path(drawing)));
}

void FiguresTest::drawingIsUsed_data()
{
    QTest::addColumn<QString>("file");
    const QStringList files = sourceFiles();
    QVERIFY2(!files.isEmpty(), "no drawings in " TESTEK_FIGURE_SOURCES);
    for (const QString& name : files)
        QTest::newRow(qPrintable(name)) << name;
}

// A file of the drawings' folder is an SVG that some screen declares: only
// those are compiled in, so anything else there is dead weight.
void FiguresTest::drawingIsUsed()
{
    QFETCH(QString, file);
    static const std::set<QString> used = [] {
        std::set<QString> names;
        for (const auto& figure : declaredFigures())
            names.insert(figure.second + ".svg");
        return names;
    }();
    QVERIFY2(file.endsWith(u".svg"), qPrintable(file + " is not a drawing: only SVG files belong in src/figures"));
    QVERIFY2(used.count(file), qPrintable(file + " is a stale drawing: no screen declares it"));
}

TESTEK_TEST_MAIN(FiguresTest)
#include "test_figures.moc"
