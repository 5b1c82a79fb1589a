// SPDX-License-Identifier: GPL-3.0-or-later
// Runs a program to its end in a terminal without a graphical session and
// keeps what it said, for the tests that start the program itself.
#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace testek::test {

// The environment of a terminal without a graphical session.
inline QProcessEnvironment withoutDisplay()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    return environment;
}

struct Run {
    int exitCode = -1; // -1 when it crashed or did not end in time
    QString out;
    QStringList errLines;
};

inline Run runToEnd(const QString& program, const QStringList& arguments, const QProcessEnvironment& environment,
                    const QString& folder = {}, int timeoutMs = 60000)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    if (!folder.isEmpty())
        process.setWorkingDirectory(folder);
    process.start(program, arguments);
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished();
        return {};
    }
    Run run;
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = QString::fromLocal8Bit(process.readAllStandardOutput());
    run.errLines = QString::fromLocal8Bit(process.readAllStandardError()).split('\n', Qt::SkipEmptyParts);
    return run;
}

} // namespace testek::test
