// SPDX-License-Identifier: GPL-3.0-or-later
// Captions split over adjacent labels join cleanly, and a label laid over an
// earlier one (a superscript, a coloured word over a run of spaces) covers
// only spaces of it. Every state a pupil can reach reads as typeset text:
// every word drawn at a readable width, spacing within its bounds, exponents
// and indices hugging their glyphs and words on gaps clear of their
// neighbours. Run once as it is and once with QT_SCALE_FACTOR=2.

#include "support/test_main.h"

#include "driver.h"
#include "program.h"
#include "appearance.h"
#include "screen_window.h"
#include "widgets.h"

#include "overlays.h"

#include "lessons/lessons.h"
#include "lessons/mechanics.h"
#include "lessons/validation.h"

#include <QAction>
#include <QFontMetricsF>
#include <QPainter>

#include <map>
#include <optional>
#include <set>

using namespace testek;
using namespace testek::ui;

class TextFidelityTest : public QObject {
    Q_OBJECT
private slots:
    void laterLabelsCoverOnlySpaces_data();
    void laterLabelsCoverOnlySpaces();
    void declaredCaptionsFillTheirBoxes_data();
    void declaredCaptionsFillTheirBoxes();
    void wrappedCaptionsFitTheirBoxes_data();
    void wrappedCaptionsFitTheirBoxes();
    void everyReachableStateReadsAsText_data();
    void everyReachableStateReadsAsText();
};

namespace {

// Every screen of the program that declares labels.
void screenRows()
{
    QTest::addColumn<QString>("screen");
    Driver driver;
    for (ScreenWindow* s : driver.program()->screens())
        for (const Control& c : s->declaration().controls)
            if (c.kind == Kind::Label) {
                QTest::newRow(qPrintable(s->name())) << s->name();
                break;
            }
}

} // namespace

void TextFidelityTest::laterLabelsCoverOnlySpaces_data()
{
    screenRows();
}

void TextFidelityTest::laterLabelsCoverOnlySpaces()
{
    QFETCH(QString, screen);
    Driver driver;
    ScreenWindow* form = driver.program()->screen(screen);
    std::vector<LabelView*> labels;
    for (QWidget* w : form->controls())
        if (auto* label = qobject_cast<LabelView*>(w))
            labels.push_back(label);
    for (size_t i = 0; i < labels.size(); ++i) {
        LabelView* beneath = labels[i];
        const TextLayout& layout = beneath->layout();
        // Each line's letters drawn where the label draws them; a letter counts
        // from its top down to the baseline (the classic boxes of superscripts
        // overlap the descenders of the line above them).
        for (const TextLayout::Line& line : layout.lines) {
            QImage ink(beneath->size(), QImage::Format_ARGB32_Premultiplied);
            ink.fill(Qt::transparent);
            QPainter painter(&ink);
            painter.setFont(layout.lineFont());
            painter.setPen(Qt::black);
            for (const auto& glyph : layout.glyphs(line))
                drawGlyph(painter, glyph);
            painter.end();
            const int top = int(line.y);
            const int baseline = int(line.y + layout.ascent);
            for (size_t j = i + 1; j < labels.size(); ++j) {
                LabelView* over = labels[j];
                if (over->parentWidget() != beneath->parentWidget())
                    continue;
                const QRect covered = over->geometry()
                                          .translated(-beneath->pos())
                                          .intersected(QRect(0, top, beneath->width(), baseline - top));
                for (int y = covered.top(); y <= covered.bottom(); ++y)
                    for (int x = covered.left(); x <= covered.right(); ++x)
                        QVERIFY2(ink.pixelColor(x, y).alpha() < 128,
                                 qPrintable(QString("%1.%2 covers a letter of %1.%3 (\"%4\") at %5,%6")
                                                .arg(screen, over->objectName(), beneath->objectName(), line.text)
                                                .arg(beneath->x() + x)
                                                .arg(beneath->y() + y)));
            }
        }
    }
}

void TextFidelityTest::declaredCaptionsFillTheirBoxes_data()
{
    screenRows();
}

void TextFidelityTest::declaredCaptionsFillTheirBoxes()
{
    QFETCH(QString, screen);
    Driver driver;
    ScreenWindow* form = driver.program()->screen(screen);
    for (QWidget* w : form->controls()) {
        auto* label = qobject_cast<LabelView*>(w);
        if (!label || !label->autoSize() || label->wordWrap() || label->caption().trimmed().isEmpty())
            continue;
        // The last letter ends at the box's right edge, so that a label that
        // continues the sentence starts where this one ends; a short caption
        // in a wide box ends earlier, its spacing and stretch at their bounds.
        const QString caption = label->caption();
        if (caption.size() < 2 || caption.back().isSpace())
            continue;
        // Closing punctuation after a gap closes up to the label laid over it.
        if (QStringView(u".,;:!?").contains(caption.back()) && caption.chopped(1).endsWith(u' '))
            continue;
        const TextLayout& layout = label->layout();
        const qreal right = inkBoxes(layout).back().right();
        const bool atBounds = layout.spacing >= typesetting::maxAddedSpacing * label->labelFont().size - 0.01
                              && layout.stretch >= typesetting::maxStretch - 0.001;
        QVERIFY2(right <= label->width() + 1.5 && (atBounds || right >= label->width() - 3.0),
                 qPrintable(QString("%1.%2 \"%3\" ends at %4 in a box %5 wide")
                                .arg(screen, label->objectName(), caption)
                                .arg(right)
                                .arg(label->width())));
    }
}

void TextFidelityTest::wrappedCaptionsFitTheirBoxes_data()
{
    screenRows();
}

void TextFidelityTest::wrappedCaptionsFitTheirBoxes()
{
    QFETCH(QString, screen);
    Driver driver;
    ScreenWindow* form = driver.program()->screen(screen);
    for (QWidget* w : form->controls()) {
        auto* label = qobject_cast<LabelView*>(w);
        if (!label || !label->wordWrap())
            continue;
        // No line of a declared caption falls below its box or runs past its right edge.
        const TextLayout& layout = label->layout();
        const qreal bottom = layout.lines.size() * layout.lineHeight;
        QVERIFY2(bottom <= label->height() + 1,
                 qPrintable(QString("%1.%2 needs %3 lines").arg(screen, label->objectName()).arg(layout.lines.size())));
        for (const QRectF& ink : inkBoxes(layout))
            QVERIFY2(ink.right() <= label->width() + 1,
                     qPrintable(QString("%1.%2 runs past its box").arg(screen, label->objectName())));
    }
}

namespace {

using namespace testek::ui::typesetting;

// Clashes given by the tables' own coordinates that no layout can mend
// without moving a declared box: screen, caption label, overlay label.
struct Exception {
    const char* screen;
    const char* label;
    const char* overlay;
    const char* why;
};
constexpr Exception exceptions[] = {
    // The indices "t" of the three oldallap terms are declared 8 px wide for
    // a letter that the bundled 23-pixel bold face draws 10 px wide.
    {"Form20", "Label7", "", "box narrower than its letter"},
    {"Form20", "Label9", "", "box narrower than its letter"},
    {"Form20", "Label11", "", "box narrower than its letter"},
};

bool excepted(const QString& screen, const QString& label, const QString& overlay)
{
    for (const Exception& e : exceptions)
        if (screen == QLatin1String(e.screen) && label == QLatin1String(e.label) && overlay == QLatin1String(e.overlay))
            return true;
    return false;
}

// The union of a label's glyph ink, in its parent's coordinates.
QRectF inkOf(const LabelView* label)
{
    QRectF ink;
    for (const QRectF& letter : inkBoxes(label->layout()))
        ink = ink.isNull() ? letter : ink.united(letter);
    return ink.translated(label->pos());
}

// Checks one state of a screen; appends one message per fault.
void checkState(const Driver& driver, ScreenWindow* form, const QString& state, QStringList& faults)
{
    auto fault = [&](const QString& message) {
        faults << QStringLiteral("%1 %2: %3").arg(form->name(), state, message);
    };
    const QImage shot = driver.shot(form->name());
    const qreal ratio = shot.devicePixelRatio();
    // Which labels lie over which caption, from the declaration.
    const std::vector<int> beneath = captionsBeneath(form->declaration().controls);
    std::set<std::pair<const LabelView*, const LabelView*>> overlaps;
    for (size_t j = 0; j < beneath.size(); ++j)
        if (beneath[j] >= 0)
            overlaps.insert({qobject_cast<LabelView*>(form->controls()[size_t(beneath[j])]),
                             qobject_cast<LabelView*>(form->controls()[j])});
    std::vector<LabelView*> labels;
    for (QWidget* w : form->controls())
        if (auto* label = qobject_cast<LabelView*>(w); label && label->isVisibleTo(form))
            labels.push_back(label);
    for (size_t i = 0; i < labels.size(); ++i) {
        LabelView* label = labels[i];
        const TextLayout& layout = label->layout();
        const QString name = label->objectName();
        const int em = label->labelFont().size;
        const QFontMetricsF plain(layout.font);
        const QColor background = qtColour(label->background());
        // Lines that labels lie over set the runs around them on their own;
        // the other lines of a wrapped caption share one spacing.
        std::set<int> linesUnder;
        for (const auto& [beneath, over] : overlaps)
            if (beneath == label)
                linesUnder.insert(lineOf(layout, QRectF(over->geometry()).translated(-QPointF(label->pos()))));
        std::optional<qreal> shared;
        QString drawn;
        for (size_t l = 0; l < layout.lines.size(); ++l) {
            const TextLayout::Line& line = layout.lines[l];
            drawn += line.text + u' ';
            const std::vector<QRectF> inks = inkBoxes(layout, line);
            const int n = int(line.text.size());
            // Spacing and scale within their bounds.
            for (int c = 0; c + 1 < n; ++c) {
                if (line.text[c] == u' ' || line.text[c + 1] == u' ')
                    continue;
                const qreal spacing = line.xs[size_t(c) + 1] - line.xs[size_t(c)]
                                      - plain.horizontalAdvance(line.text[c]) * line.widths[size_t(c)];
                if (label->wordWrap() && !linesUnder.contains(int(l))) {
                    if (!shared)
                        shared = spacing;
                    else if (qAbs(*shared - spacing) > 0.01)
                        fault(QStringLiteral("%1 \"%2\": spacing %3 px where its other lines have %4")
                                  .arg(name, line.text)
                                  .arg(spacing, 0, 'f', 2)
                                  .arg(*shared, 0, 'f', 2));
                }
                if (spacing < -maxTakenSpacing * em - 0.01 || spacing > maxAddedSpacing * em + 0.01)
                    fault(QStringLiteral("%1 \"%2\": spacing %3 px after '%4'")
                              .arg(name, line.text)
                              .arg(spacing, 0, 'f', 2)
                              .arg(line.text[c]));
                if (line.widths[size_t(c)] < maxCondense - 0.001 || line.widths[size_t(c)] > maxStretch + 0.001)
                    fault(QStringLiteral("%1 \"%2\": '%3' drawn at %4 of its width")
                              .arg(name, line.text)
                              .arg(line.text[c])
                              .arg(line.widths[size_t(c)]));
            }
            // Every word at a readable width, inside the box and visible on the screen.
            for (int a = 0; a < n;) {
                if (line.text[a] == u' ') {
                    ++a;
                    continue;
                }
                int b = a;
                while (b < n && line.text[b] != u' ')
                    ++b;
                const QString word = line.text.mid(a, b - a);
                QRectF ink;
                for (int c = a; c < b; ++c)
                    ink = ink.isNull() ? inks[size_t(c)] : ink.united(inks[size_t(c)]);
                // The word's ink as the face draws it unspaced and unscaled.
                const qreal natural = plain.horizontalAdvance(word.chopped(1)) + plain.boundingRect(word.back()).right()
                                      - plain.boundingRect(word.front()).left();
                if (ink.width() < minWordWidth * natural)
                    fault(QStringLiteral("%1: \"%2\" drawn %3 px wide of %4")
                              .arg(name, word)
                              .arg(ink.width(), 0, 'f', 1)
                              .arg(natural, 0, 'f', 1));
                // Italic overhang may reach a pixel or two left of the box.
                if ((ink.right() > label->width() + 1 || ink.left() < -2.5 || ink.bottom() > label->height() + 1)
                    && !excepted(form->name(), name, {}))
                    fault(QStringLiteral("%1: \"%2\" runs out of its box (%3..%4 of %5)")
                              .arg(name, word)
                              .arg(ink.left(), 0, 'f', 1)
                              .arg(ink.right(), 0, 'f', 1)
                              .arg(label->width()));
                const QRect pixels = QRectF(ink.translated(label->mapTo(form->client(), QPoint(0, 0))).topLeft()
                                                * ratio,
                                            ink.size() * ratio)
                                         .toAlignedRect()
                                         .intersected(shot.rect());
                bool seen = false;
                for (int y = pixels.top(); y <= pixels.bottom() && !seen; ++y)
                    for (int x = pixels.left(); x <= pixels.right() && !seen; ++x) {
                        const QColor p = shot.pixelColor(x, y);
                        seen = qAbs(p.red() - background.red()) + qAbs(p.green() - background.green())
                                   + qAbs(p.blue() - background.blue())
                               > 90;
                    }
                if (!seen)
                    fault(QStringLiteral("%1: \"%2\" is not drawn").arg(name, word));
                a = b;
            }
        }
        if (drawn.simplified() != label->caption().simplified())
            fault(QStringLiteral("%1 draws \"%2\" of \"%3\"")
                      .arg(name, drawn.simplified(), label->caption().simplified()));

        // Shown labels laid over this one, or resting on it.
        struct Neighbour {
            qreal clearance = 1e9;
            QString overlay;
            bool script = false;
        };
        std::map<std::pair<int, int>, Neighbour> before, after; // (line, glyph) -> nearest overlay
        for (size_t j = 0; j < labels.size(); ++j) {
            LabelView* over = labels[j];
            if (j == i || over->parentWidget() != label->parentWidget())
                continue;
            if (!overlaps.contains({label, over}))
                continue;
            const QRectF box = QRectF(over->geometry()).translated(-QPointF(label->pos()));
            const QRectF ink = inkOf(over).translated(-QPointF(label->pos()));
            const int l = lineOf(layout, box);
            if (l < 0 || ink.isNull())
                continue;
            const TextLayout::Line& line = layout.lines[size_t(l)];
            const std::vector<QRectF> inks = inkBoxes(layout, line);
            int prev = -1, next = -1;
            bool onGap = true;
            for (int c = 0; c < int(inks.size()); ++c) {
                if (inks[size_t(c)].isNull())
                    continue;
                const QRectF& g = inks[size_t(c)];
                if (g.right() <= ink.left() + 0.5)
                    prev = c;
                else if (g.left() >= ink.right() - 0.5) {
                    if (next < 0)
                        next = c;
                } else {
                    onGap = false; // lies over letters, not over a gap (factors above arrows)
                }
            }
            if (!onGap)
                continue;
            const bool script = prev >= 0
                                && isScript(layout, em, {box, ink, over->labelFont().size}, l, line.text[prev]);
            if (prev >= 0) {
                Neighbour& n = before[{l, prev}];
                const qreal clearance = ink.left() - inks[size_t(prev)].right();
                if (clearance < n.clearance)
                    n = {clearance, over->objectName(), script};
            }
            if (next >= 0) {
                Neighbour& n = after[{l, next}];
                const qreal clearance = inks[size_t(next)].left() - ink.right();
                if (clearance < n.clearance)
                    n = {clearance, over->objectName(), script};
            }
        }
        for (const auto& [where, n] : before) {
            if (excepted(form->name(), name, n.overlay))
                continue;
            const QChar glyph = layout.lines[size_t(where.first)].text[where.second];
            if (n.script && (n.clearance < -0.25 || n.clearance > maxScriptClearance + 0.25))
                fault(QStringLiteral("%1 sits %2 px after '%3' of %4")
                          .arg(n.overlay)
                          .arg(n.clearance, 0, 'f', 1)
                          .arg(glyph)
                          .arg(name));
            if (!n.script && n.clearance < minWordClearance - 0.25)
                fault(QStringLiteral("%1 sits %2 px after '%3' of %4")
                          .arg(n.overlay)
                          .arg(n.clearance, 0, 'f', 1)
                          .arg(glyph)
                          .arg(name));
        }
        for (const auto& [where, n] : after) {
            if (excepted(form->name(), name, n.overlay))
                continue;
            const QChar glyph = layout.lines[size_t(where.first)].text[where.second];
            if (n.clearance < minWordClearance - 0.25)
                fault(QStringLiteral("'%1' of %2 follows %3 at %4 px")
                          .arg(glyph)
                          .arg(name, n.overlay)
                          .arg(n.clearance, 0, 'f', 1));
        }
    }
}

// Runs clicks (FormN.Control) and reports the first that fails.
bool clickAll(Driver& driver, const QStringList& targets, QStringList& faults)
{
    for (const QString& target : targets) {
        const Driver::Result r = driver.click(target);
        if (!r.ok) {
            faults << QStringLiteral("cannot click %1: %2").arg(target, r.reason);
            return false;
        }
    }
    return true;
}

} // namespace

void TextFidelityTest::everyReachableStateReadsAsText_data()
{
    QTest::addColumn<QString>("part");
    for (const char* part : {"main menu", "surface hub", "volume hub", "exercises"})
        QTest::newRow(part) << QString::fromLatin1(part);
    for (const lessons::Lesson* lesson : lessons::allLessons())
        QTest::newRow(qPrintable(QStringLiteral("lesson from ") + lesson->screens.front().name))
            << lesson->screens.front().name;
}

void TextFidelityTest::everyReachableStateReadsAsText()
{
    QFETCH(QString, part);
    Driver driver;
    QStringList faults;
    Program& program = *driver.program();
    if (part == u"main menu") {
        checkState(driver, program.screen("Form1"), "on arrival", faults);
    } else if (part == u"surface hub" || part == u"volume hub") {
        const QString hub = part == u"surface hub" ? "Form2" : "Form3";
        QVERIFY(driver.click(hub == u"Form2" ? "Form1.Button1" : "Form1.Button2").ok);
        checkState(driver, program.screen(hub), "on arrival", faults);
        for (int tab = 0; tab < 7; ++tab) {
            QVERIFY(driver.tab(hub + ".TabControl1", tab).ok);
            checkState(driver, program.screen(hub), QStringLiteral("tab %1").arg(tab), faults);
        }
    } else if (part == u"exercises") {
        QVERIFY(driver.click("Form1.Button3").ok);
        ScreenWindow* form = program.screen("Form4");
        checkState(driver, form, "on arrival", faults);
        for (QAction* command : form->commands()) {
            QVERIFY(driver.seed(7).ok);
            QVERIFY(driver.menu("Form4." + command->objectName()).ok);
            checkState(driver, form, command->objectName() + " asked", faults);
            QVERIFY(driver.choose("Form4.RadioGroup1", 0).ok);
            QVERIFY(driver.click("Form4.Button3").ok);
            checkState(driver, form, command->objectName() + " judged", faults);
        }
    } else {
        const lessons::Lesson* lesson = nullptr;
        for (const lessons::Lesson* l : lessons::allLessons())
            if (l->screens.front().name == part)
                lesson = l;
        QVERIFY(lesson);
        const QString hub = lesson->hub;
        const QString next = hub + (hub == u"Form2" ? ".Button2" : ".Button1"); // the hub's "Tovább >>"
        // The clicks from the main menu to the lesson: the hub, the tab that leads to it, Next.
        QStringList path{hub == u"Form2" ? "Form1.Button1" : "Form1.Button2"};
        int tab = 1;
        for (; tab < 7; ++tab) {
            Driver probe;
            QStringList ignored;
            if (clickAll(probe, path, ignored) && probe.tab(hub + ".TabControl1", tab).ok && probe.click(next).ok
                && probe.program()->screen(part)->isVisible())
                break;
        }
        QVERIFY2(tab < 7, "no tab of the hub leads to the lesson");
        // Each state from a fresh start, so that it is the one its clicks reach on a first visit.
        auto reach = [&](const QStringList& clicks, QStringList& problems) -> std::unique_ptr<Driver> {
            auto d = std::make_unique<Driver>();
            if (!clickAll(*d, {path.front()}, problems) || !d->tab(hub + ".TabControl1", tab).ok
                || !clickAll(*d, path.mid(1) + clicks, problems))
                return nullptr;
            return d;
        };
        path << next;
        // Along the chain: every screen in every state its steps reach.
        for (size_t i = 0; i < lesson->screens.size(); ++i) {
            const lessons::LessonScreen& screen = lesson->screens[i];
            QString nextButton;
            for (const lessons::Navigation& row : screen.navigation)
                if (row.role == lessons::Role::Next)
                    nextButton = screen.name + u'.' + row.button;
            const std::vector<QStringList> states = lessons::reachableStates(*lesson, i);
            for (const QStringList& clicks : states) {
                QStringList targets;
                for (const QString& c : clicks)
                    targets << screen.name + u'.' + c;
                if (auto d = reach(targets, faults))
                    checkState(*d, d->program()->screen(screen.name),
                               clicks.isEmpty() ? QStringLiteral("on arrival")
                                                : QStringLiteral("after ") + clicks.join(u", "),
                               faults);
            }
            if (nextButton.isEmpty())
                break;
            // On to the next screen, from the first state in which Next can be clicked.
            bool moved = false;
            for (const QStringList& clicks : states) {
                QStringList targets;
                for (const QString& c : clicks)
                    targets << screen.name + u'.' + c;
                targets << nextButton;
                QStringList ignored;
                if (reach(targets, ignored)) {
                    path += targets;
                    moved = true;
                    break;
                }
            }
            QVERIFY2(moved, qPrintable(nextButton + " cannot be clicked in any state"));
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("\n") + faults.join(u'\n')));
}

TESTEK_TEST_MAIN(TextFidelityTest)
#include "test_text_fidelity.moc"
