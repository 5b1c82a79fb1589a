// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform.h"

#include <QtGlobal>

namespace testek::view {

QByteArray preferredPlatform()
{
#ifdef Q_OS_WIN
    return QByteArrayLiteral("windows:fontengine=freetype");
#else
    return {};
#endif
}

QByteArray platformToSet(const QStringList& arguments, const QByteArray& environment, const QByteArray& preferred)
{
    if (!environment.isEmpty())
        return {};
    // Qt reads "-platform NAME" from the arguments after the program's name,
    // with one dash or two.
    for (qsizetype i = 1; i + 1 < arguments.size(); ++i)
        if (arguments[i] == u"-platform" || arguments[i] == u"--platform")
            return {};
    return preferred;
}

void choosePlatform(int argc, char** argv, const QByteArray& preferred)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const QByteArray platform = platformToSet(arguments, qgetenv("QT_QPA_PLATFORM"), preferred);
    if (!platform.isEmpty())
        qputenv("QT_QPA_PLATFORM", platform);
}

} // namespace testek::view
