// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing_threads.h"

#include <QtGlobal>

// The browser build's Qt has no threads, and so no thread pool to start.
#if QT_CONFIG(thread) && !defined(Q_OS_WASM)
#define TESTEK_DRAWING_THREADS 1
#include <QSemaphore>
#include <QThreadPool>

#include <algorithm>
#include <memory>
#include <system_error>
#include <thread>
#endif

namespace testek::view {

#if defined(TESTEK_DRAWING_THREADS)

namespace {

// A few threads are enough for the fills of a window's drawings, and each
// keeps its stack's address space for the program's life.
constexpr int mostDrawingThreads = 4;
// Only a start that failed after a test thread had started is waited for
// this long; a thread that starts runs its first task at once.
constexpr int startWaitMs = 10000;

// Whether a thread of the pool's (the default) stack size can start now. A
// failed start leaves nothing behind, unlike one in the pool; and as the
// test thread is joined, its stack is free for the pool's next thread.
bool threadCanStart()
{
    try {
        std::thread([] {}).join();
        return true;
    } catch (const std::system_error&) {
        return false;
    }
}

// Each task holds its thread until every thread is started, so that the pool
// starts a new thread for the next one instead of reusing one.
struct StartGate {
    QSemaphore started;
    QSemaphore release;
    QSemaphore done;
};

} // namespace

bool startDrawingThreads()
{
    QThreadPool* pool = QThreadPool::globalInstance();
    pool->setExpiryTimeout(-1);
    const int wanted = std::min(pool->maxThreadCount(), mostDrawingThreads);
    auto gate = std::make_shared<StartGate>();
    int started = 0;
    int running = 0;
    while (started < wanted && threadCanStart()) {
        pool->start([gate] {
            gate->started.release();
            gate->release.acquire();
            gate->done.release();
        });
        ++started;
        if (!gate->started.tryAcquire(1, startWaitMs))
            break; // counted by the pool but never runs: no more are asked for
        ++running;
    }
    gate->release.release(running);
    gate->done.acquire(running);
    // With every thread it may have started and none expiring, the pool
    // queues work for them rather than start another.
    pool->setMaxThreadCount(started > 0 ? started : 1);
    return running > 0;
}

#else

bool startDrawingThreads()
{
    return true;
}

#endif

} // namespace testek::view
