// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A random pupil's walk through the program, the same in every build: from
// what the shown screen offers (its usable controls, their kinds, its menu
// commands) the pupil picks the next action as a probe command line; now and
// then one the program must refuse, or one that ends it. Its draws come from
// its own generator and become choices by integer arithmetic alone, never
// through a standard library's distributions, so that a seed makes the same
// walk with every compiler and library: the probe's on Linux and the
// browser's.

#include "driver.h"

#include <QString>

#include <memory>
#include <set>
#include <utility>
#include <vector>

namespace testek {

class RandomPupil {
public:
    explicit RandomPupil(quint64 seed) : m_state(seed) {}

    // The next action on the program as it is now; a seed for the exercise
    // screen's draws when `newRun`, the first action of every run.
    QString next(const Snapshot& now, bool newRun);
    // Remembers the presses seen to end the program, so that a run lasts
    // long enough to reach deep screens.
    void learn(const QString& action, bool accepted, const Snapshot& after);

    // The next number of the generator (SplitMix64).
    quint64 draw();
    // A number from 0 to bound - 1, each equally likely; bound > 0.
    quint32 below(quint32 bound);

private:
    using Candidates = std::vector<std::pair<quint32, QString>>;

    Candidates tries(const ScreenSnapshot& here);
    Candidates refusals(const Snapshot& now, const ScreenSnapshot& here);
    Candidates endings(const ScreenSnapshot& here);
    QString pick(const Candidates& candidates);

    quint64 m_state;
    std::set<QString> m_ending; // targets whose press ended the program
};

// One step of a walk: the action, whether the program took it, and the
// digest of the state after it (as the probe's "digest" gives it).
struct WalkStep {
    QString action;
    bool accepted = true;
    QString digest;
};

// The pupil's walk from a fresh program, started anew ("restart") whenever
// it ends. After each action the pupil pauses to read, so that the state
// does not depend on how fast the build runs; every run starts at 100 %.
class Walk {
public:
    explicit Walk(quint64 seed);
    ~Walk();

    WalkStep step();
    const Driver& driver() const { return *m_driver; }
    // The state after the last step.
    const Snapshot& state() const { return m_state; }

private:
    void startProgram();

    RandomPupil m_pupil;
    std::unique_ptr<Driver> m_driver;
    Snapshot m_state;
    bool m_newRun = true;
};

} // namespace testek
