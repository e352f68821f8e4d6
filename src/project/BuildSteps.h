#pragma once
// The build's steps as plain code: the build commands over a small seam to the windows and
// the platform, and the build watcher's tick over the state of the code editor's message
// lists.
#include <QString>
#include <QStringList>

namespace qx {

// The source's base name (its file name less its extension); "Project" when unnamed.
QString BuildBaseName(const QString& source);
// The source's folder with its trailing separator; appDir's folder Project when unnamed
// (joined with appDir's own separator, as the paths below).
QString BuildFolder(const QString& source, const QString& appDir);
// The executable of the source: its base name with ".exe" in its folder; Project.exe in
// appDir's folder Project when unnamed.
QString ExecutablePath(const QString& source, const QString& appDir);

// What a running build is fixed to at its start.
struct BuildJob {
    QString exePath;  // the executable it makes
    QString asmLog;   // err_asm.log in appDir
    QString rcLog;    // err_rc.log in appDir
    // A line the build shows above its messages, failed or not (the tools' locale is
    // missing); empty when there is nothing to say.
    QString notice;
};

// The code editor's message lists, their heights and the panels the build sets.
struct BuildLists {
    QStringList err1, err2;
    int splitter1 = 0, err1Height = 0, splitter2 = 0, err2Height = 0;
    QString panel3, panel5;
    int page = 0;
};

// The line and heights of a build that finds the executable of the last build in use.
void StillRunningCase(BuildLists& lists);

// What a tick asks of its caller.
struct TickOutcome {
    bool stop = false;       // the watcher is done
    bool succeeded = false;  // the executable is there (panel 5 set, logs deleted)
};
// One tick of the build watcher. Nothing happens before the script has ended; then the
// executable counts as success, else the logs are loaded into the lists; a tick that would
// keep the watcher running after the end stops it with a failure line. The job's notice
// then heads err1, which is shown, and counts as no error.
TickOutcome BuildWatcherTick(const BuildJob& job, bool scriptEnded, BuildLists& lists);

// What the build commands need of the windows and the platform.
class BuildHost {
public:
    virtual ~BuildHost() = default;
    virtual bool ScriptRunning() = 0;
    // The tool check and the script (false: tools missing, nothing written).
    virtual bool WriteScript(unsigned char mode) = 0;
    virtual void ErrorBox(const QString& text) = 0;  // caption "Неудается создать exe-файл"
    virtual bool Regenerate() = 0;                   // false when it stopped early
    virtual bool SaveSource() = 0;                   // the save command
    virtual bool ResourcesEmpty() = 0;
    virtual void WriteScratchSources(const QString& asmPath, const QString& rcPath) = 0;
    virtual void ClearSourcePanels() = 0;            // panels 4 and 6
    virtual void StillRunning() = 0;                 // the still-running case in the lists
    virtual void RunScript(const QString& parameter, const QString& folder, unsigned char mode) = 0;
    virtual void StartWatcher(const BuildJob& job) = 0;
};

// True when a tool of the folder is a Windows program and wine is not installed.
bool BuildToolsNeedWine(const QString& bin);
// The message of a Windows tool or program that cannot run for want of wine.
QString NoWineMessage();

// The build command with the mode: false when it stopped before the script ran.
bool RunBuild(BuildHost& host, const QString& source, const QString& appDir, const QString& bin,
              unsigned char mode);

}  // namespace qx
