// SPDX-License-Identifier: GPL-3.0-or-later
// The probe's command interface, run as a separate process as reviewers use it.

#include "support/test_main.h"
#include "catalogue.h"

#include "figure_texts.h"

#include <QCryptographicHash>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

namespace {

// What one finished probe process left behind: its exit code, and one JSON object for each
// non-blank line of its standard output, in the order printed. The tests match replies to commands
// by that order.
struct Run {
    int exitCode = -1;
    QList<QJsonObject> lines;
};

// Runs the probe program to its end and returns what it printed. The whole input is handed over at
// once and nothing is read until the process has finished, so a test can't react to a reply; it
// scripts the full session beforehand and examines the replies afterwards.
Run probe(const QStringList& args, const QByteArray& input = {})
{
    QProcess process;
    process.setProgram(QStringLiteral(TESTEK_PROBE));
    process.setArguments(args);
    process.start();
    process.write(input);
    // Closing the channel gives the process the end of its input once the written bytes are out. A
    // "run -" session reads commands from there and would otherwise go on waiting for more.
    process.closeWriteChannel();
    // Two minutes, against QProcess's default of 30 seconds; the runs that write every screen or
    // drawing go through here too.
    process.waitForFinished(120000);
    Run run{process.exitCode(), {}};
    // Output ending in a newline splits into one piece too many: "{...}\n" gives the object and an
    // empty piece, which is skipped. A line that is no JSON object is still added, as an empty
    // object, so it counts in the tests' checks of the number of replies.
    for (const QByteArray& line : process.readAllStandardOutput().split('\n'))
        if (!line.trimmed().isEmpty())
            run.lines << QJsonDocument::fromJson(line).object();
    return run;
}

} // namespace

// The tests see the probe from outside, through its arguments, its input, its JSON lines and the
// image files it writes. A new process starts on the main screen, Form1, so no test depends on
// what another one clicked.
class ProbeTest : public QObject {
    Q_OBJECT
private slots:
    void dumpPrintsTheLiveState();
    void dumpReadsWhatAssistiveTechnologyReads_data();
    void dumpReadsWhatAssistiveTechnologyReads();
    void commandsAnswerOneLineEach_data();
    void commandsAnswerOneLineEach();
    void zoomedSessionThroughTheProbe();
    void endedProgramRefusesCommands();
    void restartStartsTheProgramAnew();
    void digestIsTheDumpsHash();
    void pauseMakesTheScreensAheadReady();
    void shotsWriteEveryScreen();
    void figuresWriteEveryDrawing();
};

// Given as an argument, "dump" prints the state itself as its only line. In a "run -" session the
// same state sits under the reply's "state" key, which is how the tests further down read it.
void ProbeTest::dumpPrintsTheLiveState()
{
    const Run run = probe({"dump"});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.lines.size(), 1);
    const QJsonObject state = run.lines[0];
    QCOMPARE(state["ended"].toBool(), false);
    QCOMPARE(state["shown"].toArray(), QJsonArray({"Form1"}));
    const QJsonArray screens = state["screens"].toArray();
    QCOMPARE(screens.size(), testek::content::screenCount());
    const QJsonObject form1 = screens[0].toObject();
    for (const char* key :
         {"name", "caption", "shown", "left", "top", "clientWidth", "clientHeight", "resizable", "controls", "menu"})
        QVERIFY2(form1.contains(key), key);
    // Controls are picked by their position in the screen's list, so adding or moving one on Form1
    // shifts the indices 0 and 4 used here.
    const QJsonObject label = form1["controls"].toArray()[0].toObject();
    QCOMPARE(label["name"].toString(), QString("Label1"));
    QCOMPARE(label["kind"].toString(), QString("label"));
    QCOMPARE(label["parent"].toString(), QString("Form1"));
    QCOMPARE(label["text"].toString(), QString("TESTEK"));
    QCOMPARE(label["font"].toObject()["color"].toString(), QString("teal"));
    // A missing key would read as Undefined, which is not equal to Null: the key has to be present
    // and hold null.
    QCOMPARE(label["background"], QJsonValue(QJsonValue::Null));
    const QJsonObject button = form1["controls"].toArray()[4].toObject();
    QCOMPARE(button["kind"].toString(), QString("button"));
    QCOMPARE(button["focused"].toBool(), true);
    QCOMPARE(button["font"].toObject()["color"], QJsonValue(QJsonValue::Null));
}

// The expected value tells three cases apart: a string is what gets read, a default QJsonValue()
// is null, meaning the key is there with nothing to read, and Undefined means the key is absent
// from the control.
void ProbeTest::dumpReadsWhatAssistiveTechnologyReads_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QJsonValue>("read");
    // Taken from the figure's own text table, so rewording the description there needs no change
    // here. The entry must exist, as the pointer is dereferenced unchecked.
    const QString dice = QString::fromUtf8(testek::view::figureText("dice-stacked")->description);
    QTest::newRow("label, its caption") << "Form1.Label1"
                                        << "accessibleName" << QJsonValue("TESTEK");
    QTest::newRow("label, with its exponent in place")
        << "Form2.Label8"
        << "accessibleName" << QJsonValue("Az 1 centiméter oldalhosszúságú négyzet területe 1 négyzetcentiméter.");
    QTest::newRow("exponent, not read on its own") << "Form2.Label9"
                                                   << "accessibleName" << QJsonValue();
    QTest::newRow("label, no description") << "Form1.Label1"
                                           << "accessibleDescription" << QJsonValue(QJsonValue::Undefined);
    QTest::newRow("figure, its name") << "Form2.Image1"
                                      << "accessibleName" << QJsonValue("Két egymásra tett dobókocka");
    QTest::newRow("figure, its description") << "Form2.Image1"
                                             << "accessibleDescription" << QJsonValue(dice);
    QTest::newRow("button, its caption") << "Form1.Button1"
                                         << "accessibleName" << QJsonValue("Felszín");
    QTest::newRow("radio group, its title") << "Form4.RadioGroup1"
                                            << "accessibleName" << QJsonValue("Válaszok");
    QTest::newRow("screen never opened, nothing to read yet") << "Form12.Label1"
                                                              << "accessibleName" << QJsonValue();
}

// Runs once per row, but the static run starts the process only for the first row and the others
// reuse its dump. The session opens Form1, Form2 and Form4; a row that expects a name on another
// screen needs a click added to it, and the reply count and index changed to match.
void ProbeTest::dumpReadsWhatAssistiveTechnologyReads()
{
    QFETCH(QString, control);
    QFETCH(QString, key);
    QFETCH(QJsonValue, read);
    // A screen's window, which assistive technology reads, exists once the
    // screen has been shown.
    static const Run run = probe({"run", "-"}, "click Form1.Button1\nclick Form2.Button1\nclick Form1.Button3\n"
                                               "click Form4.Button1\ndump\n");
    QCOMPARE(run.lines.size(), 5);
    QJsonObject found;
    for (const QJsonValue& screen : run.lines[4]["state"]["screens"].toArray())
        if (screen["name"] == control.section(u'.', 0, 0))
            for (const QJsonValue& c : screen["controls"].toArray())
                if (c["name"] == control.section(u'.', 1))
                    found = c.toObject();
    QVERIFY2(!found.isEmpty(), qPrintable(control));
    // value() gives Undefined for an absent key, which is what the row without a description
    // expects.
    QCOMPARE(found.value(key), read);
}

// Each row is sent to a new program with only Form1 shown, which is why Form2 and Form4 count as
// hidden. The reason is the start of the expected text, so a reply may add details after it.
void ProbeTest::commandsAnswerOneLineEach_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("reason");
    QTest::newRow("click of a shown button") << "click Form1.Button1" << true << "";
    QTest::newRow("control of a hidden screen") << "click Form2.Button1" << false << "screen not shown";
    QTest::newRow("unknown control") << "click Form1.Button9" << false << "unknown control";
    QTest::newRow("unknown screen") << "click Form0.Button1" << false << "unknown screen";
    QTest::newRow("unknown command") << "jump Form1" << false << "unknown command";
    QTest::newRow("unknown key") << "key Form1.Button1 f1" << false << "unknown key";
    QTest::newRow("key where the focus is") << "key focus tab" << true << "";
    QTest::newRow("Shift+Tab where the focus is") << "key focus backtab" << true << "";
    QTest::newRow("unknown key where the focus is") << "key focus f1" << false << "unknown key";
    QTest::newRow("tab strip missing") << "tab Form1.Button1 2" << false << "not a tab strip";
    QTest::newRow("menu of a hidden screen") << "menu Form4.Kocka1" << false << "screen not shown";
    QTest::newRow("zoom") << "zoom 150" << true << "";
    QTest::newRow("zoom to fit") << "zoom fit" << true << "";
    QTest::newRow("zoom out of range") << "zoom 1200" << false << "zoom from 100 to 1100";
    // Form1 is 592 pixels wide at 100 %, so x = 600 lies past its right edge.
    QTest::newRow("tap outside the client area") << "tap Form1 600 10" << false << "outside the client area";
    QTest::newRow("tap on a hidden screen") << "tap Form2 10 10" << false << "screen not shown";
    QTest::newRow("tap at a control") << "tap Form1.Button1 10 10" << false << "not a screen";
}

// The comment and the blank line sent ahead of the command must bring no reply, hence exactly one
// line. A refused command still leaves the exit code at 0; the refusal shows only in "ok" and
// "reason".
void ProbeTest::commandsAnswerOneLineEach()
{
    QFETCH(QString, command);
    QFETCH(bool, ok);
    QFETCH(QString, reason);
    const Run run = probe({"run", "-"}, ("# a comment\n\n" + command + "\n").toUtf8());
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.lines.size(), 1);
    QCOMPARE(run.lines[0]["cmd"].toString(), command.section(' ', 0, 0));
    QCOMPARE(run.lines[0]["ok"].toBool(), ok);
    if (!ok)
        QVERIFY2(run.lines[0]["reason"].toString().startsWith(reason), qPrintable(run.lines[0]["reason"].toString()));
}

// Zoomed, the shot is in device pixels and a tap at a button's place in it
// lands on the button and clicks it.
void ProbeTest::zoomedSessionThroughTheProbe()
{
    // The folder is deleted with this object, so the shot has to be read before the test returns.
    QTemporaryDir dir;
    const QString shot = dir.filePath("form1.png");
    // Form1.Button1 is at 480, 48, 75 × 25 at 100 %: at 200 % its centre is at 1035, 121.
    const Run run = probe(
        {"run", "-"},
        ("zoom 200\nshot Form1 " + shot + "\npress Form1 1035 121\ndump\ntap Form1 1035 121\ndump\n").toUtf8());
    // Replies by index: 0 zoom, 1 shot, 2 press, 3 dump, 4 tap, 5 dump.
    QCOMPARE(run.lines.size(), 6);
    // Twice the client area of 592 × 423.
    QCOMPARE(QImage(shot).size(), QSize(1184, 846));
    // The centre is (480 + 37.5) × 2 = 1035 across and (48 + 12.5) × 2 = 121 down.
    QCOMPARE(run.lines[2]["hit"].toString(), QString("Form1.Button1"));
    QCOMPARE(run.lines[3]["state"]["shown"].toArray(), QJsonArray({"Form1"})); // a press alone clicks nothing
    QCOMPARE(run.lines[4]["hit"].toString(), QString("Form1.Button1"));
    QCOMPARE(run.lines[5]["state"]["shown"].toArray(), QJsonArray({"Form2"}));
}

// Form1.Button4 ends the program but not the session: the next click is refused as "ended", while
// "dump" still answers and reports the end.
void ProbeTest::endedProgramRefusesCommands()
{
    const Run run = probe({"run", "-"}, "click Form1.Button4\nclick Form1.Button1\ndump\n");
    QCOMPARE(run.lines.size(), 3);
    QCOMPARE(run.lines[0]["ok"].toBool(), true);
    QCOMPARE(run.lines[1]["ok"].toBool(), false);
    QCOMPARE(run.lines[1]["reason"].toString(), QString("ended"));
    QCOMPARE(run.lines[2]["state"].toObject()["ended"].toBool(), true);
}

void ProbeTest::restartStartsTheProgramAnew()
{
    const Run run = probe({"run", "-"}, "click Form1.Button4\nrestart\ndump\nclick Form1.Button1\ndump\n");
    QCOMPARE(run.lines.size(), 5);
    QCOMPARE(run.lines[0]["ok"].toBool(), true);
    QCOMPARE(run.lines[1]["cmd"].toString(), QString("restart"));
    QCOMPARE(run.lines[1]["ok"].toBool(), true);
    // The ended program is gone: the new one starts on its main screen.
    QCOMPARE(run.lines[2]["state"]["ended"].toBool(), false);
    QCOMPARE(run.lines[2]["state"]["shown"].toArray(), QJsonArray({"Form1"}));
    // The same click is refused after an end without "restart"; here it must work and lead to
    // Form2.
    QCOMPARE(run.lines[3]["ok"].toBool(), true);
    QCOMPARE(run.lines[4]["state"]["shown"].toArray(), QJsonArray({"Form2"}));
}

// The digest of a state is the hash of the dump of that state, so two runs
// that print the same digests have passed through the same states.
void ProbeTest::digestIsTheDumpsHash()
{
    const Run run = probe({"run", "-"}, "digest\ndump\nclick Form1.Button1\ndigest\ndump\n");
    QCOMPARE(run.lines.size(), 5);
    // The digests are replies 0 and 3, each followed directly by the dump of the same state,
    // replies 1 and 4.
    for (int i : {0, 3}) {
        QCOMPARE(run.lines[i]["cmd"].toString(), QString("digest"));
        // The hash covers the compact form. QJsonObject keeps its keys sorted, so parsing the
        // printed state and writing it again gives the same bytes.
        const QByteArray dump = QJsonDocument(run.lines[i + 1]["state"].toObject()).toJson(QJsonDocument::Compact);
        QCOMPARE(run.lines[i]["sha256"].toString(),
                 QString::fromLatin1(QCryptographicHash::hash(dump, QCryptographicHash::Sha256).toHex()));
    }
    // The click between the two changed the state, so a digest that ignored its input would fail
    // here.
    QVERIFY(run.lines[0]["sha256"] != run.lines[3]["sha256"]);
}

// What a pause in reading makes ready is there after "pause", however fast
// the commands come: the window of the screen the main screen leads to is
// built, so its label reads its caption.
void ProbeTest::pauseMakesTheScreensAheadReady()
{
    const Run run = probe({"run", "-"}, "pause\ndump\nclick Form1.Button4\npause\n");
    QCOMPARE(run.lines.size(), 4);
    QCOMPARE(run.lines[0]["ok"].toBool(), true);
    // Stays null if Form2 is not found, and the string check below then fails. This session never
    // opens Form2, so only the pause can have given its first control a name.
    QJsonValue name;
    for (const QJsonValue& screen : run.lines[1]["state"]["screens"].toArray())
        if (screen["name"] == "Form2")
            name = screen["controls"][0]["accessibleName"];
    QVERIFY(name.isString() && !name.toString().isEmpty());
    // Once the program has ended there is nothing to make ready, and "pause" is refused like a
    // click.
    QCOMPARE(run.lines[3]["ok"].toBool(), false);
    QCOMPARE(run.lines[3]["reason"].toString(), QString("ended"));
}

// The files are named after the screens, Form1.png upwards with no gaps. Only the width is
// compared, since the screens differ in height; Form9 is one pixel narrower than the rest.
void ProbeTest::shotsWriteEveryScreen()
{
    QTemporaryDir dir;
    QCOMPARE(probe({"shots", dir.path()}).exitCode, 0);
    for (int i = 1; i <= testek::content::screenCount(); ++i) {
        const QImage image(dir.filePath(QString("Form%1.png").arg(i)));
        QVERIFY2(!image.isNull(), qPrintable(QString("Form%1").arg(i)));
        QCOMPARE(image.width(), i == 9 ? 591 : 592);
    }
}

void ProbeTest::figuresWriteEveryDrawing()
{
    QTemporaryDir dir;
    QCOMPARE(probe({"figures", dir.path()}).exitCode, 0);
    const QImage net(dir.filePath("cube-net.png"));
    QCOMPARE(net.size(), QSize(256, 192));
    // A lower bound, so that new drawings can be added without touching the test.
    QVERIFY(QDir(dir.path()).entryList({"*.png"}).size() >= 10);
}

// ProbeTest is declared in a source file, not a header, so its moc output has to be included here,
// after the complete class.
TESTEK_TEST_MAIN(ProbeTest)
#include "test_probe.moc"
