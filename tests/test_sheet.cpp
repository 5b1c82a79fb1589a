// SPDX-License-Identifier: GPL-3.0-or-later
// A teacher's question sheet, read back from the PDF the program writes:
// the questions the exercise screen asks for the seed, the key on a page of
// its own, the bundled faces embedded, nothing cut off at the page's edges,
// and input the program cannot use refused with one line and nothing written.

#include "driver.h"
#include "shipped.h"
#include "exercises/question_sheet.h"
#include "support/run_program.h"
#include "support/test_main.h"

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

using namespace testek;
using namespace testek::model;

namespace {

using test::Run;

// In a terminal without a graphical session: the sheet must not need one.
Run run(const QString& program, const QStringList& arguments, const QString& folder = {})
{
    return test::runToEnd(program, arguments, test::withoutDisplay(), folder);
}

// The text of one page as laid out (a number stays on its question's line),
// every run of white space one space, so that wrapped lines read on.
QString pageText(const QString& pdf, int page)
{
    const Run r = run("pdftotext", {"-layout", "-f", QString::number(page), "-l", QString::number(page), pdf, "-"});
    return r.out.simplified();
}

int pageCount(const QString& pdf)
{
    const Run r = run("pdfinfo", {pdf});
    const QRegularExpressionMatch m =
        QRegularExpression("^Pages:\\s+(\\d+)$", QRegularExpression::MultilineOption).match(r.out);
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// One question as the exercise screen asks it.
struct Asked {
    QString question;
    QStringList answers;
    int correct = 0; // counted from 1
};

// The set the exercise screen asks for a seed, read from its controls while
// a pupil clicks through it.
std::vector<Asked> askedOnScreen(const QString& command, quint32 seed)
{
    Driver driver;
    std::vector<Asked> asked;
    if (!driver.seed(seed).ok || !driver.click("Form1.Button3").ok || !driver.menu("Form4." + command).ok)
        return asked;
    for (;;) {
        const Snapshot snapshot = driver.snapshot();
        const ScreenSnapshot& form4 = *snapshot.screen("Form4");
        if (!form4.control("Button3")->enabled)
            break;
        const ControlSnapshot& group = *form4.control("RadioGroup1");
        asked.push_back({form4.control("KerdesLabel")->text, group.items, group.tag});
        if (!driver.click("Form4.Button3").ok || !driver.click("Form4.Button3").ok)
            break;
    }
    return asked;
}

QString answerLine(int index, const QString& answer)
{
    return QString(QChar(u'A' + index)) + ") " + model::exercises::withUnitExponents(answer).simplified();
}

// Ink within `band` of a page's edges, rendered at 72 dpi: the margins
// must be blank, or something was drawn past them or cut off at the edge.
void verifyMarginsBlank(const QString& pdf, int page, const QString& folder)
{
    const QString prefix = folder + "/page";
    const Run r = run("pdftoppm", {"-f", QString::number(page), "-l", QString::number(page), "-r", "72", "-gray",
                                   "-png", "-singlefile", pdf, prefix});
    QCOMPARE(r.exitCode, 0);
    const QImage image(prefix + ".png");
    QVERIFY(!image.isNull());
    QCOMPARE(image.size(), QSize(595, 842)); // A4 in points
    const int band = 34;                     // 12 mm
    int inkInside = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const bool ink = qGray(image.pixel(x, y)) < 160;
            const bool margin = x < band || y < band || x >= image.width() - band || y >= image.height() - band;
            if (ink && margin)
                QFAIL(qPrintable(QString("page %1: ink in the margin at %2, %3").arg(page).arg(x).arg(y)));
            inkInside += ink;
        }
    }
    QVERIFY2(inkInside > 1000, qPrintable(QString("page %1 is blank").arg(page)));
}

} // namespace

class SheetTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void holdsTheScreensDrawAndItsKey_data();
    void holdsTheScreensDrawAndItsKey();
    void fontsEmbedded();
    void listsEveryTopic();
    void refusedWithOneLine_data();
    void refusedWithOneLine();
    void replacesAnOldSheet();

private:
    QString m_program = QStringLiteral(TESTEK_PROGRAM);
};

void SheetTest::initTestCase()
{
    for (const char* tool : {"pdftotext", "pdfinfo", "pdffonts", "pdftoppm"})
        QVERIFY2(!QStandardPaths::findExecutable(tool).isEmpty(),
                 qPrintable(QString("%1 is missing: scripts/packages sheet installs it").arg(tool)));
}

void SheetTest::holdsTheScreensDrawAndItsKey_data()
{
    QTest::addColumn<QString>("topic");   // as typed
    QTest::addColumn<QString>("command"); // the exercise screen's menu command
    QTest::addColumn<int>("questions");   // 0: the default
    QTest::addColumn<quint32>("seed");

    QTest::newRow("menu path, default count") << "Felszín/Kocka"
                                              << "Kocka1" << 0 << 7u;
    QTest::newRow("command name, long answers") << "Gla2"
                                                << "Gla2" << 0 << 42u;
    QTest::newRow("units, three questions") << "Mértékegységek/Terület"
                                            << "Terlet1" << 3 << 5u;
    QTest::newRow("the whole bank, over pages") << "Henger1"
                                                << "Henger1" << 15 << 1u;
}

void SheetTest::holdsTheScreensDrawAndItsKey()
{
    QFETCH(QString, topic);
    QFETCH(QString, command);
    QFETCH(int, questions);
    QFETCH(quint32, seed);

    QTemporaryDir folder;
    const QString pdf = folder.filePath("sheet.pdf");
    QStringList arguments{"--sheet", topic, "--seed", QString::number(seed), "--output", pdf};
    if (questions)
        arguments << "--questions" << QString::number(questions);
    const Run r = run(m_program, arguments);
    QVERIFY2(r.exitCode == 0, qPrintable(r.errLines.join('\n')));

    std::vector<Asked> asked = askedOnScreen(command, seed);
    QCOMPARE(int(asked.size()), model::exercises::QuestionSet::setSize);
    const int count = questions ? questions : model::exercises::QuestionSet::setSize;
    if (count > int(asked.size())) {
        // Beyond the screen's seven, the sheet goes on as the same draw would.
        const auto topics = testek::content::exerciseTopics();
        const model::exercises::QuestionSheet longer = model::exercises::drawSheet(
            *model::exercises::findTopic(topics, command), count, seed);
        for (size_t i = asked.size(); i < longer.questions.size(); ++i)
            asked.push_back(
                {longer.questions[i].question, longer.questions[i].answers, longer.questions[i].correctNumber});
    }
    asked.resize(size_t(count));

    const int pages = pageCount(pdf);
    QVERIFY(pages >= 2);
    if (count <= model::exercises::QuestionSet::setSize)
        QCOMPARE(pages, 2);
    QString questionPages;
    for (int page = 1; page < pages; ++page)
        questionPages += pageText(pdf, page) + ' ';
    const QString key = pageText(pdf, pages);

    QVERIFY(questionPages.contains("Név:") && questionPages.contains("Osztály:") && questionPages.contains("Dátum:"));
    QVERIFY2(questionPages.contains(model::exercises::findTopic(testek::content::exerciseTopics(), command)->path()),
             qPrintable(questionPages.left(200)));
    // The seed is on the key only: the pupils' page does not give it away.
    QVERIFY(!questionPages.contains("seed"));
    QVERIFY2(key.contains(QString("seed): %1").arg(seed)), qPrintable(key));

    qsizetype from = 0;
    for (size_t i = 0; i < asked.size(); ++i) {
        const QString question = QString("%1. %2").arg(i + 1).arg(
            model::exercises::withUnitExponents(asked[i].question).simplified());
        const qsizetype at = questionPages.indexOf(question, from);
        QVERIFY2(at >= 0, qPrintable("not on the sheet, in its place: " + question));
        from = at + question.size();
        for (int a = 0; a < asked[i].answers.size(); ++a)
            QVERIFY2(questionPages.contains(answerLine(a, asked[i].answers[a])),
                     qPrintable("answer missing: " + answerLine(a, asked[i].answers[a])));
        const QString keyLine = QString("%1. %2").arg(i + 1).arg(
            answerLine(asked[i].correct - 1, asked[i].answers[asked[i].correct - 1]));
        QVERIFY2(key.contains(keyLine), qPrintable("not in the key: " + keyLine));
        QVERIFY2(!key.contains(question), qPrintable("a question on the key page: " + question));
    }
    // Units are printed with their exponents raised.
    QVERIFY(!QRegularExpression("\\b(mm|cm|dm|km|m)[23]\\b").match(questionPages + key).hasMatch());

    for (int page = 1; page <= pages; ++page)
        verifyMarginsBlank(pdf, page, folder.path());
}

void SheetTest::fontsEmbedded()
{
    QTemporaryDir folder;
    const QString pdf = folder.filePath("kocka.pdf");
    QCOMPARE(run(m_program, {"--sheet", "Felszín/Kocka", "--seed", "7", "--output", pdf}).exitCode, 0);
    const Run fonts = run("pdffonts", {pdf});
    QCOMPARE(fonts.exitCode, 0);
    // name, type, encoding, emb, sub, uni, object ID; two header lines.
    const QStringList lines = fonts.out.split('\n', Qt::SkipEmptyParts).mid(2);
    QVERIFY(!lines.isEmpty());
    for (const QString& line : lines) {
        QVERIFY2(line.startsWith("DejaVuSansCondensed"), qPrintable(line));
        const QStringList columns = line.split(' ', Qt::SkipEmptyParts);
        QVERIFY2(columns.size() >= 7 && columns[columns.size() - 5] == "yes", qPrintable("not embedded: " + line));
    }
}

void SheetTest::listsEveryTopic()
{
    const Run r = run(m_program, {"--sheet", "list"});
    QCOMPARE(r.exitCode, 0);
    QCOMPARE(r.errLines, QStringList());
    const QStringList lines = r.out.split('\n', Qt::SkipEmptyParts);
    const auto topics = testek::content::exerciseTopics();
    QCOMPARE(lines.size(), qsizetype(topics.size()));
    for (size_t i = 0; i < topics.size(); ++i)
        QCOMPARE(lines[qsizetype(i)], topics[i].path() + '\t' + topics[i].command);
}

void SheetTest::refusedWithOneLine_data()
{
    QTest::addColumn<QStringList>("arguments"); // OUT stands for a file in an empty folder
    QTest::addColumn<QString>("error");

    QTest::newRow("unknown topic, nearest named")
        << QStringList{"--sheet", "Felszin/Kocka", "--output", "OUT"}
        << "testek: no topic \"Felszin/Kocka\"; the nearest are \"Felszín/Kocka\", ";
    QTest::newRow("no questions") << QStringList{"--sheet", "Kocka1", "--questions", "0", "--output", "OUT"}
                                  << "testek: --questions takes a number from 1 to 15 for Felszín/Kocka, not \"0\".";
    QTest::newRow("more questions than the bank holds")
        << QStringList{"--sheet", "Kocka1", "--questions", "16", "--output", "OUT"}
        << "testek: --questions takes a number from 1 to 15 for Felszín/Kocka, not \"16\".";
    QTest::newRow("questions not a number") << QStringList{"--sheet", "Kocka1", "--questions", "hét", "--output", "OUT"}
                                            << "testek: --questions takes a number from 1 to 15";
    QTest::newRow("seed not a number") << QStringList{"--sheet", "Kocka1", "--seed", "-1", "--output", "OUT"}
                                       << "testek: --seed takes a whole number from 0 to 4294967295, not \"-1\".";
    QTest::newRow("folder missing") << QStringList{"--sheet", "Kocka1", "--output", "OUT/nincs/lap.pdf"}
                                    << "testek: cannot write ";
    QTest::newRow("output is a folder") << QStringList{"--sheet", "Kocka1", "--output", "FOLDER"}
                                        << "testek: cannot write ";
    QTest::newRow("output under a file") << QStringList{"--sheet", "Kocka1", "--output", "FILE/lap.pdf"}
                                         << "testek: cannot write ";
}

void SheetTest::refusedWithOneLine()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, error);

    QTemporaryDir folder;
    const QString existing = folder.filePath("notes.txt");
    {
        QFile file(existing);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("x");
    }
    for (QString& argument : arguments) {
        argument.replace("OUT", folder.filePath("lap.pdf"));
        argument.replace("FOLDER", folder.path());
        argument.replace("FILE", existing);
    }
    const Run r = run(m_program, arguments);
    QCOMPARE(r.exitCode, 2);
    QCOMPARE(r.out, QString());
    QCOMPARE(r.errLines.size(), 1);
    QVERIFY2(r.errLines.first().startsWith(error), qPrintable(r.errLines.first()));
    QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList{"notes.txt"});
}

// A sheet written over an older one replaces it whole, through a new file
// beside it: nothing else is left in the folder.
void SheetTest::replacesAnOldSheet()
{
    QTemporaryDir folder;
    const QString pdf = folder.filePath("lap.pdf");
    {
        QFile old(pdf);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("an older sheet, not a PDF");
    }
    const Run r = run(m_program, {"--sheet", "Kp1", "--output", "lap.pdf"}, folder.path());
    QVERIFY2(r.exitCode == 0, qPrintable(r.errLines.join('\n')));
    QCOMPARE(pageCount(pdf), 2);
    QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList{"lap.pdf"});
    // Without --seed a new seed is drawn and named, so the sheet can be made again.
    QVERIFY2(QRegularExpression("seed \\d+\\.$").match(r.out.trimmed()).hasMatch(), qPrintable(r.out));
}

TESTEK_TEST_MAIN(SheetTest)
#include "test_sheet.moc"
