#pragma once
// Waiting for a build of the running application, and reading what it left: the calls the
// stand-in tools recorded, the lines of a message list. A click as the mouse gives it.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QListWidget>
#include <QMouseEvent>
#include <QStringList>
#include <QWidget>

#include <functional>

#include "workspace/TfrmMain.h"

namespace qx::test {

// Lets events run until done() holds; false when ms passed first.
inline bool WaitFor(const std::function<bool()>& done, int ms = 20000) {
    QElapsedTimer t;
    t.start();
    while (!done()) {
        if (t.elapsed() > ms)
            return false;
        QElapsedTimer slice;
        slice.start();
        while (slice.elapsed() < 20)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

// Until the build watcher has stopped.
inline bool WaitForBuild() { return WaitFor([] { return !frmMain->Timer->isActive(); }); }

// The stand-in tools' calls in a working folder, "tool|arg|arg...", in order.
inline QStringList ToolCalls(const QString& folder) {
    QFile f(folder + "/calls.log");
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromLocal8Bit(f.readAll()).split('\n', Qt::SkipEmptyParts);
}

inline QStringList ListItems(const QListWidget* list) {
    QStringList lines;
    for (int i = 0; i < list->count(); ++i)
        lines.append(list->item(i)->text());
    return lines;
}

// A left click in the middle of the widget, through the application's event dispatch.
inline void Click(QWidget* w) {
    const QPointF at(w->width() / 2.0, w->height() / 2.0);
    QMouseEvent press(QEvent::MouseButtonPress, at, w->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, w->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(w, &release);
}

}  // namespace qx::test
