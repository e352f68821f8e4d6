// "Запустить" (F11), "Завершить задачу" (Alt+X) and the end of a started program.
#include <QCoreApplication>

#include "app/MainUnit.h"
#include "designer/TfrmFormEdit.h"
#include "designer/TfrmObjInsp.h"
#include "platform/MessageBox.h"
#include "platform/WinPath.h"
#include "project/BuildCommands.h"
#include "workspace/TfrmCodeEdit.h"

namespace qx {

namespace {

// What a waiting thread is given: the program's process handle and the window to tell.
struct RunWaitRecord {
    qintptr process;
    QObject* window;
};

// The waiting thread: blocks on its program, tells the window and frees its record. A
// cancelled wait (the window is going away) tells nobody.
void ProcessWaitThread(RunWaitRecord* record, int cancel) {
    if (WaitForProcessEnd(record->process, cancel))
        QCoreApplication::postEvent(record->window, new ProcessEndedEvent(quintptr(record->process)));
    delete record;
}

bool CodeEditMaximized() { return frmCodeEdit->State() == WindowState::Maximized; }

}  // namespace

bool LaunchProgram(TfrmMain& main, const QString& exePath, bool hideErr1) {
    ProcessInformation info;
    const StartResult result = CreateProgramProcess(exePath, info);
    if (result == StartResult::NoWine)
        MessageDlg(NoWineMessage(), QStringLiteral("Ошибка"), MsgIcon::Error, mbOK, &main);
    if (result != StartResult::Started)
        return false;
    TfrmMain::BuildRunState& state = BuildRunOf(main);
    main.RunProcessInfo = info;
    auto* record = new RunWaitRecord{info.hProcess, &main};
    auto thread = std::make_unique<WaitThread>([record](int cancel) { ProcessWaitThread(record, cancel); });
    main.RunWaitThread = thread.get();
    state.programs.push_back({info, std::move(thread)});
    main.nTerminatePr->setEnabled(true);
    if (hideErr1) {
        frmCodeEdit->Splitter1->SetHeight(0);
        frmCodeEdit->err1->setFixedHeight(0);
    }
    if (!CodeEditMaximized()) {
        frmFormEdit->Close();
        frmObjInspector->Close();
    }
    return true;
}

void TfrmMain::nRunClick(QObject*) {
    const QString exe = ExecutablePath(SaveDialog1->FileName(), AppDir);
    if (!FileExists(exe)) {
        MessageDlg(QStringLiteral("Файл не найден:\n") + exe, QStringLiteral("Ошибка"), MsgIcon::Error, mbOK, this);
        return;
    }
    LaunchProgram(*this, exe, false);
}

void TfrmMain::nTerminatePrClick(QObject*) {
    // Only a program that still runs is ended; one that has ended is left alone.
    if (!ProcessRunning(RunProcessInfo.hProcess))
        return;
    if (!TerminateProgram(RunProcessInfo.hProcess))
        MessageDlg(QStringLiteral("Неудалось завершить задачу"), QStringLiteral("Ошибка"), MsgIcon::Error, mbOK, this);
}

bool TfrmMain::Dispatch(QEvent* e) {
    if (e->type() != WM_PROCESSENDED)
        return false;
    ProcessEnded(static_cast<ProcessEndedEvent*>(e)->wParam);
    return true;
}

void TfrmMain::ProcessEnded(quintptr process) {
    TfrmMain::BuildRunState& state = BuildRunOf(*this);
    auto it = std::find_if(state.programs.begin(), state.programs.end(),
                           [process](const BuildRunState::Program& p) { return quintptr(p.info.hProcess) == process; });
    if (it == state.programs.end())
        return;
    const bool newest = RunProcessInfo.hProcess == it->info.hProcess;
    if (RunWaitThread == it->thread.get())
        RunWaitThread = nullptr;
    it->thread.reset();  // it has told us: it ends now
    CloseProcessHandles(it->info);
    state.programs.erase(it);
    if (!newest)
        return;  // an older program: only its handles go
    RunProcessInfo = ProcessInformation();
    nTerminatePr->setEnabled(false);
    frmCodeEdit->StatusBar->SetText(3, QStringLiteral("Ошибок: 0"));
    if (!CodeEditMaximized()) {
        frmFormEdit->Show();
        frmObjInspector->Show();
        nFormEd->setChecked(true);
        nObjInspector->setChecked(true);
    }
}

}  // namespace qx
