#pragma once
// Keys as the keyboard delivers them: to the focused control of the active window,
// through the application (and so through its shortcuts).
#include <QApplication>
#include <QTest>
#include <QWidget>

namespace qx::test {

// Makes the window the active one, as a click on it would; false when it did not become
// active.
inline bool Activate(QWidget* window) {
    window->activateWindow();
    return QTest::qWaitForWindowActive(window, 3000);
}

// The control that gets the next key: the focused one, else the active window.
inline QWidget* KeyTarget() {
    if (QWidget* w = QApplication::focusWidget())
        return w;
    return QApplication::activeWindow();
}

inline void PressKey(int key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    if (QWidget* target = KeyTarget())
        QTest::keyClick(target, Qt::Key(key), mods);
}

inline void TypeKeys(const QString& text) {
    if (QWidget* target = KeyTarget())
        QTest::keyClicks(target, text);
}

}  // namespace qx::test
