// SPDX-License-Identifier: GPL-3.0-or-later
// What assistive technology reads, through Qt's accessibility interfaces:
// the sentence a label is heard as, with the labels laid over it in place;
// a name for every control shown in every state a pupil can reach; each
// screen a window named by its caption; figures with name and description;
// the exercise screen announcing its question, verdict and score.

#include "support/test_main.h"
#include "shipped.h"
#include "exercises/question_set.h"

#include "accessibility.h"
#include "program.h"
#include "driver.h"
#include "probe_commands.h"
#include "support/lesson_walk.h"
#include "screen_window.h"
#include "spoken_text.h"
#include "widgets.h"

#include <QAccessible>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QTabBar>

#include <set>

using namespace testek;
using namespace testek::model;
using namespace testek::view;

// Drives the program through its Driver and compares what Qt's accessibility interfaces report
// with fixed sentences and general rules. spokenCaption() works on bare text and geometry; the
// other tests build a Driver of their own and read its screens. Most rules sit in
// faultsOfShownScreens(), which collects faults as text so that one run reports them together, and
// the tests that walk hubs, exercises and lessons call it after their actions. Change events go
// through the global `heard`, filled only while a Listening is alive. The metatype declarations
// let QTest data columns carry these types.
Q_DECLARE_METATYPE(std::vector<CaptionLine>)
Q_DECLARE_METATYPE(std::vector<OverlayText>)
Q_DECLARE_METATYPE(std::vector<int>)
Q_DECLARE_METATYPE(const walk::Lesson*)

namespace {

// A caption laid out in a font of fixed advance: each line's characters
// `advance` pixels apart from x 0, lines `height` pixels apart from y 0.
std::vector<CaptionLine> monospaced(const QString& caption, std::vector<int> lineStarts = {}, qreal advance = 6,
                                    qreal height = 13)
{
    // Line starts are character indexes into the caption, and the first line's 0 is implied. With
    // lineStarts {13} the first line covers characters 0 to 12 at y 0 and the second starts at
    // character 13 at y 13.
    std::vector<int> starts{0};
    starts.insert(starts.end(), lineStarts.begin(), lineStarts.end());
    std::vector<CaptionLine> lines;
    for (size_t i = 0; i < starts.size(); ++i) {
        const int end = i + 1 < starts.size() ? starts[i + 1] : int(caption.size());
        CaptionLine line{starts[i], qreal(i) * height, height, {}};
        // Runs to `<=`, so a line holds one x more than it has characters, the last being the
        // right edge of its text. "A  b" has 4 characters and gets 0, 6, 12, 18 and 24.
        for (int k = 0; k <= end - starts[i]; ++k)
            line.xs.push_back(k * advance);
        lines.push_back(line);
    }
    return lines;
}

QString nameOf(QObject* object)
{
    // An object without an interface gives the same empty string as one without a name, so callers
    // that test for emptiness cannot tell the two apart.
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(object);
    return accessible ? accessible->text(QAccessible::Name) : QString();
}

// Every interface below `root`, depth first.
void collect(QAccessibleInterface* root, std::vector<QAccessibleInterface*>& into)
{
    // The root itself is not added, and a null child is passed over. A parent comes before its
    // children in the result.
    for (int i = 0; i < root->childCount(); ++i) {
        if (QAccessibleInterface* child = root->child(i)) {
            into.push_back(child);
            collect(child, into);
        }
    }
}

// What is wrong with what a screen reader gets of the screens shown: a
// screen not a named window, a control shown without a name, a figure
// without a description, a label read twice or an overlay read on its own.
QStringList faultsOfShownScreens(const Driver& driver)
{
    QStringList faults;
    for (ScreenWindow* screen : driver.program()->shownScreens()) {
        const QString where = screen->name() + u'.';
        QAccessibleInterface* window = QAccessible::queryAccessibleInterface(screen);
        // Its name is its caption, with its place in its lesson after it.
        if (!window || window->role() != QAccessible::Window
            || !window->text(QAccessible::Name).startsWith(screen->windowTitle()))
            faults << where + " is not a window named by its caption";
        if (!window)
            continue;
        std::vector<QAccessibleInterface*> tree;
        collect(window, tree);
        std::multiset<QObject*> read;
        for (QAccessibleInterface* node : tree)
            read.insert(node->object());

        for (QWidget* w : screen->controls()) {
            if (!w->isVisible())
                continue;
            const QString name = where + w->objectName();
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(w);
            auto* label = qobject_cast<LabelView*>(w);
            // A label on another's line of a tab's face is heard in that
            // one's name.
            if (const LabelView* reader = label ? lineReader(label) : nullptr; reader && reader != label) {
                if (read.count(w))
                    faults << name + " is read on its own";
                if (!accessible->state().invisible)
                    faults << name + " is not marked as not read";
                if (!nameOf(const_cast<LabelView*>(reader)).contains(spokenMaths(label->spokenCaption()).trimmed()))
                    faults << name + " is not heard in its line: " + nameOf(const_cast<LabelView*>(reader));
                continue;
            }
            if (label && label->readWithin()) {
                if (read.count(w))
                    faults << name + " is read on its own";
                if (!accessible->state().invisible)
                    faults << name + " is not marked as not read";
                continue;
            }
            // A label that shows no text has nothing to be read.
            if (label && label->caption().trimmed().isEmpty()) {
                if (!accessible->text(QAccessible::Name).isEmpty())
                    faults << name + " shows nothing but reads " + accessible->text(QAccessible::Name);
                continue;
            }
            if (read.count(w) != 1)
                faults << name + QString(" is in the tree %1 times").arg(read.count(w));
            // An exponent is heard within the sentence it belongs to.
            if (label && label->caption().trimmed().size() == 1 && label->caption().trimmed().front().isDigit())
                faults << name + " is an exponent read on its own";
            if (accessible->text(QAccessible::Name).trimmed().isEmpty())
                faults << name + " has no name";
            if (qobject_cast<FigureView*>(w) && accessible->text(QAccessible::Description).trimmed().isEmpty())
                faults << name + " has no description";
            if (auto* group = qobject_cast<RadioGroupView*>(w))
                for (int i = 0; i < group->items().size(); ++i)
                    if (nameOf(group->item(i)).trimmed().isEmpty())
                        faults << name + QString(" item %1 has no name").arg(i);
        }
        // Two buttons heard alike could not be told apart.
        std::set<QString> buttonNames;
        for (QWidget* w : screen->controls())
            if (qobject_cast<ButtonView*>(w) && w->isVisible() && !buttonNames.insert(nameOf(w)).second)
                faults << where + w->objectName() + " is named like another button: " + nameOf(w);
        // Every tab, menu and menu item, as the tree holds them.
        for (QAccessibleInterface* node : tree) {
            const QAccessible::Role role = node->role();
            const QString nodeName = node->text(QAccessible::Name);
            if ((role == QAccessible::PageTab || role == QAccessible::PageTabList) && nodeName != nodeName.trimmed())
                faults << where + QString(" the tab name '%1' carries spaces").arg(nodeName);
            if ((role == QAccessible::PageTab || role == QAccessible::MenuItem || role == QAccessible::PushButton
                 || role == QAccessible::RadioButton)
                && !node->state().invisible && node->text(QAccessible::Name).trimmed().isEmpty())
                faults << where + QString(" a %1 of %2 has no name").arg(role).arg(node->object()->objectName());
        }
    }
    return faults;
}

using Stops = std::vector<QStringList>;

// Finds the button by its caption, so the same helper call works on a hub and on the lesson
// screens, whatever the button is called there.
const QString nextCaption = QStringLiteral("Tovább >>");

// The one screen shown, or null.
ScreenWindow* current(const Driver& driver)
{
    // Two screens shown at once also give null, so a caller that gets a screen knows that it is
    // the only one.
    const auto shown = driver.program()->shownScreens();
    return shown.size() == 1 ? shown.front() : nullptr;
}

// From the main menu through the hub's tab of the lesson's solid to its
// first screen.
bool enterLesson(Driver& driver, const walk::Lesson& lesson)
{
    // The order matters: the menu button opens the hub whose tab is then selected, and the tab
    // decides which lesson the next button opens. `&&` stops at the first part that fails.
    return walk::click(driver, lesson.menuButton) && walk::selectTab(driver, lesson.hub, lesson.tab)
           && walk::press(driver, nextCaption);
}

// The steps of the screen shown, each as soon as it can be taken, the
// faults after each one appended to `faults`.
void takeStepsChecking(Driver& driver, const walk::Lesson& lesson, QStringList& faults)
{
    // One click a round. A button that stays usable after its click is found again in the next
    // round, so the limit of five rounds is what ends the loop then.
    for (int round = 0; round < 5; ++round) {
        bool clicked = false;
        for (QWidget* w : current(driver)->controls()) {
            auto* b = qobject_cast<ButtonView*>(w);
            // Buttons that walk::isWay() recognises by their caption are passed over, which leaves
            // the steps. Hidden or disabled steps are skipped for now and can be found in a later
            // round, once an earlier step has made them usable.
            if (b && !b->isHidden() && b->isEnabled() && !walk::isWay(lesson, b->text())) {
                const QString target = current(driver)->name() + u'.' + b->objectName();
                clicked = driver.click(target).ok;
                for (const QString& fault : faultsOfShownScreens(driver))
                    faults << "after " + target + ": " + fault;
                // The scan starts again from the first control after a click, so a button that the
                // click made usable is found even if it comes earlier in the order.
                break;
            }
        }
        // Reached when no step is left and also when the click was refused; both end the walk of
        // this screen.
        if (!clicked)
            return;
    }
}

// Templates without a tab: the tests copy them and set `tab`, and some also `chain`. The data rows
// hold their addresses, so they have to outlive the rows, which objects at namespace scope do.
const walk::Lesson surfaceHub{.menuButton = "Form1.Button1", .hub = "Form2"};
const walk::Lesson volumeHub{.menuButton = "Form1.Button2", .hub = "Form3"};

// What the update handler saw: the event, the label and its name then.
struct Heard {
    // The name is stored as it was when the event came, because the same label can be renamed
    // later in the test.
    QAccessible::Event type;
    QString object;
    QString name;
};
// Global because QAccessible takes a plain function as its handler, which cannot carry an object
// along. It keeps growing until the next Listening clears it.
std::vector<Heard> heard;

// Asks for the name while the event is being handled, so an entry shows what a screen reader would
// get if it asked at that moment. Other kinds of event are dropped.
void hear(QAccessibleEvent* event)
{
    if (event->type() == QAccessible::NameChanged || event->type() == QAccessible::Alert)
        heard.push_back({event->type(), event->object()->objectName(), nameOf(event->object())});
}

// The objects given the focus, as far as the screen reader hears of it.
QStringList focusHeard;

void hearFocus(QAccessibleEvent* event)
{
    if (event->type() == QAccessible::Focus && reachesAssistiveTechnology(event))
        focusHeard << (event->object() ? event->object()->objectName() : QString());
}

// Accessibility switched on, as a screen reader starting up would do, and
// what the program tells it recorded in `heard`, while it lives.
class Listening {
public:
    explicit Listening(QAccessible::UpdateHandler handler = hear)
        : m_platform(QGuiApplicationPrivate::platformIntegration()->accessibility()),
          m_previous(QAccessible::installUpdateHandler(handler))
    {
        focusHeard.clear();
        heard.clear();
        if (m_platform)
            m_platform->setActive(true);
    }
    ~Listening()
    {
        QAccessible::installUpdateHandler(m_previous);
        if (m_platform)
            m_platform->setActive(false);
    }
    Listening(const Listening&) = delete;
    Listening& operator=(const Listening&) = delete;

private:
    QPlatformAccessibility* m_platform;
    QAccessible::UpdateHandler m_previous;
};

// The names heard for the object in events of the type.
QStringList heardFor(const QString& object, QAccessible::Event type)
{
    // Matches the bare object name without its screen, so equally named labels of two screens
    // would be mixed. The names come in the order heard, repeats included, which lets a test check
    // that something was announced exactly once.
    QStringList names;
    for (const Heard& h : heard)
        if (h.object == object && h.type == type)
            names << h.name;
    return names;
}

} // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT
private slots:
    void spokenCaption_data();
    void spokenCaption();
    void labelsReadAsTheyShow_data();
    void labelsReadAsTheyShow();
    void everyShownControlIsRead_data();
    void everyShownControlIsRead();
    void everyLessonScreenIsReadThroughItsSteps_data();
    void everyLessonScreenIsReadThroughItsSteps();
    void figuresShareTheirDrawingsWords();
    void exerciseScreenAnnouncesItsChanges();
    void sentenceFollowsTheLabelsShownOverIt();
    void overlayWithItsOwnOverlaysIsReadInPlace();
    void screensBuiltWhileListenedToAreReadAlike();
    void renamedButtonIsHeard();
    void nothingBehindAnOpenMenuIsHeard_data();
    void tabFaceReadsAsTheScreen_data();
    void readAgainIsANotification_data();
    void readAgainIsANotification();
    void tabFaceReadsAsTheScreen();
    void nothingBehindAnOpenMenuIsHeard();
    void speechEndsWithTheVisit_data();
    void speechEndsWithTheVisit();
};

// The geometry is made by hand, so the results do not depend on installed fonts. With the default
// advance, character k spans x 6k to 6k + 6, and a line is 13 high. An overlay is its text and its
// box as x, y, width and height.
void AccessibilityTest::spokenCaption_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<std::vector<CaptionLine>>("lines");
    QTest::addColumn<std::vector<OverlayText>>("overlays");
    QTest::addColumn<QString>("spoken");

    const QString cm = "Az 1 cm oldalú négyzet területe 1 cm   .";
    // "cm" ends after 36 characters, so the gap of three spaces runs from x 216 to 234. An
    // exponent at 218, 8 wide, lies inside it.
    const qreal afterCm = 36 * 6;
    QTest::newRow("no overlays: runs of spaces read as one")
        << "A  =  6 *  a" << monospaced("A  =  6 *  a") << std::vector<OverlayText>{} << "A = 6 * a";
    QTest::newRow("exponent smaller and higher: superscript, no space before it")
        << cm << monospaced(cm) << std::vector<OverlayText>{{"2", {afterCm + 2, -8, 8, 13 - 4}}}
        << "Az 1 cm oldalú négyzet területe 1 cm².";
    QTest::newRow("exponent as tall as the line, half a line higher")
        << cm << monospaced(cm) << std::vector<OverlayText>{{"2", {afterCm + 2, -7, 9, 13}}}
        << "Az 1 cm oldalú négyzet területe 1 cm².";
    // The caption's 10 characters end at x 60 and the exponent starts at 61, so it belongs to the
    // last word although no gap was left for it.
    QTest::newRow("exponent of the caption's last word, past its end")
        << "1 l = 1 dm" << monospaced("1 l = 1 dm") << std::vector<OverlayText>{{"3", {61, -6, 8, 10}}}
        << "1 l = 1 dm³";
    QTest::newRow("coloured word over a run of spaces")
        << "A           mentén vágjuk el!" << monospaced("A           mentén vágjuk el!")
        << std::vector<OverlayText>{{"kékkel jelölt élek", {12, 0, 60, 13}}}
        << "A kékkel jelölt élek mentén vágjuk el!";
    // Places count, not the order of the list: "b" at x 24 falls in the first gap, 12 to 54, and
    // "c" at 84 in the second, 66 to 108.
    QTest::newRow("two words in two runs, given out of order")
        << "Ha       és       van." << monospaced("Ha       és       van.")
        << std::vector<OverlayText>{{"c", {84, 0, 6, 13}}, {"b", {24, 0, 6, 13}}} << "Ha b és c van.";
    // "T" spans x 8 to 20 with its top at -8, and "a" starts at 22 with its top at 0. Close behind
    // the letter and lower than it, the "a" becomes its index; the next row widens the distance
    // from 2 to 4 pixels.
    QTest::newRow("index subscript after a letter laid over the caption")
        << "(         db )" << monospaced("(         db )")
        << std::vector<OverlayText>{{"T", {8, -8, 12, 20}}, {"a", {22, 0, 8, 13}}} << "( Tₐ db )";
    QTest::newRow("index subscript a few pixels after its letter")
        << "(         db )" << monospaced("(         db )")
        << std::vector<OverlayText>{{"T", {8, -8, 12, 20}}, {"a", {24, 0, 8, 13}}} << "( Tₐ db )";
    QTest::newRow("a word below a letter is read as a word")
        << "A =        + 1" << monospaced("A =        + 1")
        << std::vector<OverlayText>{{"T ", {24, -4, 14, 20}}, {"alap", {34, 4, 24, 13}}} << "A = T alap + 1";
    // The box starts at x 60, inside the dashes that begin at 42. The text is put before the whole
    // run and does not split it.
    QTest::newRow("raised text without superscript characters stays a word")
        << "1 mm   ---------->1 cm" << monospaced("1 mm   ---------->1 cm")
        << std::vector<OverlayText>{{"* 100", {60, -8, 31, 13 - 2}}} << "1 mm * 100 ---------->1 cm";
    // "hosszú" spans x 24 to 60 and the overlay starts at 40, in its middle, yet the word stays
    // whole.
    QTest::newRow("an overlay over a word goes before it")
        << "egy hosszú szó" << monospaced("egy hosszú szó") << std::vector<OverlayText>{{"nagyon", {40, 0, 30, 13}}}
        << "egy nagyon hosszú szó";
    // The second line starts at character 13, and its gap runs from x 54 to 96. At the same x the
    // first line has "sor,", so only the overlay's y of 13 tells which line it belongs to.
    QTest::newRow("a word on the second line of a wrapped caption")
        << "Az első sor, a második       sor." << monospaced("Az első sor, a második       sor.", {13})
        << std::vector<OverlayText>{{"rövid", {60, 13, 30, 13}}} << "Az első sor, a második rövid sor.";
    // The box runs from y -16 to 0, so it only touches the top of the line and does not overlap
    // it.
    QTest::newRow("an exponent just above the line belongs to it")
        << "1 km     ." << monospaced("1 km     .") << std::vector<OverlayText>{{"2", {26, -16, 9, 16}}} << "1 km².";
    QTest::newRow("a blank overlay adds nothing")
        << "A  b" << monospaced("A  b") << std::vector<OverlayText>{{"  ", {6, 0, 12, 13}}} << "A b";
}

void AccessibilityTest::spokenCaption()
{
    QFETCH(QString, caption);
    QFETCH(std::vector<CaptionLine>, lines);
    QFETCH(std::vector<OverlayText>, overlays);
    QFETCH(QString, spoken);
    QCOMPARE(view::spokenCaption(caption, lines, overlays), spoken);
}

void AccessibilityTest::labelsReadAsTheyShow_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("heard");
    QTest::newRow("square centimetre") << "Form2.Label8"
                                       << "Az 1 cm oldalhosszúságú négyzet területe 1 cm²."
                                       << "Az 1 centiméter oldalhosszúságú négyzet területe 1 négyzetcentiméter.";
    QTest::newRow("exponent as tall as its line") << "Form2.Label10"
                                                  << "Az 1 m oldalhosszúságú négyzet területe 1 m²."
                                                  << "Az 1 méter oldalhosszúságú négyzet területe 1 négyzetméter.";
    QTest::newRow("exponent declared before its line")
        << "Form2.Label13"
        << "Az 1 km oldalhosszúságú négyzet területe 1 km²."
        << "Az 1 kilométer oldalhosszúságú négyzet területe 1 négyzetkilométer.";
    QTest::newRow("cubic decimetre") << "Form3.Label27"
                                     << "1 dm³ = 1 liter"
                                     << "1 köbdeciméter egyenlő 1 liter";
    QTest::newRow("exponents, the last just past the line's end")
        << "Form2.Label14"
        << "1 mm² * 100 ---------->1 cm² * 100 ----------> 1 dm² * 100 ----------> 1 m² * 1000000 ---------------> 1 km²"
        << "1 négyzetmilliméter szorozva 100, 1 négyzetcentiméter szorozva 100, 1 négyzetdeciméter szorozva 100, "
           "1 négyzetméter szorozva 1000000, 1 négyzetkilométer";
    QTest::newRow("litre as cubic decimetre") << "Form37.Label4"
                                              << "1 l = 1 dm³"
                                              << "1 liter egyenlő 1 köbdeciméter";
    QTest::newRow("formula with an exponent") << "Form12.Label21"
                                              << "A = 6 * a²"
                                              << "A egyenlő 6 szorozva a négyzet";
    QTest::newRow("coloured words in a sentence") << "Form15.Label2"
                                                  << "A kékkel jelölt élek mentén vágjuk el a hasábot!"
                                                  << "A kékkel jelölt élek mentén vágjuk el a hasábot!";
    QTest::newRow("index subscript") << "Form33.Label2"
                                     << "V = Tₐ * m"
                                     << "V egyenlő T alap szorozva m";
    QTest::newRow("words as subscripts") << "Form20.Label17"
                                         << "A = T alap + n * t oldallap"
                                         << "A egyenlő T alap plusz n szorozva t oldallap";
}

// The sentence a label shows, with the labels over it in their places, and
// what a screen reader hears of it: the same in words.
void AccessibilityTest::labelsReadAsTheyShow()
{
    QFETCH(QString, label);
    QFETCH(QString, shown);
    QFETCH(QString, heard);
    Driver driver;
    ScreenWindow* screen = driver.program()->screen(label.section(u'.', 0, 0));
    QVERIFY(screen);
    LabelView* view = screen->label(label.section(u'.', 1));
    QVERIFY(view);
    QVERIFY2(!view->isHidden(), "shown as declared");
    QCOMPARE(view->spokenCaption(), shown);
    // On a tab's face a label beside another on its line is heard in the
    // name of the line's first label.
    if (const LabelView* reader = lineReader(view); reader && reader != view) {
        QCOMPARE(nameOf(view), QString());
        QVERIFY2(nameOf(const_cast<LabelView*>(reader)).contains(heard),
                 qPrintable(nameOf(const_cast<LabelView*>(reader))));
    } else {
        QCOMPARE(nameOf(view), heard);
    }
}

void AccessibilityTest::everyShownControlIsRead_data()
{
    QTest::addColumn<QStringList>("commands");
    QTest::newRow("arrival") << QStringList{};
    const model::reader::Content& shipped = content::shippedContent();
    for (const model::hubs::Hub& hub : shipped.hubs) {
        QString button;
        for (const model::menu::MenuLink& link : shipped.mainMenu.links)
            if (link.target == hub.screen.name)
                button = shipped.mainMenu.screen.name + u'.' + link.button;
        for (int tab = 0; tab <= int(hub.tabs.size()); ++tab)
            QTest::addRow("%s, tab %d", qPrintable(hub.screen.name), tab)
                << QStringList{"click " + button, QString("tab %1.%2 %3").arg(hub.screen.name, hub.strip).arg(tab)};
    }
    QTest::newRow("exercises before a topic") << QStringList{"click Form1.Button3"};
    QTest::newRow("exercises, question shown") << QStringList{"seed 5", "click Form1.Button3", "menu Form4.Kocka1"};
    QTest::newRow("exercises, answer judged") << QStringList{"seed 5", "click Form1.Button3", "menu Form4.Kocka1",
                                                             "choose Form4.RadioGroup1 2", "click Form4.Button3"};
    QStringList wholeSet{"seed 5", "click Form1.Button3", "menu Form4.Trfogat2"};
    for (int i = 0; i < model::exercises::QuestionSet::setSize; ++i)
        wholeSet << "choose Form4.RadioGroup1 0"
                 << "click Form4.Button3"
                 << "click Form4.Button3";
    QTest::newRow("exercises, set over with its score") << wholeSet;
}

void AccessibilityTest::everyShownControlIsRead()
{
    QFETCH(QStringList, commands);
    Driver driver;
    // A refused command fails the row at once and names itself; otherwise the check below would
    // pass or fail on the wrong screen.
    for (const QString& command : commands)
        QVERIFY2(probe::run(driver, command)["ok"].toBool(), qPrintable(command));
    const QStringList faults = faultsOfShownScreens(driver);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
}

void AccessibilityTest::everyLessonScreenIsReadThroughItsSteps_data()
{
    QTest::addColumn<QString>("first"); // the lesson's first screen
    for (const model::lessons::Lesson* lesson : content::allLessons())
        QTest::addRow("%s", qPrintable(lesson->screens.front().caption)) << lesson->screens.front().name;
}

void AccessibilityTest::everyLessonScreenIsReadThroughItsSteps()
{
    QFETCH(QString, first);
    const walk::Lesson lesson = walk::lessonFrom(first);
    Driver driver;
    QVERIFY(enterLesson(driver, lesson));
    QStringList faults;
    QStringList walked;
    while (current(driver) && walked.size() < 6) {
        walked << current(driver)->name();
        faults << faultsOfShownScreens(driver);
        takeStepsChecking(driver, lesson, faults);
        if (!walk::press(driver, nextCaption))
            break;
    }
    QVERIFY2(walked.size() >= 2, qPrintable(walked.join(", ")));
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
}

void AccessibilityTest::figuresShareTheirDrawingsWords()
{
    // Two screens showing one drawing read the same words for it.
    Driver driver;
    // Maps a drawing's resource to the name and description first read for it.
    std::map<QString, std::pair<QString, QString>> byDrawing;
    int shared = 0;
    // Takes all screens, not only the shown ones, since name and description can be read without
    // opening them.
    for (ScreenWindow* screen : driver.program()->screens()) {
        for (QWidget* w : screen->controls()) {
            auto* figure = qobject_cast<FigureView*>(w);
            if (!figure)
                continue;
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(figure);
            QCOMPARE(accessible->role(), QAccessible::Graphic);
            const std::pair words{accessible->text(QAccessible::Name), accessible->text(QAccessible::Description)};
            QVERIFY2(!words.first.isEmpty() && !words.second.isEmpty(),
                     qPrintable(screen->name() + "." + figure->objectName()));
            // emplace() leaves an entry that exists as it is, so a drawing used three times is
            // compared twice with the words of its first figure.
            auto [it, added] = byDrawing.emplace(figure->resource(), words);
            if (!added) {
                ++shared;
                QCOMPARE(words, it->second);
            }
        }
    }
    QVERIFY2(shared > 0, "some drawings are shown on two screens");
}

// The topic chosen, the verdict and the score are handed to the screen
// reader once each, on the control that takes the focus with them; the
// answers are read with their question and their places.
void AccessibilityTest::exerciseScreenAnnouncesItsChanges()
{
    Driver driver;
    QVERIFY(driver.seed(3).ok);
    QVERIFY(driver.key("Form1.Button3", "space").ok);
    ScreenWindow* form4 = driver.program()->screen("Form4");
    RadioGroupView* answers = form4->radioGroup("RadioGroup1");
    QAccessibleInterface* group = QAccessible::queryAccessibleInterface(answers);
    QCOMPARE(group->role(), QAccessible::Grouping);
    QCOMPARE(group->text(QAccessible::Name), QStringLiteral("Válaszok"));

    Listening listening;
    QVERIFY(QAccessible::isActive());

    QVERIFY(driver.menu("Form4.Kocka1").ok);
    // The number is heard with the size of the set.
    QCOMPARE(heardFor("Label2", QAccessible::NameChanged), QStringList{"1. kérdés a 7-ből."});
    const QString question = form4->label("KerdesLabel")->caption().simplified();
    QCOMPARE(heardFor("KerdesLabel", QAccessible::NameChanged), QStringList{spokenMaths(question)});
    QCOMPARE(group->text(QAccessible::Name),
             QStringLiteral("1. kérdés a 7-ből. ") + spokenMaths(question) + QStringLiteral(" Válaszok"));
    QCOMPARE(form4->lastSpoken(), QStringLiteral("Felszín, Kocka"));
    QCOMPARE(form4->lastSpokenOn(), answers->currentItem());
    QVERIFY(answers->currentItem()->hasFocus() || !form4->isActiveWindow());
    for (int i = 0; i < 5; ++i)
        QCOMPARE(answers->item(i)->accessibleName(),
                 spokenMaths(answers->item(i)->text()) + QStringLiteral(", %1. az 5-ből").arg(i + 1));

    QVERIFY(driver.choose("Form4.RadioGroup1", answers->tag() - 1).ok);
    QVERIFY(driver.key("focus", "enter").ok);
    QCOMPARE(form4->lastSpoken(), QStringLiteral("Helyes a válaszod."));
    QCOMPARE(form4->lastSpokenOn(), form4->button("Button3"));

    QVERIFY(driver.key("focus", "space").ok);
    QCOMPARE(heardFor("Label2", QAccessible::NameChanged), (QStringList{"1. kérdés a 7-ből.", "2. kérdés a 7-ből."}));
    for (int i = 2; i <= model::exercises::QuestionSet::setSize; ++i) {
        QVERIFY(driver.choose("Form4.RadioGroup1", answers->tag() % 5).ok);
        QVERIFY(driver.key("focus", "enter").ok);
        QCOMPARE(form4->lastSpoken(), QStringLiteral("Rossz a válaszod."));
        QVERIFY(driver.key("focus", "space").ok);
    }
    // The end of the set is heard with the score.
    QCOMPARE(form4->lastSpoken(), QStringLiteral("Vége a feladatsornak. A 7 kérdésből 1 helyes válaszod volt."));
    // The check button went out of use; the focus and the score went on to
    // the next control.
    QCOMPARE(form4->lastSpokenOn(), form4->button("Button1"));
    QCOMPARE(focusName(*form4), QStringLiteral("Button1"));
}

void AccessibilityTest::sentenceFollowsTheLabelsShownOverIt()
{
    // Form21's step shows a sentence and the coloured words laid over its gap.
    walk::Lesson coneSurface = surfaceHub;
    coneSurface.tab = 6;
    Driver driver;
    QVERIFY(enterLesson(driver, coneSurface));
    // The steps of the first screen are taken before the next button is pressed, which then has to
    // lead to Form21.
    walk::takeEveryStep(driver, coneSurface);
    QVERIFY(walk::press(driver, nextCaption));
    ScreenWindow* form21 = current(driver);
    QVERIFY(form21 && form21->name() == "Form21");
    LabelView* sentence = form21->label("Label11");
    QVERIFY(sentence->isHidden() && form21->label("Label12")->isHidden());

    // Begins after both labels were seen hidden, so the names heard come from the click that shows
    // them.
    Listening listening;
    QVERIFY(driver.click("Form21.Button4").ok);
    QVERIFY(sentence->isVisible() && form21->label("Label12")->isVisible());
    const QString spoken = "A körcikk ívhossza az alapkör kerülete.";
    QCOMPARE(nameOf(sentence), spoken);
    // Looks for the full sentence among the names heard, and does not ask for it alone: the labels
    // may appear one after another, with a name change for an earlier state.
    QVERIFY2(heardFor("Label11", QAccessible::NameChanged).contains(spoken),
             qPrintable(heardFor("Label11", QAccessible::NameChanged).join(" | ")));
    QVERIFY2(heardFor("Label12", QAccessible::NameChanged).isEmpty(), "the overlay is not read on its own");
}

void AccessibilityTest::overlayWithItsOwnOverlaysIsReadInPlace()
{
    // Form32's step shows a sentence, a bracket laid over its end and the
    // base area T with its index a in the bracket's gap.
    walk::Lesson prismVolume = volumeHub;
    prismVolume.tab = 3;
    // The screens the lesson passes through, in order; walk::reach() uses them to get to Form32
    // and answers with an empty string when it got there.
    prismVolume.chain = {"Form25", "Form32", "Form33"};
    Driver driver;
    QCOMPARE(walk::reach(driver, prismVolume, "Form32"), QString());
    walk::takeEveryStep(driver, prismVolume);
    LabelView* sentence = current(driver)->label("Label3");
    QVERIFY(sentence->isVisible());
    // The overlays are nested: "T" and its index go into the gap of the bracket, and the bracket
    // goes to the end of the sentence. The heard form below turns the index into the word "alap".
    QCOMPARE(sentence->spokenCaption(), QStringLiteral("Egy rétegben éppen annyi egységkocka fér el, mint amennyi az "
                                                       "alaplap területének a mérőszáma. ( Tₐ db )"));
    QCOMPARE(nameOf(sentence), QStringLiteral("Egy rétegben éppen annyi egységkocka fér el, mint amennyi az alaplap "
                                              "területének a mérőszáma. ( T alap db )"));
    // All three are part of the sentence already, so a name of their own would make them heard
    // twice.
    for (const char* overlay : {"Label4", "Label5", "Label6"})
        QVERIFY2(nameOf(current(driver)->label(overlay)).isEmpty(), overlay);
}

void AccessibilityTest::screensBuiltWhileListenedToAreReadAlike()
{
    // A screen reader already running when the screens are built must not
    // get the interfaces of half-built widgets.
    Listening listening;
    // Comes after the Listening, unlike in the other tests, so the widgets are constructed while
    // accessibility is active. It is also destroyed first, still being listened to.
    Driver driver;
    QVERIFY(driver.click("Form1.Button1").ok);
    const QStringList faults = faultsOfShownScreens(driver);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    // The same words that labelsReadAsTheyShow() expects of this label when nobody listens during
    // construction.
    QCOMPARE(nameOf(driver.program()->screen("Form2")->label("Label8")),
             QStringLiteral("Az 1 centiméter oldalhosszúságú négyzet területe 1 négyzetcentiméter."));
}

void AccessibilityTest::speechEndsWithTheVisit_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("key");
    QTest::newRow("F2 on a lesson screen") << "Form5"
                                           << "f2";
    QTest::newRow("a step's text on the next step") << "Form11"
                                                    << "space";
    QTest::newRow("F2 on a hub") << "Form2"
                                 << "f2";
    QTest::newRow("a tab's drawing in its name") << "Form3"
                                                 << "right";
    QTest::newRow("F2 on the exercise screen") << "Form4"
                                               << "f2";
}

// What F2, a step or a tab said belongs to that visit: once the screen is
// left nothing of it is left for a screen reader to find, and coming back
// the pupil hears the screen as it is, not what was said before.
void AccessibilityTest::speechEndsWithTheVisit()
{
    QFETCH(QString, screen);
    QFETCH(QString, key);
    Driver driver;
    Session& session = driver.program()->session();
    session.navigate(driver.program()->mainScreen()->model(), screen);
    QCoreApplication::processEvents();
    ScreenWindow* form = driver.program()->screen(screen);
    QVERIFY(driver.key("focus", key).ok);
    QCoreApplication::processEvents();
    const QString said = form->lastSpoken();
    QVERIFY(!said.isEmpty());

    session.navigate(form->model(), "Form1");
    QCoreApplication::processEvents();
    QVERIFY(!form->isVisible());
    auto* notice = form->findChild<AnnouncementView*>("Announcement");
    QVERIFY(notice);
    QVERIFY(notice->isHidden());
    QVERIFY(notice->message().isEmpty());
    for (QWidget* w : form->findChildren<QWidget*>())
        QVERIFY2(w->accessibleDescription().isEmpty(), qPrintable(w->objectName()));
    for (QTabBar* bar : form->findChildren<QTabBar*>())
        for (int i = 0; i < bar->count(); ++i)
            QCOMPARE(bar->accessibleTabName(i), bar->tabText(i).trimmed());

    session.navigate(driver.program()->mainScreen()->model(), screen);
    QCoreApplication::processEvents();
    QVERIFY(form->isVisible());
    QVERIFY(!notice->message().contains(said));
    for (QWidget* w : form->findChildren<QWidget*>())
        QVERIFY2(!w->accessibleDescription().contains(said), qPrintable(w->objectName()));
}

// The check button turned into "Tovább" under the focus is heard with its
// new name, before the verdict.
void AccessibilityTest::renamedButtonIsHeard()
{
    Driver driver;
    QVERIFY(driver.key("Form1.Button3", "space").ok);
    QVERIFY(driver.menu("Form4.Kocka1").ok);
    ScreenWindow* form4 = driver.program()->screen("Form4");
    QVERIFY(driver.key("focus", "tab").ok);
    QCOMPARE(focusName(*form4), QStringLiteral("Button3"));
    QVERIFY(driver.key("focus", "space").ok);
    QCOMPARE(form4->button("Button3")->text(), QStringLiteral("Tovább"));
    QCOMPARE(form4->lastSpoken(), QStringLiteral("Tovább. Rossz a válaszod."));
}

void AccessibilityTest::nothingBehindAnOpenMenuIsHeard_data()
{
    QTest::addColumn<QString>("keys"); // pressed after F10 opened the first menu
    QTest::addColumn<QString>("menu"); // the menu open at the end
    QTest::newRow("F10 alone") << ""
                               << "Felszn1";
    QTest::newRow("right to the next menu") << "right"
                                            << "Trfogat1";
    QTest::newRow("right twice") << "right right"
                                 << "Mrtkegysgek1";
    QTest::newRow("right and back left") << "right left"
                                         << "Felszn1";
    QTest::newRow("left round to the last menu") << "left"
                                                 << "Mrtkegysgek1";
    QTest::newRow("right, then down the commands") << "right down down up"
                                                   << "Trfogat1";
}

// While a menu is open, the screen reader hears of no focus in the window
// behind it, however the arrows move between the menus, and it still hears
// each command highlighted.
void AccessibilityTest::nothingBehindAnOpenMenuIsHeard()
{
    QFETCH(QString, keys);
    QFETCH(QString, menu);
    Driver driver;
    QVERIFY(driver.key("Form1.Button3", "space").ok);
    ScreenWindow* form4 = driver.program()->screen("Form4");
    QVERIFY(form4 && form4->isVisible());
    Listening listening(hearFocus);
    QVERIFY(driver.key("focus", "f10").ok);
    for (const QString& key : keys.split(u' ', Qt::SkipEmptyParts))
        QVERIFY(driver.key("focus", key).ok);
    auto* open = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(open);
    QCOMPARE(open->objectName(), menu);
    QVERIFY2(!focusHeard.isEmpty(), "no command was heard");
    for (const QString& name : std::as_const(focusHeard))
        QVERIFY2(form4->findChild<QMenu*>(name) || form4->findChild<QMenuBar*>(name),
                 qPrintable("heard the focus on " + name));
    QVERIFY(driver.key("focus", "escape").ok);
}

void AccessibilityTest::tabFaceReadsAsTheScreen_data()
{
    QTest::addColumn<QString>("button"); // of the main menu
    QTest::addColumn<QString>("hub");
    QTest::newRow("surface hub, its red A") << "Form1.Button1"
                                            << "Form2";
    QTest::newRow("volume hub, its title, its red V and the litre") << "Form1.Button2"
                                                                    << "Form3";
}

// The focus on a hub's tabs, Orca reads the face of the selected tab: its
// labels of three words or more, shown, ordered by their tops and then from
// the left. So read, the general tab says all of its text, in the order F2
// reads the screen.
void AccessibilityTest::tabFaceReadsAsTheScreen()
{
    QFETCH(QString, button);
    QFETCH(QString, hub);
    Driver driver;
    QVERIFY(driver.click(button).ok);
    ScreenWindow* screen = driver.program()->screen(hub);
    QVERIFY(screen && screen->isVisible());
    TabStripView* strip = screen->tabStrip("TabControl1");
    QVERIFY(strip && strip->tabIndex() == 0);
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(strip);
    QVERIFY(face);
    std::vector<QAccessibleInterface*> labels;
    collect(face, labels);
    std::erase_if(labels, [](QAccessibleInterface* node) {
        return node->role() != QAccessible::StaticText || node->state().invisible
               || node->text(QAccessible::Name).split(u' ', Qt::SkipEmptyParts).size() < 3;
    });
    std::stable_sort(labels.begin(), labels.end(), [](QAccessibleInterface* a, QAccessibleInterface* b) {
        const QRect p = a->rect(), q = b->rect();
        return std::pair(p.y(), p.x()) < std::pair(q.y(), q.x());
    });
    QStringList heard;
    for (QAccessibleInterface* node : labels)
        heard << node->text(QAccessible::Name);
    QCOMPARE(heard.join(u' '), screen->spokenText());
}

void AccessibilityTest::readAgainIsANotification_data()
{
    QTest::addColumn<QString>("screen");
    QTest::newRow("the main menu") << "Form1";
    QTest::newRow("a hub, the focus on its tabs") << "Form2";
    QTest::newRow("a lesson screen") << "Form5";
    QTest::newRow("the exercise screen") << "Form4";
}

// F2 leaves the focus where it is, so the screen reader hears what it says
// only as a notification that appears: not as a new name or description of
// the focused control, which it does not speak.
void AccessibilityTest::readAgainIsANotification()
{
    QFETCH(QString, screen);
    Driver driver;
    if (screen != u"Form1")
        driver.program()->session().navigate(driver.program()->mainScreen()->model(), screen);
    QCoreApplication::processEvents();
    ScreenWindow* form = driver.program()->screen(screen);
    QVERIFY(form && form->isVisible());
    QWidget* focused = form->focusWidget();
    QVERIFY(focused);
    QVERIFY(driver.key("focus", "f2").ok);
    QCOMPARE(form->focusWidget(), focused);
    auto* notice = form->findChild<AnnouncementView*>("Announcement");
    QVERIFY(notice && notice->isVisible());
    QVERIFY(notice->message().startsWith(form->spokenTitle() + QStringLiteral(". ")));
    QCOMPARE(notice->message(), form->lastSpoken());
    QVERIFY(notice->message().contains(form->spokenText()));
}

// The class with Q_OBJECT is defined in this .cpp, so its moc output has to be included at the
// end, after the definition.
TESTEK_TEST_MAIN(AccessibilityTest)
#include "test_accessibility.moc"
