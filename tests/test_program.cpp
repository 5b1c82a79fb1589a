// Start-up, the screen registry, navigation and the two ways of ending.

#include "support/test_main.h"

#include "app/program.h"
#include "driver.h"
#include "ui/screen_window.h"
#include "ui/widgets.h"

#include <QJsonArray>

using namespace testek;
using namespace testek::ui;

namespace {

QJsonObject screenIn(const QJsonObject& state, const QString& name)
{
    for (const QJsonValue& s : state["screens"].toArray())
        if (s["name"] == name)
            return s.toObject();
    return {};
}

// Two screens that lead to each other, each with an exit button.
std::vector<ScreenDefinition> twoScreens(std::vector<QString>& log)
{
    auto screen = [&log](const QString& name, const QString& other) {
        return ScreenDefinition{Screen{.name = name,
                                       .caption = name,
                                       .controls = {button("Go", {10, 10, 75, 25}, "Go", bold(11)),
                                                    button("Exit", {10, 50, 75, 25}, "Exit", bold(11))}},
                                [&log, name, other](ScreenWindow& form, Program& program) {
                                    form.onClick("Go", [&, name, other] {
                                        program.navigate(form, other, [&, name, other] {
                                            // The reset runs while both screens are on the desktop.
                                            log.push_back(QString("reset %1: %2 shown %3")
                                                              .arg(name)
                                                              .arg(form.isVisible())
                                                              .arg(program.screen(other)->isVisible()));
                                        });
                                    });
                                    form.onClick("Exit", [&program] { program.end(); });
                                }};
    };
    return {screen("First", "Second"), screen("Second", "First")};
}

} // namespace

class ProgramTest : public QObject {
    Q_OBJECT
private slots:
    void startsWithOnlyTheMainScreen();
    void everyScreenStartsInItsDeclaredState();
    void navigationShowsTargetBeforeHiding();
    void leavingAndReturningKeepsState();
    void focusStartsOnFirstControlAndIsRestored();
    void tabKeyFollowsDeclarationOrder();
    void ending_data();
    void ending();
    void endedProgramTakesNoMoreActions();
};

void ProgramTest::startsWithOnlyTheMainScreen()
{
    Driver driver;
    const QJsonObject state = driver.state();
    QCOMPARE(state["ended"].toBool(), false);
    QCOMPARE(state["shown"].toArray(), QJsonArray({"Form1"}));
    QCOMPARE(state["active"].toString(), QString("Form1"));
    const QJsonArray screens = state["screens"].toArray();
    QCOMPARE(screens.size(), 40);
    for (int i = 0; i < screens.size(); ++i) {
        const QJsonObject s = screens[i].toObject();
        QCOMPARE(s["name"].toString(), QString("Form%1").arg(i + 1));
        QCOMPARE(s["shown"].toBool(), i == 0);
        QCOMPARE(s["left"].toInt(), 192);
        QCOMPARE(s["top"].toInt(), 107);
        QVERIFY(!s["caption"].toString().isEmpty());
        QCOMPARE(s["resizable"].toBool(), s["name"] == "Form4");
    }
    QCOMPARE(screenIn(state, "Form9")["clientWidth"].toInt(), 591);
    QCOMPARE(screenIn(state, "Form24")["clientHeight"].toInt(), 416);
    QCOMPARE(screenIn(state, "Form25")["clientHeight"].toInt(), 416);
    QCOMPARE(screenIn(state, "Form12")["clientWidth"].toInt(), 592);
    QCOMPARE(screenIn(state, "Form12")["clientHeight"].toInt(), 423);
}

void ProgramTest::everyScreenStartsInItsDeclaredState()
{
    Driver driver;
    for (ScreenWindow* screen : driver.program()->screens()) {
        const auto& decls = screen->declaration().controls;
        QCOMPARE(screen->controls().size(), decls.size());
        for (size_t i = 0; i < decls.size(); ++i) {
            QWidget* w = screen->controls()[i];
            const QString where = screen->name() + '.' + decls[i].name;
            QVERIFY2(w->objectName() == decls[i].name, qPrintable(where));
            QVERIFY2(w->isHidden() == decls[i].hidden(), qPrintable(where));
            QVERIFY2(w->testAttribute(Qt::WA_Disabled) == decls[i].disabled(), qPrintable(where));
            QVERIFY2(w->geometry() == decls[i].box, qPrintable(where));
        }
    }
}

void ProgramTest::navigationShowsTargetBeforeHiding()
{
    std::vector<QString> log;
    Program program(twoScreens(log));
    program.start();
    ScreenWindow& first = *program.screen("First");
    QVERIFY(first.isVisible());
    QTest::mouseClick(first.button("Go"), Qt::LeftButton);
    QCOMPARE(log, std::vector<QString>({"reset First: 1 shown 1"}));
    QVERIFY(!first.isVisible());
    QVERIFY(program.screen("Second")->isVisible());
    QCOMPARE(program.shownScreens().size(), size_t(1));
}

void ProgramTest::leavingAndReturningKeepsState()
{
    Driver driver;
    ScreenWindow* form1 = driver.program()->screen("Form1");
    const QJsonObject before = screenIn(driver.state(), "Form1");
    QVERIFY(driver.click("Form1.Button1").ok);
    QVERIFY(!form1->isVisible());
    QVERIFY(!driver.ended()); // the main screen hidden does not end the program
    QCOMPARE(driver.state()["shown"].toArray(), QJsonArray({"Form2"}));
    // Form2 leads back to Form1 by its "Vissza a főoldalra" button once it has one.
    driver.program()->navigate(*driver.program()->screen("Form2"), "Form1");
    QJsonObject after = screenIn(driver.state(), "Form1");
    QCOMPARE(after["controls"], before["controls"]);
}

void ProgramTest::focusStartsOnFirstControlAndIsRestored()
{
    Driver driver;
    ScreenWindow* form1 = driver.program()->screen("Form1");
    QCOMPARE(form1->focusWidget(), form1->control("Button1"));
    QVERIFY(driver.key("Form1.Button1", "tab").ok);
    QCOMPARE(form1->focusWidget(), form1->control("Button2"));
    QVERIFY(driver.key("Form1.Button2", "enter").ok); // Térfogat
    QCOMPARE(driver.state()["shown"].toArray(), QJsonArray({"Form3"}));
    driver.program()->navigate(*driver.program()->screen("Form3"), "Form1");
    QCoreApplication::processEvents();
    QCOMPARE(driver.state()["active"].toString(), QString("Form1"));
    QCOMPARE(form1->focusWidget(), form1->control("Button2"));
}

void ProgramTest::tabKeyFollowsDeclarationOrder()
{
    Driver driver;
    ScreenWindow* form1 = driver.program()->screen("Form1");
    const QStringList order{"Button1", "Button2", "Button3", "Button4", "Button1"};
    for (int i = 0; i + 1 < order.size(); ++i) {
        QVERIFY(driver.key("Form1." + order[i], "tab").ok);
        QCOMPARE(form1->focusWidget()->objectName(), order[i + 1]);
    }
}

void ProgramTest::ending_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("main menu's exit button") << "click Form1.Button4";
    QTest::newRow("close request on the main screen") << "close Form1";
    QTest::newRow("exit key on the main menu") << "key Form1.Button4 space";
}

void ProgramTest::ending()
{
    QFETCH(QString, how);
    Driver driver;
    QVERIFY(driver.run(how)["ok"].toBool());
    QVERIFY(driver.ended());
    QCOMPARE(driver.destroyedScreens(), 40);
    const QJsonObject state = driver.state();
    QCOMPARE(state["ended"].toBool(), true);
    QCOMPARE(state["shown"].toArray(), QJsonArray());
}

void ProgramTest::endedProgramTakesNoMoreActions()
{
    std::vector<QString> log;
    Program program(twoScreens(log));
    program.start();
    int destroyed = 0;
    for (ScreenWindow* s : program.screens())
        connect(s, &QObject::destroyed, [&] { ++destroyed; });
    ScreenWindow& first = *program.screen("First");
    QTest::mouseClick(first.button("Go"), Qt::LeftButton);
    ScreenWindow& second = *program.screen("Second");
    QTest::mouseClick(second.button("Exit"), Qt::LeftButton);
    QVERIFY(program.ended());
    // Ending hides and resets nothing.
    QVERIFY(second.isVisible());
    QCOMPARE(log.size(), size_t(1));
    program.navigate(second, "First");
    QVERIFY(!first.isVisible());
    program.destroyScreens();
    QCOMPARE(destroyed, 2);
}

TESTEK_TEST_MAIN(ProgramTest)
#include "test_program.moc"
