// The build commands' steps over a recording stand-in for the windows: their order, and
// where each kind of failure stops the build.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/WinPath.h"
#include "project/BuildScript.h"
#include "project/BuildSteps.h"
#include "support/QtPrinters.h"

namespace qx::test {
namespace {

// Runs RunBuild against a host that turns its calls into short strings, so a whole build can be
// compared as one list. The host's flags decide which step reports failure, and no script or
// window is started. Files are real, though: the fixture places old programs and resources in a
// temporary folder, because RunBuild deletes those itself rather than through the host. A source
// path selects the named build, and an empty one the unnamed build in the Project folder, whose
// steps come in a different order.
class RecordingHost : public BuildHost {
public:
    // The defaults let a build run to its end; a test flips the one it needs. ScriptRunning and
    // ResourcesEmpty answer from here without recording a step.
    bool running = false, tools = true, regenerates = true, saves = true, resourcesEmpty = true;
    QStringList steps;
    // Set by StartWatcher alone, so after a build that stops early it still holds the earlier job.
    BuildJob job;

    bool ScriptRunning() override { return running; }
    bool WriteScript(unsigned char mode) override {
        // The unsigned char is promoted to int, so the mode appears as a digit: 0 for hidden, 1
        // for console.
        steps << QString("script %1").arg(mode);
        return tools;
    }
    // Keeps the first line of the message, which leaves the tool folder and file list out of the
    // expected steps.
    void ErrorBox(const QString& text) override { steps << "box " + text.section('\n', 0, 0); }
    bool Regenerate() override {
        steps << "regenerate";
        return regenerates;
    }
    bool SaveSource() override {
        steps << "save";
        return saves;
    }
    bool ResourcesEmpty() override { return resourcesEmpty; }
    void WriteScratchSources(const QString& asmPath, const QString& rcPath) override {
        steps << "scratch " + ExtractFileName(asmPath) + " " + ExtractFileName(rcPath);
    }
    void ClearSourcePanels() override { steps << "panels"; }
    void StillRunning() override { steps << "still running"; }
    void RunScript(const QString& parameter, const QString& folder, unsigned char mode) override {
        // The folder is brought to one clean form, so a trailing separator or another path style
        // doesn't matter when it is compared with Path("src").
        steps << QString("run %1 %2 %3").arg(parameter, QDir::cleanPath(NativePath(folder))).arg(mode);
    }
    void StartWatcher(const BuildJob& j) override {
        steps << "watch";
        job = j;
    }
};

class BuildStepsTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }
    QString Path(const QString& name) const { return m_dir.filePath(name); }
    // Makes the parent folder too, so a test can place a file under src or Project before any
    // build has run.
    void Put(const QString& name) {
        QDir().mkpath(QFileInfo(Path(name)).absolutePath());
        QFile f(Path(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    // The bin folder is never created; m_host.tools decides whether the tools count as present.
    bool Run(unsigned char mode = BuildHidden, const QString& source = {}) {
        return RunBuild(m_host, source, m_dir.path(), Path("bin"), mode);
    }
    QTemporaryDir m_dir;
    RecordingHost m_host;
};

TEST_F(BuildStepsTest, NamedBuildInOrder) {
    Put("src/demo.exe");
    EXPECT_TRUE(Run(BuildConsole, Path("src/demo.asm")));
    EXPECT_EQ(m_host.steps, QStringList({"regenerate", "script 1", "save", "run demo " + Path("src") + " 1", "watch"}));
    // The old program is gone before the script could make a new one, so a failed build can't
    // leave it looking like the result.
    EXPECT_FALSE(QFile::exists(Path("src/demo.exe")));
    EXPECT_EQ(m_host.job.exePath, Path("src/demo.exe"));
    // The log is looked for in the program folder, where the script's redirections write it, not
    // beside the source.
    EXPECT_EQ(m_host.job.asmLog, m_dir.path() + "/err_asm.log");
}

TEST_F(BuildStepsTest, MissingToolsKeepTheLastProgram) {
    Put("src/demo.exe");
    m_host.tools = false;
    EXPECT_FALSE(Run(BuildHidden, Path("src/demo.asm")));
    EXPECT_EQ(m_host.steps, QStringList({"regenerate", "script 0", "box Файлы, необходимые для сборки проекта не найдены"}));
    // The script step fails before the deletion is reached, so the last working program survives.
    EXPECT_TRUE(QFile::exists(Path("src/demo.exe")));
    // Unnamed: the script comes first, and nothing is regenerated.
    m_host.steps.clear();
    EXPECT_FALSE(Run());
    EXPECT_EQ(m_host.steps, QStringList({"script 0", "box Файлы, необходимые для сборки проекта не найдены"}));
    // The Project folder is made after the script step, so this failure leaves no empty folder
    // behind.
    EXPECT_FALSE(QFileInfo::exists(Path("Project")));
}

TEST_F(BuildStepsTest, StopsWhereTheStepFails) {
    m_host.regenerates = false;
    EXPECT_FALSE(Run(BuildHidden, Path("src/demo.asm")));
    EXPECT_EQ(m_host.steps, QStringList({"regenerate"}));
    m_host.regenerates = true;
    m_host.saves = false;  // the save was not done
    m_host.steps.clear();
    EXPECT_FALSE(Run(BuildHidden, Path("src/demo.asm")));
    // As the last step, save shows that neither the run nor the watcher followed.
    EXPECT_EQ(m_host.steps.last(), "save");
    m_host.running = true;  // a script still runs: nothing at all
    m_host.steps.clear();
    EXPECT_FALSE(Run(BuildHidden, Path("src/demo.asm")));
    EXPECT_FALSE(Run());
    // The running check comes before everything else in both kinds of build. StillRunning would
    // record a step, so the empty list shows that it isn't called either.
    EXPECT_TRUE(m_host.steps.isEmpty());
}

TEST_F(BuildStepsTest, UnnamedBuildMakesItsFolderAndDropsEarlierResources) {
    EXPECT_TRUE(Run());
    EXPECT_TRUE(QFileInfo(Path("Project")).isDir());
    // There is no save step here: the sources go to scratch files in Project, and the script is
    // written before regeneration, the reverse of the named build.
    EXPECT_EQ(m_host.steps, QStringList({"script 0", "regenerate", "scratch Project.asm rsrc.rc", "panels",
                                         "run Project " + Path("Project") + " 0", "watch"}));
    // Leftovers matter because the script tests for rsrc.rc and rsrc.obj by existence and would
    // build or link stale ones.
    for (const char* stale : {"Project/rsrc.rc", "Project/rsrc.res", "Project/rsrc.obj", "Project/Project.exe"})
        Put(stale);
    m_host.steps.clear();
    m_host.resourcesEmpty = false;  // its rsrc.rc is written anew, so it may stay
    EXPECT_TRUE(Run());
    EXPECT_TRUE(QFile::exists(Path("Project/rsrc.rc")));
    EXPECT_FALSE(QFile::exists(Path("Project/rsrc.res")));
    EXPECT_FALSE(QFile::exists(Path("Project/rsrc.obj")));
    EXPECT_FALSE(QFile::exists(Path("Project/Project.exe")));
    m_host.resourcesEmpty = true;
    EXPECT_TRUE(Run());
    // The rsrc.rc kept by the previous run is dropped now that there are no resources, so the
    // script skips its resource steps.
    EXPECT_FALSE(QFile::exists(Path("Project/rsrc.rc")));
}

TEST_F(BuildStepsTest, NameWithBlanksOrShellCharactersIsOneQuotedParameter) {
    EXPECT_TRUE(Run(BuildHidden, Path("src/my prog.asm")));
    EXPECT_TRUE(m_host.steps.contains("run \"my prog\" " + Path("src") + " 0"));
    // The quotes belong to the script parameter; the path handed to the watcher has none.
    EXPECT_EQ(m_host.job.exePath, Path("src/my prog.exe"));
    m_host.steps.clear();
    EXPECT_TRUE(Run(BuildHidden, Path("src/R&D.asm")));
    EXPECT_TRUE(m_host.steps.contains("run \"R&D\" " + Path("src") + " 0"));
}

}  // namespace
}  // namespace qx::test
