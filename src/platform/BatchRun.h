#pragma once
// The build script's run: through the interpreter qxbat beside the executable, hidden or in
// a terminal.
#include <QElapsedTimer>
#include <QObject>
#include <QProcess>
#include <QString>

namespace qx {

// The build script's run.
class BatchRun : public QObject {
    Q_OBJECT
public:
    explicit BatchRun(QObject* parent = nullptr);
    ~BatchRun() override;
    // Runs the script with one parameter in the folder (Windows or native path); console
    // shows its window (a terminal when there is a display), else it runs hidden. The
    // script's own faults are added to faultLog when it is given (see qxbat). It and the
    // tools run under the Windows programs' locale (WindowsProgramEnvironment).
    // False when it could not be started.
    bool Start(const QString& script, const QString& parameter, const QString& folder, bool console,
               const QString& faultLog = QString());
    // True until the script has ended.
    bool Running() const;
    // The folder the tools work in: the folder itself, or when it lies outside the wine
    // prefix's drive C, a link to it made inside drive C, so that the tools' drive-relative
    // include paths reach the MASM32 folder.
    static QString ToolFolder(const QString& nativeFolder);
    // The interpreter program beside the executable.
    static QString InterpreterPath();

private:
    QProcess* m_process = nullptr;
    QString m_mark;  // console runs in a terminal: the interpreter's end marker
    QElapsedTimer m_started;
};

}  // namespace qx
