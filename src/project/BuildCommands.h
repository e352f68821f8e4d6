#pragma once
// The build and run commands' state held by the main window, and the launch steps that
// the run command and the build watcher's auto-run share.
#include <memory>
#include <vector>

#include "platform/BatchRun.h"
#include "platform/Process.h"
#include "project/BuildSteps.h"
#include "workspace/TfrmMain.h"

namespace qx {

struct TfrmMain::BuildRunState {
    BatchRun script;
    BuildJob job;
    bool watching = false;
    // Every started program whose end has not been handled yet.
    struct Program {
        ProcessInformation info;
        std::unique_ptr<WaitThread> thread;
    };
    std::vector<Program> programs;
    // Going away with the main window: the waiting threads stop waiting (none touches the
    // window afterwards) and the handles are released; the programs keep running.
    ~BuildRunState() {
        for (Program& p : programs) {
            p.thread.reset();
            CloseProcessHandles(p.info);
        }
    }
};

// The main window's build state, made on first use.
TfrmMain::BuildRunState& BuildRunOf(TfrmMain& main);

// The build script of the current settings in AppDir (see WriteAssembleBat of BuildScript.h).
bool WriteAssembleBat(unsigned char mode);

// The launch steps: start the program, let a thread wait for it, enable nTerminatePr and,
// unless the code editor is maximised, close the design windows (hiding err1 first when
// asked). False when it did not start.
bool LaunchProgram(TfrmMain& main, const QString& exePath, bool hideErr1);

// The message lists of the code editor as the build sees them, and back.
BuildLists ReadBuildLists();
void WriteBuildLists(const BuildLists& lists);

}  // namespace qx
