// SPDX-License-Identifier: GPL-3.0-or-later
#include "zoom.h"

#include <QApplication>
#include <QBackingStore>
#include <QScreen>
#include <QWidget>
#include <QPixmapCache>
#include <QWindow>
#include <private/qguiapplication_p.h>
#include <private/qhighdpiscaling_p.h>
#include <qpa/qplatformwindow.h>
#include <qpa/qwindowsysteminterface.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

namespace testek::view {

namespace {

int current = minZoom;

// Each display's scale before the first zoom, by its name.
std::map<QString, qreal>& desktopScales()
{
    static std::map<QString, qreal> scales;
    return scales;
}

constexpr std::array steps{100, 125, 150, 175, 200, 250, 300, 350, 400};

// Draws a window again, whole, at its display's new device pixel ratio.
// Its backing store is sized in the program's pixels, which the zoom leaves
// as they were: nothing makes it again in device pixels, and it would keep
// the old picture, at its old size, in the window's top-left corner. And an
// update of the window alone repaints none of it, as opaque children cover
// it: each widget draws its own part again.
void redrawAtNewRatio(QWidget& window)
{
    if (QBackingStore* store = window.backingStore())
        store->resize(window.size());
    window.update();
    for (QWidget* child : window.findChildren<QWidget*>())
        child->update();
}

} // namespace

int zoom()
{
    return current;
}

qreal desktopScale(const QScreen* screen)
{
    const auto it = desktopScales().find(screen->name());
    return it == desktopScales().end() ? screen->devicePixelRatio() : it->second;
}

void setZoom(int percent)
{
    percent = std::max(percent, minZoom);
    if (percent == current)
        return;
    current = percent;
    // The factor set for a display stands in for the scale the desktop's
    // settings give it, and multiplies with QT_SCALE_FACTOR; so the
    // desktop's scale is read before the first zoom and kept in every factor.
    bool ok = false;
    qreal global = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&ok);
    if (!ok || global <= 0)
        global = 1;
    for (QScreen* screen : QGuiApplication::screens()) {
        const qreal desktop = desktopScales().try_emplace(screen->name(), screen->devicePixelRatio()).first->second;
        QHighDpiScaling::setScreenFactor(screen, desktop / global * percent / 100.0);
    }
    // The style keeps the faces of buttons, tabs and radio buttons it has
    // drawn under their size in the program's pixels, whatever the ratio
    // they were drawn at: kept, the faces drawn before the zoom would be
    // scaled up, softer than at the new ratio, and a window would look
    // otherwise than one started at this zoom.
    QPixmapCache::clear();
    // The style draws those faces at the application's largest ratio, which
    // the toolkit works out once and keeps: worked out again, they are drawn
    // at the ratio the zoom has set.
    QGuiApplicationPrivate::resetCachedDevicePixelRatio();
    // A new factor changes the device pixel ratio but leaves the native
    // windows at their old sizes: each window's size in the program's pixels
    // is given to it again, with its size limits, in one request to the
    // desktop.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        QWindow* handle = window->windowHandle();
        if (!handle || !handle->handle())
            continue;
        // The headless platforms keep no size limits, and say so when asked.
        if (!QGuiApplication::platformName().startsWith(u"offscreen") && QGuiApplication::platformName() != u"minimal")
            handle->handle()->propagateSizeHints();
        if (window->isFullScreen()) {
            // A full-screen window keeps filling its display in device
            // pixels; its size in the program's pixels is what changes.
            QWindowSystemInterface::handleGeometryChange<QWindowSystemInterface::SynchronousDelivery>(
                handle, handle->handle()->geometry());
        } else {
            handle->setGeometry(QRect(window->pos(), window->size()));
        }
        redrawAtNewRatio(*window);
    }
}

int zoomStepUp(int percent)
{
    const auto next = std::upper_bound(steps.begin(), steps.end(), percent);
    return next == steps.end() ? std::max(percent, maxZoom) : *next;
}

int zoomStepDown(int percent)
{
    const auto below = std::lower_bound(steps.begin(), steps.end(), percent);
    return below == steps.begin() ? minZoom : *(below - 1);
}

int fittingZoom(QSize window, QMargins frame, QSize available)
{
    if (window.isEmpty())
        return minZoom;
    const qreal across = qreal(available.width() - frame.left() - frame.right()) / window.width();
    const qreal down = qreal(available.height() - frame.top() - frame.bottom()) / window.height();
    const int percent = int(std::floor(std::min(across, down) * 100 + 1e-9));
    return std::max(percent, minZoom);
}

} // namespace testek::view
