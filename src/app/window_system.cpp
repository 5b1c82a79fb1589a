// SPDX-License-Identifier: GPL-3.0-or-later
#include "window_system.h"

#include "console.h"

#include <qpa/qplatformintegrationfactory_p.h>

#include <QByteArray>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <vector>

namespace testek {

namespace {

struct HeldMessage {
    QtMsgType type;
    QByteArray file;
    int line;
    QByteArray function;
    QByteArray category;
    QString text;
};

struct Hold {
    std::mutex mutex;
    QtMessageHandler previous = nullptr;
    QString chosenPlatform;
    std::vector<HeldMessage> messages;
};

Hold& hold()
{
    static Hold instance;
    return instance;
}

QString environment(const char* name)
{
    return qEnvironmentVariable(name);
}

// The platform plugins Qt tries, in its order: the chosen ones, or Wayland
// for a Wayland session and then X11.
QStringList triedPlatforms(const QString& chosen)
{
    QStringList names;
    if (!chosen.isEmpty()) {
        for (const QString& entry : chosen.split(u';', Qt::SkipEmptyParts))
            names << entry.section(u':', 0, 0);
        return names;
    }
    if (!environment("WAYLAND_DISPLAY").isEmpty() || environment("XDG_SESSION_TYPE") == QLatin1String("wayland"))
        names << QStringLiteral("wayland");
    names << QStringLiteral("xcb");
    return names;
}

// Why each tried platform could not be opened, as far as the plugins
// installed and the session's variables tell.
QString failure(const QString& chosen)
{
    const QStringList installed = QPlatformIntegrationFactory::keys(environment("QT_QPA_PLATFORM_PLUGIN_PATH"));
    QStringList reasons;
    for (const QString& name : triedPlatforms(chosen)) {
        const bool wayland = name.startsWith(QLatin1String("wayland"));
        if (!installed.contains(name)) {
            if (wayland) {
                reasons << QStringLiteral("Qt's Wayland plugin (Debian package qt6-wayland) is not installed");
            } else {
                QStringList sorted = installed;
                sorted.sort();
                reasons << QStringLiteral("there is no window system plugin \"%1\" (installed: %2)")
                               .arg(name, sorted.join(QLatin1String(", ")));
            }
        } else if (name == QLatin1String("xcb")) {
            const QString display = environment("DISPLAY");
            reasons << (display.isEmpty()
                            ? QStringLiteral("DISPLAY is not set")
                            : QStringLiteral("the X display %1 (DISPLAY) cannot be reached").arg(display));
        } else if (wayland) {
            QString display = environment("WAYLAND_DISPLAY");
            if (display.isEmpty())
                display = QStringLiteral("wayland-0");
            reasons << QStringLiteral("the Wayland display %1 (WAYLAND_DISPLAY) cannot be reached").arg(display);
        } else {
            reasons << QStringLiteral("the window system plugin \"%1\" could not start").arg(name);
        }
    }
    return reasons.join(QLatin1String(", and "));
}

void holdMessage(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    Hold& h = hold();
    if (type == QtFatalMsg) {
        // The only fatal message while the application object is made is the
        // one that no platform plugin could be opened. Qt would abort() after
        // this handler returns, so the program ends here instead. The lock is
        // not held while the plugins are listed, which may log in turn.
        QString chosen;
        {
            std::lock_guard lock(h.mutex);
            chosen = h.chosenPlatform;
        }
        printLine(stderr, QStringLiteral("testek: cannot open its windows: %1.").arg(failure(chosen)));
        std::_Exit(1);
    }
    // With QT_FATAL_WARNINGS or QT_FATAL_CRITICALS set, Qt aborts as soon as
    // this handler returns: such a message goes out at once, not lost.
    const bool abortsAfter = (type == QtWarningMsg && qEnvironmentVariableIsSet("QT_FATAL_WARNINGS"))
                             || (type == QtCriticalMsg
                                 && (qEnvironmentVariableIsSet("QT_FATAL_CRITICALS")
                                     || qEnvironmentVariableIsSet("QT_FATAL_WARNINGS")));
    std::lock_guard lock(h.mutex);
    if (abortsAfter) {
        h.previous(type, context, text);
        return;
    }
    h.messages.push_back({type, context.file, context.line, context.function, context.category, text});
}

} // namespace

void clampScaling()
{
    struct Range {
        const char* variable;
        double low, high, otherwise;
    };
    for (const Range& range : {Range{"QT_SCALE_FACTOR", 0.5, 8, 1}, Range{"QT_FONT_DPI", 48, 768, 96}}) {
        const QByteArray text = qgetenv(range.variable).trimmed();
        if (text.isEmpty())
            continue;
        bool number = false;
        const double value = text.toDouble(&number);
        if (number && value >= range.low && value <= range.high)
            continue;
        const double used = number && std::isfinite(value) ? std::clamp(value, range.low, range.high) : range.otherwise;
        qputenv(range.variable, QByteArray::number(used));
        printLine(stderr, QStringLiteral("testek: %1=%2 is outside %3 to %4; %5 is used.")
                              .arg(QString::fromLatin1(range.variable), QString::fromLocal8Bit(text))
                              .arg(range.low)
                              .arg(range.high)
                              .arg(used));
    }
}

WindowSystemGuard::WindowSystemGuard(const QString& chosenPlatform)
{
    Hold& h = hold();
    std::lock_guard lock(h.mutex);
    // A platform the program itself has chosen since (in QT_QPA_PLATFORM)
    // is the one Qt will try.
    h.chosenPlatform = chosenPlatform.isEmpty() ? environment("QT_QPA_PLATFORM") : chosenPlatform;
    h.messages.clear();
    h.previous = qInstallMessageHandler(holdMessage);
}

WindowSystemGuard::~WindowSystemGuard()
{
    release();
}

void WindowSystemGuard::discard()
{
    if (!held_)
        return;
    held_ = false;
    Hold& h = hold();
    std::lock_guard lock(h.mutex);
    qInstallMessageHandler(h.previous);
    h.messages.clear();
}

void WindowSystemGuard::release()
{
    if (!held_)
        return;
    held_ = false;
    Hold& h = hold();
    std::vector<HeldMessage> messages;
    {
        std::lock_guard lock(h.mutex);
        qInstallMessageHandler(h.previous);
        messages.swap(h.messages);
    }
    for (const HeldMessage& m : messages) {
        const QMessageLogContext context(m.file.isEmpty() ? nullptr : m.file.constData(), m.line,
                                         m.function.isEmpty() ? nullptr : m.function.constData(),
                                         m.category.isEmpty() ? nullptr : m.category.constData());
        h.previous(m.type, context, m.text);
    }
}

} // namespace testek
