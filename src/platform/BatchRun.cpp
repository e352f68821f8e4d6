// The build script's run outside Windows.
#include "platform/BatchRun.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcessEnvironment>
#include <QStandardPaths>

#include <cerrno>
#include <csignal>

#include "platform/WinPath.h"
#include "platform/WineLocale.h"

namespace qx {

BatchRun::BatchRun(QObject* parent) : QObject(parent) {}

// A QProcess must not be destroyed while its program runs, so the program is killed and given up
// to three seconds to end; the QProcess itself is freed afterwards as a child of this object.
BatchRun::~BatchRun() {
    if (m_process && m_process->state() != QProcess::NotRunning) {
        m_process->kill();
        m_process->waitForFinished(3000);
    }
    if (!m_mark.isEmpty())
        QFile::remove(m_mark);
}

QString BatchRun::InterpreterPath() {
    return QCoreApplication::applicationDirPath() + QStringLiteral("/qxbat");
}

// A step that cannot be done (no drive C folder, the links' folder or the link not created) falls
// back to the folder itself.
QString BatchRun::ToolFolder(const QString& nativeFolder) {
    QString folder = QDir::cleanPath(QFileInfo(nativeFolder).absoluteFilePath());
    const QString driveC = NativePath(QStringLiteral("c:\\"));
    const QString drive = QDir::cleanPath(driveC);
    if (!QFileInfo(drive).isDir())
        return folder;
    const QString canonical = QFileInfo(folder).canonicalFilePath();
    const QString canonicalDrive = QFileInfo(drive).canonicalFilePath();
    // The added slash keeps a sibling such as /p/drive_c2 from passing as inside /p/drive_c. The
    // resolved paths are compared too, so a folder that reaches drive C through a symbolic link
    // needs no new one; canonicalFilePath is empty for a folder that does not exist.
    if (folder.startsWith(drive + u'/') || folder == drive ||
        (!canonical.isEmpty() && (canonical.startsWith(canonicalDrive + u'/') || canonical == canonicalDrive)))
        return folder;
    // The name is derived from the resolved path, so a folder gets the same link on each run and
    // two spellings of it share one.
    const QString hash = QString::fromLatin1(
        QCryptographicHash::hash(QFile::encodeName(canonical.isEmpty() ? folder : canonical),
                                 QCryptographicHash::Sha1).toHex().left(16));
    const QString links = drive + QStringLiteral("/users/Public/Quarrix");
    const QString link = links + u'/' + hash;
    const QString target = canonical.isEmpty() ? folder : canonical;
    const QFileInfo existing(link);
    if (existing.isSymLink() && existing.symLinkTarget() == target)
        return link;
    if (!QDir().mkpath(links))
        return folder;
    // exists() follows a link and is false for a dangling one, so isSymLink is asked as well;
    // QFile::link does not replace an existing name.
    if (existing.isSymLink() || existing.exists())
        QFile::remove(link);
    if (!QFile::link(target, link))
        return folder;
    return link;
}

bool BatchRun::Start(const QString& script, const QString& parameter, const QString& folder, bool console,
                     const QString& faultLog) {
    if (Running())
        return false;
    delete m_process;
    m_process = new QProcess(this);
    if (!m_mark.isEmpty())
        QFile::remove(m_mark);
    m_mark.clear();
    const QString work = ToolFolder(NativePath(folder));
    QStringList args = {NativePath(script), parameter};
    if (!faultLog.isEmpty())
        args = QStringList{QStringLiteral("--log"), NativePath(faultLog)} + args;
    QString program = InterpreterPath();
    const QString terminal = QStandardPaths::findExecutable(QStringLiteral("x-terminal-emulator"));
    const bool display = !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
    const bool offscreen = QGuiApplication::platformName() == QLatin1String("offscreen");
    if (console && !terminal.isEmpty() && display && !offscreen) {
        // The process id and this object's address keep the markers of parallel runs apart.
        m_mark = QDir::tempPath() + QStringLiteral("/qxbat-%1-%2.run")
                                        .arg(QCoreApplication::applicationPid())
                                        .arg(quintptr(this));
        // The file has to be there before the terminal starts, since Running takes a missing
        // marker as the end of the run.
        QFile m(m_mark);
        if (m.open(QIODevice::WriteOnly | QIODevice::Truncate))
            m.close();  // empty until the interpreter writes its id
        args = QStringList{QStringLiteral("-e"), program, QStringLiteral("--mark"), m_mark} + args;
        program = terminal;
    } else {
        // With the null device as input, a Pause line meets the end of the input at once instead
        // of waiting for a key.
        m_process->setStandardInputFile(QProcess::nullDevice());
        if (console) {
            m_process->setProcessChannelMode(QProcess::ForwardedChannels);  // no terminal: ours
        } else {
            // Hidden: what the tools print outside the logs is seen by nobody.
            m_process->setStandardOutputFile(QProcess::nullDevice());
            m_process->setStandardErrorFile(QProcess::nullDevice());
        }
    }
    m_process->setProgram(program);
    m_process->setArguments(args);
    m_process->setWorkingDirectory(work);
    // The tools run under the locale whose code page the sources are written in.
    QProcessEnvironment env = WindowsProgramEnvironment(QProcessEnvironment::systemEnvironment());
    // PWD carries the path through the link, which a program asking the system for its working
    // folder would get resolved to the target.
    env.insert(QStringLiteral("PWD"), work);
    m_process->setProcessEnvironment(env);
    m_process->start();
    m_started.start();
    if (!m_process->waitForStarted(5000)) {
        if (!m_mark.isEmpty())
            QFile::remove(m_mark);
        m_mark.clear();
        return false;
    }
    return true;
}

bool BatchRun::Running() const {
    if (!m_process)
        return false;
    if (m_process->state() != QProcess::NotRunning) {
        // The finished signal is handled by the event loop; ask the process itself.
        m_process->waitForFinished(0);
        if (m_process->state() != QProcess::NotRunning)
            return true;
    }
    if (m_mark.isEmpty())
        return false;
    // A terminal may return at once and run the interpreter on its own: its marker tells.
    QFile m(m_mark);
    if (!m.open(QIODevice::ReadOnly))
        return false;
    bool ok = false;
    // An empty marker does not convert and leaves ok false: the run then counts as alive during
    // the first ten seconds after Start, and as ended later.
    const qint64 pid = m.readAll().trimmed().toLongLong(&ok);
    if (!ok)
        return m_started.elapsed() < 10000;  // not yet started by the terminal
    // Signal 0 delivers nothing and just tests that the process exists; EPERM means it exists but
    // may not be signalled.
    return kill(pid_t(pid), 0) == 0 || errno == EPERM;
}

}  // namespace qx
