// Started programs through Linux process file descriptors: the handle is a pidfd, which
// can be waited on, signalled while the process is not yet reaped, and never refers to a
// later process with the same id.
#include "platform/Process.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <csignal>
#include <poll.h>
#include <spawn.h>
#include <sys/eventfd.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/BatchInterpreter.h"
#include "platform/WinPath.h"
#include "platform/WineLocale.h"

extern char** environ;

namespace qx {

namespace {

#ifndef P_PIDFD
constexpr idtype_t P_PIDFD = idtype_t(3);
#endif

// Made as raw system calls, so no libc wrapper is needed; both return -1 and set errno on failure.
int PidfdOpen(pid_t pid) { return int(syscall(SYS_pidfd_open, pid, 0)); }
int PidfdSendSignal(int fd, int sig) { return int(syscall(SYS_pidfd_send_signal, fd, sig, nullptr, 0)); }

// The started programs' files, for ProgramFileInUse (GUI thread only).
struct StartedProgram {
    int pidfd;
    QString file;
};
QList<StartedProgram>& Started() {
    static QList<StartedProgram> list;
    return list;
}

// Two spellings of one file must compare equal, so links and ".." are resolved.
// canonicalFilePath() is empty for a file that does not exist, and the absolute path then stands
// in.
QString Canonical(const QString& nativePath) {
    const QString c = QFileInfo(nativePath).canonicalFilePath();
    return c.isEmpty() ? QFileInfo(nativePath).absoluteFilePath() : c;
}

}  // namespace

StartResult CreateProgramProcess(const QString& path, ProcessInformation& info) {
    const QString native = NativePath(path);
    QFile f(native);
    if (!QFileInfo(native).isFile() || !f.open(QIODevice::ReadOnly))
        return StartResult::Failed;
    const QByteArray head = f.read(4);
    f.close();
    QList<QByteArray> argv;
    if (head.startsWith("MZ")) {
        const QString wine = WineProgram();
        if (wine.isEmpty())
            return StartResult::NoWine;
        argv = {QFile::encodeName(wine), QFile::encodeName(native)};
    } else if (head.startsWith("#!") || head.startsWith("\x7f" "ELF")) {
        argv = {QFile::encodeName(native)};
    } else {
        return StartResult::Failed;
    }
    std::vector<char*> args;
    for (QByteArray& a : argv)
        args.push_back(a.data());
    args.push_back(nullptr);
    // Our environment, with the locale whose code page the program's texts are written in.
    QList<QByteArray> entries;
    for (char** e = environ; *e; ++e)
        entries.append(QByteArray(*e));
    entries = WindowsProgramEnvironment(entries);
    std::vector<char*> envp;
    for (QByteArray& e : entries)
        envp.push_back(e.data());
    envp.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, args[0], nullptr, nullptr, args.data(), envp.data()) != 0)
        return StartResult::Failed;
    const int fd = PidfdOpen(pid);
    if (fd < 0) {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        return StartResult::Failed;
    }
    info.hProcess = fd;
    info.hThread = -1;
    info.dwProcessId = pid;
    info.dwThreadId = pid;
    Started().append({fd, Canonical(native)});
    return StartResult::Started;
}

bool ProcessRunning(qintptr hProcess) {
    if (hProcess < 0)
        return false;
    // A timeout of 0 makes this a query that does not block.
    pollfd p{int(hProcess), POLLIN, 0};
    const int r = poll(&p, 1, 0);
    return r == 0;  // readable (or an error) once the process has ended
}

bool TerminateProgram(qintptr hProcess) {
    if (!ProcessRunning(hProcess))
        return true;
    if (PidfdSendSignal(int(hProcess), SIGKILL) == 0)
        return true;
    return errno == ESRCH;  // it ended meanwhile
}

// The entry leaves the list before the descriptor is closed, because the system may give the same
// number to the next file opened. Resetting info to -1 makes a second call do nothing.
void CloseProcessHandles(ProcessInformation& info) {
    if (info.hProcess >= 0) {
        QList<StartedProgram>& list = Started();
        for (qsizetype i = list.size() - 1; i >= 0; --i)
            if (list[i].pidfd == int(info.hProcess))
                list.removeAt(i);
        close(int(info.hProcess));
    }
    info = ProcessInformation();
}

bool ProgramFileInUse(const QString& nativePath) {
    const QList<StartedProgram>& list = Started();
    if (list.isEmpty())
        return false;
    const QString file = Canonical(nativePath);
    // A program that has ended stays in the list until its handles are closed, so a matching path
    // alone is not enough.
    for (const StartedProgram& p : list)
        if (p.file == file && ProcessRunning(p.pidfd))
            return true;
    return false;
}

bool WaitForProcessEnd(qintptr hProcess, int cancel) {
    pollfd p[2] = {{int(hProcess), POLLIN, 0}, {cancel, POLLIN, 0}};
    for (;;) {
        const int r = poll(p, 2, -1);
        if (r < 0 && errno == EINTR)
            continue;
        // Cancel is looked at first: when both descriptors are ready the result is false and the
        // process is not reaped here.
        if (r < 0 || (p[1].revents & POLLIN))
            return false;
        if (p[0].revents) {
            siginfo_t si{};
            waitid(P_PIDFD, id_t(hProcess), &si, WEXITED);
            return true;
        }
    }
}

// The eventfd has to exist before the thread starts, since the routine receives it at once.
WaitThread::WaitThread(std::function<void(int cancel)> routine) {
    m_cancel = eventfd(0, EFD_CLOEXEC);
    m_thread = std::thread([this, routine = std::move(routine)] {
        routine(m_cancel);
        m_finished.store(true);
    });
}

// Writing to the eventfd makes it readable, which wakes a routine blocked in WaitForProcessEnd.
// The descriptor is closed only after the join, while no routine can still be polling it.
WaitThread::~WaitThread() {
    const uint64_t one = 1;
    if (write(m_cancel, &one, sizeof one) < 0) {
        // the thread then ends with its program; nothing else can be done here
    }
    if (m_thread.joinable())
        m_thread.join();
    close(m_cancel);
}

}  // namespace qx
