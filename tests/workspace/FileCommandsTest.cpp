// Open, save, save as, the recent files and export.
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QLabel>

#include <functional>

#include "app/MainUnit.h"
#include "platform/Application.h"
#include "platform/StatusBar.h"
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

// Runs the file commands on real files in a work folder and checks both what lands on disk and
// what the editors, captions and status panels show afterwards. A test queues the dialog and
// message box answers first, then runs the command, which uses them up on its way. SaveDialog1's
// file name serves as the name of the current source, so setting it directly stands for a source
// that is already named. Bytes reads a file untranslated, so that line breaks can be compared; it
// gives an empty array for a file that cannot be opened, just as for an empty one.
QByteArray Bytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class FileCommandsTest : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        Start();
    }
    static SynEdit* Main() { return frmCodeEdit->MainEdit; }
    static SynEdit* Res() { return frmCodeEdit->ResEdit; }
    // The answer is used by the next file dialog, so it must be queued before the command that
    // opens one. The fields are acceptance, file name and filter.
    static void Answer(const QString& name, int filter = 0) { FileDialog::QueueAnswer({true, name, filter}); }
    static void Cancel() { FileDialog::QueueAnswer({false, {}, 0}); }
    QAction* RecentItem(const QString& path) {
        auto* item = new QAction(frmMain);
        // RecentFileClick takes the path from the status tip of the item it is given. The main
        // window owns the item and deletes it.
        item->setStatusTip(path);
        return item;
    }
};

TEST_F(FileCommandsTest, OpenLoadsTheSourceAndMaximisesTheEditor) {
    const QString src = WorkPath("w/a/prog.asm");
    WriteFile(src, {"mov eax,1"});
    WriteFile(WorkPath("w/a/rsrc.rc"), {"1 ICON \"i.ico\""});
    QFile exe(WorkPath("w/a/prog.exe"));
    ASSERT_TRUE(exe.open(QIODevice::WriteOnly));
    // Resizing gives the program file its length without writing contents. The size panel must
    // find this file beside the source, by the same base name, and group its digits by threes.
    exe.resize(1234567);
    exe.close();
    // Two added pages are open beforehand, so a count of 2 afterwards shows that opening closed
    // them.
    frmCodeEdit->pNewPageClick(frmCodeEdit);
    frmCodeEdit->pNewPageClick(frmCodeEdit);
    Answer(src);
    frmMain->MenuItem("nOpen")->trigger();
    Pump();
    EXPECT_EQ(frmCodeEdit->PageControl->count(), 2);
    EXPECT_EQ(Main()->Lines().ToStringList(), QStringList{"mov eax,1"});
    EXPECT_EQ(Res()->Lines().ToStringList(), QStringList{"1 ICON \"i.ico\""});
    EXPECT_EQ(frmMain->Caption(), QStringLiteral("prog.asm - Quarrix"));
    EXPECT_EQ(frmCodeEdit->Caption(), QStringLiteral("prog.asm - Quarrix"));
    EXPECT_EQ(frmCodeEdit->State(), WindowState::Maximized);
    EXPECT_EQ(frmCodeEdit->StatusBar->Text(4), QString());
    EXPECT_EQ(frmCodeEdit->StatusBar->Text(5), QStringLiteral("Размер: 1 234 567"));
    EXPECT_EQ(frmCodeEdit->StatusBar->Text(6), src);
    EXPECT_EQ(frmMain->SaveDialog1->FileName(), src);
    EXPECT_FALSE(frmFormEdit->isVisible());
}

TEST_F(FileCommandsTest, OpenAsksBeforeReplacingAModifiedSource) {
    Main()->insertPlainText("typed");
    const QStringList typed = Main()->Lines().ToStringList();
    const QString src = WorkPath("b.asm");
    WriteFile(src, {"b"});
    Answer(src);
    // Both answers are set up front, because the dialog and the question come up within the same
    // call. Cancelling must leave the text, the save name and the window state as they were, even
    // though a file had been chosen.
    MessageBoxHook::Answer(mrCancel);
    frmMain->nOpenClick(frmMain);
    ASSERT_EQ(Boxes().size(), 1);
    EXPECT_EQ(Main()->Lines().ToStringList(), typed);
    EXPECT_EQ(frmMain->SaveDialog1->FileName(), QString());
    EXPECT_EQ(frmCodeEdit->State(), WindowState::Normal);
}

TEST_F(FileCommandsTest, CancelledOpenChangesNothing) {
    Cancel();
    frmMain->nOpenClick(frmMain);
    EXPECT_EQ(frmCodeEdit->State(), WindowState::Normal);
    EXPECT_TRUE(Boxes().isEmpty());
}

TEST_F(FileCommandsTest, UnreadableOpenIsReportedAndChangesNothing) {
    const QStringList before = Main()->Lines().ToStringList();
    Answer(WorkPath("gone.asm"));
    // The file was never written, so the load fails. The failure ends in one box and a false
    // result, and the name and caption must not have been changed before the read succeeded.
    EXPECT_FALSE(RunReported([] { frmMain->nOpenClick(frmMain); }));
    ASSERT_EQ(Boxes().size(), 1);
    EXPECT_TRUE(Boxes()[0].text.contains(QStringLiteral("gone.asm")));
    EXPECT_EQ(Main()->Lines().ToStringList(), before);
    EXPECT_EQ(frmMain->SaveDialog1->FileName(), QString());
    EXPECT_EQ(frmMain->Caption(), QStringLiteral("Quarrix"));
}

TEST_F(FileCommandsTest, SaveOfAnUnnamedSourceAsksForAName) {
    Main()->Lines().LoadLines(SourceSkeleton());
    Main()->Lines().Set(0, SourceSkeleton()[0]);  // an edit that leaves the text as it was
    Cancel();
    // Giving up the name dialog makes the save report false, and the modified mark has to stay,
    // since a later close relies on it to ask.
    EXPECT_FALSE(frmMain->nSaveClick(frmMain));
    EXPECT_EQ(FileDialog::Executed(), QList<QString>{"Save source code"});
    EXPECT_EQ(frmCodeEdit->StatusBar->Text(4), QStringLiteral("Изменен"));
    EXPECT_TRUE(Main()->Modified());

    const QString name = WorkPath("w/n/new1.asm");
    QDir().mkpath(WorkPath("w/n"));
    Answer(name);
    frmMain->MenuItem("nSave")->trigger();
    // The file is expected with CR LF after each line, the last one included, and one byte for
    // each character.
    QByteArray expected;
    for (const QString& line : SourceSkeleton())
        expected += line.toLatin1() + "\r\n";
    EXPECT_EQ(Bytes(name), expected);
    // An empty resource page writes no script, so a source without resources gets no stray
    // rsrc.rc.
    EXPECT_FALSE(QFile::exists(WorkPath("w/n/rsrc.rc")));
    EXPECT_FALSE(Main()->Modified());
    EXPECT_EQ(frmCodeEdit->StatusBar->Text(4), QString());
    EXPECT_EQ(frmCodeEdit->StatusBar->Text(6), name);
    EXPECT_EQ(frmMain->Caption(), QStringLiteral("new1.asm - Quarrix"));
    EXPECT_EQ(frmMain->SaveDialog1->FileName(), name);
    Res()->insertPlainText("r");
    EXPECT_EQ(frmCodeEdit->StatusBar->Text(4), QString());
    // A named source saves without a dialog, with its resources beside it.
    frmMain->nSaveClick(frmMain);
    // The two dialogs are the cancelled one and the accepted one above; this save added none.
    EXPECT_EQ(FileDialog::Executed().size(), 2);
    EXPECT_EQ(Bytes(WorkPath("w/n/rsrc.rc")), QByteArray("r\r\n"));
    EXPECT_FALSE(Res()->Modified());
}

TEST_F(FileCommandsTest, SaveWithEmptyResourcesLeavesAnOldScriptAlone) {
    const QString src = WorkPath("s/p.asm");
    WriteFile(src, {"old"});
    WriteFile(WorkPath("s/rsrc.rc"), {"keep"});
    // The source is named without being opened, so its rsrc.rc was not read into the page. The
    // empty page therefore says nothing about that script, and the save must not remove it.
    frmMain->SaveDialog1->SetFileName(src);
    Main()->Lines().LoadLines({"new"});
    frmMain->nSaveClick(frmMain);
    EXPECT_EQ(ReadFile(src), QStringList{"new"});
    EXPECT_EQ(ReadFile(WorkPath("s/rsrc.rc")), QStringList{"keep"});
}

// Whatever way rsrc.rc came into the resource page, a save of the emptied page removes it;
// one this session never read stays.
TEST_F(FileCommandsTest, SaveOfEmptyResourcesRemovesTheScriptThePageRead) {
    int n = 0;
    // The lambdas in the table capture these by reference. The loop fills them in before it calls
    // load, so each case works on the paths of its own folder.
    QString folder, src, rc;
    const struct {
        const char* what;
        std::function<void()> load;
        bool removed;
    } cases[] = {
        {"open", [&] { Answer(src); frmMain->MenuItem("nOpen")->trigger(); }, true},
        {"recent source", [&] { frmMain->RecentFileClick(RecentItem(src)); }, true},
        {"dropped source", [&] { frmCodeEdit->WMDropFiles({src}); }, true},
        {"recent resource script",
         [&] {
             frmMain->SaveDialog1->SetFileName(src);
             frmMain->RecentFileClick(RecentItem(rc));
         },
         true},
        {"dropped resource script",
         [&] {
             frmMain->SaveDialog1->SetFileName(src);
             frmCodeEdit->WMDropFiles({rc});
         },
         true},
        {"recent project", [&] { frmMain->RecentFileClick(RecentItem(folder + "p.qxb")); }, true},
        {"project files",
         [&] {
             frmMain->SaveDialog1->SetFileName(src);
             frmMain->nOpenPrFilesClick(frmMain);
         },
         true},
        {"written by a save",
         [&] {
             frmMain->SaveDialog1->SetFileName(src);
             Res()->Lines().LoadLines({"1 ICON \"j.ico\""});
             frmMain->nSaveClick(frmMain);
         },
         true},
        {"dropped in after the source was opened",
         [&] {
             // The script is moved aside during the open and put back afterwards. The page was
             // empty because nothing was found, so the returned script was not read and must stay.
             QFile::rename(rc, folder + "later");
             Answer(src);
             frmMain->MenuItem("nOpen")->trigger();
             QFile::rename(folder + "later", rc);
         },
         false},
        {"read, then changed by another program",
         [&] {
             Answer(src);
             frmMain->MenuItem("nOpen")->trigger();
             // The script on disk no longer has the contents that were read, so removing it would
             // destroy work the editor has not seen.
             WriteFile(rc, {"1 ICON \"changed.ico\""});
         },
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets a folder of its own, w/k1/, w/k2/ and so on, so that a script read in one
        // case is not taken for that of the next.
        folder = WorkPath(QString("w/k%1/").arg(++n));
        src = folder + "prog.asm";
        rc = folder + "rsrc.rc";
        WriteFile(src, {"src"});
        WriteFile(rc, {"1 ICON \"i.ico\""});
        WriteFile(folder + "p.qxb", {"[main]", "filename=prog.asm", "version=1.2"});
        Res()->Lines().LoadLines({});
        // The marks are cleared after the page is emptied, so the load meets two unmodified pages
        // whatever the emptying did to them. A question here would stop the load and show up in
        // Boxes().
        Main()->SetModified(false);
        Res()->SetModified(false);
        c.load();
        Pump();
        // The page is emptied only after the load. What the save does to rsrc.rc then depends on
        // whether this session read or wrote that very script.
        Res()->Lines().LoadLines({});
        frmMain->nSaveClick(frmMain);
        EXPECT_TRUE(Boxes().isEmpty());
        // This guards the next check: had the save gone to another name, an untouched rsrc.rc
        // would prove nothing.
        EXPECT_EQ(frmMain->SaveDialog1->FileName(), src);
        EXPECT_EQ(QFile::exists(rc), !c.removed);
        MessageBoxHook::Clear();
    }
}

// Save As puts the text beside the new name: the script found there is another's.
TEST_F(FileCommandsTest, SaveAsOfEmptyResourcesLeavesTheScriptInTheChosenFolder) {
    const QString src = WorkPath("a/prog.asm");
    WriteFile(src, {"src"});
    WriteFile(WorkPath("a/rsrc.rc"), {"a"});
    WriteFile(WorkPath("b/rsrc.rc"), {"b"});
    Answer(src);
    frmMain->MenuItem("nOpen")->trigger();
    Res()->Lines().LoadLines({});
    // The chosen folder already has a script that was not read, so it stays; the one in the old
    // folder stays too, because the save went elsewhere.
    Answer(WorkPath("b/prog.asm"));
    frmMain->nSaveAsClick(frmMain);
    EXPECT_EQ(ReadFile(WorkPath("b/rsrc.rc")), QStringList{"b"});
    EXPECT_EQ(ReadFile(WorkPath("a/rsrc.rc")), QStringList{"a"});
    // Saving back under the first name meets the script that was read when the source was opened.
    // The page is still empty, so now it is removed.
    Answer(src);
    frmMain->nSaveAsClick(frmMain);
    EXPECT_FALSE(QFile::exists(WorkPath("a/rsrc.rc")));
}

TEST_F(FileCommandsTest, FailedSaveKeepsMarksAndTheOldFile) {
    const QString src = WorkPath("f/p.asm");
    WriteFile(src, {"old"});
    // A plain file stands where the path needs a folder, so the write fails whatever rights the
    // user has. Removing write permission would not stop a run as root.
    WriteFile(WorkPath("blocker"), {"x"});
    frmMain->SaveDialog1->SetFileName(WorkPath("blocker/p.asm"));
    Main()->insertPlainText("typed");
    EXPECT_FALSE(RunReported([] { frmMain->nSaveClick(frmMain); }));
    EXPECT_EQ(Boxes().size(), 1);
    EXPECT_TRUE(Main()->Modified());
    EXPECT_EQ(frmCodeEdit->StatusBar->Text(4), QStringLiteral("Изменен"));
    // Save as onto an unwritable place keeps the current source.
    frmMain->SaveDialog1->SetFileName(src);
    // The new name may replace the current one only after the file has been written. Here the
    // write fails, so later saves must still go to p.asm, whose old contents are intact.
    Answer(WorkPath("blocker/q.asm"));
    EXPECT_FALSE(RunReported([] { frmMain->nSaveAsClick(frmMain); }));
    EXPECT_EQ(frmMain->SaveDialog1->FileName(), src);
    EXPECT_EQ(ReadFile(src), QStringList{"old"});
}

TEST_F(FileCommandsTest, CloseQueryYesNowSaves) {
    const QString src = WorkPath("c/p.asm");
    QDir().mkpath(WorkPath("c"));
    frmMain->SaveDialog1->SetFileName(src);
    Main()->Lines().LoadLines({"a"});
    // The caret is at the start after the load, so "b" goes in before "a" and the saved line is
    // "ba".
    Main()->insertPlainText("b");
    MessageBoxHook::Answer(mrYes);
    EXPECT_TRUE(frmMain->Close());
    EXPECT_EQ(ReadFile(src), QStringList{"ba"});
    EXPECT_TRUE(TForm::Terminated());
}

TEST_F(FileCommandsTest, CloseRewritesTheRecentList) {
    // The first entry has a key but no value. On close the current source moves to the front, the
    // others keep their order, and each is written with the path as both key and value, so
    // /w/a.asm comes back complete in second place.
    WriteFile(AppPath("Quarrix.ini"), {"[Recent]", "/w/a.asm=", "/w/b.asm=/w/b.asm", "/w/c.asm=/w/c.asm"});
    frmMain->SaveDialog1->SetFileName("/w/b.asm");
    EXPECT_TRUE(frmMain->Close());
    EXPECT_EQ(SettingsIni->ReadSectionValues("Recent"),
              (QStringList{"/w/b.asm=/w/b.asm", "/w/a.asm=/w/a.asm", "/w/c.asm=/w/c.asm"}));
}

TEST_F(FileCommandsTest, RecentResourceScriptOpensInTheMaximisedEditor) {
    const QString rc = WorkPath("w/r/menu.rc");
    WriteFile(rc, {"MENU"});
    // The script opened from the recent list must not become the current source, so the save name
    // is set beforehand and expected unchanged.
    frmMain->SaveDialog1->SetFileName("/keep.asm");
    frmMain->RecentFileClick(RecentItem(rc));
    Pump();
    EXPECT_EQ(Res()->Lines().ToStringList(), QStringList{"MENU"});
    EXPECT_EQ(frmCodeEdit->State(), WindowState::Maximized);
    EXPECT_FALSE(frmFormEdit->isVisible());
    EXPECT_FALSE(frmObjInspector->isVisible());
    EXPECT_EQ(frmMain->SaveDialog1->FileName(), QStringLiteral("/keep.asm"));
    EXPECT_EQ(frmCodeEdit->StatusBar->Text(6), rc);
}

TEST_F(FileCommandsTest, RecentSourceOfAnotherKindLeavesTheWindows) {
    const QString txt = WorkPath("w/notes.txt");
    WriteFile(txt, {"notes"});
    // A text file is loaded as the source and takes over the save name, but the editor is not
    // maximised and the form editor stays visible, unlike when an .asm file is opened.
    frmMain->RecentFileClick(RecentItem(txt));
    EXPECT_EQ(Main()->Lines().ToStringList(), QStringList{"notes"});
    EXPECT_EQ(frmCodeEdit->State(), WindowState::Normal);
    EXPECT_TRUE(frmFormEdit->isVisible());
    EXPECT_EQ(frmMain->SaveDialog1->FileName(), txt);
}

TEST_F(FileCommandsTest, RecentProjects) {
    // The project does not exist yet: one box says so and nothing is loaded. The same path works
    // below once the files are written, so the first failure leaves nothing that blocks it.
    frmMain->RecentFileClick(RecentItem(WorkPath("p.qxb")));
    ASSERT_EQ(Boxes().size(), 1);
    EXPECT_EQ(Boxes()[0].text, QStringLiteral("Файл не найден"));
    EXPECT_TRUE(frmMain->LoadedProjects.isEmpty());
    WriteFile(WorkPath("p.asm"), {"src"});
    WriteFile(WorkPath("p.qxb"), {"[main]", "filename=p.asm", "version=1.2"});
    frmMain->RecentFileClick(RecentItem(WorkPath("p.qxb")));
    EXPECT_EQ(frmMain->OpenPrjDlg->FileName(), WorkPath("p.qxb"));
    EXPECT_EQ(frmMain->LoadedProjects, QStringList{WorkPath("p.qxb")});
    frmMain->RecentFileClick(frmMain);  // not a menu item: nothing happens
    EXPECT_EQ(frmMain->LoadedProjects.size(), 1);
}

// Whatever way a file or a project comes in, panels 0 and 1 then show the figures of the
// text that was loaded: not those of rsrc.rc or of a group page loaded after it.
TEST_F(FileCommandsTest, LoadsShowTheLoadedTextsFigures) {
    const QString src = WorkPath("w/g/prog.asm");
    WriteFile(src, SourceSkeleton());
    // The added page has a single line, so if it set the panels last they would show a total of 1
    // instead of the 95 of the skeleton.
    WriteFile(WorkPath("w/g/other.asm"), {"x"});  // a group page
    const QString rc = WorkPath("w/g/menu.rc");
    // The expected figures come from these two lines: 4 + 5 characters and one break of two make
    // 11, shown as 1:11, with 1:2 for the first of two lines.
    WriteFile(rc, {"MENU", "BEGIN"});
    WriteFile(WorkPath("w/g/p.qxb"), {"[main]", "filename=prog.asm", "version=1.2"});
    const QString skeleton = QStringLiteral("Строка 1:95"), skeletonChars = QStringLiteral("Символ 1:2446");
    const struct {
        const char* what;
        bool group;
        std::function<void()> load;
        QString line, chars;
    } cases[] = {
        {"open", false, [&] { Answer(src); frmMain->MenuItem("nOpen")->trigger(); }, skeleton, skeletonChars},
        {"open with its group", true, [&] { Answer(src); frmMain->MenuItem("nOpen")->trigger(); }, skeleton,
         skeletonChars},
        {"recent source", true, [&] { frmMain->RecentFileClick(RecentItem(src)); }, skeleton, skeletonChars},
        {"recent resource script", true, [&] { frmMain->RecentFileClick(RecentItem(rc)); }, "Строка 1:2",
         "Символ 1:11"},
        {"dropped source", false, [&] { frmCodeEdit->WMDropFiles({src}); }, skeleton, skeletonChars},
        {"recent project with its group", true,
         [&] { frmMain->RecentFileClick(RecentItem(WorkPath("w/g/p.qxb"))); }, skeleton, skeletonChars},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        frmOptions->chOpenGroup->setChecked(c.group);
        Main()->Lines().LoadLines({});
        // Both marks are cleared so that the load is not held up by a question about the text of
        // the previous case.
        Main()->SetModified(false);
        Res()->SetModified(false);
        // Several cases expect the same figures. The dash makes sure that they were written by
        // this load and not left over from the one before.
        frmCodeEdit->StatusBar->SetText(0, "-");
        frmCodeEdit->StatusBar->SetText(1, "-");
        c.load();
        Pump();
        EXPECT_TRUE(Boxes().isEmpty());
        EXPECT_EQ(frmCodeEdit->StatusBar->Text(0), c.line);
        EXPECT_EQ(frmCodeEdit->StatusBar->Text(1), c.chars);
        // A group load adds pages; they are closed so that the next case starts from the two fixed
        // ones.
        frmCodeEdit->pDelAllPagsClick(frmCodeEdit);
        MessageBoxHook::Clear();
    }
}

// The path panel takes the rest of the bar, so a long path shows whole.
TEST_F(FileCommandsTest, PathPanelTakesTheRestOfTheBar) {
    const QString src = WorkPath("w/a/long folder name/another long folder name/prog.asm");
    WriteFile(src, {"mov eax,1"});
    Answer(src);
    frmMain->MenuItem("nOpen")->trigger();
    Pump();
    // Opening the source maximised the editor, so it goes back to the normal state before it is
    // given a width. 1600 leaves room for the whole path after the other panels.
    frmCodeEdit->SetState(WindowState::Normal);
    frmCodeEdit->resize(1600, frmCodeEdit->height());
    Pump();
    const TStatusBar* bar = frmCodeEdit->StatusBar;
    const QLabel* path = bar->Panel(6);
    ASSERT_EQ(path->text(), src);
    // The label's text could be complete while its painting is cut off, so the room inside the
    // label is measured against the width of the path in the label's own font.
    EXPECT_GE(path->contentsRect().width(), path->fontMetrics().horizontalAdvance(src));
    EXPECT_GE(path->geometry().right(), bar->width() - 4);
    EXPECT_EQ(bar->Panel(5)->width(), bar->Panel(0)->width());  // both 100 wide by design
}

// The caret panels hold a large file's figures whole, whatever the font's width.
TEST_F(FileCommandsTest, CaretPanelsShowLargeFiguresWhole) {
    const TStatusBar* bar = frmCodeEdit->StatusBar;
    for (const int panel : {0, 1}) {
        const QString text = panel == 0 ? QStringLiteral("Строка 12345:20000") : QStringLiteral("Символ 123:1234567");
        frmCodeEdit->StatusBar->SetText(panel, text);
        const QLabel* label = bar->Panel(panel);
        // The width needed is measured in the label's font, not given in pixels, so the check
        // holds for whatever font the machine supplies.
        EXPECT_GE(label->contentsRect().width(), label->fontMetrics().horizontalAdvance(text)) << panel;
    }
}

TEST_F(FileCommandsTest, RecentFileAsksBeforeReplacingAModifiedSource) {
    const QString src = WorkPath("r.asm");
    WriteFile(src, {"r"});
    Main()->insertPlainText("typed");
    // Cancel has to stop the load before the page is replaced. The question comes up here even
    // though no file dialog is involved.
    MessageBoxHook::Answer(mrCancel);
    frmMain->RecentFileClick(RecentItem(src));
    EXPECT_EQ(Boxes().size(), 1);
    EXPECT_NE(Main()->Lines().ToStringList(), QStringList{"r"});
}

}  // namespace
}  // namespace qx::test
