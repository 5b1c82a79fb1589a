// SPDX-License-Identifier: GPL-3.0-or-later
// A whole session typed on the keyboard alone (tests/scripts/
// keyboard_session.probe): after every press the screen shown is the one the
// script expects, so no press navigates where the pupil did not mean to go.

#include "support/test_main.h"

#include "driver.h"
#include "probe_commands.h"
#include "program.h"
#include "screen_window.h"
#include "widgets.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>

using namespace testek;
using namespace testek::model;

namespace {

const QString script = QStringLiteral(TESTEK_TEST_DATA "/scripts/keyboard_session.probe");

// One press of the script with what must hold after it.
struct Press {
    int line = 0;
    QString command;
    QString screen;
    QString focus; // empty: not checked
};

// The presses of the script; the expectation of a "#>" line holds from the
// press above it on.
QList<Press> readScript(QString* initialScreen)
{
    QFile file(script);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QList<Press> presses;
    QString screen;
    int number = 0;
    for (const QString& raw : QString::fromUtf8(file.readAll()).split(u'\n')) {
        ++number;
        const QString line = raw.trimmed();
        if (line.startsWith(u"#>")) {
            const QStringList words = line.mid(2).split(u' ', Qt::SkipEmptyParts);
            screen = words.value(0);
            if (presses.isEmpty()) {
                *initialScreen = screen;
            } else {
                presses.back().screen = screen;
                presses.back().focus = words.value(1);
            }
            continue;
        }
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        presses.append({number, line, screen, {}});
    }
    return presses;
}

} // namespace

class KeyboardSessionTest : public QObject {
    Q_OBJECT
private slots:
    void everyPressLandsWhereExpected();
    void probeReplaysTheScript();
};

void KeyboardSessionTest::everyPressLandsWhereExpected()
{
    QString initial;
    const QList<Press> presses = readScript(&initial);
    QVERIFY2(presses.size() > 50, qPrintable(script));
    QStringList screensSeen;
    Driver d;
    QCOMPARE(d.program()->shownScreens().front()->name(), initial);
    for (const Press& press : presses) {
        const QString where = QStringLiteral("line %1: %2").arg(press.line).arg(press.command);
        QVERIFY2(press.command.startsWith(u"key focus "), qPrintable(where + " is not a key press"));
        const QJsonObject answer = probe::run(d, press.command);
        QVERIFY2(answer["ok"].toBool(), qPrintable(where + ": " + answer["reason"].toString()));
        const auto shown = d.program()->shownScreens();
        QVERIFY2(shown.size() == 1, qPrintable(where));
        QVERIFY2(shown.front()->name() == press.screen,
                 qPrintable(where + " went to " + shown.front()->name() + ", not " + press.screen));
        if (!press.focus.isEmpty())
            QVERIFY2(focusName(*shown.front()) == press.focus,
                     qPrintable(where + " left the focus on " + focusName(*shown.front()) + ", not " + press.focus));
        QVERIFY2(shown.front()->showsFocusFrame(), qPrintable(where + " shows no focus frame"));
        if (!screensSeen.contains(press.screen))
            screensSeen << press.screen;
    }
    QCOMPARE(screensSeen, QStringList({"Form1", "Form2", "Form5", "Form11", "Form12", "Form4"}));
    // The whole set was played: its score is on Form4.
    const QString score = d.program()->screen("Form4")->label("Label3")->caption();
    QVERIFY2(score.startsWith(u"A 7 kérdésből "), qPrintable(score));
}

// The same file through the probe, as a reviewer replays it.
void KeyboardSessionTest::probeReplaysTheScript()
{
    QString initial;
    const QList<Press> presses = readScript(&initial);
    QProcess probe;
    probe.start(QStringLiteral(TESTEK_PROBE), {"run", script});
    QVERIFY(probe.waitForFinished(120000));
    QCOMPARE(probe.exitCode(), 0);
    const QList<QByteArray> lines = probe.readAllStandardOutput().trimmed().split('\n');
    QCOMPARE(lines.size(), presses.size());
    for (qsizetype i = 0; i < lines.size(); ++i)
        QVERIFY2(QJsonDocument::fromJson(lines[i]).object()["ok"].toBool(), lines[i].constData());
}

TESTEK_TEST_MAIN(KeyboardSessionTest)
#include "test_keyboard_session.moc"
