// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What a start-up benchmark reports on its standard output, one "key value"
// a line: "first_paint_ns" (the steady clock when the watched window's first
// paint has ended), then, when started with "--rest MS", "rest_kib" (the
// resident memory MS ms after the program started). It quits right after the
// first paint, or after the rest.

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <cstdlib>

namespace bench {

// The resident set of this process in KiB, as the kernel counts it.
inline long residentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}

class StartupReport : public QObject {
public:
    // Reads "--rest MS" from the command line; the clock of the rest starts now.
    StartupReport(int argc, char** argv)
    {
        m_started.start();
        for (int i = 1; i + 1 < argc; ++i)
            if (std::strcmp(argv[i], "--rest") == 0)
                m_restMs = std::atoi(argv[i + 1]);
    }

    // The window whose first paint counts; its opaque children too, as the
    // paint may reach only them.
    void watch(QWidget& window)
    {
        window.installEventFilter(this);
        for (QWidget* child : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            child->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !m_painted) {
            m_painted = true;
            // After the event's own handler: the paint has ended when the
            // event loop takes up the next event.
            QTimer::singleShot(0, this, &StartupReport::painted);
        }
        return false;
    }

private:
    void painted()
    {
        const auto now = std::chrono::steady_clock::now().time_since_epoch();
        std::printf("first_paint_ns %lld\n", static_cast<long long>(std::chrono::nanoseconds(now).count()));
        std::fflush(stdout);
        if (m_restMs < 0) {
            QCoreApplication::quit();
            return;
        }
        QTimer::singleShot(std::max<qint64>(0, m_restMs - m_started.elapsed()), this, [] {
            std::printf("rest_kib %ld\n", residentKiB());
            std::fflush(stdout);
            QCoreApplication::quit();
        });
    }

    QElapsedTimer m_started;
    int m_restMs = -1;
    bool m_painted = false;
};

} // namespace bench
