#include "platform/KeyPreview.h"

#include <QKeyEvent>
#include <QWidget>

namespace qx {

KeyPreview::KeyPreview(QWidget* window, Handler handler) : QObject(window), m_handler(std::move(handler)) {
    Watch(window);
    for (QWidget* w : window->findChildren<QWidget*>())
        Watch(w);
}

void KeyPreview::Watch(QWidget* control) { control->installEventFilter(this); }

bool KeyPreview::eventFilter(QObject* watched, QEvent* event) {
    // A key reaches the focused control first and then its parents; taking it at the
    // control that receives it lets the window see it first and only once.
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride) {
        auto* w = qobject_cast<QWidget*>(watched);
        QWidget* focus = w ? w->window()->focusWidget() : nullptr;
        if (w && (w == focus || (!focus && w->isWindow()))) {
            auto* key = static_cast<QKeyEvent*>(event);
            if (event->type() == QEvent::ShortcutOverride) {
                // Enter and Esc belong to the window, not to a shortcut of a control.
                if (key->key() == Qt::Key_Escape || key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
                    event->accept();
                    return true;
                }
                return false;
            }
            if (m_handler(key))
                return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

QChar KeyChar(const QKeyEvent* e) {
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)
        return QChar(u'\r');
    if (e->key() == Qt::Key_Escape)
        return QChar(0x1b);
    return e->text().isEmpty() ? QChar() : e->text().at(0);
}

bool DialogKey(const QKeyEvent* e, const std::function<void()>& enter, const std::function<void()>& esc) {
    const QChar c = KeyChar(e);
    if (c == u'\r') {
        enter();
        return true;
    }
    if (c == QChar(0x1b)) {
        esc();
        return true;
    }
    return false;
}

}  // namespace qx
