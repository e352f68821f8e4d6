// "Компилировать" (F9) and "Компилировать [DOS]" (F10), and the build watcher.
#include "project/BuildCommands.h"

#include <QListWidget>

#include "app/MainUnit.h"
#include "platform/MessageBox.h"
#include "project/BuildScript.h"
#include "settings/TfrmOptions.h"
#include "workspace/TfrmCodeEdit.h"

namespace qx {

namespace {

// Aggregate initialisation goes by position: bin, rc, cvtres, ml, link. All five are strings, so a
// swapped pair would still compile.
BuildToolSettings CurrentToolSettings() {
    return {frmOptions->edBin->text(), frmOptions->edRC->text(), frmOptions->edCVTRES->text(),
            frmOptions->edML->text(), frmOptions->edLINK->text()};
}

QStringList Items(const QListWidget* list) {
    QStringList lines;
    lines.reserve(list->count());
    for (int i = 0; i < list->count(); ++i)
        lines.append(list->item(i)->text());
    return lines;
}

void SetItems(QListWidget* list, const QStringList& lines) {
    // The watcher writes the lists back on every tick; leaving an equal list alone keeps its
    // selection and scroll position, which clear() would lose.
    if (Items(list) == lines)
        return;
    list->clear();
    list->addItems(lines);
}

// Gives RunBuild its access to the main window, the code editor and the script process. It lives
// on the stack of Build for one call, so whatever the watcher needs later goes into BuildRunState,
// not into this object.
class MainBuildHost : public BuildHost {
public:
    explicit MainBuildHost(TfrmMain& main) : m_main(main), m_state(BuildRunOf(main)) {}

    bool ScriptRunning() override { return m_state.script.Running(); }
    bool WriteScript(unsigned char mode) override { return WriteAssembleBat(mode); }
    void ErrorBox(const QString& text) override {
        MessageDlg(text, QStringLiteral("Неудается создать exe-файл"), MsgIcon::Error, mbOK, &m_main);
    }
    bool Regenerate() override { return m_main.UpdateSourceCode(); }
    bool SaveSource() override { return m_main.nSaveClick(&m_main); }
    bool ResourcesEmpty() override { return frmCodeEdit->ResEdit->TextLength() == 0; }
    void WriteScratchSources(const QString& asmPath, const QString& rcPath) override {
        frmCodeEdit->MainEdit->Lines().SaveToFile(asmPath);
        if (!ResourcesEmpty())
            frmCodeEdit->ResourceFiles.Write(rcPath, frmCodeEdit->ResEdit->Lines().ToStringList());
    }
    // Panels 4 and 6 are set directly here because BuildLists carries only panels 3 and 5.
    void ClearSourcePanels() override {
        frmCodeEdit->StatusBar->SetText(4, QString());
        frmCodeEdit->StatusBar->SetText(6, QString());
    }
    void StillRunning() override {
        // Read, change, write back: StillRunningCase works on a plain copy and touches no widget
        // itself.
        BuildLists lists = ReadBuildLists();
        StillRunningCase(lists);
        WriteBuildLists(lists);
    }
    void RunScript(const QString& parameter, const QString& folder, unsigned char mode) override {
        // A script that does not start ends at once; the watcher then reports the failure.
        // The hidden build's faults go to the assembler's log, which err1 shows.
        const bool console = mode == BuildConsole;
        m_state.script.Start(AppFile(QStringLiteral("assemble.bat")), parameter, folder, console,
                             console ? QString() : AppFile(QStringLiteral("err_asm.log")));
    }
    void StartWatcher(const BuildJob& job) override {
        // The job is copied because the watcher reads it on later timer ticks, after the build
        // call has returned.
        m_state.job = job;
        m_state.watching = true;
        // This runs for every build. Without UniqueConnection a second build would connect the
        // slot again, and each timeout would then run TimerTimer twice.
        QObject::connect(m_main.Timer, &QTimer::timeout, &m_main, &TfrmMain::TimerTimer, Qt::UniqueConnection);
        if (!m_main.Timer->isActive())
            m_main.Timer->start();
    }

private:
    // Both are references, so the window and its build state must outlive the host.
    TfrmMain& m_main;
    TfrmMain::BuildRunState& m_state;
};

void Build(TfrmMain& main, unsigned char mode) {
    MainBuildHost host(main);
    RunBuild(host, main.SaveDialog1->FileName(), AppDir, frmOptions->edBin->text(), mode);
}

}  // namespace

// BuildRunState is complete here, so delete runs its destructor, which ends the waiting threads
// and closes the process handles.
void TfrmMain::BuildRunStateDeleter::operator()(BuildRunState* state) const { delete state; }

// Later calls return the same object, so a build host and the timer slot share one script, job and
// watching flag.
TfrmMain::BuildRunState& BuildRunOf(TfrmMain& main) {
    if (!main.BuildRun)
        main.BuildRun.reset(new TfrmMain::BuildRunState);
    return *main.BuildRun;
}

// Reads the tool settings from the options at the moment of the call, so edits made there since
// the last build take effect.
bool WriteAssembleBat(unsigned char mode) { return WriteAssembleBat(CurrentToolSettings(), AppDir, mode); }

// Takes a snapshot of everything a build step may change. A field added to BuildLists has to be
// filled here and applied in WriteBuildLists, or the write-back would set its default.
BuildLists ReadBuildLists() {
    BuildLists l;
    l.err1 = Items(frmCodeEdit->err1);
    l.err2 = Items(frmCodeEdit->err2);
    l.splitter1 = frmCodeEdit->Splitter1->Height();
    l.err1Height = frmCodeEdit->err1->height();
    l.splitter2 = frmCodeEdit->Splitter2->Height();
    l.err2Height = frmCodeEdit->err2->height();
    l.panel3 = frmCodeEdit->StatusBar->Text(3);
    l.panel5 = frmCodeEdit->StatusBar->Text(5);
    l.page = frmCodeEdit->PageControl->currentIndex();
    return l;
}

// Applies a snapshot from ReadBuildLists after a build step has edited it. Values the step left
// alone are written back as they were read, so nothing should change these widgets between the two
// calls.
void WriteBuildLists(const BuildLists& l) {
    SetItems(frmCodeEdit->err1, l.err1);
    SetItems(frmCodeEdit->err2, l.err2);
    frmCodeEdit->Splitter1->SetHeight(l.splitter1);
    frmCodeEdit->err1->setFixedHeight(l.err1Height);
    frmCodeEdit->Splitter2->SetHeight(l.splitter2);
    frmCodeEdit->err2->setFixedHeight(l.err2Height);
    frmCodeEdit->StatusBar->SetText(3, l.panel3);
    frmCodeEdit->StatusBar->SetText(5, l.panel5);
    // The page is switched only when the step chose another one.
    if (frmCodeEdit->PageControl->currentIndex() != l.page)
        frmCodeEdit->PageControl->setCurrentIndex(l.page);
}

void TfrmMain::nCompileClick(QObject*) { Build(*this, BuildHidden); }

void TfrmMain::nCompileDOSClick(QObject*) { Build(*this, BuildConsole); }

// One watcher step per timeout: the lists are read, BuildWatcherTick edits them knowing whether
// the script has ended, and they are written back before the outcome is acted on. Until the
// outcome says stop, the timer keeps running.
void TfrmMain::TimerTimer() {
    BuildRunState& state = BuildRunOf(*this);
    // A timeout with no build to watch just switches the timer off; StartWatcher starts it again.
    if (!state.watching) {
        Timer->stop();
        return;
    }
    BuildLists lists = ReadBuildLists();
    const TickOutcome outcome = BuildWatcherTick(state.job, !state.script.Running(), lists);
    WriteBuildLists(lists);
    if (!outcome.stop)
        return;
    // Watching ends before the launch, so a timeout that arrives during or after it finds no
    // finished build to handle a second time.
    Timer->stop();
    state.watching = false;
    // The auto-run needs both a successful build and the ticked option. The last argument is
    // hideErr1, true only for an empty notice.
    if (outcome.succeeded && frmOptions->chRunComp->isChecked())
        LaunchProgram(*this, state.job.exePath, state.job.notice.isEmpty());  // the notice stays in view
}

}  // namespace qx
