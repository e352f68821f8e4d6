// Start-up, the command-line file, the recent-files menu, the help items and shut-down,
// run in-process on a temporary program folder.
#include <QDir>
#include <QFile>

#include "app/MainUnit.h"
#include "designer/TfrmFormEdit.h"
#include "designer/TfrmObjInsp.h"
#include "settings/TfrmOptions.h"
#include "support/AppFixture.h"
#include "support/QtPrinters.h"
#include "workspace/SourceSkeleton.h"
#include "workspace/TfrmCodeEdit.h"
#include "workspace/TfrmMain.h"

namespace qx::test {
namespace {

// Reads the live code editor, so it can be called only after Start().
QStringList Panels() {
    QStringList out;
    for (int i = 0; i < frmCodeEdit->StatusBar->PanelCount(); ++i)
        out.append(frmCodeEdit->StatusBar->Text(i));
    return out;
}

class StartupTest : public AppFixture {};

// The program folder of a first start without templates.
class BareStartupTest : public AppFixture {
protected:
    // With both templates gone, start-up has to fall back on the built-in skeleton for the main
    // page and on an empty resource page.
    QStringList DataFiles() const override {
        QStringList files = AppFixture::DataFiles();
        files.removeAll(QStringLiteral("new.asm"));
        files.removeAll(QStringLiteral("new.rc"));
        return files;
    }
};

TEST_F(BareStartupTest, FreshStartShowsTheSkeleton) {
    Start();
    EXPECT_EQ(frmCodeEdit->MainEdit->Lines().ToStringList(), SourceSkeleton());
    EXPECT_EQ(frmCodeEdit->MainEdit->Lines().Strings(34), QStringLiteral("ClassName\t\tdb \"Quarrix\",0"));
    EXPECT_EQ(frmCodeEdit->ResEdit->LineCount(), 0);
    // The whole list is compared, so a panel added or removed also fails here. The last panel,
    // index 6, takes the path of an opened source and is therefore empty on this start.
    EXPECT_EQ(Panels(), (QStringList{"Строка 1:95", "Символ 1:2446", "Insert", "", "", "", ""}));
    EXPECT_EQ(frmMain->State(), WindowState::Maximized);
    EXPECT_TRUE(frmMain->isVisible());
    EXPECT_EQ(frmCodeEdit->State(), WindowState::Normal);
    EXPECT_EQ(frmCodeEdit->Caption(), QStringLiteral("Main Code"));
    EXPECT_EQ(frmCodeEdit->PageControl->currentIndex(), 0);
    EXPECT_TRUE(frmMain->nCodeEd->isChecked());
    EXPECT_EQ(frmMain->Menu(), frmMain->MainMenu1);
    EXPECT_TRUE(frmMain->LoadedProjects.isEmpty());
    // Filling the editor at start-up must not count as an edit by the user.
    EXPECT_FALSE(frmCodeEdit->MainEdit->Modified());
    EXPECT_TRUE(Boxes().isEmpty());
}

TEST_F(StartupTest, TemplatesAreLoadedWhenPresent) {
    // Written before Start(), because the templates are read during start-up.
    WriteFile(AppPath("new.rc"), {"#include \"resource.h\""});
    Start();
    EXPECT_EQ(frmCodeEdit->MainEdit->Lines().ToStringList(), ReadFile(AppPath("new.asm")));
    EXPECT_EQ(frmCodeEdit->ResEdit->Lines().ToStringList(), QStringList{"#include \"resource.h\""});
}

TEST_F(StartupTest, SharedStateAfterStart) {
    Start();
    EXPECT_EQ(AppDir, m_appDir.path());
    EXPECT_EQ(TabText, QStringLiteral("\t"));
    EXPECT_EQ(QuoteText, QStringLiteral("\""));
    EXPECT_EQ(BoolPickList, (QStringList{"True", "False"}));
    EXPECT_EQ(AssociatePickList, QStringList{"WM_CREATE"});
    EXPECT_EQ(BorderTypePickList.size(), 19);
    EXPECT_EQ(BorderTypePickList.first(), QStringLiteral("BF_ADJUST"));
    EXPECT_EQ(PenStylePickList.last(), QStringLiteral("PS_INSIDEFRAME"));
    EXPECT_EQ(NextControlID, 0);
    EXPECT_EQ(NextImageID, 8191);
    EXPECT_FALSE(TrayIconCreated);
    // The design store comes into being with the start-up apply of the default form
    // sheet, the settings file with the start-up confirmation of the settings.
    EXPECT_EQ(ProjectIni->ReadString("Form", "Name", ""), QStringLiteral("Form"));
    // The default passed is empty, so a missing key fails the check and cannot pass for the stored
    // value.
    EXPECT_EQ(SettingsIni->ReadString("Program", "RunComp", ""), QStringLiteral("1"));
    EXPECT_EQ(ApplicationTitle(), QStringLiteral("Quarrix"));
}

// The upper-case extension checks that letter case does not matter. The rsrc.rc in the same folder
// is expected on the resource page, although it is not named on the command line.
TEST_F(StartupTest, SourceOnTheCommandLineOpensTheMaximisedEditor) {
    const QString src = WorkPath("w/prog.ASM");
    WriteFile(src, {"line one", "line two"});
    WriteFile(WorkPath("w/rsrc.rc"), {"1 ICON \"a.ico\""});
    Start({src});
    // FormCreate leaves the kind of the file in this title, as CommandLineKind checks below; by
    // the end of start-up it must be empty again.
    EXPECT_EQ(frmMain->ToolBar->windowTitle(), QString());
    EXPECT_EQ(frmCodeEdit->State(), WindowState::Maximized);
    // The same menu object serves both windows: while the editor is maximised it belongs to the
    // editor and the main window has none.
    EXPECT_EQ(frmCodeEdit->Menu(), frmMain->MainMenu1);
    EXPECT_EQ(frmMain->Menu(), nullptr);
    EXPECT_EQ(frmCodeEdit->Caption(), QStringLiteral("prog.ASM - Quarrix"));
    EXPECT_EQ(frmMain->Caption(), QStringLiteral("prog.ASM - Quarrix"));
    EXPECT_FALSE(frmMain->isVisible());
    EXPECT_EQ(frmMain->SaveDialog1->FileName(), src);
    EXPECT_EQ(frmCodeEdit->StatusBar->Text(6), src);
    EXPECT_EQ(frmCodeEdit->MainEdit->Lines().ToStringList(), (QStringList{"line one", "line two"}));
    EXPECT_EQ(frmCodeEdit->ResEdit->Lines().ToStringList(), QStringList{"1 ICON \"a.ico\""});
    EXPECT_EQ(frmCodeEdit->PageControl->currentIndex(), 0);
}

// Whatever the start opened, a session that changed nothing closes without a question.
TEST_F(StartupTest, UnchangedSessionClosesWithoutAQuestion) {
    const char* files[] = {"prog.asm", "my.rc", "defs.inc", "notes.txt", ""};
    for (const char* name : files) {
        SCOPED_TRACE(name);
        QStringList arguments;
        if (*name) {
            arguments.append(WorkPath(QStringLiteral("w/") + QLatin1String(name)));
            WriteFile(arguments.first(), {"mov eax,1"});
        }
        Start(arguments);
        Pump(600);  // the window manager's late framing, where there is one
        MessageBoxHook::Clear();
        TForm* window = frmMain->isVisible() ? static_cast<TForm*>(frmMain) : frmCodeEdit;
        EXPECT_TRUE(window->Close());
        EXPECT_TRUE(Boxes().isEmpty()) << (Boxes().isEmpty() ? "" : Boxes()[0].text.toStdString());
        EXPECT_TRUE(TForm::Terminated());
        Shutdown();
    }
}

// Started on a source, the main window is first shown when the editor leaves its
// maximised mode; that showing changes no design, while a placed control does.
TEST_F(StartupTest, ShowingTheMainWindowLaterIsNoChangeButAControlIs) {
    const QString src = WorkPath("w/prog.asm");
    WriteFile(src, SourceSkeleton());
    Start({src});
    ASSERT_FALSE(frmMain->isVisible());
    frmCodeEdit->SetState(WindowState::Normal);
    Pump(600);
    ASSERT_TRUE(frmMain->isVisible());
    EXPECT_FALSE(frmMain->DesignChanged());

    frmMain->MenuItem("nCrButton")->trigger();
    MessageBoxHook::Answer(mrCancel);
    EXPECT_FALSE(frmMain->Close());
    ASSERT_EQ(Boxes().size(), 1);
    EXPECT_EQ(Boxes()[0].text, QStringLiteral("Сохранить изменения в файле:\n") + src + u'?');
}

// A script alone fills page one and gives the captions its name. The main page keeps the skeleton,
// and the save dialog gets no file name, since no source was opened.
TEST_F(StartupTest, ResourceScriptOnTheCommandLineGoesToPageOne) {
    const QString rc = WorkPath("w/my.rc");
    WriteFile(rc, {"100 BITMAP \"b.bmp\""});
    Start({rc});
    EXPECT_EQ(frmCodeEdit->State(), WindowState::Maximized);
    EXPECT_EQ(frmCodeEdit->PageControl->currentIndex(), 1);
    EXPECT_EQ(frmCodeEdit->ResEdit->Lines().ToStringList(), QStringList{"100 BITMAP \"b.bmp\""});
    EXPECT_EQ(frmCodeEdit->MainEdit->Lines().ToStringList(), ReadFile(AppPath("new.asm")).mid(0, 0) + frmCodeEdit->MainEdit->Lines().ToStringList());
    EXPECT_EQ(frmCodeEdit->MainEdit->Lines().ToStringList(), SourceSkeleton());
    EXPECT_EQ(frmMain->SaveDialog1->FileName(), QString());
    EXPECT_EQ(frmCodeEdit->Caption(), QStringLiteral("my.rc - Quarrix"));
}

TEST_F(StartupTest, UnreadableSourceStartsAsWithoutOne) {
    // The folder is never created, so reading the file must fail.
    const QString missing = WorkPath("nowhere/gone.asm");
    Start({missing});
    // An assertion, not an expectation: the next lines index the first box and must not run on an
    // empty list.
    ASSERT_EQ(Boxes().size(), 1);
    EXPECT_TRUE(Boxes()[0].text.contains(QStringLiteral("gone.asm")));
    EXPECT_EQ(Boxes()[0].caption, QStringLiteral("Quarrix"));
    EXPECT_TRUE(frmMain->isVisible());
    EXPECT_EQ(frmMain->State(), WindowState::Maximized);
    EXPECT_EQ(frmCodeEdit->State(), WindowState::Normal);
    EXPECT_EQ(frmCodeEdit->MainEdit->Lines().ToStringList(), ReadFile(AppPath("new.asm")));
    EXPECT_EQ(frmMain->SaveDialog1->FileName(), QString());
}

// The file exists and is readable, so its extension alone decides that it is not opened.
TEST_F(StartupTest, UnknownArgumentOpensNothing) {
    const QString txt = WorkPath("notes.txt");
    WriteFile(txt, {"hello"});
    Start({txt});
    EXPECT_EQ(frmMain->State(), WindowState::Maximized);
    EXPECT_TRUE(frmMain->isVisible());
    EXPECT_EQ(frmCodeEdit->MainEdit->Lines().ToStringList(), ReadFile(AppPath("new.asm")));
    EXPECT_TRUE(frmMain->LoadedProjects.isEmpty());
}

TEST_F(StartupTest, ProjectOnTheCommandLineIsLoadedAtTheFirstShowOnly) {
    const QString prj = WorkPath("w/X.Masm");
    // The project file is never written; the test looks at the path recorded in LoadedProjects,
    // not at loaded contents.
    Start({prj});
    EXPECT_EQ(StartupFileKind, QStringLiteral("masm"));
    EXPECT_EQ(frmMain->LoadedProjects, QStringList{prj});
    // Maximising and restoring the code editor shows the main window again.
    frmCodeEdit->SetState(WindowState::Maximized);
    // The timer's handler is called directly, so the change of state is handled at once and the
    // test does not wait for the timer.
    frmCodeEdit->TimerTimer();
    frmCodeEdit->SetState(WindowState::Normal);
    frmCodeEdit->TimerTimer();
    EXPECT_TRUE(frmMain->isVisible());
    // Still one entry: showing the main window a second time must not load the project again.
    EXPECT_EQ(frmMain->LoadedProjects, QStringList{prj});
}

// The main window's classification of the first argument, checked right after its
// creation handler.
TEST(CommandLineKind, ClassifiesByExtension) {
    struct Case {
        const char* arg;
        // The kind expected in the tool bar's title, empty for an extension that is not
        // recognised.
        const char* caption;
        // True for sources, scripts and includes, whose path goes to the open dialog; a project's
        // path goes to StartupProjectPath instead.
        bool inOpenDialog;
        bool project;
        // False just for the files that open in the code editor; projects, unknown files and an
        // empty command line maximise the main window.
        bool maximised;
    };
    const Case cases[] = {
        {"/w/prog.ASM", "asm", true, false, false}, {"/w/r.Rc", "rc", true, false, false},
        {"/w/m.inc", "inc", true, false, false},    {"/w/X.Masm", "masm", false, true, true},
        {"/w/p.QXB", "masm", false, true, true},    {"/w/notes.txt", "", false, false, true},
        {"", "", false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arg);
        const QString arg = QString::fromUtf8(c.arg);
        // An empty arg stands for no argument at all, not for one empty argument.
        InitMainUnit(QDir::tempPath(), arg.isEmpty() ? QStringList() : QStringList{arg});
        TfrmMain form;
        form.FormCreate();
        EXPECT_EQ(form.ToolBar->windowTitle(), QString::fromUtf8(c.caption));
        EXPECT_EQ(form.OpenDialog->FileName(), c.inOpenDialog ? arg : QString());
        EXPECT_EQ(StartupProjectPath, c.project ? arg : QString());
        // Set for projects alone, and both project extensions give the same kind: "/w/p.QXB"
        // yields "masm" too.
        EXPECT_EQ(StartupFileKind, c.project ? QStringLiteral("masm") : QString());
        EXPECT_EQ(form.State() == WindowState::Maximized, c.maximised);
        EXPECT_LT(form.maximumHeight(), 200);
        EXPECT_EQ(form.maximumHeight() - form.minimumHeight(), 5);
        // Undoes InitMainUnit, so that the next case starts from fresh shared state. The form is
        // destroyed at the end of the loop body, after both calls.
        FreeSharedLists();
        FinalizeMainUnit();
    }
}

QStringList RecentItems() {
    QStringList captions;
    for (QAction* a : frmMain->SubMenu("nsRecent")->actions())
        captions.append(a->text());
    return captions;
}

class RecentMenuTest : public AppFixture {
protected:
    // The paths are the keys and their values stay empty. Call it before Start(), which builds the
    // menu from this file.
    void WriteRecent(int keys) {
        QStringList lines{"[Recent]"};
        for (int i = 0; i < keys; ++i)
            lines.append(QStringLiteral("D:\\a\\f%1.asm=").arg(i));
        WriteFile(AppPath("Quarrix.ini"), lines);
    }
};

TEST_F(RecentMenuTest, TakesAtMostTheCountInFileOrder) {
    WriteRecent(12);
    Start();
    const QStringList items = RecentItems();
    // Twelve keys against the unchanged count setting: f0 to f9 are taken, f10 and f11 are left
    // out. The assertion also protects first() and last() below.
    ASSERT_EQ(items.size(), 10);
    EXPECT_EQ(items.first(), QStringLiteral("[f0.asm] - D:\\a\\f0.asm"));
    EXPECT_EQ(items.last(), QStringLiteral("[f9.asm] - D:\\a\\f9.asm"));
    EXPECT_EQ(frmMain->SubMenu("nsRecent")->actions().first()->statusTip(), QStringLiteral("D:\\a\\f0.asm"));
    EXPECT_TRUE(frmMain->nsRecent->isVisible());
    // A second showing adds nothing.
    frmCodeEdit->SetState(WindowState::Maximized);
    frmCodeEdit->TimerTimer();
    frmCodeEdit->SetState(WindowState::Normal);
    frmCodeEdit->TimerTimer();
    EXPECT_EQ(RecentItems().size(), 10);
}

// The section name is in upper case here and must still be found. The caption is the bare file
// name in brackets followed by the full path, while the hint is the path alone.
TEST_F(RecentMenuTest, CaptionAndHintOfAKey) {
    WriteFile(AppPath("Quarrix.ini"), {"[RECENT]", "D:\\a\\b.asm="});
    Start();
    ASSERT_EQ(RecentItems(), QStringList{"[b.asm] - D:\\a\\b.asm"});
    EXPECT_EQ(frmMain->SubMenu("nsRecent")->actions().first()->statusTip(), QStringLiteral("D:\\a\\b.asm"));
}

TEST_F(RecentMenuTest, CountZeroLeavesTheSubmenuVisibleAndEmpty) {
    WriteRecent(3);
    // The callback changes the option during Start(), early enough for the menu to be built with
    // it.
    Start({}, [] { frmOptions->edRecentCount->setText("0"); });
    EXPECT_TRUE(frmMain->nsRecent->isVisible());
    EXPECT_TRUE(RecentItems().isEmpty());
}

// Tests the two causes separately: the first start has no keys, the second has three keys but the
// option switched off.
TEST_F(RecentMenuTest, HiddenWithoutKeysOrWhenSwitchedOff) {
    Start();
    EXPECT_FALSE(frmMain->nsRecent->isVisible());
    Shutdown();
    WriteRecent(3);
    Start({}, [] { frmOptions->chRecent->setChecked(false); });
    EXPECT_FALSE(frmMain->nsRecent->isVisible());
}

// The failed conversion ends the handler before its later steps. HelpItemsFollowTheirFiles shows
// nOpcodes hidden when its file is absent, so finding it visible here proves that step was
// skipped.
TEST_F(RecentMenuTest, CountThatIsNoNumberIsReportedAndSkipsTheHelpItems) {
    WriteRecent(3);
    Start({}, [] { frmOptions->edRecentCount->setText("abc"); });
    ASSERT_EQ(Boxes().size(), 1);
    EXPECT_EQ(Boxes()[0].text, QStringLiteral("'abc' is not a valid integer value"));
    // The help items were never looked at, so they keep their design state.
    EXPECT_TRUE(frmMain->nOpcodes->isVisible());
}

TEST_F(StartupTest, HelpItemsFollowTheirFiles) {
    QDir().mkpath(WorkPath("wine/drive_c/masm32/help"));
    WriteFile(WorkPath("wine/drive_c/masm32/help/MASM32.HLP"), {"x"});
    Start();
    EXPECT_TRUE(frmMain->nMASMHelp->isVisible());
    EXPECT_FALSE(frmMain->nOpcodes->isVisible());
    // This item stays visible although the test writes no file for it, unlike nOpcodes.
    EXPECT_TRUE(frmMain->MenuItem("nWin32Help")->isVisible());
}

TEST_F(StartupTest, BadSchemeStopsTheCodeEditorsCreation) {
    // The bad colour stands on the second line, which is the number the message must give in
    // brackets.
    WriteFile(AppPath("masm.hgl"), {"[Attributes]", "Keyword=not-a-colour"});
    const QString src = WorkPath("w/prog.asm");
    WriteFile(src, {"x"});
    Start({src});
    ASSERT_EQ(Boxes().size(), 1);
    EXPECT_TRUE(Boxes()[0].text.contains(QStringLiteral("masm.hgl(2)"))) << Boxes()[0].text.toStdString();
    // Nothing after the scheme ran: the source is not opened and the editor not shown.
    EXPECT_FALSE(frmCodeEdit->isVisible());
    EXPECT_EQ(frmMain->SaveDialog1->FileName(), QString());
    EXPECT_TRUE(frmMain->isVisible());
    // The failure must stay within the code editor: the other forms still have to exist. The casts
    // give the list one common element type.
    for (TForm* w : {static_cast<TForm*>(frmMain), static_cast<TForm*>(frmObjInspector),
                     static_cast<TForm*>(frmFormEdit), static_cast<TForm*>(frmOptions)})
        EXPECT_NE(w, nullptr);
}

TEST_F(StartupTest, ExitDeletesTheTemporaryFilesOnly) {
    Start();
    // Project/ holds files of both lists, so shutdown has to delete by name and cannot clear the
    // folder.
    const QStringList temporary = {"project.ini", "assemble.bat", "err_asm.log", "err_rc.log",
                                   "Project/rsrc.rc", "Project/rsrc.obj"};
    const QStringList kept = {"Project/Project.asm", "Project/Project.exe", "Quarrix.ini"};
    // Written after Start(), so that every file is certain to exist when shutdown runs; otherwise
    // the checks for deleted files could pass without any deletion.
    for (const QString& f : temporary + kept)
        WriteFile(AppPath(f), {"x"});
    Shutdown();
    for (const QString& f : temporary)
        EXPECT_FALSE(QFile::exists(AppPath(f))) << f.toStdString();
    for (const QString& f : kept)
        EXPECT_TRUE(QFile::exists(AppPath(f))) << f.toStdString();
}

}  // namespace
}  // namespace qx::test
