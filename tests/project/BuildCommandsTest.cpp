// F9, F10, F11 and Alt+X end to end: the main window headless, the build script run by the
// interpreter, and stand-ins for the MASM32 tools in the test's wine prefix.
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QTextBlock>

#include <csignal>
#include <functional>

#include "designer/TfrmFormEdit.h"
#include "designer/TfrmObjInsp.h"
#include "platform/BatchInterpreter.h"
#include "platform/FileDialog.h"
#include "platform/Process.h"
#include "project/BuildCommands.h"
#include "settings/TfrmOptions.h"
#include "support/AppFixture.h"
#include "support/BuildWaits.h"
#include "support/MasmStandIns.h"
#include "support/QtPrinters.h"
#include "workspace/TfrmCodeEdit.h"
#include "workspace/TfrmMain.h"

namespace qx::test {
namespace {

class BuildCommandsTest : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        m_bin = WorkPath("wine/drive_c/masm32/bin");
        InstallMasmStandIns(m_bin);
        QDir().mkpath(WorkPath("proj"));
        Start();
        // Auto-run would start each program built and leave it running, so only the test that is
        // about it turns it on.
        frmOptions->chRunComp->setChecked(false);
    }
    // Ends the programs a test left running while their handles can still be reached through the
    // main window. The pointers are checked first because a test may already have shut the
    // application down.
    void TearDown() override {
        if (frmMain && frmMain->BuildRun) {
            for (auto& p : frmMain->BuildRun->programs)
                TerminateProgram(p.info.hProcess);
        }
        AppFixture::TearDown();
    }
    // Goes through the menu item and not the command behind it, so the item's connection is tested
    // as well.
    static void Press(const char* item) { frmMain->MenuItem(item)->trigger(); }
    QString Proj(const QString& name) const { return WorkPath("proj/" + name); }
    static QStringList Calls(const QString& folder) { return ToolCalls(folder); }
    static QStringList Items(const QListWidget* list) { return ListItems(list); }
    // Only names the source, without writing it: the build is what saves it. An empty list leaves
    // the editor's text as it is, so this helper cannot be used to clear the editor.
    void NamedSource(const QString& name, const QStringList& lines = {}) {
        frmMain->SaveDialog1->SetFileName(Proj(name));
        if (!lines.isEmpty())
            frmCodeEdit->MainEdit->Lines().LoadLines(lines);
    }
    void Maximize() {
        frmCodeEdit->SetState(WindowState::Maximized);
        Pump();
    }
    void PutProgram(const QString& path) {
        QFile::remove(path);
        ASSERT_TRUE(QFile::copy(m_bin + "/program.sh", path));
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    static QFileInfo Info(const QString& path) { return QFileInfo(path); }
    // The file is closed before it is made executable and run, since the text may still be
    // buffered and Linux refuses to execute a file that is open for writing.
    static void WriteScriptFile(const QString& path, const QByteArray& text) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(text);
        f.close();
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    QString m_bin;
};

TEST_F(BuildCommandsTest, NamedBuildRunsTheFourToolsAndShowsTheSize) {
    NamedSource("demo.asm");
    frmCodeEdit->ResEdit->Lines().LoadLines({"#include \"\\masm32\\include\\resource.h\""});
    // These entries, and the count in the status bar, are there to show that a successful build
    // leaves earlier messages alone.
    frmCodeEdit->err1->addItems({"kept 1", "kept 2"});
    frmCodeEdit->StatusBar->SetText(3, "Ошибок: 9");
    Press("nCompile");
    // Press returns while the script is still running, so results may be read only after
    // WaitForBuild.
    EXPECT_TRUE(frmMain->Timer->isActive());
    ASSERT_TRUE(WaitForBuild());
    // The order follows the files: rc works on rsrc.rc, cvtres takes rsrc.res, ml assembles the
    // source, and Link joins demo.obj with rsrc.obj.
    EXPECT_EQ(Calls(WorkPath("proj")),
              QStringList({"rc|/v|rsrc.rc", "cvtres|/machine:ix86|rsrc.res", "ml|/c|/coff|demo.asm",
                           "Link|/SUBSYSTEM:WINDOWS|demo.obj|rsrc.obj"}));
    EXPECT_EQ(Info(Proj("demo.exe")).size(), 2560);
    // The panel shows the 2560 bytes of the program with the thousands set apart.
    EXPECT_EQ(frmCodeEdit->StatusBar->Text(5), QStringLiteral("Размер: 2 560"));
    EXPECT_FALSE(QFile::exists(AppPath("err_asm.log")));
    EXPECT_FALSE(QFile::exists(AppPath("err_rc.log")));
    EXPECT_EQ(Items(frmCodeEdit->err1), QStringList({"kept 1", "kept 2"}));
    EXPECT_TRUE(Items(frmCodeEdit->err2).isEmpty());
    EXPECT_EQ(frmCodeEdit->StatusBar->Text(3), QStringLiteral("Ошибок: 9"));
    // The source and its resources were saved beside each other.
    EXPECT_EQ(ReadFile(Proj("demo.asm")), frmCodeEdit->MainEdit->Lines().ToStringList());
    EXPECT_TRUE(QFile::exists(Proj("rsrc.rc")));
    EXPECT_FALSE(frmCodeEdit->MainEdit->Modified());
    EXPECT_FALSE(frmMain->nTerminatePr->isEnabled());  // auto-run is off
}

TEST_F(BuildCommandsTest, MissingToolsStopBeforeAnythingIsTouched) {
    NamedSource("demo.asm");
    PutProgram(Proj("demo.exe"));
    // The tools go only after the fixture has installed them, and an earlier demo.exe is in place.
    // The check must come before the old program is deleted, the script written or the source
    // saved, and the expectations below look at each of these.
    QDir(m_bin).removeRecursively();
    Press("nCompile");
    ASSERT_EQ(Boxes().size(), 1);
    EXPECT_EQ(Boxes()[0].caption, QStringLiteral("Неудается создать exe-файл"));
    EXPECT_EQ(Boxes()[0].icon, MsgIcon::Error);
    EXPECT_TRUE(Boxes()[0].text.contains("Путь к папке: c:\\masm32\\bin\n"));
    EXPECT_TRUE(QFile::exists(Proj("demo.exe")));
    EXPECT_FALSE(QFile::exists(AppPath("assemble.bat")));
    EXPECT_FALSE(QFile::exists(Proj("demo.asm")));
    EXPECT_FALSE(frmMain->Timer->isActive());
}

TEST_F(BuildCommandsTest, WindowsToolsWithoutWineAreNotRun) {
    if (!WineProgram().isEmpty())
        GTEST_SKIP() << "wine is installed here";
    QFile ml(m_bin + "/ml.exe");
    ASSERT_TRUE(ml.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // MZ is the signature at the start of a Windows executable. The length is given because the
    // data contains a zero byte, at which a plain string would end.
    ml.write("MZ\x90\0", 4);
    ml.close();
    NamedSource("demo.asm");
    PutProgram(Proj("demo.exe"));
    Press("nCompile");
    ASSERT_EQ(Boxes().size(), 1);
    EXPECT_EQ(Boxes()[0].text, QStringLiteral("Для запуска программ Windows нужен wine: он не установлен"));
    EXPECT_EQ(Boxes()[0].caption, QStringLiteral("Неудается создать exe-файл"));
    // The refusal has to come before the earlier program is removed, or the user would be left
    // with none.
    EXPECT_TRUE(QFile::exists(Proj("demo.exe")));
    EXPECT_FALSE(frmMain->Timer->isActive());
}

TEST_F(BuildCommandsTest, AssemblerErrorsFillErr1AndJumpToTheirLine) {
    Maximize();
    NamedSource("demo.asm", {"one", "two", ".err", "four", "five"});
    Press("nCompile");
    ASSERT_TRUE(WaitForBuild());
    EXPECT_EQ(Items(frmCodeEdit->err1), QStringList({"test tool", "", " Assembling: demo.asm",
                                                      "demo.asm(3) : error A2052: forced error"}));
    EXPECT_EQ(frmCodeEdit->Splitter1->Height(), 3);
    EXPECT_EQ(frmCodeEdit->err1->height(), 59);
    // The number shown is not the number of error messages: the list holds a single error line,
    // and the panel still reads 3.
    EXPECT_EQ(frmCodeEdit->StatusBar->Text(3), QStringLiteral("Ошибок: 3"));
    EXPECT_EQ(frmCodeEdit->PageControl->currentIndex(), 0);
    EXPECT_FALSE(QFile::exists(Proj("demo.exe")));
    // Rows count from 0, so row 3 is the fourth entry, the error. The editor's lines count from 1,
    // so the jump is expected at y = 3, with the whole line selected.
    frmCodeEdit->err1->setCurrentRow(3);
    frmCodeEdit->err1DblClick();
    EXPECT_EQ(frmCodeEdit->MainEdit->BlockBegin().y(), 3);
    EXPECT_EQ(frmCodeEdit->MainEdit->SelText(), ".err");
}

// The messages and the error count of a failed build belong to its source: opening
// another project or another source, or starting new code, forgets them.
TEST_F(BuildCommandsTest, OpeningAnotherProjectOrSourceOrNewCodeOrProjectForgetsTheFailedBuild) {
    const QStringList failing = {"one", ".err"};
    // Loads the failing text each time, because the step before has replaced the editor's content.
    // An ASSERT inside a lambda leaves only the lambda, so the callers wrap it in
    // ASSERT_NO_FATAL_FAILURE to stop the test as well.
    auto failBuild = [&] {
        frmCodeEdit->MainEdit->Lines().LoadLines(failing);
        Press("nCompile");
        ASSERT_TRUE(WaitForBuild());
        ASSERT_EQ(frmCodeEdit->StatusBar->Text(3), QStringLiteral("Ошибок: 3"));
        ASSERT_GT(frmCodeEdit->err1->count(), 0);
    };
    // The default is a null string, which compares equal to an empty panel. Only a new project
    // expects text there, a count of zero.
    auto expectForgotten = [](const QString& panel3 = QString()) {
        EXPECT_EQ(frmCodeEdit->StatusBar->Text(3), panel3);
        EXPECT_EQ(frmCodeEdit->err1->count(), 0);
        EXPECT_EQ(frmCodeEdit->err1->height(), 0);
        EXPECT_EQ(frmCodeEdit->Splitter1->Height(), 0);
        EXPECT_EQ(frmCodeEdit->err2->count(), 0);
        EXPECT_EQ(frmCodeEdit->err2->height(), 0);
        EXPECT_EQ(frmCodeEdit->Splitter2->Height(), 0);
    };
    // Saved before anything fails, so that there is a second project to open.
    ASSERT_TRUE(frmMain->SaveProject(Proj("other.qxb"), Proj("other.asm")));
    NamedSource("demo.asm");
    ASSERT_NO_FATAL_FAILURE(failBuild());
    // The answer is queued before the item is pressed, since the dialog is asked for during Press
    // and nobody is there to answer it.
    FileDialog::QueueAnswer({true, Proj("other.qxb")});
    Press("nOpenProject");
    ASSERT_EQ(frmMain->SaveDialog2->FileName(), Proj("other.qxb"));
    expectForgotten();

    NamedSource("demo.asm");
    ASSERT_NO_FATAL_FAILURE(failBuild());
    WriteFile(Proj("next.asm"), {"mov eax,1"});
    MessageBoxHook::Answer(mrNo);  // the failing text is not kept
    FileDialog::QueueAnswer({true, Proj("next.asm")});
    Press("nOpen");
    ASSERT_EQ(frmMain->SaveDialog1->FileName(), Proj("next.asm"));
    expectForgotten();

    // A link error, so that both lists are shown before new code.
    NamedSource("demo.asm", {"mov eax,1"});
    frmCodeEdit->ResEdit->Lines().LoadLines({"1 24 manifest.xml"});
    WriteFile(Proj("manifest.xml"), {"<assembly/>"});
    // The assembler succeeds and the linker fails on missing.obj, so err1 holds the assembler's
    // output and err2 the linker's.
    frmOptions->edLINK->setText("/SUBSYSTEM:WINDOWS %1.obj rsrc.obj missing.obj");
    Press("nCompile");
    ASSERT_TRUE(WaitForBuild());
    ASSERT_GT(frmCodeEdit->err2->height(), 0);
    MessageBoxHook::Answer(mrNo);
    Press("nsNewCode");
    ASSERT_EQ(frmMain->SaveDialog1->FileName(), QString());
    expectForgotten();

    // A new project starts with no errors counted and none listed.
    NamedSource("demo.asm");
    ASSERT_NO_FATAL_FAILURE(failBuild());
    MessageBoxHook::Answer(mrNo);
    Press("nsNewProject");
    ASSERT_EQ(frmMain->SaveDialog1->FileName(), QString());
    expectForgotten(QStringLiteral("Ошибок: 0"));
}

TEST_F(BuildCommandsTest, LinkErrorsFillErr2AndKeepTheResourcePage) {
    NamedSource("demo.asm");
    frmCodeEdit->ResEdit->Lines().LoadLines({"1 24 manifest.xml"});
    // The resource script names this file, and a resource file that is missing would stop the
    // build at rc, before the linker is reached.
    WriteFile(Proj("manifest.xml"), {"<assembly/>"});
    // %1 stands for the source's name without its extension, so the linker gets demo.obj, rsrc.obj
    // and missing.obj.
    frmOptions->edLINK->setText("/SUBSYSTEM:WINDOWS %1.obj rsrc.obj missing.obj");
    frmCodeEdit->PageControl->setCurrentIndex(1);
    Press("nCompile");
    ASSERT_TRUE(WaitForBuild());
    // The assembler's output is listed although it reported no error, as its log is shown once the
    // build as a whole has failed.
    EXPECT_EQ(Items(frmCodeEdit->err1), QStringList({"test tool", "", " Assembling: demo.asm"}));
    EXPECT_EQ(Items(frmCodeEdit->err2),
              QStringList({"Link stand-in", "test tool", "", "LINK : fatal error LNK1181: cannot open input file \"missing.obj\""}));
    EXPECT_EQ(frmCodeEdit->err2->height(), 56);
    EXPECT_EQ(frmCodeEdit->Splitter2->Height(), 3);
    EXPECT_EQ(frmCodeEdit->StatusBar->Text(3), QStringLiteral("Ошибок: 3"));
    EXPECT_EQ(frmCodeEdit->PageControl->currentIndex(), 1);
}

TEST_F(BuildCommandsTest, SilentFailureEndsWithAFailureLine) {
    // The tool fails without writing a word. The build must then add a line of its own, or the
    // user would see a failed build with an empty list.
    ReplaceStandIn(m_bin, "ml.exe", "exit 1\n");
    NamedSource("demo.asm");
    Press("nCompile");
    ASSERT_TRUE(WaitForBuild());
    EXPECT_EQ(Items(frmCodeEdit->err1), QStringList{QStringLiteral("Сборка не удалась: exe-файл не создан")});
    EXPECT_EQ(frmCodeEdit->Splitter1->Height(), 3);
    EXPECT_EQ(frmCodeEdit->err1->height(), 56);
    EXPECT_EQ(frmCodeEdit->StatusBar->Text(3), QStringLiteral("Ошибок: 1"));
    EXPECT_FALSE(QFile::exists(AppPath("err_asm.log")));
}

TEST_F(BuildCommandsTest, ConsoleBuildWritesNoLogsAndStopsAfterTheScript) {
    Maximize();
    NamedSource("demo.asm", {"x", ".err"});
    Press("nCompileDOS");
    ASSERT_TRUE(WaitForBuild());
    // One line more than the 22 of an ordinary build of demo.asm, so the length tells which of the
    // two commands wrote the script.
    EXPECT_EQ(ReadFile(AppPath("assemble.bat")).size(), 23);
    // The source does contain .err, but in this mode the tools' messages go to no log, so only the
    // general failure line can be shown.
    EXPECT_EQ(Items(frmCodeEdit->err1), QStringList{QStringLiteral("Сборка не удалась: exe-файл не создан")});
    EXPECT_EQ(frmCodeEdit->StatusBar->Text(3), QStringLiteral("Ошибок: 1"));
    EXPECT_FALSE(QFile::exists(AppPath("err_asm.log")));
    // A good source builds in the console mode too.
    frmCodeEdit->MainEdit->Lines().LoadLines({"x"});
    Press("nCompileDOS");
    ASSERT_TRUE(WaitForBuild());
    EXPECT_TRUE(QFile::exists(Proj("demo.exe")));
    EXPECT_EQ(frmCodeEdit->StatusBar->Text(5), QStringLiteral("Размер: 2 560"));
}

TEST_F(BuildCommandsTest, RunningProgramStopsTheBuild) {
    NamedSource("demo.asm");
    // The program that runs is the very file the build would have to replace.
    PutProgram(Proj("demo.exe"));
    Press("nRun");
    ASSERT_TRUE(frmMain->nTerminatePr->isEnabled());
    frmCodeEdit->err1->addItems({"a", "b"});
    // Marked as changed so that a save would show: the flag must still be set after the refused
    // build.
    frmCodeEdit->MainEdit->SetModified(true);
    Press("nCompile");
    // The message is added after the entries already there, and the count restarts at 1 and does
    // not include them.
    EXPECT_EQ(Items(frmCodeEdit->err1), QStringList({"a", "b", "Program Still Running?"}));
    EXPECT_EQ(frmCodeEdit->Splitter1->Height(), 3);
    EXPECT_EQ(frmCodeEdit->err1->height(), 56);
    EXPECT_EQ(frmCodeEdit->StatusBar->Text(3), QStringLiteral("Ошибок: 1"));
    EXPECT_TRUE(frmCodeEdit->MainEdit->Modified());
    EXPECT_TRUE(QFile::exists(Proj("demo.exe")));
    EXPECT_FALSE(frmMain->Timer->isActive());
    // Gives a script started by mistake the time to call a tool before the log is expected to be
    // empty.
    Pump(200);
    EXPECT_TRUE(Calls(WorkPath("proj")).isEmpty());
}

TEST_F(BuildCommandsTest, UnnamedBuildWorksInTheScratchFolderWithoutStaleResources) {
    // With no resource text neither rc nor cvtres may run, and the linker must not be given
    // rsrc.obj.
    frmCodeEdit->ResEdit->Lines().LoadLines({});
    const QString scratch = AppPath("Project");
    QDir().mkpath(scratch);
    // Left over from an earlier unnamed build that had resources. If they stayed, old resources
    // could end up in the new program.
    WriteFile(scratch + "/rsrc.rc", {"stale"});
    WriteFile(scratch + "/rsrc.obj", {"stale"});
    // The two flags are set differently to show that the build changes neither. Writing to the
    // scratch folder is not a save of the user's work, so the text still counts as changed and the
    // source still has no name.
    frmCodeEdit->MainEdit->SetModified(true);
    frmCodeEdit->ResEdit->SetModified(false);
    frmCodeEdit->StatusBar->SetText(4, "Изменен");
    Press("nCompile");
    // The panel is cleared at once, before the script ends, although the editor's own flag stays
    // set.
    EXPECT_TRUE(frmCodeEdit->StatusBar->Text(4).isEmpty());
    EXPECT_TRUE(frmCodeEdit->StatusBar->Text(6).isEmpty());
    ASSERT_TRUE(WaitForBuild());
    EXPECT_EQ(Calls(scratch), QStringList({"ml|/c|/coff|Project.asm", "Link|/SUBSYSTEM:WINDOWS|Project.obj"}));
    EXPECT_EQ(Info(scratch + "/Project.exe").size(), 2560);
    EXPECT_EQ(frmCodeEdit->StatusBar->Text(5), QStringLiteral("Размер: 2 560"));
    EXPECT_EQ(ReadFile(scratch + "/Project.asm"), frmCodeEdit->MainEdit->Lines().ToStringList());
    EXPECT_TRUE(frmCodeEdit->MainEdit->Modified());
    EXPECT_FALSE(frmCodeEdit->ResEdit->Modified());
    EXPECT_TRUE(frmMain->SaveDialog1->FileName().isEmpty());
    EXPECT_TRUE(Boxes().isEmpty());
    EXPECT_FALSE(QFile::exists(scratch + "/rsrc.rc"));
    EXPECT_FALSE(QFile::exists(scratch + "/rsrc.obj"));
}

TEST_F(BuildCommandsTest, UnnamedBuildWithResourcesLinksThem) {
    frmCodeEdit->ResEdit->Lines().LoadLines({"1 24 manifest.xml"});
    QDir().mkpath(AppPath("Project"));
    // The script names manifest.xml without a folder, so it has to lie in the scratch folder,
    // where rc works.
    WriteFile(AppPath("Project/manifest.xml"), {"<assembly/>"});
    Press("nCompile");
    ASSERT_TRUE(WaitForBuild());
    const QString scratch = AppPath("Project");
    EXPECT_EQ(Calls(scratch), QStringList({"rc|/v|rsrc.rc", "cvtres|/machine:ix86|rsrc.res", "ml|/c|/coff|Project.asm",
                                           "Link|/SUBSYSTEM:WINDOWS|Project.obj|rsrc.obj"}));
    EXPECT_EQ(ReadFile(scratch + "/rsrc.rc"), QStringList{"1 24 manifest.xml"});
}

TEST_F(BuildCommandsTest, SwitchTextsReachTheToolsAsWords) {
    // To a shell & and | would start further commands and %PATH% would be expanded. Here they must
    // reach the assembler as ordinary arguments.
    frmOptions->edML->setText("/c /coff %1.asm & touch hacked | %PATH%");
    NamedSource("demo.asm");
    Press("nCompile");
    ASSERT_TRUE(WaitForBuild());
    const QStringList calls = Calls(WorkPath("proj"));
    ASSERT_FALSE(calls.isEmpty());
    // The log separates words by |, so the three bars in a row are a separator, the argument |
    // itself and another separator.
    EXPECT_EQ(calls[0], "ml|/c|/coff|demo.asm|&|touch|hacked|||%PATH%");
    // Both folders are checked, since a touch that did run could have worked in the source's
    // folder or in the application's.
    EXPECT_FALSE(QFile::exists(Proj("hacked")));
    EXPECT_FALSE(QFile::exists(AppPath("hacked")));
}

TEST_F(BuildCommandsTest, NamesThatBreakACommandLineBuildAsOne) {
    for (const char* name : {"my prog", "R&D"}) {
        SCOPED_TRACE(name);
        // The log grows with every call, so it is removed for each name to keep the count at the
        // two calls of one build.
        QFile::remove(Proj("calls.log"));
        NamedSource(QString(name) + ".asm");
        Press("nCompile");
        ASSERT_TRUE(WaitForBuild());
        const QStringList calls = Calls(WorkPath("proj"));
        ASSERT_EQ(calls.size(), 2);
        EXPECT_EQ(calls[0], "ml|/c|/coff|" + QString(name) + ".asm");
        EXPECT_EQ(calls[1], "Link|/SUBSYSTEM:WINDOWS|" + QString(name) + ".obj");
        EXPECT_EQ(Info(Proj(QString(name) + ".exe")).size(), 2560);
    }
    // These are the names that a command line cut at the & or at the blank would leave behind.
    EXPECT_FALSE(QFile::exists(Proj("D.asm")));
    EXPECT_FALSE(QFile::exists(Proj("my.exe")));
    // The full count also catches any leftover the two checks above do not name, such as a log or
    // a resource file.
    EXPECT_EQ(QDir(WorkPath("proj")).entryList(QDir::Files).size(), 7);  // 2 sources, 2 objects, 2 programs, calls.log
}

TEST_F(BuildCommandsTest, ASourceNamedWithABlankAndCyrillicLettersBuilds) {
    QDir().mkpath(WorkPath("w"));
    // The folder lies outside drive_c, so the name has to reach the tools and the size display
    // with its blank and its Cyrillic letters intact.
    frmMain->SaveDialog1->SetFileName(WorkPath("w/тест 1.asm"));
    Press("nCompile");
    ASSERT_TRUE(WaitForBuild());
    EXPECT_EQ(Info(WorkPath("w/тест 1.exe")).size(), 2560);
    EXPECT_EQ(frmCodeEdit->StatusBar->Text(5), QStringLiteral("Размер: 2 560"));
    EXPECT_EQ(Calls(WorkPath("w")),
              QStringList({"ml|/c|/coff|тест 1.asm", "Link|/SUBSYSTEM:WINDOWS|тест 1.obj"}));
    EXPECT_TRUE(Items(frmCodeEdit->err1).isEmpty());

    // An assembler that is no program: the interpreter's reason is what err1 shows.
    QFile ml(m_bin + "/ml.exe");
    ASSERT_TRUE(ml.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // The text begins with neither an MZ signature nor a #! line, so there is nothing to run it
    // with.
    ml.write("not a program\n");
    ml.close();
    Press("nCompile");
    ASSERT_TRUE(WaitForBuild());
    // The first build did create this program. It must be gone after the failed one, or an old
    // program would pass for the new.
    EXPECT_FALSE(QFile::exists(WorkPath("w/тест 1.exe")));
    const QStringList err1 = Items(frmCodeEdit->err1);
    // A heading and the reason, without the general failure line that a silent tool gets.
    ASSERT_EQ(err1.size(), 2) << err1.join('|').toStdString();
    EXPECT_EQ(err1[0], QStringLiteral("Ошибки сценария сборки:"));
    EXPECT_EQ(err1[1], QStringLiteral("Не является программой: ") + m_bin + "/ml.exe");
    EXPECT_EQ(frmCodeEdit->StatusBar->Text(3), QStringLiteral("Ошибок: 1"));
    EXPECT_FALSE(QFile::exists(AppPath("err_asm.log")));
}

TEST_F(BuildCommandsTest, AResourceFileThatIsNotThereStopsTheBuildInErr1) {
    NamedSource("demo.asm");
    // Backslashes are doubled inside a quoted name in a resource script, so rc reports
    // Z:\nowhere\logo.bmp with single ones. The (2) in the message is the line in this text.
    frmCodeEdit->ResEdit->Lines().LoadLines(
        {"#include \"\\masm32\\include\\resource.h\"", "8192 BITMAP MOVEABLE PURE LOADONCALL DISCARDABLE \"Z:\\\\nowhere\\\\logo.bmp\""});
    // An object file from before lies ready to be linked, so a build that went on after the
    // failure of rc would still produce a program, with the wrong resources.
    WriteFile(Proj("rsrc.obj"), {"an earlier build's"});
    Press("nCompile");
    ASSERT_TRUE(WaitForBuild());
    EXPECT_EQ(Items(frmCodeEdit->err1),
              QStringList({"test tool", "", "rsrc.rc (2): error RC2135 : file not found: Z:\\nowhere\\logo.bmp"}));
    EXPECT_EQ(frmCodeEdit->StatusBar->Text(3), QStringLiteral("Ошибок: 2"));
    // Nothing after rc ran: no program was linked with the resources of the earlier build.
    EXPECT_EQ(Calls(WorkPath("proj")), QStringList{"rc|/v|rsrc.rc"});
    EXPECT_FALSE(QFile::exists(Proj("demo.exe")));
}

TEST_F(BuildCommandsTest, SourceInsideTheDriveBuildsInPlace) {
    const QString folder = WorkPath("wine/drive_c/work");
    QDir().mkpath(folder);
    // The source is named by its Windows path, while the folder was created by its native one;
    // both must lead to the same place under the prefix.
    frmMain->SaveDialog1->SetFileName("C:\\work\\demo.asm");
    Press("nCompile");
    ASSERT_TRUE(WaitForBuild());
    EXPECT_EQ(Calls(folder).size(), 2);
    EXPECT_TRUE(QFile::exists(folder + "/demo.exe"));
    EXPECT_FALSE(QFileInfo::exists(WorkPath("wine/drive_c/users/Public/Quarrix")));
}

TEST_F(BuildCommandsTest, SecondBuildWhileTheScriptRunsDoesNothing) {
    // The assembler waits in the source's folder until a file named go appears, which keeps the
    // first build running for as long as the test needs. It then fails, so the linker is not
    // called.
    ReplaceStandIn(m_bin, "ml.exe", "while [ ! -f go ]; do sleep 0.05; done\nexit 1\n");
    NamedSource("demo.asm");
    Press("nCompile");
    // The call is logged when the tool starts, so from here on the script is known to be in the
    // middle of its work.
    ASSERT_TRUE(WaitFor([this] { return Calls(WorkPath("proj")).size() == 1; }));
    frmCodeEdit->MainEdit->Lines().LoadLines({"changed"});
    Press("nCompile");
    Press("nCompileDOS");
    EXPECT_NE(ReadFile(Proj("demo.asm")), QStringList{"changed"});  // not saved again
    // Still the length of the ordinary script; the console command would have written 23 lines
    // over a script in use.
    EXPECT_EQ(ReadFile(AppPath("assemble.bat")).size(), 22);
    WriteFile(Proj("go"), {});
    ASSERT_TRUE(WaitForBuild());
    // The two extra presses were dropped and not put off: no further call follows once the first
    // build has ended.
    EXPECT_EQ(Calls(WorkPath("proj")).size(), 1);
}

TEST_F(BuildCommandsTest, AutoRunStartsTheNewProgramAndHidesErr1) {
    frmOptions->chRunComp->setChecked(true);
    NamedSource("demo.asm");
    // Opens the list as an earlier failed build would leave it; otherwise there would be nothing
    // to hide.
    frmCodeEdit->Splitter1->SetHeight(3);
    frmCodeEdit->err1->setFixedHeight(56);
    Press("nCompile");
    ASSERT_TRUE(WaitForBuild());
    EXPECT_TRUE(frmMain->nTerminatePr->isEnabled());
    EXPECT_TRUE(ProcessRunning(frmMain->RunProcessInfo.hProcess));
    EXPECT_EQ(frmCodeEdit->Splitter1->Height(), 0);
    EXPECT_EQ(frmCodeEdit->err1->height(), 0);
    EXPECT_FALSE(frmFormEdit->isVisible());
}

TEST_F(BuildCommandsTest, RunAndTerminate) {
    frmFormEdit->Show();
    frmObjInspector->Show();
    Pump();
    NamedSource("demo.asm");
    PutProgram(Proj("demo.exe"));
    Press("nRun");
    EXPECT_TRUE(frmMain->nTerminatePr->isEnabled());
    EXPECT_FALSE(frmFormEdit->isVisible());
    EXPECT_FALSE(frmObjInspector->isVisible());
    EXPECT_FALSE(frmMain->nFormEd->isChecked());
    EXPECT_FALSE(frmMain->nObjInspector->isChecked());
    // Copied because the field is set to -1 once the program has ended.
    const qintptr process = frmMain->RunProcessInfo.hProcess;
    ASSERT_TRUE(ProcessRunning(process));
    Press("nTerminatePr");
    // The end of a program is noticed later, through the event loop, so the windows and the menu
    // item are checked only after this wait.
    ASSERT_TRUE(WaitFor([] { return !frmMain->nTerminatePr->isEnabled(); }));
    EXPECT_EQ(frmCodeEdit->StatusBar->Text(3), QStringLiteral("Ошибок: 0"));
    EXPECT_TRUE(frmFormEdit->isVisible());
    EXPECT_TRUE(frmObjInspector->isVisible());
    EXPECT_TRUE(frmMain->nFormEd->isChecked());
    EXPECT_TRUE(frmMain->nObjInspector->isChecked());
    EXPECT_EQ(frmMain->RunProcessInfo.hProcess, -1);  // its handles are freed
    // Ending again does nothing, silently.
    Press("nTerminatePr");
    EXPECT_TRUE(Boxes().isEmpty());
    // The program's file can be deleted now.
    EXPECT_TRUE(QFile::remove(Proj("demo.exe")));
}

TEST_F(BuildCommandsTest, RunWithoutAnExecutableSaysWhichFileIsMissing) {
    // The source has no name yet, so the program looked for is the one an unnamed build leaves in
    // the scratch folder.
    Press("nRun");
    ASSERT_EQ(Boxes().size(), 1);
    // The program folder is native here, and so is every separator of the path shown.
    EXPECT_EQ(Boxes()[0].text, "Файл не найден:\n" + AppPath("Project/Project.exe"));
    EXPECT_EQ(Boxes()[0].icon, MsgIcon::Error);
    EXPECT_FALSE(frmMain->nTerminatePr->isEnabled());
}

TEST_F(BuildCommandsTest, WindowsProgramWithoutWineIsNotRun) {
    if (!WineProgram().isEmpty())
        GTEST_SKIP() << "wine is installed here";
    NamedSource("demo.asm");
    QFile exe(Proj("demo.exe"));
    ASSERT_TRUE(exe.open(QIODevice::WriteOnly));
    // The file has to begin as a Windows program, since a script would be run without wine.
    exe.write("MZ\x90\0", 4);
    exe.close();
    Press("nRun");
    ASSERT_EQ(Boxes().size(), 1);
    EXPECT_EQ(Boxes()[0].text, QStringLiteral("Для запуска программ Windows нужен wine: он не установлен"));
    EXPECT_FALSE(frmMain->nTerminatePr->isEnabled());
}

TEST_F(BuildCommandsTest, RunStartsTheExactFile) {
    QDir().mkpath(WorkPath("proj/My Projects"));
    // Programs at prefixes of the path that a command line split at its blank would run.
    const QString marker = WorkPath("proj/ran.log");
    // Each script writes its own name to the marker and stays alive. A path cut at the blank would
    // start My or My.exe, and the marker would show which.
    for (const char* name : {"My", "My.exe", "My Projects/demo.exe"}) {
        const QString path = WorkPath("proj/" + QString(name));
        // exec puts sleep in the shell's place, so the process that gets ended is the only one and
        // no child outlives it.
        WriteScriptFile(path, "#!/bin/sh\necho \"" + QByteArray(name) + "\" >> '" + marker.toLocal8Bit() +
                                  "'\nexec sleep 600\n");
    }
    frmMain->SaveDialog1->SetFileName(WorkPath("proj/My Projects/demo.asm"));
    Press("nRun");
    ASSERT_TRUE(ProcessRunning(frmMain->RunProcessInfo.hProcess));
    ASSERT_TRUE(WaitFor([&] { return QFile::exists(marker); }));
    // The right program may write first, so a little more time is given for a wrong one to show up
    // in the marker.
    Pump(100);
    EXPECT_EQ(ReadFile(marker), QStringList{"My Projects/demo.exe"});
}

TEST_F(BuildCommandsTest, OlderProgramsEndOnlyReleasesItsHandles) {
    NamedSource("demo.asm");
    PutProgram(Proj("demo.exe"));
    Press("nRun");
    // Copied, since the second run overwrites RunProcessInfo with its own process.
    const ProcessInformation first = frmMain->RunProcessInfo;
    Press("nRun");
    const ProcessInformation second = frmMain->RunProcessInfo;
    ASSERT_NE(first.hProcess, second.hProcess);
    frmFormEdit->Show();  // shown again by hand meanwhile
    // Ended directly and not through the menu, which would pick the newest program. The list must
    // shrink from two to one while the menu item and RunProcessInfo stay with the second.
    ASSERT_TRUE(TerminateProgram(first.hProcess));
    ASSERT_TRUE(WaitFor([] { return frmMain->BuildRun->programs.size() == 1; }));
    EXPECT_TRUE(frmMain->nTerminatePr->isEnabled());
    EXPECT_EQ(frmMain->RunProcessInfo.hProcess, second.hProcess);
    // Alt+X ends the newest.
    Press("nTerminatePr");
    ASSERT_TRUE(WaitFor([] { return !frmMain->nTerminatePr->isEnabled(); }));
    EXPECT_TRUE(frmMain->BuildRun->programs.empty());
}

TEST_F(BuildCommandsTest, MaximisedEditorKeepsTheDesignWindows) {
    Maximize();
    frmObjInspector->Show();
    // Hidden by hand before the run. With the editor maximised the run hides nothing, so its end
    // must not bring this window up either.
    frmFormEdit->Hide();
    Pump();
    NamedSource("demo.asm");
    PutProgram(Proj("demo.exe"));
    Press("nRun");
    EXPECT_TRUE(frmObjInspector->isVisible());
    Press("nTerminatePr");
    ASSERT_TRUE(WaitFor([] { return !frmMain->nTerminatePr->isEnabled(); }));
    EXPECT_FALSE(frmFormEdit->isVisible());
    EXPECT_TRUE(frmObjInspector->isVisible());
}

TEST_F(BuildCommandsTest, QuittingWhileAProgramRunsNeitherHangsNorCrashes) {
    NamedSource("demo.asm");
    PutProgram(Proj("demo.exe"));
    Press("nRun");
    // Read before Shutdown, after which the main window can no longer be asked. The test needs the
    // number to end the program itself, as the application may leave it running.
    const qint64 pid = frmMain->RunProcessInfo.dwProcessId;
    Shutdown();
    ::kill(pid_t(pid), SIGKILL);
    // Lets a late notice of the program's end arrive after the windows are gone; handling it must
    // not crash.
    Pump(100);
}

}  // namespace
}  // namespace qx::test
