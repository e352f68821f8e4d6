#pragma once
// Keys sent to a code editor as the keyboard sends them: a press and a release.
#include <QCoreApplication>
#include <QKeyEvent>

#include "platform/SynEdit.h"

namespace qx::test {

inline void Key(SynEdit* ed, int key, Qt::KeyboardModifiers mods = Qt::NoModifier, const QString& text = {}) {
    QKeyEvent press(QEvent::KeyPress, key, mods, text);
    QCoreApplication::sendEvent(ed, &press);
    QKeyEvent release(QEvent::KeyRelease, key, mods, text);
    QCoreApplication::sendEvent(ed, &release);
}

// Types text as key presses, one per character.
inline void Type(SynEdit* ed, const QString& text) {
    for (QChar c : text)
        Key(ed, c.isLetter() && c.unicode() < 128 ? c.toUpper().unicode() : c.unicode(), Qt::NoModifier, QString(c));
}

}  // namespace qx::test
