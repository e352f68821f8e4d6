#pragma once
// The application object: reports an exception that escapes an event handler in the
// standard exception box and lets the message loop go on.
#include <QApplication>

#include <functional>

class QDialog;

namespace qx {

class Application : public QApplication {
    Q_OBJECT
public:
    Application(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

// Runs f; an exception it throws is shown in the standard exception box. Returns false
// when it threw.
bool RunReported(const std::function<void()>& f);

// Runs the dialog modally and returns its result; afterwards the window that was active
// before it is active again (without a window manager the X server leaves the keyboard
// with no window when a dialog closes).
int ExecDialog(QDialog& dialog);

}  // namespace qx
