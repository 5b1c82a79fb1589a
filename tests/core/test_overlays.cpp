// SPDX-License-Identifier: GPL-3.0-or-later
// Which label lies over which caption, and which continues another's line:
// small fixtures for each rule, and every screen of the catalogue, where
// labels that overlap always end up in one caption and the relation never
// loops.

#include "catalogue.h"
#include "shipped.h"
#include "overlays.h"

#include <QTest>

#include <set>

using namespace testek;
using namespace testek::model;

// Checks captionsBeneath() and linesContinued(), which take the controls of a screen and return
// one number per control: the index of the label it lies over or continues, or -1 for none. Small
// sets of hand-placed labels try one rule each, with the expected indexes counted in the order the
// controls are listed. Other rows name labels on catalogue screens and compare the pairs by name.
// One test goes through the catalogue's screens and checks that the links never loop and that
// clearly overlapping labels share one root.
Q_DECLARE_METATYPE(std::vector<Control>)
Q_DECLARE_METATYPE(std::vector<int>)

class OverlaysTest : public QObject {
    Q_OBJECT
private slots:
    void captionsBeneath_data();
    void captionsBeneath();
    void everyScreenJoinsOverlappingLabels_data();
    void everyScreenJoinsOverlappingLabels();
    void screensPairAsTheyRead_data();
    void screensPairAsTheyRead();
    void linesContinued_data();
    void linesContinued();
    void screensContinueLines_data();
    void screensContinueLines();
};

namespace {

// Makes a label without a name, since the fixtures tell controls apart by index. The parent stands
// for the face the label is on.
Control text(QRect box, const QString& caption, const QString& parent = {}, std::optional<Font> font = screenFont)
{
    Control c = label(QString(), box, caption, font);
    c.parent = parent;
    return c;
}

// Adds wordWrap to the state that label() has set, keeping its other flags.
Control wrapped(QRect box, const QString& caption)
{
    Control c = text(box, caption);
    c.state = c.state | model::wordWrap;
    return c;
}

// Returns a reference into the given vector, so the caller has to keep that vector alive; a
// temporary would leave it dangling. An unknown name throws, as there is no screen to return.
const Screen& screenNamed(const std::vector<ScreenDefinition>& all, const QString& name)
{
    for (const ScreenDefinition& d : all)
        if (d.screen.name == name)
            return d.screen;
    throw std::invalid_argument(name.toStdString());
}

// Gives the first control of that name, or -1, which callers must rule out before they use it as
// an index.
int indexOf(const Screen& screen, const QString& name)
{
    for (size_t i = 0; i < screen.controls.size(); ++i)
        if (screen.controls[i].name == name)
            return int(i);
    return -1;
}

// The caption at the bottom of a chain of labels laid over each other.
int rootOf(const std::vector<int>& beneath, int i)
{
    // Follows the links until one is negative: with {-1, 0, 1, 1}, index 3 leads to 1 and then to
    // 0. A loop in the links would keep this going for ever, so they are checked for loops before
    // it is called.
    while (beneath[size_t(i)] >= 0)
        i = beneath[size_t(i)];
    return i;
}

} // namespace

void OverlaysTest::captionsBeneath_data()
{
    QTest::addColumn<std::vector<Control>>("controls");
    QTest::addColumn<std::vector<int>>("beneath");
    // The line most rows share: x from 0 up to 200, y from 20 up to 36.
    const QRect line{0, 20, 200, 16};
    QTest::newRow("apart, each on its own")
        << std::vector<Control>{text(line, "Egy"), text({0, 40, 200, 16}, "Kettő")} << std::vector<int>{-1, -1};
    QTest::newRow("laid over an earlier one")
        << std::vector<Control>{text(line, "A        mentén"), text({12, 20, 40, 16}, "kékkel")}
        << std::vector<int>{-1, 0};
    // The expected result is the same as in the row before, although the boxes are swapped: the
    // wide line, now second, is the one laid over the small label.
    QTest::newRow("an earlier label is never laid over a later one")
        << std::vector<Control>{text({12, 20, 40, 16}, "kékkel"), text(line, "A        mentén")}
        << std::vector<int>{-1, 0};
    // "alap" covers 24 x 12 = 288 px of the line but only 4 x 12 = 48 px of the "T", so it goes on
    // the line, index 0.
    QTest::newRow("over an overlay too: on the one it covers most")
        << std::vector<Control>{text(line, "A =        +"), text({24, 16, 14, 20}, "T "),
                                text({34, 24, 24, 13}, "alap")}
        << std::vector<int>{-1, 0, 0};
    // "T" shares 12 x 10 = 120 px with the sentence and 12 x 12 = 144 px with the bracket, so it
    // goes on the bracket, index 1. The "a" does too, with 104 px against 16.
    QTest::newRow("mostly over an overlay: on that overlay")
        << std::vector<Control>{text({8, 232, 296, 26}, "Egy rétegben … mérőszáma."),
                                text({272, 256, 63, 13}, "(         db )"), text({280, 248, 12, 20}, "T"),
                                text({296, 256, 8, 13}, "a")}
        << std::vector<int>{-1, 0, 1, 1};
    // The boxes share one column of 13 px, under a twentieth of the smaller box (17 x 20 = 340
    // px), so neither lies over the other.
    QTest::newRow("touching at a corner: side by side")
        << std::vector<Control>{text({160, 208, 17, 20}, "= ( "), text({176, 212, 63, 13}, "a + b")}
        << std::vector<int>{-1, -1};
    // Only 4 px are shared here, less than in the row before; the smaller font and the lower place
    // make it an index all the same.
    QTest::newRow("smaller, touching at a corner: an index")
        << std::vector<Control>{text({96, 208, 17, 20}, "T ", {}, bold(16)),
                                text({112, 224, 63, 13}, "oldallapok ", {}, bold(11))}
        << std::vector<int>{-1, 0};
    // The boxes are those of the first overlay row; only the parent differs, and that alone parts
    // them.
    QTest::newRow("on another face: never")
        << std::vector<Control>{text(line, "A        mentén"), text({12, 20, 40, 16}, "kékkel", "TabControl1")}
        << std::vector<int>{-1, -1};
    // The "2" ends at y 20, just where the line begins, so the boxes do not overlap. An exponent
    // may also point to a label listed after it, as 0 does to 1 here.
    QTest::newRow("exponent just above, declared before its line")
        << std::vector<Control>{text({120, 4, 9, 16}, "2"), text(line, "1 km     .")} << std::vector<int>{1, -1};
    // The line ends at x 200 and the "2" starts at 202, 8 px higher than the line.
    QTest::newRow("exponent just past the line's end")
        << std::vector<Control>{text(line, "1 km"), text({202, 12, 8, 13}, "2")} << std::vector<int>{-1, 0};
    // The sign starts right where the word ends but has the same top, so it is not raised as an
    // exponent would be.
    QTest::newRow("a sign just past a word is not an exponent")
        << std::vector<Control>{text({0, 20, 40, 29}, "a*a"), text({40, 20, 23, 29}, " +")} << std::vector<int>{-1, -1};
    // Same place as the exponent above, but a word 30 px wide instead of a digit 9 px wide.
    QTest::newRow("a word just above is not an exponent")
        << std::vector<Control>{text({120, 4, 30, 16}, "szó"), text(line, "1 km     .")} << std::vector<int>{-1, -1};
    // Ends at y 16 and so leaves a gap of 4 px above the line, where the accepted exponent leaves
    // none.
    QTest::newRow("an exponent further away is its own")
        << std::vector<Control>{text({120, 0, 9, 16}, "2"), text(line, "1 km     .")} << std::vector<int>{-1, -1};
    // The drawing has the very box of the line, so only its kind keeps the label from being laid
    // over it.
    QTest::newRow("a drawing beneath is no caption")
        << std::vector<Control>{figure("Image1", line, "cube-net"), text({12, 20, 40, 16}, "kékkel")}
        << std::vector<int>{-1, -1};
}

void OverlaysTest::captionsBeneath()
{
    QFETCH(std::vector<Control>, controls);
    QFETCH(std::vector<int>, beneath);
    // The qualified name is needed: inside the class the plain one would find the test slot.
    QCOMPARE(model::captionsBeneath(controls), beneath);
}

void OverlaysTest::everyScreenJoinsOverlappingLabels_data()
{
    QTest::addColumn<QString>("screen");
    for (const ScreenDefinition& d : content::catalogue(content::shippedContent()))
        QTest::newRow(qPrintable(d.screen.name)) << d.screen.name;
}

void OverlaysTest::everyScreenJoinsOverlappingLabels()
{
    QFETCH(QString, screen);
    // Kept in a local for the whole test, because the controls below are a reference into it.
    const std::vector<ScreenDefinition> all = content::catalogue(content::shippedContent());
    const std::vector<Control>& controls = screenNamed(all, screen).controls;
    const std::vector<int> beneath = model::captionsBeneath(controls, screenNamed(all, screen).font);
    // Has to hold before the loops, which use one index for both vectors.
    QCOMPARE(beneath.size(), controls.size());
    for (size_t j = 0; j < controls.size(); ++j) {
        const int i = beneath[j];
        if (i < 0)
            continue;
        QVERIFY2(controls[j].kind == Kind::Label && controls[size_t(i)].kind == Kind::Label
                     && controls[j].parent == controls[size_t(i)].parent,
                 qPrintable(controls[j].name + " lies over " + controls[size_t(i)].name));
        // No chain of labels comes back to where it started.
        std::set<int> seen{int(j)};
        // Walks down from the label and fails at the first index met twice, even if the loop does
        // not pass through j itself. A failed check leaves the test, so rootOf() below never runs
        // on looping links.
        for (int k = i; k >= 0; k = beneath[size_t(k)])
            QVERIFY2(seen.insert(k).second, qPrintable(controls[j].name + " lies over itself"));
    }
    // Two labels of one face that overlap by a twentieth of the smaller box
    // or more belong to one caption.
    for (size_t i = 0; i < controls.size(); ++i)
        for (size_t j = i + 1; j < controls.size(); ++j) {
            const Control& a = controls[i];
            const Control& b = controls[j];
            const QRect common = a.box.intersected(b.box);
            const int smaller = qMin(a.box.width() * a.box.height(), b.box.width() * b.box.height());
            // Skips pairs that share less than a twentieth of the smaller box. With a smaller box
            // of 340 px, 16 shared px are skipped (320 < 340) and 17 are checked.
            if (a.kind != Kind::Label || b.kind != Kind::Label || a.parent != b.parent || common.isEmpty()
                || common.width() * common.height() * 20 < smaller)
                continue;
            // Compares the roots and not the direct links, since a label may overlap a caption and
            // yet be linked to another overlay on it. In the fixture with "db", the "T" overlaps
            // the sentence but reaches it through the bracket.
            QVERIFY2(rootOf(beneath, int(i)) == rootOf(beneath, int(j)),
                     qPrintable(a.name + " and " + b.name + " overlap in two captions"));
        }
}

void OverlaysTest::screensPairAsTheyRead_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("over");
    QTest::addColumn<QString>("caption");
    QTest::newRow("km² past the end of its line") << "Form2"
                                                  << "Label19"
                                                  << "Label14";
    QTest::newRow("dm³ past the end of its line") << "Form39"
                                                  << "Label5"
                                                  << "Label4";
    QTest::newRow("index on the caption, not on its base T") << "Form20"
                                                             << "Label4"
                                                             << "Label2";
    // With the row after it this makes a chain on one screen, Label6 on Label4 on Label3; the test
    // looks at the direct link, not at the bottom of the chain.
    QTest::newRow("index on its term, not on the caption beneath") << "Form32"
                                                                   << "Label6"
                                                                   << "Label4";
    QTest::newRow("a term on the line beneath it") << "Form32"
                                                   << "Label4"
                                                   << "Label3";
}

void OverlaysTest::screensPairAsTheyRead()
{
    QFETCH(QString, screen);
    QFETCH(QString, over);
    QFETCH(QString, caption);
    const std::vector<ScreenDefinition> all = content::catalogue(content::shippedContent());
    const Screen& s = screenNamed(all, screen);
    const std::vector<int> beneath = model::captionsBeneath(s.controls, s.font);
    const int j = indexOf(s, over);
    // A missing label gives -1, which as size_t would index far outside the vector.
    QVERIFY(j >= 0);
    // Turns the index back into a name; no caption beneath gives an empty string.
    QCOMPARE(beneath[size_t(j)] >= 0 ? s.controls[size_t(beneath[size_t(j)])].name : QString(), caption);
}

void OverlaysTest::linesContinued_data()
{
    QTest::addColumn<std::vector<Control>>("controls");
    QTest::addColumn<std::vector<int>>("continued");
    // The first box ends at x 158 and the second starts at 184, a gap of 26 px.
    QTest::newRow("side by side on one line, two ems apart")
        << std::vector<Control>{text({32, 192, 126, 20}, "A kocka hálója ", {}, bold(16)),
                                text({184, 192, 41, 20}, "6 db ", {}, bold(16))}
        << std::vector<int>{-1, 0};
    // The same two labels listed the other way round: the left one still comes first, so index 0
    // continues index 1.
    QTest::newRow("declared in any order: by place")
        << std::vector<Control>{text({184, 192, 41, 20}, "6 db ", {}, bold(16)),
                                text({32, 192, 126, 20}, "A kocka hálója ", {}, bold(16))}
        << std::vector<int>{1, -1};
    // The last label is 1 px from the sign and 24 px from the first term; it continues the sign,
    // which makes a chain of the three.
    QTest::newRow("the nearest of two before it")
        << std::vector<Control>{text({0, 0, 40, 20}, "a*a"), text({40, 0, 23, 20}, " +"), text({64, 0, 40, 20}, "a*a")}
        << std::vector<int>{-1, 0, 1};
    QTest::newRow("on another line") << std::vector<Control>{text({0, 0, 40, 20}, "Egy"),
                                                             text({48, 24, 40, 20}, "kettő")}
                                     << std::vector<int>{-1, -1};
    // The gap is 32 px; in the same font, 26 px is still bridged in the row with the wrapped term
    // below.
    QTest::newRow("too far along the line")
        << std::vector<Control>{text({0, 0, 40, 13}, "Egy"), text({72, 0, 40, 13}, "kettő")}
        << std::vector<int>{-1, -1};
    // "Magasság:" ends only 14 px before its definition, near enough to be continued, but both
    // definitions start at x 380 and so form a column.
    QTest::newRow("a column of definitions keeps its place")
        << std::vector<Control>{text({304, 80, 41, 13}, "Alkotó:"), text({380, 80, 187, 13}, "A henger alapjait"),
                                text({304, 112, 62, 13}, "Magasság:"), text({380, 112, 172, 13}, "Az alapok síkjának")}
        << std::vector<int>{-1, -1, -1, -1};
    // Even a gap of 7 px (361 to 368) does not join them while the definitions line up at x 368 on
    // rows 24 px apart.
    QTest::newRow("a definition in a column a few px after its term keeps the column")
        << std::vector<Control>{text({296, 40, 65, 13}, "Oldallapok:"), text({368, 40, 101, 13}, "Paralelogrammák."),
                                text({296, 64, 54, 13}, "Alapélek:"), text({368, 64, 160, 13}, "Egy oldallap és")}
        << std::vector<int>{-1, -1, -1, -1};
    // The tops are 40 px apart, but the upper definition is 26 px high, which leaves 14 px between
    // the two boxes; they still count as one column.
    QTest::newRow("a column whose rows stand 40 px apart below a definition of two lines") << std::vector<Control>{
        text({368, 152, 154, 26}, "Az oldallapok metszésénél"), text({296, 192, 53, 13}, "Csúcsok:"),
        text({368, 192, 188, 13}, "Az élek találkozásánál")} << std::vector<int>{-1, -1, -1};
    // Both right-hand labels start at x 272, like a column, but each stands 1 px after the label
    // before it, and that outweighs the alignment.
    QTest::newRow("aligned with another by chance, but touching: continues")
        << std::vector<Control>{text({168, 120, 103, 13}, "A kúp felszíne az "), text({272, 120, 47, 13}, "alapkör "),
                                text({216, 144, 55, 13}, "körcikk   "), text({272, 144, 55, 13}, "/ palást /")}
        << std::vector<int>{-1, 0, -1, 2};
    // The wordWrap flag alone does not stop a line: at 13 px high the box holds one line of text.
    QTest::newRow("a term in a wrapped box one line high, its definition 26 px on")
        << std::vector<Control>{wrapped({200, 64, 54, 13}, "Alapélek:"), text({280, 64, 216, 13}, "Az alaplap és")}
        << std::vector<int>{-1, 0};
    // Differs from the row before only in the height of the box, 26 px instead of 13.
    QTest::newRow("a wrapped box of two lines is not continued")
        << std::vector<Control>{wrapped({200, 64, 54, 26}, "Alapélek:"), text({280, 64, 216, 13}, "Az alaplap és")}
        << std::vector<int>{-1, -1};
    // The third label shares x 256 but starts 176 px lower, too far to make a column, so the 12 px
    // gap is bridged.
    QTest::newRow("aligned with a label far below it: no column")
        << std::vector<Control>{text({186, 96, 58, 13}, "Oldalélek:"), text({256, 96, 137, 13}, "Az oldallapok"),
                                text({256, 272, 99, 13}, "l + c = e + 2")}
        << std::vector<int>{-1, 0, -1};
    // The second box lies inside the first, which is for captionsBeneath() to pair and not for
    // this relation.
    QTest::newRow("a label laid over a caption is not beside it")
        << std::vector<Control>{text({0, 0, 200, 16}, "A        mentén"), text({12, 0, 40, 16}, "kékkel")}
        << std::vector<int>{-1, -1};
}

void OverlaysTest::linesContinued()
{
    QFETCH(std::vector<Control>, controls);
    QFETCH(std::vector<int>, continued);
    QCOMPARE(model::linesContinued(controls), continued);
}

void OverlaysTest::screensContinueLines_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("before");
    QTest::newRow("6 db after A kocka hálója") << "Form12"
                                               << "Label5"
                                               << "Label4";
    QTest::newRow("a term declared before the sign it follows") << "Form12"
                                                                << "Label14"
                                                                << "Label19";
    QTest::newRow("a sentence split over three colours") << "Form11"
                                                         << "Label3"
                                                         << "Label2";
    // The empty name expects the label to continue nothing, as its column keeps it apart.
    QTest::newRow("the definitions' column") << "Form26"
                                             << "Label9"
                                             << "";
}

void OverlaysTest::screensContinueLines()
{
    QFETCH(QString, screen);
    QFETCH(QString, label);
    QFETCH(QString, before);
    const std::vector<ScreenDefinition> all = content::catalogue(content::shippedContent());
    const Screen& s = screenNamed(all, screen);
    // Passes the screen's own font, where the fixtures leave the argument to its default.
    const std::vector<int> continued = model::linesContinued(s.controls, s.font);
    const int j = indexOf(s, label);
    QVERIFY(j >= 0);
    // Compares by name, and a label that starts its own line gives the empty string that the
    // column row expects.
    QCOMPARE(continued[size_t(j)] >= 0 ? s.controls[size_t(continued[size_t(j)])].name : QString(), before);
}

QTEST_GUILESS_MAIN(OverlaysTest)
#include "test_overlays.moc"
