#pragma once
// Started programs: starting a program as its exact file, waiting for its end on a thread
// of its own, and ending it.
#include <QString>

#include <atomic>
#include <functional>
#include <thread>

namespace qx {

// A started program. hProcess is a handle that stays valid until CloseProcessHandles, also
// after the program ended (it then refers to no process, so nothing can hit a process that
// got the same id later).
struct ProcessInformation {
    qintptr hProcess = -1;
    qintptr hThread = -1;
    qint64 dwProcessId = 0;
    qint64 dwThreadId = 0;
};

enum class StartResult { Started, Failed, NoWine };

// Starts the file itself (no command-line parsing), in this program's working folder, with
// its environment under the Windows programs' locale (WindowsProgramEnvironment): a Windows
// program ("MZ") through wine, a script or ELF program directly.
StartResult CreateProgramProcess(const QString& path, ProcessInformation& info);
// True while the program of the handle has not ended.
bool ProcessRunning(qintptr hProcess);
// Ends the program; false when that failed although it was still running.
bool TerminateProgram(qintptr hProcess);
// Releases the handles of a started program.
void CloseProcessHandles(ProcessInformation& info);
// True when the file is that of a program started here that still runs; deleting it then
// fails, as it does on Windows.
bool ProgramFileInUse(const QString& nativePath);

// One waiting thread. The routine gets a cancel handle to pass to WaitForProcessEnd; the
// destructor signals it and joins the thread, so no thread outlives its owner.
class WaitThread {
public:
    explicit WaitThread(std::function<void(int cancel)> routine);
    ~WaitThread();
    WaitThread(const WaitThread&) = delete;
    WaitThread& operator=(const WaitThread&) = delete;
    bool Finished() const { return m_finished.load(); }

private:
    int m_cancel = -1;
    std::atomic<bool> m_finished{false};
    std::thread m_thread;
};
// Blocks until the program ends (true, the program reaped) or the cancel handle is
// signalled (false).
bool WaitForProcessEnd(qintptr hProcess, int cancel);

}  // namespace qx
