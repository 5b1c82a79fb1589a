// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader hears: maths as a Hungarian teacher reads it, on every
// caption of every screen and in every question record; counts with their
// article and suffix; the text a screen reads on arrival, in reading order.

#include "support/test_main.h"

#include "driver.h"
#include "shipped.h"
#include "figure_texts.h"
#include "exercises/record.h"
#include "probe_commands.h"
#include "program.h"
#include "screen_window.h"
#include "spoken_text.h"
#include "widgets.h"

#include <QAccessible>
#include <QRegularExpression>
#include <QTabBar>

using namespace testek;
using namespace testek::model;
using namespace testek::view;

namespace {

// What must never be read as a symbol: operators, slashes, arrows and
// chevrons, raised or lowered characters, a unit's power written after it.
const QRegularExpression unspoken(QStringLiteral("[*·×=/<>²³⁰¹⁴-⁹₀-₉ₐ-ₜ]|--|\\b(mm|cm|dm|km|m)[23]\\b"),
                                  QRegularExpression::UseUnicodePropertiesOption);

QStringList symbolsLeft(const QString& spoken)
{
    QStringList found;
    for (auto it = unspoken.globalMatch(spoken); it.hasNext();)
        found << it.next().captured();
    return found;
}

} // namespace

class SpokenTextTest : public QObject {
    Q_OBJECT
private slots:
    void mathsInWords_data();
    void mathsInWords();
    void everyCaptionReadsInWords();
    void everyRecordReadsInWords();
    void outOf_data();
    void outOf();
    void arrivalReadsTheScreenInReadingOrder();
    void aStepSpeaksWhatItShowsOnTheNextControl();
    void aTabSpeaksItsDrawingOnTheTab();
    void f2ReadsTheScreenAgainWithoutMovingTheFocus();
    void aWindowBuiltAgainReadsItsScreenOnArrival();
    void aCaptionWithoutWordsIsNotRead();
};

void SpokenTextTest::mathsInWords_data()
{
    QTest::addColumn<QString>("written");
    QTest::addColumn<QString>("spoken");
    QTest::newRow("product and equals") << "A = 6 * a²"
                                        << "A egyenlő 6 szorozva a négyzet";
    QTest::newRow("middle dot") << "a · b"
                                << "a szorozva b";
    QTest::newRow("cube of a letter") << "V = a³"
                                      << "V egyenlő a köb";
    QTest::newRow("raised unit") << "1 cm²"
                                 << "1 négyzetcentiméter";
    QTest::newRow("cubic decimetre") << "1 dm³ = 1 liter"
                                     << "1 köbdeciméter egyenlő 1 liter";
    QTest::newRow("unit power in a record") << "294 cm2"
                                            << "294 négyzetcentiméter";
    QTest::newRow("cubic metre in a record") << "V=1 m3 ?"
                                             << "V egyenlő 1 köbméter?";
    QTest::newRow("plain unit after a number") << "12 cm"
                                               << "12 centiméter";
    QTest::newRow("metre only after a number, a letter otherwise") << "a=m, 6 m"
                                                                   << "a egyenlő m, 6 méter";
    QTest::newRow("a unit answered on its own") << "km"
                                                << "kilométer";
    QTest::newRow("litre after a number") << "15 l = 15000"
                                          << "15 liter egyenlő 15000";
    QTest::newRow("base index") << "V = Tₐ * m"
                                << "V egyenlő T alap szorozva m";
    QTest::newRow("edge with its length between slashes") << " a  /5/"
                                                          << "a egyenlő 5";
    QTest::newRow("a fraction") << "2/3 része"
                                << "2 harmad része";
    QTest::newRow("a mixed number") << "6 2/5 m"
                                    << "6 egész 2 ötöd méter";
    QTest::newRow("division by a number") << "V  =  T   *  m  / 3"
                                          << "V egyenlő T szorozva m osztva 3";
    QTest::newRow("slashes as brackets") << "A periféria /kerület / szó"
                                         << "A periféria, kerület, szó";
    QTest::newRow("arrows left out") << "1 mm² * 100 ---------->1 cm²"
                                     << "1 négyzetmilliméter szorozva 100, 1 négyzetcentiméter";
    QTest::newRow("next button") << "Tovább >>"
                                 << "Tovább";
    QTest::newRow("back button") << "<< Vissza"
                                 << "Vissza";
    QTest::newRow("sum") << "l + c = e + 2"
                         << "l plusz c egyenlő e plusz 2";
    QTest::newRow("hyphenated words stay") << "Alap-és fedőlapok, Pitagorasz-tétel"
                                           << "Alap-és fedőlapok, Pitagorasz-tétel";
    QTest::newRow("a gap to fill") << "3400 cm=340 ...."
                                   << "3400 centiméter egyenlő 340 …";
    QTest::newRow("plain text stays") << "Helyes a válaszod."
                                      << "Helyes a válaszod.";
    // Each form is tried only on a text that may hold it: these are the
    // edges of those quick tests.
    QTest::newRow("metre written close to its number") << "5m"
                                                       << "5 méter";
    QTest::newRow("a letter first, then metres after a number") << "m = 5 m"
                                                                << "m egyenlő 5 méter";
    QTest::newRow("a litre answered on its own, with spaces") << " l "
                                                              << "liter";
    QTest::newRow("letters of units inside words stay") << "Kilépés a programból"
                                                        << "Kilépés a programból";
    QTest::newRow("a pause before a full stop closes up") << "Tovább >> ."
                                                          << "Tovább.";
}

void SpokenTextTest::mathsInWords()
{
    QFETCH(QString, written);
    QFETCH(QString, spoken);
    QCOMPARE(spokenMaths(written), spoken);
}

// Every screen's labels as a screen reader gets them (each sentence with the
// labels read within it, whatever is hidden now), its buttons, tabs, menu
// commands and the window's title: no symbol is left to be read as one.
void SpokenTextTest::everyCaptionReadsInWords()
{
    Driver driver;
    QStringList faults;
    int read = 0;
    for (ScreenWindow* screen : driver.program()->screens()) {
        QStringList heard{screen->spokenTitle()};
        for (QWidget* control : screen->controls()) {
            if (auto* label = qobject_cast<LabelView*>(control)) {
                heard << spokenMaths(label->spokenCaption());
            } else if (auto* button = qobject_cast<ButtonView*>(control)) {
                heard << button->accessibleName();
            } else if (auto* strip = qobject_cast<TabStripView*>(control)) {
                for (const QString& tab : strip->tabs())
                    heard << spokenMaths(tab);
            }
        }
        for (QAction* command : screen->commands())
            heard << spokenMaths(command->text());
        for (const QString& text : heard) {
            ++read;
            if (const QStringList left = symbolsLeft(text); !left.isEmpty())
                faults << screen->name() + ": \"" + text + "\" still reads " + left.join(u' ');
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    QVERIFY(read > 400);
}

void SpokenTextTest::everyRecordReadsInWords()
{
    QStringList faults;
    for (const model::exercises::QuestionBank& bank : content::shippedContent().banks) {
        for (const QString& record : bank.records) {
            const model::exercises::QuestionRecord split = model::exercises::splitRecord(record);
            for (const QString& text : QStringList{split.question} + split.answers)
                if (const QStringList left = symbolsLeft(spokenMaths(text)); !left.isEmpty())
                    faults << "\"" + text + "\" reads \"" + spokenMaths(text) + "\": " + left.join(u' ');
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
}

void SpokenTextTest::outOf_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("spoken");
    QTest::newRow("egy: az, -ből") << 1 << "az 1-ből";
    QTest::newRow("kettő: a, -ből") << 2 << "a 2-ből";
    QTest::newRow("három: a, -ból") << 3 << "a 3-ból";
    QTest::newRow("öt: az, -ből") << 5 << "az 5-ből";
    QTest::newRow("hat: a, -ból") << 6 << "a 6-ból";
    QTest::newRow("hét: a, -ből") << 7 << "a 7-ből";
    QTest::newRow("tíz: a, -ből") << 10 << "a 10-ből";
    QTest::newRow("húsz: a, -ból") << 20 << "a 20-ból";
    QTest::newRow("ötven: az, -ből") << 50 << "az 50-ből";
    QTest::newRow("tizenhárom: a, -ból") << 13 << "a 13-ból";
}

void SpokenTextTest::outOf()
{
    QFETCH(int, count);
    QFETCH(QString, spoken);
    QCOMPARE(view::outOf(count), spoken);
}

// Arriving at a lesson screen: the window's name says the lesson and the
// place, the focused control carries the text, labels by lines from the top
// and left to right, then the drawings' titles.
void SpokenTextTest::arrivalReadsTheScreenInReadingOrder()
{
    Driver driver;
    QVERIFY(driver.key("Form1.Button1", "space").ok);
    QVERIFY(driver.key("focus", "right").ok);
    ScreenWindow* hub = driver.program()->screen("Form2");
    QVERIFY(driver.key("Form2.Button2", "space").ok);
    ScreenWindow* form5 = driver.program()->screen("Form5");
    QVERIFY(form5->isVisible() && !hub->isVisible());
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(form5);
    QCOMPARE(window->text(QAccessible::Name), QStringLiteral("Kocka felszíne, 1. lépés a 3-ból"));
    QCOMPARE(focusName(*form5), QStringLiteral("Button2"));
    QCOMPARE(form5->lastSpokenOn(), form5->button("Button2"));
    QCOMPARE(form5->lastSpoken(), QStringLiteral("A kockának 6 lapja 8 csúcsa 12 éle van. Ábra: ")
                                      + QString::fromUtf8(figureText("cube-wireframe")->title) + u'.');
    QCOMPARE(form5->button("Button2")->accessibleDescription(), form5->lastSpoken());
    // Gone on, the control no longer carries it.
    QVERIFY(driver.key("focus", "tab").ok);
    QCoreApplication::processEvents();
    QVERIFY(form5->button("Button2")->accessibleDescription().isEmpty());
}

// Form11's first step shows a drawing and four sentences and hands the focus
// to the next step: that button carries them, in reading order.
void SpokenTextTest::aStepSpeaksWhatItShowsOnTheNextControl()
{
    Driver driver;
    driver.program()->session().navigate(driver.program()->mainScreen()->model(), "Form11");
    QCoreApplication::processEvents();
    ScreenWindow* form11 = driver.program()->screen("Form11");
    QCOMPARE(focusName(*form11), QStringLiteral("Button5"));
    QVERIFY(driver.key("focus", "space").ok);
    QCOMPARE(focusName(*form11), QStringLiteral("Button6"));
    QCOMPARE(form11->lastSpokenOn(), form11->button("Button6"));
    QCOMPARE(form11->lastSpoken(), QStringLiteral("Vágjuk el ismét a kockát a kékkel jelölt él mentén! Terítsük ki a "
                                                  "síkba a testet! Ábra: ")
                                       + QString::fromUtf8(figureText("cube-opened")->title) + u'.');
}

// A tab showing its drawing: the selected tab, which has the screen reader's
// attention, carries the drawing's title in its name until another is chosen.
void SpokenTextTest::aTabSpeaksItsDrawingOnTheTab()
{
    Driver driver;
    QVERIFY(driver.key("Form1.Button1", "space").ok);
    ScreenWindow* hub = driver.program()->screen("Form2");
    QTabBar* bar = hub->tabStrip("TabControl1")->tabBar();
    QCOMPARE(hub->focusWidget(), bar);
    QVERIFY(driver.key("focus", "right").ok);
    const QString dice = QString::fromUtf8(figureText("dice-stacked")->title);
    QCOMPARE(bar->accessibleTabName(1), QStringLiteral("Kocka. Ábra: ") + dice + u'.');
    QVERIFY(driver.key("focus", "right").ok);
    QCOMPARE(bar->accessibleTabName(1), QStringLiteral("Kocka"));
    QVERIFY(bar->accessibleTabName(2).startsWith(QStringLiteral("Téglatest. Ábra: ")));
}

// F2 hands the whole screen, title and place first, to the screen reader as a
// notification: the focus stays where it is.
void SpokenTextTest::f2ReadsTheScreenAgainWithoutMovingTheFocus()
{
    Driver driver;
    driver.program()->session().navigate(driver.program()->mainScreen()->model(), "Form11");
    QCoreApplication::processEvents();
    ScreenWindow* form11 = driver.program()->screen("Form11");
    const QString before = focusName(*form11);
    QVERIFY(driver.key("focus", "f2").ok);
    QCOMPARE(focusName(*form11), before);
    QVERIFY(form11->lastSpoken().startsWith(QStringLiteral("Kocka felszíne, 2. lépés a 3-ból. Vágjuk el a kockát")));
    auto* announcement = form11->findChild<AnnouncementView*>();
    QVERIFY(announcement);
    QCOMPARE(announcement->message(), form11->lastSpoken());
    QCOMPARE(QAccessible::queryAccessibleInterface(announcement)->role(), QAccessible::Notification);
}

// A lesson screen far from the one read is given back and built again when
// it is shown again: it still reads its screen on arrival, on its first step.
void SpokenTextTest::aWindowBuiltAgainReadsItsScreenOnArrival()
{
    Driver driver;
    driver.program()->session().navigate(driver.program()->mainScreen()->model(), "Form11");
    QCoreApplication::processEvents();
    QVERIFY(driver.key("focus", "space").ok);
    QVERIFY(driver.key("Form11.Button3", "space").ok);
    QVERIFY(probe::run(driver, "pause")["ok"].toBool());
    QVERIFY(probe::run(driver, "click Form2.Button1")["ok"].toBool());
    QVERIFY(probe::run(driver, "pause")["ok"].toBool());
    QVERIFY2(!driver.program()->builtScreen(*driver.program()->session().screen("Form11")), "Form11 is kept");
    driver.program()->session().navigate(driver.program()->mainScreen()->model(), "Form11");
    QCoreApplication::processEvents();
    ScreenWindow* form11 = driver.program()->builtScreen(*driver.program()->session().screen("Form11"));
    QVERIFY(form11 && form11->isVisible());
    QCOMPARE(focusName(*form11), QStringLiteral("Button5"));
    QCOMPARE(form11->lastSpokenOn(), form11->button("Button5"));
    QVERIFY(form11->lastSpoken().startsWith(QStringLiteral("Vágjuk el a kockát a kékkel jelölt élek mentén!")));
}

// The exercise screen before a topic shows only the dash of the verdict to
// come: arriving there, nothing of it is read, only how to begin.
void SpokenTextTest::aCaptionWithoutWordsIsNotRead()
{
    Driver driver;
    QVERIFY(driver.key("Form1.Button3", "space").ok);
    ScreenWindow* form4 = driver.program()->screen("Form4");
    QVERIFY(form4->isVisible());
    QVERIFY(!form4->label("Label1")->isHidden());
    QCOMPARE(form4->label("Label1")->caption(), QStringLiteral("-"));
    QCOMPARE(form4->spokenText(), QString());
    QCOMPARE(form4->lastSpoken(), QStringLiteral("Válassz témát: F10 a menüsor."));
}

TESTEK_TEST_MAIN(SpokenTextTest)
#include "test_spoken_text.moc"
