#pragma once
// The application object: reports an exception that escapes an event handler in the
// standard exception box and lets the message loop go on.
#include <QApplication>

#include <functional>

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

}  // namespace qx
