// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercises/question_sheet.h"

#include <QRegularExpression>

#include <algorithm>

namespace testek::model::exercises {

QuestionSheet drawSheet(const ExerciseTopic& topic, int count, quint32 seed)
{
    QuestionSet set(std::make_unique<FixedSeedSource>(seed));
    set.fill(*topic.bank);
    set.draw(count);
    QuestionSheet sheet{.topic = topic, .seed = seed};
    for (int i = 0; i < set.drawOrder().size(); ++i)
        sheet.questions.push_back(splitRecord(set.record(i)));
    return sheet;
}

const ExerciseTopic* findTopic(const std::vector<ExerciseTopic>& topics, const QString& name)
{
    for (const ExerciseTopic& topic : topics)
        if (name.compare(topic.path(), Qt::CaseInsensitive) == 0
            || name.compare(topic.command, Qt::CaseInsensitive) == 0)
            return &topic;
    return nullptr;
}

namespace {

// The number of single-character edits from one text to the other.
int editDistance(const QString& a, const QString& b)
{
    std::vector<int> row(size_t(b.size()) + 1);
    for (size_t j = 0; j < row.size(); ++j)
        row[j] = int(j);
    for (qsizetype i = 1; i <= a.size(); ++i) {
        int diagonal = row[0];
        row[0] = int(i);
        for (qsizetype j = 1; j <= b.size(); ++j) {
            const int above = row[size_t(j)];
            row[size_t(j)] = std::min({above + 1, row[size_t(j - 1)] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
            diagonal = above;
        }
    }
    return row.back();
}

} // namespace

QStringList nearestTopicNames(const std::vector<ExerciseTopic>& topics, const QString& name, int count)
{
    const QString wanted = name.toCaseFolded();
    std::vector<std::pair<int, QString>> scored;
    for (const ExerciseTopic& topic : topics) {
        // A topic is as near as the nearer of its two names; the path is shown.
        const int byPath = editDistance(wanted, topic.path().toCaseFolded());
        const int byCommand = editDistance(wanted, topic.command.toCaseFolded());
        scored.push_back({std::min(byPath, byCommand), byCommand < byPath ? topic.command : topic.path()});
    }
    std::stable_sort(scored.begin(), scored.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    QStringList names;
    for (size_t i = 0; i < scored.size() && names.size() < count; ++i)
        names << scored[i].second;
    return names;
}

std::vector<qsizetype> unitExponents(const QString& text)
{
    static const QRegularExpression unitPower(QStringLiteral("(?<!\\p{L})(mm|cm|dm|km|m)([23])(?!\\d)"));
    std::vector<qsizetype> places;
    QRegularExpressionMatchIterator it = unitPower.globalMatch(text);
    while (it.hasNext())
        places.push_back(it.next().capturedStart(2));
    return places;
}

QString withUnitExponents(const QString& text)
{
    QString result = text;
    for (const qsizetype at : unitExponents(text))
        result[at] = result[at] == u'2' ? QChar(0x00B2) : QChar(0x00B3);
    return result;
}

} // namespace testek::model::exercises
