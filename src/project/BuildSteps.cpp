// The build commands' steps and the build watcher's tick.
#include "project/BuildSteps.h"

#include <QDir>
#include <QFileInfo>

#include "platform/BatchInterpreter.h"
#include "platform/Cp1251.h"
#include "platform/WinPath.h"
#include "platform/WineLocale.h"
#include "project/BuildScript.h"
#include "workspace/StatusText.h"

namespace qx {

// The extension is cut from the end of the file name by its length: C:\work\demo.asm gives
// demo.asm, then demo.
QString BuildBaseName(const QString& source) {
    if (source.isEmpty())
        return QStringLiteral("Project");
    const QString name = ExtractFileName(source);
    return name.left(name.size() - ExtractFileExt(name).size());
}

// Both results end in a separator, because ExecutablePath and RunBuild append file names to them
// directly.
QString BuildFolder(const QString& source, const QString& appDir) {
    return source.isEmpty() ? JoinPath(appDir, QStringLiteral("Project/")) : ExtractFilePath(source);
}

QString ExecutablePath(const QString& source, const QString& appDir) {
    return BuildFolder(source, appDir) + BuildBaseName(source) + QStringLiteral(".exe");
}

QString NoWineMessage() { return QStringLiteral("Для запуска программ Windows нужен wine: он не установлен"); }

void StillRunningCase(BuildLists& lists) {
    lists.err1.append(QStringLiteral("Program Still Running?"));
    lists.splitter1 = 3;
    lists.err1Height = 56;
    lists.panel3 = QStringLiteral("Ошибок: 1");
}

namespace {

QString ErrorCount(qsizetype n) { return QStringLiteral("Ошибок: ") + QString::number(n); }

void DeleteIfThere(const QString& path) {
    if (FileExists(path))
        DeleteFile(path);
}

// The notice heads err1 and shows it; after a success it stands alone, not above an
// earlier build's messages.
void ShowNotice(const QString& notice, bool succeeded, BuildLists& l) {
    if (notice.isEmpty())
        return;
    if (succeeded)
        l.err1.clear();
    l.err1.prepend(notice);
    // A list that Tick has already opened keeps the height it got there; a closed one is opened
    // here so that the notice can be seen.
    if (l.splitter1 == 0) {
        l.splitter1 = 3;
        l.err1Height = 56;
    }
}

// The result of a build whose script has ended.
TickOutcome Tick(const BuildJob& job, BuildLists& l) {
    TickOutcome o;
    // The presence of the executable is the whole test of success. It holds because RunBuild
    // deletes the old file, and stops if it is still there, before it starts the script.
    if (FileExists(job.exePath)) {
        l.panel5 = FormatFileSize(QFileInfo(NativePath(job.exePath)).size());
        DeleteIfThere(job.asmLog);
        DeleteIfThere(job.rcLog);
        o.stop = o.succeeded = true;
        return o;
    }
    if (FileExists(job.asmLog)) {
        try {
            l.err1 = ReadTextFileLines(job.asmLog);
            // The log's first line is dropped and not shown. A log of that line alone leaves err1
            // empty, which closes the list below and does not stop the watcher.
            if (!l.err1.isEmpty()) {
                l.err1.removeFirst();
                DeleteFile(job.asmLog);
            }
        } catch (...) {
            // unreadable: left for a later tick
        }
        if (!l.err1.isEmpty()) {
            if (l.splitter1 == 0) {
                l.splitter1 = 3;
                l.err1Height = 59;
            }
            // One more line is taken off as no error: a log of three lines leaves two in err1 and,
            // with err2 empty, gives 2 + 0 - 1 = 1.
            l.panel3 = ErrorCount(l.err1.size() + l.err2.size() - 1);
            o.stop = true;
        } else {
            l.splitter1 = l.err1Height = 0;
        }
    }
    if (FileExists(job.rcLog)) {
        try {
            l.err2 = ReadTextFileLines(job.rcLog);
            DeleteFile(job.rcLog);
        } catch (...) {
        }
        // Fewer than four lines mean no resource errors. With err1 empty, a log of six lines gives
        // 0 + 6 - 4 = 2 errors.
        if (l.err2.size() < 4) {
            l.splitter2 = l.err2Height = 0;
        } else {
            if (l.splitter2 == 0) {
                l.err2Height = 56;
                l.splitter2 = 3;
            }
            l.panel3 = ErrorCount(l.err1.size() + l.err2.size() - 4);
            o.stop = true;
        }
    }
    // The page changes when just one of the lists holds errors; with errors in both or in neither,
    // the user's page stays.
    if (l.err1.size() >= 2 && l.err2.size() < 4)
        l.page = 0;
    else if (l.err1.size() < 2 && l.err2.size() >= 4)
        l.page = 1;
    if (!o.stop) {
        // The script has ended without a result that would ever come: say so.
        DeleteIfThere(job.asmLog);
        DeleteIfThere(job.rcLog);
        l.err1.append(QStringLiteral("Сборка не удалась: exe-файл не создан"));
        l.splitter1 = 3;
        l.err1Height = 56;
        l.panel3 = ErrorCount(1);
        o.stop = true;
    }
    return o;
}

}  // namespace

TickOutcome BuildWatcherTick(const BuildJob& job, bool scriptEnded, BuildLists& l) {
    if (!scriptEnded)
        return {};  // a log may still be being written
    const TickOutcome o = Tick(job, l);
    // The notice goes in after Tick has counted the lines of err1, so it cannot raise the error
    // count.
    ShowNotice(job.notice, o.succeeded, l);
    return o;
}

bool BuildToolsNeedWine(const QString& bin) {
    // With wine installed the tools are not looked at; without it, the first Windows program found
    // settles the answer.
    if (!WineProgram().isEmpty())
        return false;
    for (const char* tool : {"rc.exe", "cvtres.exe", "ml.exe", "Link.exe"})
        if (IsWindowsProgram(NativePath(bin + QLatin1Char('\\') + QLatin1String(tool))))
            return true;
    return false;
}

// Each early return leaves the script unstarted and the watcher off. The checks come first, then
// the deletion of the old executable, then the writing of sources, so a refused build changes as
// little as possible.
bool RunBuild(BuildHost& host, const QString& source, const QString& appDir, const QString& bin,
              unsigned char mode) {
    if (host.ScriptRunning())
        return false;  // a second script would work on the same files
    const QString message = BuildToolMessage(bin);
    const bool named = !source.isEmpty();
    // The executable, folder and name are fixed here for the whole build.
    const BuildJob job{ExecutablePath(source, appDir), JoinPath(appDir, QStringLiteral("err_asm.log")),
                       JoinPath(appDir, QStringLiteral("err_rc.log")),
                       Cp1251Locale(QProcessEnvironment::systemEnvironment()).isEmpty() ? MissingCp1251LocaleNotice()
                                                                                        : QString()};
    const QString folder = BuildFolder(source, appDir);
    // A named source is regenerated before the script is written; an unnamed one waits until the
    // tool checks have passed.
    if (named && !host.Regenerate())
        return false;
    // The tools are checked before the last program is deleted.
    if (!host.WriteScript(mode)) {
        host.ErrorBox(message);
        return false;
    }
    if (BuildToolsNeedWine(bin)) {
        host.ErrorBox(NoWineMessage());
        return false;
    }
    if (!named) {
        if (!host.Regenerate())
            return false;
        if (!DirectoryExists(folder))
            QDir().mkpath(NativePath(folder));
    }
    DeleteIfThere(job.exePath);
    // A file that is still there could not be deleted. Going on would let the watcher take this
    // old executable for the new build's success.
    if (FileExists(job.exePath)) {
        host.StillRunning();
        return false;
    }
    if (named) {
        if (!host.SaveSource())
            return false;
    } else {
        // No resources of an earlier design may reach this build.
        DeleteIfThere(folder + QStringLiteral("rsrc.res"));
        DeleteIfThere(folder + QStringLiteral("rsrc.obj"));
        // An rsrc.rc in the scratch folder is deleted just for a design without resources;
        // otherwise it stays until WriteScratchSources gets its path.
        if (host.ResourcesEmpty())
            DeleteIfThere(folder + QStringLiteral("rsrc.rc"));
        host.WriteScratchSources(folder + QStringLiteral("Project.asm"), folder + QStringLiteral("rsrc.rc"));
        host.ClearSourcePanels();
    }
    // The script gets the base name without folder or extension, and the folder beside it.
    host.RunScript(BatchParameter(BuildBaseName(source)), folder, mode);
    host.StartWatcher(job);
    return true;
}

}  // namespace qx
