#include "platform/Application.h"

#include <QDialog>
#include <QPointer>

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

int ExecDialog(QDialog& dialog) {
    const QPointer<QWidget> before = QApplication::activeWindow();
    const int result = dialog.exec();
    if (before && before->isVisible() && before != &dialog)
        before->activateWindow();
    return result;
}

}  // namespace qx
