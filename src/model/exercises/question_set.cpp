// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercises/question_set.h"

#include <QTime>

#include <algorithm>

namespace testek::model::exercises {

namespace {

int uniformBelow(std::mt19937& engine, int bound)
{
    return std::uniform_int_distribution<int>(0, bound - 1)(engine);
}

} // namespace

void ClockSeededSource::startDraw()
{
    m_engine.seed(std::mt19937::result_type(QTime::currentTime().msecsSinceStartOfDay()));
}

int ClockSeededSource::below(int bound)
{
    return uniformBelow(m_engine, bound);
}

int FixedSeedSource::below(int bound)
{
    return uniformBelow(m_engine, bound);
}

QuestionSet::QuestionSet() : QuestionSet(std::make_unique<ClockSeededSource>()) {}

QuestionSet::QuestionSet(std::unique_ptr<RandomSource> source) : m_source(std::move(source)) {}

void QuestionSet::fill(const QuestionBank& bank)
{
    m_pool = bank.records;
}

void QuestionSet::draw(int count)
{
    m_drawOrder.clear();
    m_source->startDraw();
    const int poolSize = int(m_pool.size());
    const int wanted = std::min(count, poolSize);
    while (m_drawOrder.size() < wanted) {
        const int position = m_source->below(poolSize);
        Q_ASSERT(position >= 0 && position < poolSize);
        if (!m_drawOrder.contains(position))
            m_drawOrder << position;
    }
}

QString QuestionSet::record(int index) const
{
    return m_pool.at(m_drawOrder.at(index));
}

} // namespace testek::model::exercises
