// SPDX-License-Identifier: GPL-3.0-or-later
// Captions split over adjacent labels join cleanly, and the labels laid over
// a caption are set within its line. Every state a pupil can reach reads as
// typeset text: every letter at the face's natural advance, every space
// between words one word space of the face (within 0.8-1.25 of it), a line
// longer than its box run on into empty face only, no glyph drawn over
// another label's glyphs, underlines broken at descenders, and exponents and
// indices hugging their bases at the height their metrics give. Run once as it is and once with
// QT_SCALE_FACTOR=2; the check itself takes any scale factor.

#include "support/test_main.h"

#include "driver.h"
#include "program.h"
#include "appearance.h"
#include "screen_window.h"
#include "widgets.h"

#include "exercises/question_sheet.h"
#include "shipped.h"
#include "lessons/lessons.h"
#include "lessons/mechanics.h"
#include "lessons/validation.h"

#include <QAction>
#include <QFontMetricsF>
#include <QPainter>
#include <QRegularExpression>

#include <algorithm>
#include <limits>
#include <map>
#include <optional>
#include <set>

using namespace testek;
using namespace testek::model;
using namespace testek::view;

class TextFidelityTest : public QObject {
    Q_OBJECT
private slots:
    void labelsNeverDrawOverEachOther_data();
    void labelsNeverDrawOverEachOther();
    void captionsAreSetAtNaturalWidth_data();
    void captionsAreSetAtNaturalWidth();
    void wrappedCaptionsFitTheirBoxes_data();
    void wrappedCaptionsFitTheirBoxes();
    void everyReachableStateReadsAsText_data();
    void everyReachableStateReadsAsText();
};

namespace {

// The tabs of a hub: its general tab and one for each row of its content.
int tabCount(const QString& hub)
{
    for (const model::hubs::Hub& h : content::shippedContent().hubs)
        if (h.screen.name == hub)
            return 1 + int(h.tabs.size());
    return 0;
}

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

// Appends a fault for every two labels whose glyphs, drawn where the text
// layer draws them at this device pixel ratio, share pixels.
void checkNoOverlap(const std::vector<const LabelView*>& labels, qreal ratio, const QString& where,
                    QStringList& faults);

} // namespace

void TextFidelityTest::labelsNeverDrawOverEachOther_data()
{
    screenRows();
}

void TextFidelityTest::labelsNeverDrawOverEachOther()
{
    // Every label of a screen, shown or not, with its text where it is
    // drawn: no two labels' glyphs share a pixel, whatever the steps show.
    QFETCH(QString, screen);
    Driver driver;
    ScreenWindow* form = driver.program()->screen(screen);
    std::vector<const LabelView*> labels;
    for (QWidget* w : form->controls())
        if (auto* label = qobject_cast<LabelView*>(w))
            labels.push_back(label);
    QStringList faults;
    checkNoOverlap(labels, 1, form->name() + QStringLiteral(" (all labels)"), faults);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
}

void TextFidelityTest::captionsAreSetAtNaturalWidth_data()
{
    screenRows();
}

void TextFidelityTest::captionsAreSetAtNaturalWidth()
{
    // A caption on one line with no label laid over it is as wide as the
    // face sets it, each run of spaces one word space: never tracked,
    // condensed or spread to its box, whatever its box or its size.
    QFETCH(QString, screen);
    Driver driver;
    ScreenWindow* form = driver.program()->screen(screen);
    static const QRegularExpression run(QStringLiteral(" {2,}"));
    for (QWidget* w : form->controls()) {
        auto* label = qobject_cast<LabelView*>(w);
        if (!label || label->wordWrap() || label->caption().trimmed().isEmpty())
            continue;
        const TextLayout& layout = label->layout();
        if (std::any_of(layout.overlays.begin(), layout.overlays.end(),
                        [](const Placement& p) { return p.role != Role::Apart; }))
            continue;
        QString text = label->caption();
        text.replace(run, QStringLiteral(" "));
        while (text.endsWith(u' '))
            text.chop(1);
        const qreal natural = QFontMetricsF(layout.font).horizontalAdvance(text);
        const auto glyphs = layout.glyphs(layout.lines.front());
        const qreal set = glyphs.back().origin.x()
                          + QFontMetricsF(layout.font).horizontalAdvance(glyphs.back().character)
                          - layout.lines.front().xs.front();
        QVERIFY2(qAbs(set - natural) <= 0.5, qPrintable(QString("%1.%2 \"%3\" is set %4 px wide, naturally %5")
                                                            .arg(screen, label->objectName(), label->caption())
                                                            .arg(set, 0, 'f', 1)
                                                            .arg(natural, 0, 'f', 1)));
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
        // No line of a declared caption falls below its box (a line longer
        // than the box runs on into the empty face beside it: the check of
        // every state sees that nothing stands there).
        const TextLayout& layout = label->layout();
        const qreal bottom = layout.lines.size() * layout.lineHeight;
        QVERIFY2(bottom <= label->height() + 1,
                 qPrintable(QString("%1.%2 needs %3 lines").arg(screen, label->objectName()).arg(layout.lines.size())));
    }
}

namespace {

using namespace testek::view::typesetting;

// A label's text drawn alone, where the text layer draws it, as a mask in
// device pixels; `origin` is the mask's top-left in the face's coordinates.
struct Mask {
    QImage image;
    QPointF origin;
};

// The extent of a label's drawn ink in its face's coordinates.
QRectF drawnInk(const LabelView* label)
{
    QRectF ink;
    for (const QRectF& letter : inkBoxes(label->layout()))
        ink = ink.isNull() ? letter : ink.united(letter);
    return ink.isNull() ? ink : ink.translated(QPointF(label->pos()) + label->placement().shift);
}

Mask maskOf(const LabelView* label, qreal ratio)
{
    const TextLayout& layout = label->layout();
    QRectF area;
    for (const auto& line : layout.lines)
        area = area.united(QRectF(line.xs.front() - layout.lineHeight, line.y - layout.lineHeight,
                                  line.xs.back() - line.xs.front() + 2 * layout.lineHeight, 3 * layout.lineHeight));
    const QPointF origin = area.topLeft() + QPointF(label->pos()) + label->placement().shift;
    QImage image((area.size() * ratio).toSize().expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.scale(ratio, ratio);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPointF at = QPointF(label->pos()) + label->placement().shift - origin;
    painter.setFont(layout.font);
    painter.setPen(Qt::black);
    for (const auto& line : layout.lines)
        for (const auto& glyph : layout.glyphs(line))
            drawGlyph(painter, glyph, at);
    painter.end();
    return {image, origin};
}

void checkNoOverlap(const std::vector<const LabelView*>& labels, qreal ratio, const QString& where, QStringList& faults)
{
    std::vector<std::optional<Mask>> masks(labels.size());
    auto mask = [&](size_t i) -> const Mask& {
        if (!masks[i])
            masks[i] = maskOf(labels[i], ratio);
        return *masks[i];
    };
    for (size_t i = 0; i < labels.size(); ++i)
        for (size_t j = i + 1; j < labels.size(); ++j) {
            if (labels[i]->parentWidget() != labels[j]->parentWidget())
                continue;
            const QRectF common =
                drawnInk(labels[i]).adjusted(-1, -8, 1, 8).intersected(drawnInk(labels[j]).adjusted(-1, -8, 1, 8));
            if (common.isEmpty())
                continue;
            const Mask& a = mask(i);
            const Mask& b = mask(j);
            const QRect pixels = QRectF(common.topLeft() * ratio, common.size() * ratio).toAlignedRect();
            int shared = 0;
            QPoint at;
            for (int y = pixels.top(); y <= pixels.bottom(); ++y)
                for (int x = pixels.left(); x <= pixels.right(); ++x) {
                    const QPoint pa = QPoint(x, y) - (a.origin * ratio).toPoint();
                    const QPoint pb = QPoint(x, y) - (b.origin * ratio).toPoint();
                    if (a.image.rect().contains(pa) && b.image.rect().contains(pb)
                        && a.image.pixelColor(pa).alpha() > 128 && b.image.pixelColor(pb).alpha() > 128) {
                        ++shared;
                        at = QPoint(x, y);
                    }
                }
            if (shared > 0)
                faults << QStringLiteral("%1: %2 and %3 draw over each other (%4 px, at %5,%6)")
                              .arg(where, labels[i]->objectName(), labels[j]->objectName())
                              .arg(shared)
                              .arg(at.x() / ratio, 0, 'f', 0)
                              .arg(at.y() / ratio, 0, 'f', 0);
        }
}

// One state of one screen, checked piece by piece; each fault is one line.
class StateCheck {
public:
    StateCheck(const Driver& driver, ScreenWindow* form, const QString& state, QStringList& faults)
        : m_form(form), m_state(state), m_faults(faults), m_shot(driver.shot(form->name())),
          m_ratio(m_shot.devicePixelRatio())
    {
        for (QWidget* w : form->controls())
            if (auto* label = qobject_cast<LabelView*>(w); label && label->isVisibleTo(form))
                m_labels.push_back(label);
    }

    void run()
    {
        for (const LabelView* label : m_labels) {
            checkSetting(label);
            checkExponents(label->objectName(), label->caption(), label->layout());
            checkWords(label);
            checkUnderline(label);
            if (label->readWithin())
                checkPlacement(label);
            if (label->continues())
                checkContinuation(label);
        }
        for (const AnswerButton* answer : m_form->findChildren<const AnswerButton*>())
            if (answer->isVisibleTo(m_form))
                checkExponents(answer->parentWidget()->objectName() + u'.' + answer->text(), answer->text(),
                               answer->layout());
        checkNoOverlap(m_labels, m_ratio, m_form->name() + u' ' + m_state, m_faults);
    }

private:
    void fault(const QString& message)
    {
        m_faults << QStringLiteral("%1 %2: %3").arg(m_form->name(), m_state, message);
    }

    // Every letter at the face's natural advance (no tracking, no scaled
    // glyphs), and every run of spaces between two words of a line that no
    // label is set in one word space of the face, within 0.8-1.25 of it.
    void checkSetting(const LabelView* label)
    {
        const TextLayout& layout = label->layout();
        const QString name = label->objectName();
        const QFontMetricsF plain(layout.font);
        const qreal space = plain.horizontalAdvance(u' ');
        for (size_t l = 0; l < layout.lines.size(); ++l) {
            const TextLayout::Line& line = layout.lines[l];
            const int n = int(line.text.size());
            for (int c = 0; c + 1 < n; ++c) {
                // An exponent is set clear of its base's ink, in its own size.
                if (line.text[c] == u' ' || line.text[c + 1] == u' ' || line.exponents[size_t(c)]
                    || line.exponents[size_t(c) + 1])
                    continue;
                // An arrowhead stands a word space from the text it points to.
                const bool arrow = line.text[c] == u'>' && c > 0 && line.text[c - 1] == u'-'
                                   && line.text[c + 1].isLetterOrNumber();
                const qreal spacing = line.xs[size_t(c) + 1] - line.xs[size_t(c)]
                                      - plain.horizontalAdvance(line.text[c]) - (arrow ? space : 0);
                if (qAbs(spacing) > 0.01)
                    fault(QStringLiteral("%1 \"%2\": '%3' set %4 px from its natural advance")
                              .arg(name, line.text)
                              .arg(line.text[c])
                              .arg(spacing, 0, 'f', 2));
            }
            for (int a = 1; a < n; ++a) {
                if (line.text[a] != u' ' || line.text[a - 1] == u' ')
                    continue;
                int b = a;
                while (b < n && line.text[b] == u' ')
                    ++b;
                if (b == n)
                    break;
                const qreal from = line.xs[size_t(a) - 1]
                                   + (line.exponents[size_t(a) - 1] ? QFontMetricsF(layout.exponentFont) : plain)
                                         .horizontalAdvance(line.text[a - 1]);
                const qreal gap = (line.xs[size_t(b)] - from) / space;
                // The definitions of a column of terms ("c:  a csúcsok száma;")
                // start at one left edge, at least a word space after each term.
                const bool column =
                    line.text.left(a).trimmed().endsWith(u':') && !line.text.left(a).contains(u' ')
                    && gap >= minWordSpace - 0.005
                    && std::count_if(layout.lines.begin(), layout.lines.end(), [&](const TextLayout::Line& other) {
                           const int i = int(other.text.indexOf(u':'));
                           int d = i + 1;
                           while (i > 0 && d < other.text.size() && other.text[d] == u' ')
                               ++d;
                           return i > 0 && d > i + 1 && qAbs(other.xs[size_t(d)] - line.xs[size_t(b)]) < 0.01;
                       }) >= 2;
                if (!column && (gap < minWordSpace - 0.005 || gap > maxWordSpace + 0.005)
                    && !holdsOverlay(label, int(l), from, line.xs[size_t(b)]))
                    fault(QStringLiteral("%1 \"%2\": %3 word spaces after \"%4\"")
                              .arg(name, line.text)
                              .arg(gap, 0, 'f', 2)
                              .arg(line.text.left(a).section(u' ', -1)));
                a = b;
            }
        }
    }

    // A unit's exponent written in a text ("cm2", as the printed sheets set
    // it raised) is drawn raised and smaller than its base, never as a digit
    // on the baseline.
    void checkExponents(const QString& name, const QString& text, const TextLayout& layout)
    {
        const QFontMetricsF plain(layout.font);
        const qreal em = layout.font.pixelSize();
        for (const qsizetype at : exercises::unitExponents(text))
            for (const TextLayout::Line& line : layout.lines) {
                const qsizetype i = at - line.start;
                if (i < 0 || i >= line.text.size())
                    continue;
                const QRectF ink = inkBoxes(layout, line)[size_t(i)];
                const qreal rise = (line.y + layout.ascent - ink.bottom()) / em;
                if (rise < 0.3 || ink.height() > 0.85 * plain.boundingRect(line.text[i]).height())
                    fault(QStringLiteral("%1 \"%2\": the exponent of \"%3\" is a digit on the baseline")
                              .arg(name, line.text, text.mid(at - 2, 3).trimmed()));
            }
    }

    // Whether a label set in a line of a caption, shown or not, lies
    // between `from` and `to` of it.
    bool holdsOverlay(const LabelView* caption, int line, qreal from, qreal to) const
    {
        const QPointF at = QPointF(caption->pos()) + caption->placement().shift;
        for (QWidget* w : m_form->controls()) {
            const auto* over = qobject_cast<const LabelView*>(w);
            if (!over || over->beneath() != caption || over->placement().role == Role::Apart
                || over->placement().line != line)
                continue;
            const qreal left = over->x() + over->placement().shift.x() - at.x();
            const qreal right = left + over->width();
            if (right > from && left < to)
                return true;
        }
        return false;
    }

    // Every word at a readable width, within the box its line is set in,
    // and visible on the screen; the caption drawn whole.
    void checkWords(const LabelView* label)
    {
        const TextLayout& layout = label->layout();
        const QString name = label->objectName();
        const QFontMetricsF plain(layout.font);
        const QColor background = qtColour(label->background());
        const QPointF shift = label->placement().shift;
        QString drawn;
        for (const TextLayout::Line& line : layout.lines) {
            drawn += line.text + u' ';
            const std::vector<QRectF> inks = inkBoxes(layout, line);
            const int n = int(line.text.size());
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
                // A word past its box (italic overhang may reach a pixel or
                // two left of it) runs on into empty face: nothing else shown
                // stands there, and the face holds it. A label set within
                // another's line goes where that line puts it.
                const bool out = ink.right() > label->width() + 1 || ink.left() < -2.5
                                 || ink.bottom() > label->height() + 1;
                if (out && !label->readWithin())
                    checkRunsOn(label, word, ink.translated(QPointF(label->pos()) + shift));
                const QPointF onScreen = QPointF(label->mapTo(m_form->client(), QPoint(0, 0))) + shift;
                const QRect pixels = QRectF(ink.translated(onScreen).topLeft() * m_ratio, ink.size() * m_ratio)
                                         .toAlignedRect()
                                         .intersected(m_shot.rect());
                bool seen = false;
                for (int y = pixels.top(); y <= pixels.bottom() && !seen; ++y)
                    for (int x = pixels.left(); x <= pixels.right() && !seen; ++x) {
                        const QColor p = m_shot.pixelColor(x, y);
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
    }

    // The ink of a word that runs on past its label's box (in the face's
    // coordinates) lies within the face and on no other shown control but
    // the labels, whose glyphs are kept apart pixel by pixel.
    void checkRunsOn(const LabelView* label, const QString& word, const QRectF& ink)
    {
        const QWidget* face = label->parentWidget();
        if (!QRectF(face->rect()).contains(ink))
            fault(QStringLiteral("%1: \"%2\" runs off its face").arg(label->objectName(), word));
        for (const QObject* o : face->children()) {
            const auto* other = qobject_cast<const QWidget*>(o);
            if (!other || qobject_cast<const LabelView*>(other) || !other->isVisibleTo(m_form)
                || (other->testAttribute(Qt::WA_TransparentForMouseEvents) && !qobject_cast<const FigureView*>(other)))
                continue;
            if (QRectF(other->geometry()).intersects(ink))
                fault(QStringLiteral("%1: \"%2\" runs out of its box over %3")
                          .arg(label->objectName(), word, other->objectName()));
        }
    }

    // No glyph's pixels in the rule of an underlined caption.
    void checkUnderline(const LabelView* label)
    {
        const TextLayout& layout = label->layout();
        if (!layout.font.underline())
            return;
        const Mask mask = maskOf(label, m_ratio);
        const QPointF at = QPointF(label->pos()) + label->placement().shift;
        for (const TextLayout::Line& line : layout.lines) {
            const std::vector<QRectF> pieces = underlinePieces(layout, line);
            if (pieces.empty() && !line.text.trimmed().isEmpty())
                fault(QStringLiteral("%1 \"%2\" is not underlined").arg(label->objectName(), line.text));
            for (const QRectF& piece : pieces) {
                // The pixels whose middles the rule covers.
                const QRectF rule((piece.topLeft() + at - mask.origin) * m_ratio, piece.size() * m_ratio);
                for (int y = qCeil(rule.top() - 0.5); y + 0.5 <= rule.bottom(); ++y)
                    for (int x = qCeil(rule.left() - 0.5); x + 0.5 <= rule.right(); ++x)
                        if (mask.image.rect().contains(x, y) && mask.image.pixelColor(x, y).alpha() > 128) {
                            fault(QStringLiteral("%1: the underline crosses a letter of \"%2\" at %3")
                                      .arg(label->objectName(), line.text)
                                      .arg(x / m_ratio + mask.origin.x(), 0, 'f', 0));
                            return;
                        }
            }
        }
    }

    // A label set within the line of the caption beneath it: a word or
    // operator about one word space from its neighbours, an exponent or
    // index clear of its base by at most a little and at the height the
    // base's metrics give.
    void checkPlacement(const LabelView* over)
    {
        const Placement placed = over->placement();
        if (!over->beneath()->isVisibleTo(m_form))
            return;
        const LabelView* caption = over->beneath();
        if (placed.role == Role::Apart) {
            checkApart(over, caption);
            return;
        }
        // The glyphs of the caption's line and of the shown labels set in it,
        // in the face's coordinates.
        struct Item {
            const LabelView* label;
            QChar c;
            qreal penLeft, penRight, inkLeft, inkRight, baseline;
        };
        std::vector<Item> items;
        auto add = [&](const LabelView* label, int lineIndex) {
            const TextLayout& layout = label->layout();
            if (lineIndex < 0 || lineIndex >= int(layout.lines.size()))
                return;
            const QFontMetricsF plain(layout.font);
            const QFontMetricsF raised(layout.exponentFont);
            const QPointF at = QPointF(label->pos()) + label->placement().shift;
            for (const auto& glyph : layout.glyphs(layout.lines[size_t(lineIndex)])) {
                const QFontMetricsF& metrics = glyph.exponent ? raised : plain;
                const QRectF ink = metrics.boundingRect(glyph.character);
                const qreal x = at.x() + glyph.origin.x();
                items.push_back({label, glyph.character, x, x + metrics.horizontalAdvance(glyph.character),
                                 x + ink.left(), x + ink.right(), at.y() + glyph.origin.y()});
            }
        };
        add(caption, placed.line);
        for (const LabelView* label : m_labels)
            if (label != caption && label->beneath() == caption && label->placement().line == placed.line
                && label->placement().role != Role::Apart)
                add(label, 0);
        std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) { return a.penLeft < b.penLeft; });
        const auto isOver = [over](const Item& item) { return item.label == over; };
        const auto first = std::find_if(items.begin(), items.end(), isOver);
        if (first == items.end())
            return;
        const auto last = std::prev(std::find_if(items.rbegin(), items.rend(), isOver).base());
        const qreal wordSpace = caption->layout().wordSpace;
        const QString name = over->objectName();
        const TextLayout& captionLayout = caption->layout();
        const qreal lineBaseline = caption->y() + caption->placement().shift.y()
                                   + captionLayout.lines[size_t(placed.line)].y + captionLayout.ascent;
        if (placed.role == Role::Word || placed.role == Role::Operator) {
            // Letters of one line stand on one baseline.
            if (qAbs(first->baseline - lineBaseline) > 0.01)
                fault(QStringLiteral("%1 stands %2 px off the baseline of %3")
                          .arg(name)
                          .arg(first->baseline - lineBaseline, 0, 'f', 2)
                          .arg(caption->objectName()));
            if (first != items.begin()) {
                const Item& before = *std::prev(first);
                const qreal gap = (first->penLeft - before.penRight) / wordSpace;
                if (gap < minWordSpace - 0.01 || gap > maxWordSpace + 0.01)
                    fault(QStringLiteral("%1 stands %2 word spaces after '%3' of %4")
                              .arg(name)
                              .arg(gap, 0, 'f', 2)
                              .arg(before.c)
                              .arg(before.label->objectName()));
            }
            if (std::next(last) != items.end()) {
                const Item& after = *std::next(last);
                const qreal gap = (after.penLeft - last->penRight) / wordSpace;
                const bool closing = after.label == caption && QStringView(u".,;:!?").contains(after.c);
                const bool script = after.label != caption && after.label->placement().role != Role::Word
                                    && after.label->placement().role != Role::Operator;
                if (!closing && !script && (gap < minWordSpace - 0.01 || gap > maxWordSpace + 0.01))
                    fault(QStringLiteral("'%1' of %2 stands %3 word spaces after %4")
                              .arg(after.c)
                              .arg(after.label->objectName())
                              .arg(gap, 0, 'f', 2)
                              .arg(name));
            }
            return;
        }
        // A script: its base is what stands just before it.
        if (first == items.begin()) {
            fault(QStringLiteral("%1 is a script of nothing").arg(name));
            return;
        }
        const Item& base = *std::prev(first);
        // The text after a script goes on one word space after it.
        if (std::next(last) != items.end()) {
            const Item& after = *std::next(last);
            const bool closing = after.label == caption && QStringView(u".,;:!?").contains(after.c);
            const bool script = after.label != caption && after.label->placement().role != Role::Word
                                && after.label->placement().role != Role::Operator;
            const qreal gap = (after.penLeft - last->penRight) / wordSpace;
            if (!closing && !script && gap > maxWordSpace + 0.01)
                fault(QStringLiteral("'%1' of %2 stands %3 word spaces after the script %4")
                          .arg(after.c)
                          .arg(after.label->objectName())
                          .arg(gap, 0, 'f', 2)
                          .arg(name));
        }
        const qreal clear = first->inkLeft - base.inkRight;
        if (clear < -0.25 || clear > maxScriptClearance + 0.25)
            fault(QStringLiteral("%1 sits %2 px after '%3' of %4")
                      .arg(name)
                      .arg(clear, 0, 'f', 1)
                      .arg(base.c)
                      .arg(base.label->objectName()));
        // Sized by role: a script smaller than its base, every script in
        // one size for its base's, and a base letter the running text's size.
        const QFont baseFont = base.label->layout().font;
        const int baseSize = baseFont.pixelSize();
        const int size = over->layout().font.pixelSize();
        if (size >= baseSize)
            fault(QStringLiteral("%1 %2 is as large as its base '%3' (%4 px)")
                      .arg(placed.role == Role::Index ? "index" : "exponent", name)
                      .arg(base.c)
                      .arg(size));
        else if (size != scriptPixelSize(baseSize))
            fault(QStringLiteral("%1 is %2 px on a base of %3 px").arg(name).arg(size).arg(baseSize));
        if (base.label != caption && baseSize > captionLayout.font.pixelSize())
            fault(QStringLiteral("the base letter '%1' of %2 is %3 px in a line of %4 px")
                      .arg(base.c)
                      .arg(name)
                      .arg(baseSize)
                      .arg(captionLayout.font.pixelSize()));
        const qreal em = baseSize;
        const qreal rise = (base.baseline - first->baseline) / em; // in ems of the base
        if (placed.role == Role::Exponent) {
            const qreal xHeight = QFontMetricsF(baseFont).xHeight() / em;
            if (qAbs(rise - xHeight) > maxExponentOffset + 0.01)
                fault(QStringLiteral("exponent %1 stands %2 em above the baseline of '%3' (x-height %4)")
                          .arg(name)
                          .arg(rise, 0, 'f', 2)
                          .arg(base.c)
                          .arg(xHeight, 0, 'f', 2));
        } else if (-rise < minIndexDrop - 0.01 || -rise > maxIndexDrop + 0.01) {
            fault(QStringLiteral("index %1 hangs %2 em below the baseline of '%3'")
                      .arg(name)
                      .arg(-rise, 0, 'f', 2)
                      .arg(base.c));
        }
    }

    // A label left where it is declared is not a smaller or raised label
    // drawn over the letters of the caption beneath it (a script that
    // missed its base).
    void checkApart(const LabelView* over, const LabelView* caption)
    {
        const TextLayout& layout = caption->layout();
        const TextLayout& own = over->layout();
        if (own.lines.empty())
            return;
        const QRectF box = over->geometry();
        const QPointF at = QPointF(caption->pos()) + caption->placement().shift;
        const bool small = over->labelFont().size < caption->labelFont().size;
        const QFontMetricsF metrics(layout.font);
        const QFontMetricsF ownMetrics(own.font);
        const QPointF ownAt = QPointF(over->pos()) + over->placement().shift;
        // Nor a smaller label declared just past a line's last letter (the
        // index of its last word), left where it was declared.
        for (const TextLayout::Line& line : layout.lines) {
            const auto glyphs = layout.glyphs(line);
            if (!small || glyphs.empty() || box.bottom() < at.y() + line.y
                || box.top() > at.y() + line.y + layout.lineHeight)
                continue;
            const qreal end = at.x() + glyphs.back().origin.x() + metrics.horizontalAdvance(glyphs.back().character);
            if (glyphs.back().character.isLetterOrNumber() && box.left() >= end - 2
                && box.left() <= end + caption->labelFont().size)
                fault(QStringLiteral("%1 \"%2\" is left apart after '%3' of %4")
                          .arg(over->objectName(), over->caption())
                          .arg(glyphs.back().character)
                          .arg(caption->objectName()));
        }
        qreal inkLeft = std::numeric_limits<qreal>::max(), inkRight = std::numeric_limits<qreal>::lowest();
        for (const auto& glyph : own.glyphs(own.lines.front())) {
            const QRectF ink = ownMetrics.boundingRect(glyph.character);
            inkLeft = qMin(inkLeft, ownAt.x() + glyph.origin.x() + ink.left());
            inkRight = qMax(inkRight, ownAt.x() + glyph.origin.x() + ink.right());
        }
        for (const TextLayout::Line& line : layout.lines) {
            const qreal top = at.y() + line.y;
            const bool shifted = qAbs(box.center().y() - (top + layout.lineHeight / 2)) > layout.lineHeight / 4;
            if (!(small || shifted) || box.bottom() < top || box.top() > top + layout.lineHeight)
                continue;
            for (const auto& glyph : layout.glyphs(line)) {
                if (!glyph.character.isLetterOrNumber())
                    continue;
                const QRectF ink = metrics.boundingRect(glyph.character);
                const qreal left = at.x() + glyph.origin.x() + ink.left();
                const qreal right = at.x() + glyph.origin.x() + ink.right();
                if (qMin(right, inkRight) - qMax(left, inkLeft) > 0.5) {
                    fault(QStringLiteral("%1 \"%2\" is drawn over '%3' of %4")
                              .arg(over->objectName(), over->caption())
                              .arg(glyph.character)
                              .arg(caption->objectName()));
                    return;
                }
            }
        }
    }

    // A label beside another on its line starts one word space after that
    // one's text ends, or right after it where the two hold one word.
    void checkContinuation(const LabelView* label)
    {
        const LabelView* before = label->continues();
        if (!before->isVisibleTo(m_form) || label->caption().trimmed().isEmpty()
            || before->caption().trimmed().isEmpty())
            return;
        auto pen = [](const LabelView* l, bool end) {
            const TextLayout& layout = l->layout();
            const auto glyphs = layout.glyphs(end ? layout.lines.back() : layout.lines.front());
            const TextLayout::Glyph& g = end ? glyphs.back() : glyphs.front();
            const qreal x = l->x() + l->placement().shift.x() + g.origin.x();
            return end ? x + QFontMetricsF(layout.font).horizontalAdvance(g.character) : x;
        };
        // The line before ends past the labels set at its end, shown or not
        // (the room for one still to come stays).
        qreal end = pen(before, true);
        for (QWidget* w : m_form->controls())
            if (auto* over = qobject_cast<LabelView*>(w);
                over && over->beneath() == before && over->placement().role != Role::Apart
                && over->placement().line == int(before->layout().lines.size()) - 1)
                end = qMax(end, pen(over, true));
        // On the baseline of the line it continues.
        const qreal baseline = [](const LabelView* l, bool last) {
            const TextLayout& layout = l->layout();
            return l->y() + l->placement().shift.y() + (last ? layout.lines.back() : layout.lines.front()).y
                   + layout.ascent;
        }(label, false);
        const qreal baselineBefore = before->y() + before->placement().shift.y() + before->layout().lines.back().y
                                     + before->layout().ascent;
        if (qAbs(baseline - baselineBefore) > 0.01)
            fault(QStringLiteral("%1 stands %2 px off the baseline of %3")
                      .arg(label->objectName())
                      .arg(baseline - baselineBefore, 0, 'f', 2)
                      .arg(before->objectName()));
        const qreal gap = (pen(label, false) - end) / before->layout().wordSpace;
        const bool oneWord = before->caption().back().isLetterOrNumber() && label->caption().front().isLetterOrNumber()
                             && label->x() <= before->geometry().right() + 2;
        if (oneWord ? qAbs(gap) > 0.05 : gap < minWordSpace - 0.01 || gap > maxWordSpace + 0.01)
            fault(QStringLiteral("%1 starts %2 word spaces after %3")
                      .arg(label->objectName())
                      .arg(gap, 0, 'f', 2)
                      .arg(before->objectName()));
    }

    ScreenWindow* m_form;
    QString m_state;
    QStringList& m_faults;
    QImage m_shot;
    qreal m_ratio;
    std::vector<const LabelView*> m_labels;
};

void checkState(const Driver& driver, ScreenWindow* form, const QString& state, QStringList& faults)
{
    StateCheck(driver, form, state, faults).run();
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
    for (const model::lessons::Lesson* lesson : content::allLessons())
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
        for (int tab = 0; tab < tabCount(hub); ++tab) {
            QVERIFY(driver.tab(hub + ".TabControl1", tab).ok);
            checkState(driver, program.screen(hub), QStringLiteral("tab %1").arg(tab), faults);
        }
    } else if (part == u"exercises") {
        QVERIFY(driver.click("Form1.Button3").ok);
        ScreenWindow* form = program.screen("Form4");
        checkState(driver, form, "on arrival", faults);
        // Every question of a set of each topic, asked and judged.
        for (QAction* command : form->commands()) {
            QVERIFY(driver.seed(7).ok);
            QVERIFY(driver.menu("Form4." + command->objectName()).ok);
            int question = 1;
            for (; form->control("Button3")->isEnabled(); ++question) {
                const QString state = QStringLiteral("%1 question %2").arg(command->objectName()).arg(question);
                checkState(driver, form, state + " asked", faults);
                QVERIFY(driver.choose("Form4.RadioGroup1", 0).ok);
                QVERIFY(driver.click("Form4.Button3").ok);
                checkState(driver, form, state + " judged", faults);
                QVERIFY(driver.click("Form4.Button3").ok);
            }
            QVERIFY2(question > 2, qPrintable(command->objectName() + " asks one question at most"));
        }
    } else {
        const model::lessons::Lesson* lesson = nullptr;
        for (const model::lessons::Lesson* l : content::allLessons())
            if (l->screens.front().name == part)
                lesson = l;
        QVERIFY(lesson);
        const QString hub = lesson->hub;
        const QString next = hub + (hub == u"Form2" ? ".Button2" : ".Button1"); // the hub's "Tovább >>"
        // The clicks from the main menu to the lesson: the hub, the tab that leads to it, Next.
        QStringList path{hub == u"Form2" ? "Form1.Button1" : "Form1.Button2"};
        int tab = 1;
        for (; tab < tabCount(hub); ++tab) {
            Driver probe;
            QStringList ignored;
            if (clickAll(probe, path, ignored) && probe.tab(hub + ".TabControl1", tab).ok && probe.click(next).ok
                && probe.program()->screen(part)->isVisible())
                break;
        }
        QVERIFY2(tab < tabCount(hub), "no tab of the hub leads to the lesson");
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
            const model::lessons::LessonScreen& screen = lesson->screens[i];
            QString nextButton;
            for (const model::lessons::Navigation& row : screen.navigation)
                if (row.role == model::lessons::Role::Next)
                    nextButton = screen.name + u'.' + row.button;
            const std::vector<QStringList> states = model::lessons::reachableStates(*lesson, i);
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
