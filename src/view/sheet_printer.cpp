// SPDX-License-Identifier: GPL-3.0-or-later
#include "sheet_printer.h"

#include "appearance.h"

#include <QBuffer>
#include <QDateTime>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>
#include <memory>
#include <new>

namespace testek::view {

namespace {

using model::exercises::QuestionRecord;
using model::exercises::QuestionSheet;
using model::exercises::SheetVersion;

// Every length on the page is in millimetres, turned into the writer's
// device pixels once.
constexpr int resolution = 600; // dots per inch
// One inch is 25.4 mm, so mm(25.4) is 600 pixels and mm(18) about 425. The results fit the page
// only while makePdf() gives the writer this same resolution.
constexpr qreal mm(qreal millimetres)
{
    return millimetres * resolution / 25.4;
}

constexpr qreal margin = mm(18);
constexpr qreal footHeight = mm(8);    // the page's foot, inside the bottom margin's line
constexpr qreal numberWidth = mm(9);   // the question's number, before its text
constexpr qreal answerGap = mm(4);     // between two answer columns
constexpr qreal answersAbove = mm(2);  // from the question to its answers
constexpr qreal answerRowGap = mm(1);  // between two rows of answers
constexpr qreal maxExtraRoom = mm(20); // room shared out when a page has space left, at the most
// Tried from the left by layOut(), so the order must stay descending for the most columns to win.
constexpr int answerColumns[] = {5, 3, 2, 1};
constexpr QChar noBreak(0x00A0);

// Indexed by grade - 1: grade 1 is the first name, grade 5 the last.
const QString gradeNames[] = {QStringLiteral("elégtelen"), QStringLiteral("elégséges"), QStringLiteral("közepes"),
                              QStringLiteral("jó"), QStringLiteral("jeles")};

QFont sheetFont(qreal points, bool bold = false)
{
    // The 11 given here does not set the final size: setPointSizeF() overrides it. Sizes in points
    // let Qt scale the font to the device it is drawn on.
    QFont font(qtFont(bold ? model::bold(11) : model::regular(11)));
    font.setPointSizeF(points);
    return font;
}

// Counts from 0: 0 gives "A)", 2 gives "C)". The index is added to the code of 'A', so 25 is the
// last one that yields a letter.
QString letter(int index)
{
    return QString(QChar(u'A' + index)) + u')';
}

QString pointsText(int points)
{
    // The no-break space keeps the number and its unit on one line when the text around them
    // wraps.
    return QString::number(points) + noBreak + QStringLiteral("pont");
}

// Where one question and its answers go, relative to the block's top.
struct QuestionBlock {
    QString number;
    QString question;
    // Its x already includes the number column; draw() adds the position of the block on the page.
    QRectF questionBox;
    std::vector<std::pair<QString, QRectF>> answers; // "A) …" and its box
    // Reaches from the top of the question to the bottom of the last answer row. The room to work
    // in beneath is not part of it; paginate() adds that.
    qreal height = 0;
};

// The blocks on one page and their tops.
using Page = std::vector<std::pair<size_t, qreal>>;

// Measures and draws the parts of a page. layOut() computes boxes without drawing, so that
// paginate() can place whole blocks before draw() paints them. The heading, field, key and grade
// methods take their top left corner and return the height they used, which callers add up to find
// the next position. Each method sets the font it draws with, as the one before may have left
// another.
class SheetPainter {
public:
    SheetPainter(QPainter& painter, qreal width) : m_painter(painter), m_width(width) {}

    // The box a text takes when wrapped to `width`.
    QRectF measure(const QFont& font, qreal width, const QString& text) const
    {
        // The height of 1e6 is practically no limit, so the width alone decides where lines break.
        // Passing the device makes the metrics those of the PDF and not of the screen.
        return QFontMetricsF(font, m_painter.device()).boundingRect(QRectF(0, 0, width, 1e6), Qt::TextWordWrap, text);
    }

    QuestionBlock layOut(int index, const QuestionRecord& record, int points) const
    {
        // The points are part of the question's text, so they are measured and wrapped along with
        // it.
        QuestionBlock block{.number = QString::number(index + 1) + u'.',
                            .question = model::exercises::printedText(record.question).trimmed() + QStringLiteral(" (")
                                        + pointsText(points) + u')'};
        const qreal textWidth = m_width - numberWidth;
        block.questionBox = measure(m_text, textWidth, block.question);
        block.questionBox.moveTopLeft({numberWidth, 0});

        QStringList answers;
        for (int i = 0; i < record.answers.size(); ++i)
            answers << letter(i) + noBreak + model::exercises::printedText(record.answers[i]);
        // As many columns as every answer fits in on one line.
        int columns = 1;
        // The first count that fits wins. If an answer is too long even for a single column,
        // columns stays 1 and that answer wraps.
        for (int candidate : answerColumns) {
            // Five columns have four gaps between them. On A4 the text is about 210 - 36 - 9 = 165
            // mm wide, which gives (165 - 16) / 5 = 29.8 mm a column; with three columns it is
            // about 52.3 mm, with two 80.5 mm.
            const qreal columnWidth = (textWidth - answerGap * (candidate - 1)) / candidate;
            if (std::all_of(answers.cbegin(), answers.cend(), [&](const QString& answer) {
                    return QFontMetricsF(m_text, m_painter.device()).horizontalAdvance(answer) <= columnWidth;
                })) {
                columns = candidate;
                break;
            }
        }
        const qreal columnWidth = (textWidth - answerGap * (columns - 1)) / columns;
        qreal top = block.questionBox.bottom() + answersAbove;
        qreal rowHeight = 0;
        for (int i = 0; i < answers.size(); ++i) {
            const int column = i % columns;
            // Answers fill row by row: with 3 columns, new rows start at answers 3 and 6. The next
            // row begins under the tallest box of the one before.
            if (column == 0 && i > 0) {
                top += rowHeight + answerRowGap;
                rowHeight = 0;
            }
            QRectF box = measure(m_text, columnWidth, answers[i]);
            box.moveTopLeft({numberWidth + column * (columnWidth + answerGap), top});
            // The measured box is as narrow as its text. Widening it to the column makes drawing
            // wrap at the width that was measured, so the line count stays the same.
            box.setWidth(columnWidth);
            rowHeight = std::max(rowHeight, box.height());
            block.answers.push_back({answers[i], box});
        }
        // rowHeight still holds the last row here, which the loop has not added to top.
        block.height = top + rowHeight;
        return block;
    }

    // `at` is the block's top left corner on the page; the stored boxes are shifted by it, so a
    // block can be laid out before its page is known.
    void draw(const QuestionBlock& block, QPointF at)
    {
        m_painter.setFont(m_bold);
        m_painter.drawText(QRectF(at, QSizeF(numberWidth, block.questionBox.height())), Qt::AlignLeft | Qt::AlignTop,
                           block.number);
        m_painter.setFont(m_text);
        m_painter.drawText(block.questionBox.translated(at), Qt::TextWordWrap, block.question);
        for (const auto& [text, box] : block.answers)
            m_painter.drawText(box.translated(at), Qt::TextWordWrap, text);
    }

    // A heading in the title's face, the topic at its right; returns its height.
    qreal drawHeading(const QString& heading, const QString& right, QPointF at)
    {
        const QFont title = sheetFont(15, true);
        m_painter.setFont(title);
        // The heading and the topic each get at most half the width, so they cannot run into each
        // other sideways.
        const QRectF titleBox = measure(title, m_width * 0.5, heading).translated(at);
        m_painter.drawText(titleBox, Qt::TextWordWrap, heading);
        const QFont topic = sheetFont(12);
        m_painter.setFont(topic);
        const QRectF topicBox = measure(topic, m_width * 0.5, right);
        // The topic's bottom edge is lined up with the heading's. A topic that wraps to more lines
        // grows upwards, which is why the heading's height alone is returned.
        m_painter.drawText(QRectF(at.x() + m_width - topicBox.width(), at.y() + titleBox.height() - topicBox.height(),
                                  topicBox.width(), topicBox.height()),
                           Qt::AlignRight | Qt::AlignBottom | Qt::TextWordWrap, right);
        return titleBox.height();
    }

    // Labels, each with its share of the width and a line to write on after it.
    qreal drawFields(const std::vector<std::pair<QString, qreal>>& fields, QPointF at)
    {
        m_painter.setFont(m_text);
        const QFontMetricsF metrics(m_text, m_painter.device());
        qreal x = at.x();
        for (const auto& [label, share] : fields) {
            // A share is a fraction of the full width: 0.5 of 174 mm is 87 mm. The shares need not
            // add up to 1; what is left over stays blank at the right.
            const qreal width = m_width * share;
            // Drawing text at a point places its baseline there, so the ascent is added to make
            // at.y() the top of the line.
            m_painter.drawText(QPointF(x, at.y() + metrics.ascent()), label);
            const qreal lineStart = x + metrics.horizontalAdvance(label) + mm(2);
            m_painter.setPen(QPen(Qt::black, mm(0.2)));
            // The line to write on runs 0.8 mm under the baseline and stops 4 mm before the
            // field's end, which keeps it apart from the next label.
            m_painter.drawLine(QPointF(lineStart, at.y() + metrics.ascent() + mm(0.8)),
                               QPointF(x + width - mm(4), at.y() + metrics.ascent() + mm(0.8)));
            x += width;
        }
        return metrics.height();
    }

    // A pupil's header; returns its height.
    qreal drawHeader(const QuestionSheet& sheet, const SheetVersion& version, int versions, int total, QPointF at)
    {
        qreal y = at.y();
        QString right = QStringLiteral("Feladatlap: ") + sheet.topic.path();
        // With a single version the letter would tell nothing, so it is left out here as in the
        // key's heading and the foot.
        if (versions > 1)
            right += QStringLiteral(", ") + version.letter + QStringLiteral(" változat");
        y += drawHeading(sheetTitle, right, {at.x(), y}) + mm(7);
        y += drawFields(
                 {{QStringLiteral("Név:"), 0.5}, {QStringLiteral("Osztály:"), 0.2}, {QStringLiteral("Dátum:"), 0.3}},
                 {at.x(), y})
             + mm(4);
        y += drawFields({{QStringLiteral("Pontszám:"), 0.3},
                         {QStringLiteral("/") + noBreak + pointsText(total), 0.2},
                         {QStringLiteral("Érdemjegy:"), 0.3}},
                        {at.x(), y})
             + mm(4);
        m_painter.setPen(QPen(Qt::black, mm(0.4)));
        m_painter.drawLine(QPointF(at.x(), y), QPointF(at.x() + m_width, y));
        // y is a position on the page, so at.y() is taken off to return a height, with 6 mm of
        // space under the rule included.
        return y + mm(6) - at.y();
    }

    // The line at a page's foot: what the page is, and "N / M".
    void drawFoot(const QString& what, int page, int pages, const QRectF& area)
    {
        const QFont foot = sheetFont(9);
        m_painter.setFont(foot);
        // Of the 8 mm strip that paginate() keeps free, the text takes the lower 5 mm and the rule
        // lies 1.5 mm above that, so both stay inside the strip. A change to footHeight has to
        // keep room for them.
        const QRectF box(area.left(), area.bottom() - footHeight + mm(3), area.width(), footHeight - mm(3));
        m_painter.setPen(QPen(Qt::black, mm(0.2)));
        m_painter.drawLine(QPointF(area.left(), box.top() - mm(1.5)), QPointF(area.right(), box.top() - mm(1.5)));
        m_painter.drawText(box, Qt::AlignLeft | Qt::AlignVCenter, what);
        m_painter.drawText(box, Qt::AlignRight | Qt::AlignVCenter,
                           QString::number(page) + noBreak + u'/' + noBreak + QString::number(pages));
    }

    // A version's key; returns the height it took.
    qreal drawKey(const QuestionSheet& sheet, const SheetVersion& version, const SheetOptions& options, QPointF at)
    {
        qreal y = at.y();
        QString heading = QStringLiteral("Megoldókulcs");
        if (options.versions > 1)
            heading += QStringLiteral(" – ") + version.letter + QStringLiteral(" változat");
        y += drawHeading(heading, sheet.topic.path(), at) + mm(3);

        const QString again = QStringLiteral("Sorsolási kód (seed): %1. Ugyanez a lap újra:").arg(sheet.seed);
        // Splitting at ordinary spaces leaves the no-break spaces that sheetCommand() puts between
        // an option and its value, so those pairs stay on one line.
        y += drawUnbroken((again + u' ' + sheetCommand(sheet, options)).split(u' '), {at.x(), y}) + mm(6);

        const qreal letterWidth = mm(10);
        const QFontMetricsF bold(m_bold, m_painter.device());
        for (size_t i = 0; i < version.questions.size(); ++i) {
            const QuestionRecord& record = version.questions[i];
            // correctNumber counts from 1: a 3 becomes index 2 and prints "C)". A number outside
            // the answers, such as 0, prints a dash in place of the letter and no answer text.
            const int correct = record.correctNumber - 1;
            const bool known = correct >= 0 && correct < record.answers.size();
            QString answer = known ? model::exercises::printedText(record.answers[correct]) : QString();
            // The solutions may be fewer than the questions; a question without one gets an empty
            // text and no dash after its answer.
            const QString solution = i < version.solutions.size()
                                         ? model::exercises::printedSolution(version.solutions[i])
                                         : QString();
            if (!solution.isEmpty())
                answer += QStringLiteral(" – ") + solution;
            answer += QStringLiteral(" (") + pointsText(options.points) + u')';
            const QRectF answerBox = measure(m_text, m_width - numberWidth - letterWidth, answer)
                                         .translated(at.x() + numberWidth + letterWidth, y);
            m_painter.setFont(m_bold);
            m_painter.drawText(QPointF(at.x(), y + bold.ascent()), QString::number(i + 1) + u'.');
            m_painter.drawText(QPointF(at.x() + numberWidth, y + bold.ascent()),
                               known ? letter(correct) : QStringLiteral("–"));
            m_painter.setFont(m_text);
            m_painter.drawText(answerBox, Qt::TextWordWrap, answer);
            // A row is at least one text line high, whatever the measured box says, so the number
            // and letter beside it have their place.
            y += std::max(answerBox.height(), QFontMetricsF(m_text, m_painter.device()).height()) + mm(2);
        }
        y += mm(4);
        // The grade table is drawn as part of this expression, at y, and its height is added to
        // what the key has used so far.
        return y - at.y() + drawGrades(int(version.questions.size()) * options.points, options, {at.x(), y});
    }

    // Words filled into lines, broken only at the spaces between them (the
    // layout would also break after a "--"); returns the height taken.
    qreal drawUnbroken(const QStringList& words, QPointF at)
    {
        m_painter.setFont(m_text);
        const QFontMetricsF metrics(m_text, m_painter.device());
        // The list starts with one empty line, so lines.back() is valid from the first word on.
        QStringList lines{QString()};
        for (const QString& word : words) {
            const QString longer = lines.back().isEmpty() ? word : lines.back() + u' ' + word;
            // The check for an empty line lets a word wider than the page stand alone on its line,
            // with no blank line put before it.
            if (!lines.back().isEmpty() && metrics.horizontalAdvance(longer) > m_width)
                lines << word;
            else
                lines.back() = longer;
        }
        qreal y = at.y();
        for (const QString& line : lines) {
            m_painter.drawText(QPointF(at.x(), y + metrics.ascent()), line);
            y += metrics.lineSpacing();
        }
        return y - at.y();
    }

    // The grade table: each grade of the Hungarian scale and its points.
    qreal drawGrades(int total, const SheetOptions& options, QPointF at)
    {
        // The entries belong to grades 2 to 5 in this order, so the lowest points of a grade are
        // at grade - 2. Grade 1 has no entry and starts at 0.
        const std::vector<int> minimums = model::exercises::gradeMinimums(total, options.grades);
        QStringList bounds;
        for (int percent : options.grades)
            bounds << QString::number(percent);
        // The bounds are joined with "%, ", and the last percent sign comes from the text itself.
        // A percent sign followed by a comma is no place marker, so the later arg() calls leave
        // the inserted bounds alone.
        QString table = QStringLiteral("Érdemjegyek, %1 pontból (a határok: %2%, a --grades%3%4 kapcsolóval "
                                       "változtathatók):")
                            .arg(total)
                            .arg(bounds.join(QStringLiteral("%, ")))
                            .arg(noBreak)
                            .arg(bounds.join(u','));
        m_painter.setFont(m_text);
        const QRectF tableBox = measure(m_text, m_width, table).translated(at);
        m_painter.drawText(tableBox, Qt::TextWordWrap, table);
        qreal y = tableBox.bottom() + mm(2);
        const QFontMetricsF metrics(m_text, m_painter.device());
        for (int grade = 5; grade >= 1; --grade) {
            const int low = grade == 1 ? 0 : minimums[size_t(grade - 2)];
            // A grade ends one point below the start of the next. With a total of 20 and minimums
            // 8, 11, 14 and 17, grade 5 is 17–20, grade 2 is 8–10 and grade 1 is 0–7.
            const int high = grade == 5 ? total : minimums[size_t(grade - 1)] - 1;
            // On a sheet with few points two grades can share a minimum. The lower of them then
            // has its low above its high and prints a dash, as no score earns it.
            const QString range = low > high    ? QStringLiteral("–")
                                  : low == high ? pointsText(low)
                                                : QString::number(low) + u'–' + pointsText(high);
            m_painter.drawText(QPointF(at.x() + numberWidth, y + metrics.ascent()),
                               QStringLiteral("%1 (%2): %3").arg(grade).arg(gradeNames[grade - 1], range));
            y += metrics.height() + mm(1);
        }
        return y - at.y();
    }

private:
    // Held by reference: the painter has to outlive this object and be active on the PDF while it
    // is used.
    QPainter& m_painter;
    qreal m_width;
    QFont m_text = sheetFont(11);
    QFont m_bold = sheetFont(11, true);
};

// Whole questions to a page, each with at least the room asked for under
// it, then the room a page has left shared among its questions.
std::vector<Page> paginate(const std::vector<QuestionBlock>& blocks, qreal firstTop, const QRectF& area, qreal room)
{
    std::vector<Page> pages;
    qreal top = firstTop;
    // Blocks end above the strip that drawFoot() uses.
    const qreal bottom = area.bottom() - footHeight;
    size_t next = 0;
    while (next < blocks.size()) {
        size_t end = next;
        qreal used = 0;
        // The first block of a page is taken even if it is too tall for it. Without that the loop
        // would never move past such a block, and the division below would be by zero.
        while (end < blocks.size() && (end == next || top + used + blocks[end].height + room <= bottom))
            used += blocks[end++].height + room;
        // With 3 questions and 30 mm left each gets 10 mm more; with 90 mm left each gets 20 mm,
        // the cap, and the rest stays empty at the bottom. The inner maximum guards against a
        // block taller than the page, where the space left is negative.
        const qreal extra = std::min(maxExtraRoom, std::max(0.0, bottom - top - used) / qreal(end - next));
        Page page;
        for (; next < end; ++next) {
            page.push_back({next, top});
            top += blocks[next].height + room + extra;
        }
        pages.push_back(page);
        // Just the first page starts under the pupil's header; the later ones start at the top of
        // the area.
        top = area.top();
    }
    // A sheet without questions still gets one empty page, so paintCopy() has a page whose foot it
    // can draw.
    if (pages.empty())
        pages.emplace_back();
    return pages;
}

// Draws onto one PDF page after another.
class PageSequence {
public:
    PageSequence(QPdfWriter& writer, QPainter& painter) : m_writer(writer), m_painter(painter) {}

    void next()
    {
        // The writer has its first page open from the start, so the first call merely counts it; a
        // newPage() there would leave a blank sheet in front. Call next() before drawing anything
        // on a page.
        if (m_pages++ > 0)
            m_writer.newPage();
    }
    int pages() const { return m_pages; }
    QRectF area() const
    {
        // makePdf() sets the writer's own margins to zero, so width and height are those of the
        // whole paper and the margin is taken off here.
        return QRectF(0, 0, m_writer.width(), m_writer.height()).adjusted(margin, margin, -margin, -margin);
    }
    QPainter& painter() { return m_painter; }

private:
    QPdfWriter& m_writer;
    QPainter& m_painter;
    int m_pages = 0;
};

QString footText(const QuestionSheet& sheet, const SheetOptions& options, const SheetVersion& version,
                 const QString& what = {})
{
    QString text = sheetTitle + QStringLiteral(" · ") + sheet.topic.path();
    if (!what.isEmpty())
        text += QStringLiteral(" · ") + what;
    if (options.versions > 1)
        text += QStringLiteral(" · ") + version.letter + QStringLiteral(" változat");
    return text;
}

// One pupil's sheet of a version, from a page of its own.
void paintCopy(const QuestionSheet& sheet, const SheetVersion& version, const SheetOptions& options,
               PageSequence& pages)
{
    const QRectF area = pages.area();
    SheetPainter sheetPainter(pages.painter(), area.width());
    std::vector<QuestionBlock> blocks;
    for (size_t i = 0; i < version.questions.size(); ++i)
        blocks.push_back(sheetPainter.layOut(int(i), version.questions[i], options.points));

    // The blocks are laid out before this, which draws nothing; the header below already needs the
    // new page.
    pages.next();
    const int total = int(version.questions.size()) * options.points;
    // The header's height depends on how its heading wraps, so the top of the questions is known
    // once it has been drawn.
    const qreal top = area.top() + sheetPainter.drawHeader(sheet, version, options.versions, total, area.topLeft());
    const std::vector<Page> layout = paginate(blocks, top, area, mm(options.workSpace));
    for (size_t p = 0; p < layout.size(); ++p) {
        if (p > 0)
            pages.next();
        for (const auto& [block, y] : layout[p])
            sheetPainter.draw(blocks[block], {area.left(), y});
        // Pages are counted within this pupil's copy, so each copy starts again at 1 and can be
        // stapled and checked by itself.
        sheetPainter.drawFoot(footText(sheet, options, version), int(p) + 1, int(layout.size()), area);
    }
}

// Each version's key, from a page of its own.
void paintKeys(const QuestionSheet& sheet, const std::vector<SheetVersion>& versions, const SheetOptions& options,
               PageSequence& pages)
{
    const QRectF area = pages.area();
    SheetPainter sheetPainter(pages.painter(), area.width());
    for (const SheetVersion& version : versions) {
        pages.next();
        sheetPainter.drawKey(sheet, version, options, area.topLeft());
        sheetPainter.drawFoot(footText(sheet, options, version, QStringLiteral("Megoldókulcs")), 1, 1, area);
    }
}

// The date a sheet carries: SOURCE_DATE_EPOCH, the convention of
// reproducible builds, when it is set to a number, else the epoch itself.
QDateTime sheetDate()
{
    bool number = false;
    // An unset variable reads as an empty text, which is no number; number is then false and the
    // date falls back to second 0.
    const qint64 seconds = qEnvironmentVariable("SOURCE_DATE_EPOCH").toLongLong(&number);
    // A negative value or one at or above the limit counts as unset. The fixed fallback, in UTC,
    // keeps the date independent of the clock and the time zone.
    return QDateTime::fromSecsSinceEpoch(number && seconds >= 0 && seconds < 253402300800 ? seconds : 0, Qt::UTC);
}

// QPdfWriter dates the PDF by the clock. The date is put in its place with
// as many characters, so that the offsets the file lists stay right.
void redate(QByteArray& pdf, const QDateTime& date)
{
    const QByteArray key = "/CreationDate (D:";
    const qsizetype start = pdf.indexOf(key);
    if (start < 0)
        return;
    const qsizetype from = start + key.size();
    const qsizetype end = pdf.indexOf(')', from);
    if (end < 0)
        return;
    // These are 14 characters. With "Z" the stamp has 15 and with "+00'00'" it has 21, the two
    // lengths that can be replaced in place.
    QByteArray stamp = date.toString(QStringLiteral("yyyyMMddHHmmss")).toLatin1();
    // The time zone as the writer wrote it: "Z" or "+HH'mm'".
    stamp += end - from == stamp.size() + 1 ? QByteArray("Z") : QByteArray("+00'00'");
    // If the writer used some other form, the lengths differ and its own date stays: shifting the
    // bytes after it would break the offsets.
    if (stamp.size() == end - from)
        pdf.replace(from, stamp.size(), stamp);
}

// One PDF, drawn by `paint` onto its pages; returns its bytes and pages.
template <typename Paint> std::pair<QByteArray, int> makePdf(const QString& title, Paint paint)
{
    QByteArray bytes;
    QBuffer device(&bytes);
    device.open(QIODevice::WriteOnly);
    // The writer and the painter are on the heap so that the handler below can give them up
    // without running their destructors.
    auto writer = std::make_unique<QPdfWriter>(&device);
    writer->setTitle(title);
    writer->setCreator(QStringLiteral("testek"));
    writer->setResolution(resolution);
    // With no margins of the writer's, the origin is the corner of the paper, as
    // PageSequence::area() expects.
    writer->setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    auto painter = std::make_unique<QPainter>(writer.get());
    int pages = 0;
    try {
        PageSequence sequence(*writer, *painter);
        paint(sequence);
        pages = sequence.pages();
        // The painter is ended inside the try block, since finishing the PDF allocates too and a
        // failure there has to reach the same handler.
        painter->end();
    } catch (const std::bad_alloc&) {
        // Out of memory: ending the painter would allocate again, from a
        // destructor that must not throw. The half-made PDF is dropped
        // unfinished and the failure goes on to the caller.
        (void)painter.release();
        (void)writer.release();
        // SheetDialog::save() catches this and tells the user that memory ran out.
        throw;
    }
    // The painter goes first because it draws on the writer, and the writer before the buffer it
    // writes to. The date is changed after that, when all the bytes are in.
    painter.reset();
    writer.reset();
    device.close();
    redate(bytes, sheetDate());
    return {bytes, pages};
}

} // namespace

QString sheetCommand(const QuestionSheet& sheet, const SheetOptions& options)
{
    auto option = [](const QString& name, const QString& value) {
        // An ordinary space goes before the dashes and a no-break one after the name, as in "
        // --seed 42", so drawUnbroken() can break a line before an option but not between it and
        // its value.
        return QStringLiteral(" --") + name + noBreak + value;
    };
    QString command = QStringLiteral("testek") + option(QStringLiteral("sheet"), u'"' + sheet.topic.path() + u'"')
                      + option(QStringLiteral("questions"), QString::number(sheet.questions.size()))
                      + option(QStringLiteral("seed"), QString::number(sheet.seed));
    // Versions and points are named when they differ from 1, which keeps the printed command
    // short.
    if (options.versions > 1)
        command += option(QStringLiteral("versions"), QString::number(options.versions));
    if (options.points != 1)
        command += option(QStringLiteral("points"), QString::number(options.points));
    return command;
}

PrintedSheet printSheet(const QuestionSheet& sheet, const SheetOptions& options)
{
    const std::vector<SheetVersion> versions = model::exercises::sheetVersions(sheet, options.versions);
    // Zero or fewer copies means one of each version. With 5 copies of 3 versions the loop below
    // takes versions 0, 1, 2, 0, 1; it needs at least one version, since it divides by their
    // number.
    const int copies = options.copies > 0 ? options.copies : int(versions.size());
    const QString title = sheetTitle + QStringLiteral(" – ") + sheet.topic.path();
    PrintedSheet printed;
    std::tie(printed.pdf, printed.pages) = makePdf(title, [&](PageSequence& pages) {
        // The versions in turn, so that neighbours get different ones.
        for (int copy = 0; copy < copies; ++copy)
            paintCopy(sheet, versions[size_t(copy) % versions.size()], options, pages);
        // Without a separate key the key pages follow the last pupil's copy and count towards
        // printed.pages.
        if (!options.separateKey)
            paintKeys(sheet, versions, options, pages);
    });
    // The key becomes a PDF of its own, made from the same `versions`, so its letters match the
    // pupils' sheets. Otherwise keyPdf and keyPages keep the values a new PrintedSheet has.
    if (options.separateKey)
        std::tie(printed.keyPdf,
                 printed.keyPages) = makePdf(title + QStringLiteral(" – Megoldókulcs"),
                                             [&](PageSequence& pages) { paintKeys(sheet, versions, options, pages); });
    return printed;
}

} // namespace testek::view
