/*
 * Wraps Qt's event delivery in RunReported, so an exception from a handler ends in the exception
 * box and notify returns false for that event.
 */
#include "platform/Application.h"

#include "platform/Exceptions.h"
#include "platform/MessageBox.h"

namespace qx {

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
    // Closing the last window leaves the event loop running; ending the program takes an explicit
    // quit.
    setQuitOnLastWindowClosed(false);
}

bool Application::notify(QObject* receiver, QEvent* event) {
    bool handled = false;
    RunReported([&] { handled = QApplication::notify(receiver, event); });
    return handled;
}

bool RunReported(const std::function<void()>& f) {
    try {
        f();
        return true;
    } catch (const Exception& e) {
        ShowException(e.Message());
    } catch (const std::exception& e) {
        ShowException(QString::fromLocal8Bit(e.what()));
    }
    return false;
}

}  // namespace qx
