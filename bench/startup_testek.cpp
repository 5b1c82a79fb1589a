// SPDX-License-Identifier: GPL-3.0-or-later
// The program's own start-up (as in src/app/main.cpp: application, appearance,
// the 40 screens, the main screen shown), ended right after the main screen's
// first paint.

#include "program.h"
#include "catalogue.h"
#include "appearance.h"
#include "screen_window.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>

namespace {

// Ends the event loop as soon as the watched window has been painted.
class QuitAfterFirstPaint : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !m_painted) {
            m_painted = true;
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool m_painted = false;
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);
    testek::ui::setUpAppearance(app);
    testek::Program program(testek::catalogue());
    // The opaque client area covers the whole window, so the paint arrives
    // there; both are watched. The quit runs once the whole window is painted.
    QuitAfterFirstPaint quit;
    program.mainScreen()->installEventFilter(&quit);
    program.mainScreen()->client()->installEventFilter(&quit);
    program.start();
    app.exec();
    program.destroyScreens();
    return 0;
}
