// SPDX-License-Identifier: GPL-3.0-or-later
// The bare toolkit: one empty window of a screen's size, shown, painted once,
// then the program ends. Start-up time and memory of the program are compared
// with this.

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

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
    QWidget window;
    window.resize(592, 423);
    QuitAfterFirstPaint quit;
    window.installEventFilter(&quit);
    window.show();
    return app.exec();
}
