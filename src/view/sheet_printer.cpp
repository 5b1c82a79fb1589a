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

// Every length on the page is in millimetres, turned into the writer's
// device pixels once.
constexpr int resolution = 600; // dots per inch
constexpr qreal mm(qreal millimetres)
{
    return millimetres * resolution / 25.4;
}

constexpr qreal margin = mm(18);
constexpr qreal numberWidth = mm(9);  // the question's number, before its text
constexpr qreal answerGap = mm(4);    // between two answer columns
constexpr qreal answersAbove = mm(2); // from the question to its answers
constexpr qreal answerRowGap = mm(1); // between two rows of answers
constexpr qreal minWorkRoom = mm(16); // blank room under a question at the least
constexpr qreal maxWorkRoom = mm(45); // and at the most, when a page has space left
constexpr int answerColumns[] = {5, 3, 2, 1};

QFont sheetFont(qreal points, bool bold = false)
{
    QFont font(qtFont(bold ? model::bold(11) : model::regular(11)));
    font.setPointSizeF(points);
    return font;
}

QString letter(int index)
{
    return QString(QChar(u'A' + index)) + u')';
}

// Where one question and its answers go, relative to the block's top.
struct QuestionBlock {
    QString number;
    QString question;
    QRectF questionBox;
    std::vector<std::pair<QString, QRectF>> answers; // "A) …" and its box
    qreal height = 0;
};

class SheetPainter {
public:
    SheetPainter(QPainter& painter, qreal width) : m_painter(painter), m_width(width) {}

    // The box a text takes when wrapped to `width`.
    QRectF measure(const QFont& font, qreal width, const QString& text) const
    {
        return QFontMetricsF(font, m_painter.device()).boundingRect(QRectF(0, 0, width, 1e6), Qt::TextWordWrap, text);
    }

    QuestionBlock layOut(int index, const QuestionRecord& record) const
    {
        QuestionBlock block{.number = QString::number(index + 1) + u'.',
                            .question = model::exercises::withUnitExponents(record.question)};
        const qreal textWidth = m_width - numberWidth;
        block.questionBox = measure(m_text, textWidth, block.question);
        block.questionBox.moveTopLeft({numberWidth, 0});

        QStringList answers;
        for (int i = 0; i < record.answers.size(); ++i)
            answers << letter(i) + u' ' + model::exercises::withUnitExponents(record.answers[i]);
        // As many columns as every answer fits in on one line.
        int columns = 1;
        for (int candidate : answerColumns) {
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
            if (column == 0 && i > 0) {
                top += rowHeight + answerRowGap;
                rowHeight = 0;
            }
            QRectF box = measure(m_text, columnWidth, answers[i]);
            box.moveTopLeft({numberWidth + column * (columnWidth + answerGap), top});
            box.setWidth(columnWidth);
            rowHeight = std::max(rowHeight, box.height());
            block.answers.push_back({answers[i], box});
        }
        block.height = top + rowHeight;
        return block;
    }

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

    // The sheet's header; returns its height.
    qreal drawHeader(const model::exercises::QuestionSheet& sheet, QPointF at)
    {
        qreal y = at.y();
        const QFont title = sheetFont(15, true);
        m_painter.setFont(title);
        const QRectF titleBox = measure(title, m_width, sheetTitle).translated(at.x(), y);
        m_painter.drawText(titleBox, Qt::TextWordWrap, sheetTitle);
        const QFont topic = sheetFont(12);
        m_painter.setFont(topic);
        const QString topicText = QStringLiteral("Feladatlap: ") + sheet.topic.path();
        const QRectF topicBox = measure(topic, m_width, topicText);
        m_painter.drawText(QRectF(at.x() + m_width - topicBox.width(), y + titleBox.height() - topicBox.height(),
                                  topicBox.width(), topicBox.height()),
                           Qt::AlignRight | Qt::AlignBottom, topicText);
        y += titleBox.height() + mm(7);

        // Name, class and date, each a label and a line to write on.
        m_painter.setFont(m_text);
        const QFontMetricsF metrics(m_text, m_painter.device());
        const std::pair<QString, qreal> fields[] = {
            {QStringLiteral("Név:"), 0.5}, {QStringLiteral("Osztály:"), 0.2}, {QStringLiteral("Dátum:"), 0.3}};
        qreal x = at.x();
        for (const auto& [label, share] : fields) {
            const qreal width = m_width * share;
            m_painter.drawText(QPointF(x, y + metrics.ascent()), label);
            const qreal lineStart = x + metrics.horizontalAdvance(label) + mm(2);
            m_painter.setPen(QPen(Qt::black, mm(0.2)));
            m_painter.drawLine(QPointF(lineStart, y + metrics.ascent() + mm(0.8)),
                               QPointF(x + width - mm(4), y + metrics.ascent() + mm(0.8)));
            x += width;
        }
        y += metrics.height() + mm(4);
        m_painter.setPen(QPen(Qt::black, mm(0.4)));
        m_painter.drawLine(QPointF(at.x(), y), QPointF(at.x() + m_width, y));
        return y + mm(6) - at.y();
    }

    void drawKey(const model::exercises::QuestionSheet& sheet, QPointF at)
    {
        qreal y = at.y();
        const QFont title = sheetFont(15, true);
        m_painter.setFont(title);
        const QString heading = QStringLiteral("Megoldókulcs – ") + sheet.topic.path();
        const QRectF headingBox = measure(title, m_width, heading).translated(at.x(), y);
        m_painter.drawText(headingBox, Qt::TextWordWrap, heading);
        y += headingBox.height() + mm(3);

        m_painter.setFont(m_text);
        const QString again = QStringLiteral("Sorsolási kód (seed): %1. Ugyanez a lap újra: "
                                             "testek --sheet \"%2\" --questions %3 --seed %1")
                                  .arg(sheet.seed)
                                  .arg(sheet.topic.path())
                                  .arg(sheet.questions.size());
        const QRectF againBox = measure(m_text, m_width, again).translated(at.x(), y);
        m_painter.drawText(againBox, Qt::TextWordWrap, again);
        y += againBox.height() + mm(6);

        const qreal letterWidth = mm(10);
        for (size_t i = 0; i < sheet.questions.size(); ++i) {
            const QuestionRecord& record = sheet.questions[i];
            const int correct = record.correctNumber - 1;
            const bool known = correct >= 0 && correct < record.answers.size();
            const QString answer = known ? model::exercises::withUnitExponents(record.answers[correct]) : QString();
            const QRectF answerBox = measure(m_text, m_width - numberWidth - letterWidth, answer)
                                         .translated(at.x() + numberWidth + letterWidth, y);
            m_painter.setFont(m_bold);
            m_painter.drawText(QPointF(at.x(), y + QFontMetricsF(m_bold, m_painter.device()).ascent()),
                               QString::number(i + 1) + u'.');
            m_painter.drawText(QPointF(at.x() + numberWidth, y + QFontMetricsF(m_bold, m_painter.device()).ascent()),
                               known ? letter(correct) : QStringLiteral("–"));
            m_painter.setFont(m_text);
            m_painter.drawText(answerBox, Qt::TextWordWrap, answer);
            y += std::max(answerBox.height(), QFontMetricsF(m_text, m_painter.device()).height()) + mm(2);
        }
    }

private:
    QPainter& m_painter;
    qreal m_width;
    QFont m_text = sheetFont(11);
    QFont m_bold = sheetFont(11, true);
};

// The date a sheet carries: SOURCE_DATE_EPOCH, the convention of
// reproducible builds, when it is set to a number, else the epoch itself.
QDateTime sheetDate()
{
    bool number = false;
    const qint64 seconds = qEnvironmentVariable("SOURCE_DATE_EPOCH").toLongLong(&number);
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
    QByteArray stamp = date.toString(QStringLiteral("yyyyMMddHHmmss")).toLatin1();
    // The time zone as the writer wrote it: "Z" or "+HH'mm'".
    stamp += end - from == stamp.size() + 1 ? QByteArray("Z") : QByteArray("+00'00'");
    if (stamp.size() == end - from)
        pdf.replace(from, stamp.size(), stamp);
}

// Draws the sheet's pages; returns their number.
int paintSheet(const model::exercises::QuestionSheet& sheet, QPdfWriter& writer, QPainter& painter)
{
    const QRectF page(QPointF(0, 0), QSizeF(writer.width(), writer.height()));
    const QRectF area = page.adjusted(margin, margin, -margin, -margin);
    SheetPainter sheetPainter(painter, area.width());

    std::vector<QuestionBlock> blocks;
    for (size_t i = 0; i < sheet.questions.size(); ++i)
        blocks.push_back(sheetPainter.layOut(int(i), sheet.questions[i]));

    // Fill pages with whole questions, each with at least the least room to
    // work; the room a page has left is shared among its questions.
    int pages = 1;
    qreal top = area.top() + sheetPainter.drawHeader(sheet, area.topLeft());
    size_t next = 0;
    while (next < blocks.size()) {
        size_t end = next;
        qreal used = 0;
        while (end < blocks.size() && (end == next || top + used + blocks[end].height + minWorkRoom <= area.bottom()))
            used += blocks[end++].height + minWorkRoom;
        const qreal room = std::min(maxWorkRoom,
                                    minWorkRoom + std::max(0.0, area.bottom() - top - used) / qreal(end - next));
        for (; next < end; ++next) {
            sheetPainter.draw(blocks[next], {area.left(), top});
            top += blocks[next].height + room;
        }
        if (next < blocks.size()) {
            writer.newPage();
            ++pages;
            top = area.top();
        }
    }

    writer.newPage();
    ++pages;
    sheetPainter.drawKey(sheet, area.topLeft());
    return pages;
}

} // namespace

PrintedSheet printSheet(const model::exercises::QuestionSheet& sheet)
{
    QByteArray bytes;
    QBuffer device(&bytes);
    device.open(QIODevice::WriteOnly);
    auto writer = std::make_unique<QPdfWriter>(&device);
    writer->setTitle(sheetTitle + QStringLiteral(" – ") + sheet.topic.path());
    writer->setCreator(QStringLiteral("testek"));
    writer->setResolution(resolution);
    writer->setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    auto painter = std::make_unique<QPainter>(writer.get());
    int pages = 0;
    try {
        pages = paintSheet(sheet, *writer, *painter);
        painter->end();
    } catch (const std::bad_alloc&) {
        // Out of memory: ending the painter would allocate again, from a
        // destructor that must not throw. The half-made PDF is dropped
        // unfinished and the failure goes on to the caller.
        (void)painter.release();
        (void)writer.release();
        throw;
    }
    painter.reset();
    writer.reset();
    device.close();
    redate(bytes, sheetDate());
    return {.pdf = bytes, .pages = pages};
}

} // namespace testek::view
