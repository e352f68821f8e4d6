#pragma once
// A window that sees keys before its controls: every key press inside the window goes
// to its handler first, which returns true when it took the key.
#include <QObject>

#include <functional>

class QKeyEvent;
class QWidget;

namespace qx {

class KeyPreview : public QObject {
public:
    using Handler = std::function<bool(QKeyEvent*)>;
    // Watches the window and every control in it now; call after the controls exist.
    KeyPreview(QWidget* window, Handler handler);
    // Watches a control added later.
    void Watch(QWidget* control);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Handler m_handler;
};

// The character a key press stands for in a window's key-press handler: '\r' for Enter,
// '\x1b' for Esc, else the typed text's first character (0 when none).
QChar KeyChar(const QKeyEvent* e);

// The keys of a dialog: Enter runs enter, Esc runs esc; true when the key was one of them.
bool DialogKey(const QKeyEvent* e, const std::function<void()>& enter, const std::function<void()>& esc);

}  // namespace qx
