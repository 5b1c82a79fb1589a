// SPDX-License-Identifier: GPL-3.0-or-later
// A teacher's question sheet, read back from the PDF the program writes:
// the questions the exercise screen asks for the seed, the key on a page of
// its own, the bundled faces embedded, nothing cut off at the page's edges,
// input the program cannot use refused with one line and nothing written,
// and a sheet that is either whole in its place or not written at all,
// whatever goes wrong while it is written.

#include "driver.h"
#include "shipped.h"
#include "exercises/question_sheet.h"
#include "support/run_program.h"
#include "support/test_main.h"
#include "program.h"
#include "screen_window.h"
#include "sheet_dialog.h"
#include "shipped.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QSpinBox>
#include <QTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <csignal>
#include <map>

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

// A shell script run with the given arguments ($1, $2, ...) in the same
// terminal.
Run runShell(const QString& script, const QStringList& arguments,
             const QProcessEnvironment& environment = test::withoutDisplay())
{
    return test::runToEnd("sh", QStringList{"-c", script, "sh"} + arguments, environment);
}

QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

QStringList entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
}

int pageCount(const QString& pdf)
{
    const Run r = run("pdfinfo", {pdf});
    const QRegularExpressionMatch m =
        QRegularExpression("^Pages:\\s+(\\d+)$", QRegularExpression::MultilineOption).match(r.out);
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// A PDF that poppler reads whole: pupils' pages, then the key on the last.
bool wholeSheet(const QString& pdf)
{
    const int pages = pageCount(pdf);
    return pages >= 2 && pageText(pdf, pages).startsWith("Megoldókulcs")
           && !pageText(pdf, pages - 1).contains("Megoldókulcs");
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
    void refusesWhatIsNotAFile_data();
    void refusesWhatIsNotAFile();
    void fullDiskNeverFakesASheet();
    void killedAtTheRename_data();
    void killedAtTheRename();
    void closedStandardStreams_data();
    void closedStandardStreams();
    void sameCommandSameBytes();
    void littleMemory();
    void needsNoWindowSystem_data();
    void needsNoWindowSystem();
    void classSet_data();
    void classSet();
    void classOptionsRefused_data();
    void classOptionsRefused();
    void workedSolutionsOnTheKey();
    void numbersKeepTheirUnits();
    void printedFromTheExerciseScreen();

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
                                    << " nem írható: a mappája nem érhető el: ";
    QTest::newRow("output is a folder") << QStringList{"--sheet", "Kocka1", "--output", "FOLDER"}
                                        << " nem írható: nem közönséges fájl";
    QTest::newRow("output under a file") << QStringList{"--sheet", "Kocka1", "--output", "FILE/lap.pdf"}
                                         << " nem írható: nem érhető el: ";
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
    QVERIFY2(r.errLines.first().startsWith("testek: ") && r.errLines.first().contains(error),
             qPrintable(r.errLines.first()));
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
    QVERIFY(wholeSheet(pdf));
    QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList{"lap.pdf"});
    // Without --seed a new seed is drawn and named, so the sheet can be made again.
    QVERIFY2(QRegularExpression("sorsolási kód \\d+\\.$").match(r.out.trimmed()).hasMatch(), qPrintable(r.out));
}

// A target that is there but is no regular file is never replaced by one:
// a device, a pipe, a link that leads nowhere.
void SheetTest::refusesWhatIsNotAFile_data()
{
    QTest::addColumn<QString>("make"); // a shell command that makes $1
    QTest::newRow("FIFO") << "mkfifo \"$1\"";
    QTest::newRow("device") << "mknod \"$1\" c 1 3"; // the null device's numbers
    QTest::newRow("symbolic link loop") << "ln -s \"$1\" \"$1\"";
    QTest::newRow("link to nothing") << "ln -s \"$1.missing\" \"$1\"";
}

void SheetTest::refusesWhatIsNotAFile()
{
    QFETCH(QString, make);
    QTemporaryDir folder;
    const QString target = folder.filePath("lap.pdf");
    if (runShell(make, {target}).exitCode != 0)
        QSKIP("this user cannot make such a file here");
    const QFileInfo before(target);
    const Run r = run(m_program, {"--sheet", "Kocka1", "--seed", "7", "--output", target});
    QCOMPARE(r.exitCode, 2);
    QCOMPARE(r.out, QString());
    QCOMPARE(r.errLines.size(), 1);
    QVERIFY2(r.errLines.first().startsWith("testek: " + target + " nem írható: "), qPrintable(r.errLines.first()));
    const QFileInfo after(target);
    QCOMPARE(after.isFile(), false);
    QCOMPARE(after.isSymLink(), before.isSymLink());
    QCOMPARE(entries(folder.path()), QStringList{"lap.pdf"});
}

// On a file system that fills up while the sheet is written, in a mount
// namespace of its own: every run either writes a whole sheet and says so,
// or fails with one line and leaves the old sheet as it was, and never
// leaves anything else.
void SheetTest::fullDiskNeverFakesASheet()
{
    QTemporaryDir folder;
    const QString script = QStringLiteral(R"sh(
        mount -t tmpfs -o size=64k tmpfs "$1" || exit 77
        for taken in 36 40 42 44 46 48 52; do
            rm -f "$1"/*
            printf 'an older sheet' > "$1/lap.pdf"
            head -c ${taken}000 /dev/zero > "$1/fill"
            "$2" --sheet Kocka1 --seed 7 --questions 15 --output "$1/lap.pdf" >"$1/../out" 2>"$1/../err"
            status=$?
            echo "run $taken status $status lines $(cat "$1/../out" "$1/../err" | grep -vc XDG_RUNTIME_DIR)"
            echo "left $(ls -A "$1" | tr '\n' ' ')"
            if [ "$status" = 0 ]; then pdfinfo "$1/lap.pdf" >/dev/null 2>&1 && echo whole || echo damaged
            else cat "$1/lap.pdf"; echo; fi
        done)sh");
    QDir(folder.path()).mkdir("disk");
    const Run r = test::runToEnd("unshare", {"-m", "sh", "-c", script, "sh", folder.filePath("disk"), m_program},
                                 test::withoutDisplay());
    if (r.exitCode == 77 || r.exitCode == 1)
        QSKIP("no mount namespace for a small file system here");
    const QStringList lines = r.out.split('\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 7 * 3);
    int failed = 0;
    for (qsizetype i = 0; i < lines.size(); i += 3) {
        const QString what = lines[i];
        QVERIFY2(what.endsWith(" lines 1"), qPrintable(what + ": not one line"));
        QVERIFY2(lines[i + 1] == "left fill lap.pdf ", qPrintable(what + ": " + lines[i + 1]));
        if (what.contains(" status 0 ")) {
            QVERIFY2(lines[i + 2] == "whole", qPrintable(what + ": the sheet reported is " + lines[i + 2]));
        } else {
            QVERIFY2(what.contains(" status 2 "), qPrintable(what));
            QVERIFY2(lines[i + 2] == "an older sheet", qPrintable(what + ": the old sheet became " + lines[i + 2]));
            ++failed;
        }
    }
    QVERIFY2(failed > 0, "the disk never filled up: the test tried nothing");
}

// A kill that arrives as the sheet is renamed into place: a signal that
// can wait waits until the sheet is whole in its place; one that cannot
// leaves the old sheet, and the temporary file it leaves goes with the
// next sheet written there.
void SheetTest::killedAtTheRename_data()
{
    QTest::addColumn<int>("signal");
    QTest::addColumn<bool>("replaced");
    QTest::newRow("terminate") << int(SIGTERM) << true;
    QTest::newRow("interrupt") << int(SIGINT) << true;
    QTest::newRow("kill") << int(SIGKILL) << false;
}

void SheetTest::killedAtTheRename()
{
#ifndef TESTEK_KILL_AT_RENAME
    QSKIP("no preloaded library on this system");
#else
    QFETCH(int, signal);
    QFETCH(bool, replaced);
    QTemporaryDir folder;
    const QString pdf = folder.filePath("lap.pdf");
    writeFile(pdf, "an older sheet");
    QProcessEnvironment environment = test::withoutDisplay();
    environment.insert("LD_PRELOAD", TESTEK_KILL_AT_RENAME);
    environment.insert("TESTEK_KILL_AT_RENAME", QString::number(signal));
    environment.insert("ASAN_OPTIONS", "verify_asan_link_order=0");
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(m_program, {"--sheet", "Kocka1", "--seed", "7", "--output", pdf});
    QVERIFY(process.waitForFinished(60000));
    QCOMPARE(process.exitStatus(), QProcess::CrashExit);
    // Killed before it could say the sheet is done.
    QVERIFY(!process.readAllStandardOutput().contains("kész"));
    if (replaced) {
        QCOMPARE(entries(folder.path()), QStringList{"lap.pdf"});
        QVERIFY(wholeSheet(pdf));
        return;
    }
    QCOMPARE(contents(pdf), QByteArray("an older sheet"));
    const QStringList left = entries(folder.path());
    QVERIFY2(left.size() <= 2, qPrintable(left.join(' ')));
    const Run again = run(m_program, {"--sheet", "Kocka1", "--seed", "7", "--output", pdf});
    QCOMPARE(again.exitCode, 0);
    QCOMPARE(entries(folder.path()), QStringList{"lap.pdf"});
#endif
}

// Closed standard streams are the null device's: Qt's warnings never go
// into the sheet, which would then get descriptor 2.
void SheetTest::closedStandardStreams_data()
{
    QTest::addColumn<QString>("closing"); // the shell's redirections
    QTest::newRow("standard error") << "2>&-";
    QTest::newRow("all three") << "<&- >&- 2>&-";
}

void SheetTest::closedStandardStreams()
{
    QFETCH(QString, closing);
    QTemporaryDir folder;
    const QString pdf = folder.filePath("lap.pdf");
    QProcessEnvironment environment = test::withoutDisplay();
    // Qt warns when it has no runtime folder: a warning that must go nowhere.
    environment.remove("XDG_RUNTIME_DIR");
    const Run r = runShell("exec \"$1\" --sheet Kocka1 --seed 7 --output \"$2\" " + closing, {m_program, pdf},
                           environment);
    QCOMPARE(r.exitCode, 0);
    QVERIFY2(contents(pdf).startsWith("%PDF-"), contents(pdf).left(80).constData());
    QVERIFY(wholeSheet(pdf));
}

// The same command gives the same bytes, dated by SOURCE_DATE_EPOCH when it
// is set, so that a sheet can be checked and compared.
void SheetTest::sameCommandSameBytes()
{
    QTemporaryDir folder;
    QProcessEnvironment environment = test::withoutDisplay();
    QByteArray first;
    for (int i = 0; i < 3; ++i) {
        const QString pdf = folder.filePath(QString("lap%1.pdf").arg(i));
        const Run r = test::runToEnd(m_program, {"--sheet", "Gla2", "--seed", "42", "--output", pdf}, environment);
        QCOMPARE(r.exitCode, 0);
        if (i == 0)
            first = contents(pdf);
        else
            QVERIFY2(contents(pdf) == first, qPrintable(QString("run %1 differs from the first").arg(i + 1)));
        // A second apart at the least, so that a date from the clock would show.
        QTest::qSleep(1100);
    }
    environment.insert("SOURCE_DATE_EPOCH", "1700000000");
    const QString dated = folder.filePath("dated.pdf");
    QCOMPARE(test::runToEnd(m_program, {"--sheet", "Gla2", "--seed", "42", "--output", dated}, environment).exitCode,
             0);
    const Run info = run("pdfinfo", {"-isodates", dated});
    QVERIFY2(info.out.contains(QRegularExpression("CreationDate:\\s+2023-11-14T22:13:20")), qPrintable(info.out));
}

// With little memory the sheet is made or refused in one line, never a
// crash or a hang.
void SheetTest::littleMemory()
{
#if defined(__SANITIZE_ADDRESS__)
    QSKIP(
        "AddressSanitizer reserves terabytes of address space at start, so no program of this build runs under ulimit -v");
#endif
    QTemporaryDir folder;
    int refused = 0;
    for (const int kilobytes : {90000, 110000, 140000, 200000, 400000}) {
        const QString pdf = folder.filePath("lap.pdf");
        const Run r = runShell("ulimit -v \"$1\" && exec \"$2\" --sheet Henger1 --questions 15 --output \"$3\"",
                               {QString::number(kilobytes), m_program, pdf});
        const QString what = QString("%1 KiB: ").arg(kilobytes);
        QVERIFY2(r.exitCode == 0 || r.exitCode == 2, qPrintable(what + "crashed or hung"));
        const QStringList lines = r.errLines.filter(QRegularExpression("^testek: "));
        if (r.exitCode == 2) {
            QCOMPARE(lines.size(), 1);
            QVERIFY2(lines.first().endsWith("elfogyott a memória."), qPrintable(what + lines.first()));
            QVERIFY2(entries(folder.path()).isEmpty(), qPrintable(what + entries(folder.path()).join(' ')));
            ++refused;
        } else {
            QVERIFY(wholeSheet(pdf));
        }
    }
    QVERIFY2(refused > 0, "no limit was too small: the test tried nothing");
}

// A sheet is drawn without a window system: one named on the command line
// is refused, one named by the session is not used, and no network socket
// is opened.
void SheetTest::needsNoWindowSystem_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("platformVariable"); // QT_QPA_PLATFORM, empty for none
    QTest::addColumn<int>("exitCode");

    QTest::newRow("-platform xcb, no display") << QStringList{"-platform", "xcb"} << QString() << 1;
    QTest::newRow("-platform bogus") << QStringList{"-platform", "bogus"} << QString() << 1;
    QTest::newRow("--platform=eglfs") << QStringList{"--platform=eglfs"} << QString() << 1;
    QTest::newRow("-platform ;") << QStringList{"-platform", ";"} << QString() << 1;
    QTest::newRow("-platform vnc") << QStringList{"-platform", "vnc"} << QString() << 1;
    QTest::newRow("QT_QPA_PLATFORM=bogus") << QStringList{} << "bogus" << 0;
    QTest::newRow("QT_QPA_PLATFORM=vnc") << QStringList{} << "vnc" << 0;
    QTest::newRow("QT_QPA_PLATFORM=xcb, no display") << QStringList{} << "xcb" << 0;
}

void SheetTest::needsNoWindowSystem()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, platformVariable);
    QFETCH(int, exitCode);
    QTemporaryDir folder;
    const QString pdf = folder.filePath("lap.pdf");
    QProcessEnvironment environment = test::withoutDisplay();
    if (!platformVariable.isEmpty())
        environment.insert("QT_QPA_PLATFORM", platformVariable);
    const QString trace = folder.filePath("trace");
    const bool traced = !QStandardPaths::findExecutable("strace").isEmpty();
    QStringList command{m_program, "--sheet", "Kocka1", "--seed", "7", "--output", pdf};
    command << arguments;
    if (traced)
        command = QStringList{"-f", "-e", "trace=socket,connect,bind,listen", "-o", trace} + command;
    const Run r = test::runToEnd(traced ? "strace" : m_program, traced ? command : command.mid(1), environment);
    QCOMPARE(r.exitCode, exitCode);
    if (exitCode != 0) {
        QVERIFY2(r.errLines.first() == "testek: -platform chooses a window system; a sheet needs none.",
                 qPrintable(r.errLines.first()));
        QVERIFY(!QFile::exists(pdf));
        return;
    }
    QVERIFY(wholeSheet(pdf));
    if (!traced)
        return;
    // The C library may look for its name service cache on a local socket;
    // anything else, and any listener, would be the window system's.
    const QString calls = QString::fromUtf8(contents(trace));
    for (const QString& call : calls.split('\n', Qt::SkipEmptyParts)) {
        if (call.contains("+++") || call.contains("---"))
            continue;
        const bool cache = call.contains("socket(AF_UNIX") || call.contains("/var/run/nscd/socket");
        QVERIFY2(cache && !call.contains("bind(") && !call.contains("listen("), qPrintable(call));
    }
}

namespace {

// The answers printed under question `number` of a pupil's sheet, by letter.
std::map<QChar, QString> answersOf(const QString& sheetText, int number, int count)
{
    const qsizetype start = sheetText.indexOf(QRegularExpression(QString("(^| )%1\\. ").arg(number)));
    qsizetype end = number < count ? sheetText.indexOf(QRegularExpression(QString(" %1\\. ").arg(number + 1)), start)
                                   : sheetText.size();
    QString block = sheetText.mid(start, end - start);
    block = block.left(block.indexOf(" Testek felszíne")); // not the page's foot
    std::map<QChar, QString> answers;
    const QRegularExpression letter("(?:^| )([A-E])\\) ");
    QRegularExpressionMatchIterator it = letter.globalMatch(block);
    QList<QRegularExpressionMatch> matches;
    while (it.hasNext())
        matches << it.next();
    for (qsizetype i = 0; i < matches.size(); ++i) {
        const qsizetype from = matches[i].capturedEnd();
        const qsizetype to = i + 1 < matches.size() ? matches[i + 1].capturedStart() : block.size();
        answers[matches[i].captured(1).at(0)] = block.mid(from, to - from).trimmed();
    }
    return answers;
}

// The question of number `number` on a pupil's sheet, without its points.
QString questionOf(const QString& sheetText, int number)
{
    const QRegularExpression line(QString("(?:^| )%1\\. (.*?) \\(\\d+ pont\\)").arg(number));
    return line.match(sheetText).captured(1);
}

} // namespace

// A class set: versions in turn, every pupil's sheet from a page of its own
// with the version and "N / M" on every page, points and the grade table,
// and each version's key naming, under that version's letters, the bank's
// correct answer.
void SheetTest::classSet_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<int>("versions");
    QTest::addColumn<int>("copies");
    QTest::addColumn<int>("points");
    QTest::addColumn<bool>("separateKey");
    QTest::addColumn<QStringList>("gradeLines"); // on every key

    QTest::newRow("A and B for four pupils, key apart, 2 points")
        << QStringList{"--versions", "2", "--copies", "4", "--points", "2", "--key", "KEY"} << 2 << 4 << 2 << true
        << QStringList{"5 (jeles): 12–14 pont", "4 (jó): 10–11 pont", "3 (közepes): 8–9 pont",
                       "2 (elégséges): 6–7 pont", "1 (elégtelen): 0–5 pont"};
    QTest::newRow("four versions, grades of the teacher's")
        << QStringList{"--versions", "4", "--grades", "50,60,75,90"} << 4 << 4 << 1 << false
        << QStringList{"5 (jeles): 7 pont", "4 (jó): 6 pont", "3 (közepes): 5 pont", "2 (elégséges): 4 pont",
                       "1 (elégtelen): 0–3 pont"};
    QTest::newRow("one version, three copies, wide space")
        << QStringList{"--copies", "3", "--space", "6"} << 1 << 3 << 1 << false
        << QStringList{"5 (jeles): 6–7 pont", "1 (elégtelen): 0–2 pont"};
}

void SheetTest::classSet()
{
    QFETCH(QStringList, options);
    QFETCH(int, versions);
    QFETCH(int, copies);
    QFETCH(int, points);
    QFETCH(bool, separateKey);
    QFETCH(QStringList, gradeLines);

    QTemporaryDir folder;
    const QString pdf = folder.filePath("osztaly.pdf");
    const QString keyPdf = folder.filePath("kulcs.pdf");
    options.replaceInStrings("KEY", keyPdf);
    const Run r = run(m_program, QStringList{"--sheet", "Kocka2", "--seed", "7", "--output", pdf} + options);
    QVERIFY2(r.exitCode == 0, qPrintable(r.errLines.join('\n')));

    // Each pupil's sheet, from the page that asks for a name.
    const int pages = pageCount(pdf);
    std::vector<QString> sheets;
    std::vector<QString> keys;
    for (int page = 1; page <= pages; ++page) {
        const QString text = pageText(pdf, page);
        if (text.startsWith("Megoldókulcs"))
            keys.push_back(text);
        else if (text.contains("Név:"))
            sheets.push_back(text);
        else
            sheets.back() += ' ' + text;
        // The foot: the title, the version, and the page's place.
        QVERIFY2(text.contains("Testek felszíne és térfogata · Térfogat/Kocka"), qPrintable(text.right(120)));
        QVERIFY2(QRegularExpression("\\d+ ?/ ?\\d+$").match(text).hasMatch(), qPrintable(text.right(80)));
    }
    if (separateKey) {
        QVERIFY(keys.empty());
        for (int page = 1; page <= pageCount(keyPdf); ++page)
            keys.push_back(pageText(keyPdf, page));
    }
    QCOMPARE(int(sheets.size()), copies);
    QCOMPARE(int(keys.size()), versions);

    const auto topics = testek::content::exerciseTopics();
    const model::exercises::QuestionSheet drawn = model::exercises::drawSheet(
        *model::exercises::findTopic(topics, "Kocka2"), 7, 7);
    QStringList firstOrders;
    for (int copy = 0; copy < copies; ++copy) {
        const QString& sheet = sheets[size_t(copy)];
        const QChar version(u'A' + copy % versions);
        if (versions > 1)
            QVERIFY2(sheet.contains(QString("%1 változat").arg(version)), qPrintable(sheet.left(120)));
        QVERIFY2(sheet.contains(QString("/ %1 pont").arg(7 * points)), qPrintable(sheet.left(200)));
        const QString& key = keys[size_t(copy % versions)];
        QStringList order;
        for (int number = 1; number <= 7; ++number) {
            const QString question = questionOf(sheet, number);
            QVERIFY2(sheet.contains(QString("(%1 pont)").arg(points)), qPrintable(question));
            // The drawn question it is, and its right answer in the bank.
            auto asked = std::find_if(
                drawn.questions.begin(), drawn.questions.end(), [&](const model::exercises::QuestionRecord& record) {
                    return model::exercises::withUnitExponents(record.question).simplified() == question;
                });
            QVERIFY2(asked != drawn.questions.end(), qPrintable("not a drawn question: " + question));
            order << QString::number(asked - drawn.questions.begin());
            const QString right = model::exercises::withUnitExponents(asked->answers[asked->correctNumber - 1]);
            const std::map<QChar, QString> answers = answersOf(sheet, number, 7);
            QCOMPARE(int(answers.size()), 5);
            const QRegularExpressionMatch keyed =
                QRegularExpression(QString("(?:^| )%1\\. ([A-E])\\) ").arg(number)).match(key);
            QVERIFY2(keyed.hasMatch(), qPrintable(key));
            const QString marked = answers.at(keyed.captured(1).at(0));
            QVERIFY2(marked == right.simplified(),
                     qPrintable(QString("version %1, question %2: the key marks %3, the bank %4")
                                    .arg(version)
                                    .arg(number)
                                    .arg(marked, right)));
        }
        order.sort(); // the same questions in every version
        QCOMPARE(order.join(','), QString("0,1,2,3,4,5,6"));
        if (copy < versions)
            firstOrders << questionOf(sheet, 1) + questionOf(sheet, 2) + answersOf(sheet, 1, 7).at('A');
    }
    // Versions differ from each other: in order or in their answers' letters.
    firstOrders.removeDuplicates();
    QCOMPARE(int(firstOrders.size()), versions);
    for (const QString& key : keys)
        for (const QString& line : gradeLines)
            QVERIFY2(key.contains(line), qPrintable(line + " not in: " + key));
}

void SheetTest::classOptionsRefused_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("error");
    QTest::newRow("five versions") << QStringList{"--versions", "5"}
                                   << "testek: --versions takes a number from 1 to 4, not \"5\".";
    QTest::newRow("fewer copies than versions")
        << QStringList{"--versions", "3", "--copies", "2"} << "testek: --copies 2 is fewer sheets than the 3 versions.";
    QTest::newRow("no points") << QStringList{"--points", "0"}
                               << "testek: --points takes a number from 1 to 20, not \"0\".";
    QTest::newRow("grades not rising") << QStringList{"--grades", "40,70,55,85"}
                                       << "testek: --grades takes four rising percentages from 1 to 100, such as "
                                          "40,55,70,85, not \"40,70,55,85\".";
    QTest::newRow("three grades") << QStringList{"--grades", "40,55,70"}
                                  << "testek: --grades takes four rising percentages from 1 to 100, such as "
                                     "40,55,70,85, not \"40,55,70\".";
    QTest::newRow("no room") << QStringList{"--space", "0"}
                             << "testek: --space takes centimetres from 1 to 20, not \"0\".";
    QTest::newRow("key over the sheet") << QStringList{"--key", "OUT"} << "testek: --key names the sheet's own file, ";
    QTest::newRow("key on a pipe") << QStringList{"--key", "FIFO"} << "nem írható: nem közönséges fájl";
}

void SheetTest::classOptionsRefused()
{
    QFETCH(QStringList, options);
    QFETCH(QString, error);
    QTemporaryDir folder;
    const QString pdf = folder.filePath("lap.pdf");
    QVERIFY(runShell("mkfifo \"$1\"", {folder.filePath("pipe")}).exitCode == 0);
    options.replaceInStrings("OUT", pdf);
    options.replaceInStrings("FIFO", folder.filePath("pipe"));
    const Run r = run(m_program, QStringList{"--sheet", "Kocka2", "--output", pdf} + options);
    QCOMPARE(r.exitCode, 2);
    QCOMPARE(r.errLines.size(), 1);
    QVERIFY2(r.errLines.first().contains(error), qPrintable(r.errLines.first()));
    QCOMPARE(entries(folder.path()), QStringList{"pipe"});
}

// The key works each question out as a teacher writes it, from the
// solution its bank states: every question of a bank with solutions has one.
void SheetTest::workedSolutionsOnTheKey()
{
    QTemporaryDir folder;
    const QString pdf = folder.filePath("lap.pdf");
    QCOMPARE(run(m_program, {"--sheet", "Kocka2", "--seed", "7", "--questions", "15", "--output", pdf}).exitCode, 0);
    const QString key = pageText(pdf, pageCount(pdf));
    // Seen on the key of this bank: a product of the edge, a cube of a
    // quotient, a root.
    for (const QString& working :
         {QString("V = 8 · 8 · 8 = 512 cm³"), QString("V = (10 : 10)³ = 1 dm³"), QString("V = √36³ = 216 cm³")})
        QVERIFY2(key.contains(working), qPrintable(working + " not in: " + key));
    const QStringList entries = key.split("(1 pont)");
    QCOMPARE(entries.size(), 16); // fifteen questions, then the grades
    for (int number = 1; number <= 15; ++number) {
        const QString entry = entries[number - 1].trimmed();
        QVERIFY2(QRegularExpression(QString("(^| )%1\\. [A-E]\\) [^–]+ – .+$").arg(number)).match(entry).hasMatch(),
                 qPrintable(QString("question %1 has no working: %2").arg(number).arg(entry)));
    }
}

// No line of any topic's whole bank ends on a number whose unit begins the
// next line, nor on an option whose value does.
void SheetTest::numbersKeepTheirUnits()
{
    QTemporaryDir folder;
    const QRegularExpression partedUnit("\\d$");
    const QRegularExpression unitFirst("^(mm|cm|dm|km|m|hl|dl|cl|ml|l)([²³]|\\b)");
    const QRegularExpression partedOption("--[a-z]+$");
    for (const model::exercises::ExerciseTopic& topic : testek::content::exerciseTopics()) {
        const QString pdf = folder.filePath(topic.command + ".pdf");
        // Every question of the bank, up to 15: a bank holds at least the seven a set asks.
        const QString questions = QString::number(std::min<qsizetype>(15, topic.bank->records.size()));
        QCOMPARE(run(m_program, {"--sheet", topic.command, "--questions", questions, "--versions", "4", "--points",
                                 "10", "--output", pdf})
                     .exitCode,
                 0);
        const QStringList lines = run("pdftotext", {pdf, "-"}).out.split('\n');
        for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
            const QString line = lines[i].trimmed();
            const QString next = lines[i + 1].trimmed();
            QVERIFY2(!(partedUnit.match(line).hasMatch() && unitFirst.match(next).hasMatch()),
                     qPrintable(topic.command + ": " + line + " / " + next));
            QVERIFY2(!partedOption.match(line).hasMatch(), qPrintable(topic.command + ": " + line + " / " + next));
        }
    }
}

// Ctrl+P on the exercise screen: nothing before a topic is chosen; then a
// dialog of the topic's sheet, which writes what it is asked for. The
// screen's own controls stay as they were.
void SheetTest::printedFromTheExerciseScreen()
{
    view::setSheetTopics(testek::content::exerciseTopics);
    Driver driver;
    QVERIFY(driver.click("Form1.Button3").ok);
    view::ScreenWindow* form4 = driver.program()->screen("Form4");
    QVERIFY(form4 && form4->isVisible());
    const int children = int(form4->findChildren<QWidget*>().size());
    auto pressCtrlP = [&] {
        form4->activateWindow();
        QTest::keyClick(form4, Qt::Key_P, Qt::ControlModifier);
    };

    // No topic yet: no dialog (one would block this call until closed).
    bool dialogShown = false;
    QTimer::singleShot(0, [&] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            dialogShown = true;
            static_cast<QDialog*>(modal)->reject();
        }
    });
    pressCtrlP();
    QCoreApplication::processEvents();
    QVERIFY(!dialogShown);

    QVERIFY(driver.menu("Form4.Kocka2").ok);
    QTemporaryDir folder;
    const QString pdf = folder.filePath("kocka.pdf");
    QString title;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<view::SheetDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        title = dialog->windowTitle();
        dialog->findChild<QLineEdit*>("sheetFile")->setText(pdf);
        dialog->findChild<QSpinBox*>("sheetQuestions")->setValue(5);
        dialog->findChild<QSpinBox*>("sheetVersions")->setValue(2);
        dialog->findChild<QSpinBox*>("sheetCopies")->setValue(3);
        dialog->save();
        if (dialog->isVisible())
            dialog->reject(); // the save failed: end the test's wait
    });
    pressCtrlP();
    QCOMPARE(title, QString("Feladatlap: Térfogat/Kocka"));
    QVERIFY2(QFile::exists(pdf), "the dialog wrote no sheet");
    QStringList copies;
    for (int page = 1; page <= pageCount(pdf); ++page) {
        const QString text = pageText(pdf, page);
        if (text.contains("Név:"))
            copies << QString(text.contains("A változat") ? "A" : text.contains("B változat") ? "B" : "?");
        if (text.startsWith("Megoldókulcs"))
            copies << "key";
    }
    QCOMPARE(copies, (QStringList{"A", "B", "A", "key", "key"}));
    QVERIFY(pageText(pdf, pageCount(pdf)).contains("--questions 5"));
    QCOMPARE(int(form4->findChildren<QWidget*>().size()), children);
}

TESTEK_TEST_MAIN(SheetTest)
#include "test_sheet.moc"
