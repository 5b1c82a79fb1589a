// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercises/question_set.h"

#include <QTime>

#include <algorithm>
#include <cstdint>

namespace testek::model::exercises {

namespace {

// A number from 0 to bound - 1, each equally likely, from the engine's
// output by integer arithmetic alone: each standard library's distributions
// map that output their own way, and a seed must draw the same questions in
// every build, on the desktop and in the browser. Outputs below the
// remainder of 2^32 by `bound` are drawn again, so that every remainder is
// equally likely.
int uniformBelow(std::mt19937& engine, int bound)
{
    const auto n = std::uint32_t(bound);
    const std::uint32_t skipped = std::uint32_t(-n) % n;
    std::uint32_t r = std::uint32_t(engine());
    while (r < skipped)
        r = std::uint32_t(engine());
    return int(r % n);
}

} // namespace

void ClockSeededSource::startDraw()
{
    // The milliseconds run from 0 to 86399999, so the cast to the engine's unsigned type loses
    // nothing.
    m_engine.seed(std::mt19937::result_type(QTime::currentTime().msecsSinceStartOfDay()));
}

int ClockSeededSource::below(int bound)
{
    return uniformBelow(m_engine, bound);
}

// With no startDraw of its own, this source keeps the engine running from one draw to the next: a
// second draw on the same set continues the sequence instead of repeating the first.
int FixedSeedSource::below(int bound)
{
    return uniformBelow(m_engine, bound);
}

QuestionSet::QuestionSet() : QuestionSet(std::make_unique<ClockSeededSource>()) {}

// Takes ownership of the source, which must not be null because draw calls it unchecked.
QuestionSet::QuestionSet(std::unique_ptr<RandomSource> source) : m_source(std::move(source)) {}

// Leaves the draw order as it was, so draw has to follow before record is used with the new pool.
void QuestionSet::fill(const QuestionBank& bank)
{
    m_pool = bank.records;
}

void QuestionSet::draw(int count)
{
    m_drawOrder.clear();
    m_source->startDraw();
    const int poolSize = int(m_pool.size());
    // The cap lets the loop end, since a pool of 5 has no sixth position to find. For an empty
    // pool it gives 0, so below is not called with a bound of 0.
    const int wanted = std::min(count, poolSize);
    while (m_drawOrder.size() < wanted) {
        const int position = m_source->below(poolSize);
        Q_ASSERT(position >= 0 && position < poolSize);
        // A repeated position is thrown away and another one taken. The count only decides when
        // the loop stops, not what is taken, which is why a longer set begins with the shorter
        // one.
        if (!m_drawOrder.contains(position))
            m_drawOrder << position;
    }
}

// The index counts within the set, not the pool: with a draw order of 4, 0, 2, index 1 gives pool
// record 0. It must be below the size of the draw order.
QString QuestionSet::record(int index) const
{
    return m_pool.at(m_drawOrder.at(index));
}

} // namespace testek::model::exercises
