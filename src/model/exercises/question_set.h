// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The question pool of the chosen topic and the set drawn from it: seven
// different records, in random order.

#include "exercises/question_bank.h"

#include <QList>
#include <QStringList>

#include <memory>
#include <random>

namespace testek::model::exercises {

// Where a draw takes its pool positions from.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    // Runs once at the start of every draw.
    virtual void startDraw() {}
    // A whole number uniformly from 0 to bound - 1.
    virtual int below(int bound) = 0;
};

// Reseeded from the time of day, in milliseconds, at every draw.
class ClockSeededSource final : public RandomSource {
public:
    void startDraw() override;
    int below(int bound) override;

private:
    std::mt19937 m_engine;
};

// Seeded once: every run with the same seed draws the same sets.
class FixedSeedSource final : public RandomSource {
public:
    explicit FixedSeedSource(quint32 seed) : m_engine(seed) {}
    int below(int bound) override;

private:
    std::mt19937 m_engine;
};

class QuestionSet {
public:
    static constexpr int setSize = 7;

    // Draws from a ClockSeededSource.
    QuestionSet();
    explicit QuestionSet(std::unique_ptr<RandomSource> source);

    // Replaces the pool by the bank's records, in bank order.
    void fill(const QuestionBank& bank);
    const QStringList& pool() const { return m_pool; }

    // Draws a new set: `count` different pool positions (seven on the
    // exercise screen), or every position once, in random order, when the
    // pool holds fewer records. A longer set begins with the shorter one the
    // same source would draw.
    void draw(int count = setSize);
    // The pool positions of the set, in asking order.
    const QList<int>& drawOrder() const { return m_drawOrder; }
    // The record asked at `index` in the set.
    QString record(int index) const;

private:
    std::unique_ptr<RandomSource> m_source;
    QStringList m_pool;
    QList<int> m_drawOrder;
};

} // namespace testek::model::exercises
