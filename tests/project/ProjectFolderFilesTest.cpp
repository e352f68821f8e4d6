// The project folder's other files in added pages, written back, and the folder opened
// in the shell.
#include <QDir>
#include <QFile>

#include "app/MainUnit.h"
#include "platform/Cp1251.h"
#include "platform/SynEdit.h"
#include "platform/SynEditSearch.h"
#include "support/AppFixture.h"
#include "support/QtPrinters.h"
#include "workspace/TfrmCodeEdit.h"
#include "workspace/TfrmMain.h"

namespace qx::test {
namespace {

// Drives the commands that open, save and close the files beside the project's source, and checks
// tabs, disk contents and message boxes. SetUp starts the program and forgets the boxes of
// start-up. MakeFolder then fills the folder d and names demo.asm as the project source, which
// tells the commands where to look. Answers to questions have to be queued with
// MessageBoxHook::Answer before the command that asks, and Boxes() keeps growing through a test.
class ProjectFolderFilesTest : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        Start();
        MessageBoxHook::Clear();
    }
    // Starts at tab 2 because the first two tabs belong to the program's own editors; the pages
    // after them are the added ones.
    static QStringList Captions() {
        QStringList out;
        for (int i = 2; i < frmCodeEdit->PageControl->count(); ++i)
            out.append(frmCodeEdit->PageControl->tabText(i));
        return out;
    }
    QString D(const QString& name) const { return WorkPath("d/" + name); }
    // Besides files to open, the folder holds things to pass over: the project's own source, a
    // text file, and a directory whose name ends in .asm. Each file contains its own name, so a
    // test can tell which one landed in which editor.
    void MakeFolder() {
        for (const char* f : {"demo.asm", "b.inc", "c.asm", "Make.BAT", "RSRC.RC", "notes.txt"})
            WriteFile(D(f), {QString::fromLatin1(f) + " text"});
        QDir().mkpath(D("x.asm"));
        frmMain->SaveDialog1->SetFileName(D("demo.asm"));
        // Emptied so that text found there later can only have come from RSRC.RC.
        frmCodeEdit->ResEdit->Lines().LoadLines({});
    }
};

TEST_F(ProjectFolderFilesTest, OpensTheFolderFilesInNameOrderOnce) {
    MakeFolder();
    frmMain->nOpenPrFilesClick(frmMain);
    // The order ignores case; by character code the capital M would put Make.BAT first. The
    // resource script gets no page, as its text goes to ResEdit.
    EXPECT_EQ(Captions(), (QStringList{"b.inc", "c.asm", "Make.BAT"}));
    EXPECT_EQ(frmCodeEdit->PageEditor(3)->Lines().ToStringList(), QStringList{"c.asm text"});
    EXPECT_EQ(frmCodeEdit->ResEdit->Lines().ToStringList(), QStringList{"RSRC.RC text"});
    // A second run finds the pages already open and must add none.
    frmMain->nOpenPrFilesClick(frmMain);
    EXPECT_EQ(Captions(), (QStringList{"b.inc", "c.asm", "Make.BAT"}));
    EXPECT_TRUE(Boxes().isEmpty());
}

// The question appears only if an added page takes part in prompted replacing, as ssoPrompt asks
// for it before each match. Yes is queued first, since SearchReplace waits for the answer, and the
// result 1 counts the one replacement made.
TEST_F(ProjectFolderFilesTest, OpenedPagesAskBeforeEachReplacement) {
    MakeFolder();
    frmMain->nOpenPrFilesClick(frmMain);
    SynEdit* page = frmCodeEdit->PageEditor(3);
    MessageBoxHook::Answer(mrYes);
    EXPECT_EQ(SearchReplace(page, "text", "body", ssoPrompt | ssoReplace | ssoEntireScope), 1);
    ASSERT_EQ(Boxes().size(), 1);
    EXPECT_EQ(Boxes()[0].text, QStringLiteral("Заменить текст 'text' текстом 'body'?"));
    EXPECT_EQ(page->Lines().ToStringList(), QStringList{"c.asm body"});
}

TEST_F(ProjectFolderFilesTest, ClosingAModifiedFilePageAsksAndWritesIt) {
    MakeFolder();
    frmMain->nOpenPrFilesClick(frmMain);
    // pDelPageClick closes the current page, so b.inc has to be brought to the front first.
    frmCodeEdit->PageControl->setCurrentIndex(2);
    // The cursor of a freshly loaded page is at the start, so the text goes in front: "edited
    // b.inc text".
    frmCodeEdit->PageEditor(2)->insertPlainText("edited ");
    MessageBoxHook::Answer(mrYes);
    frmCodeEdit->pDelPageClick(frmCodeEdit);
    ASSERT_EQ(Boxes().size(), 1);
    EXPECT_EQ(Boxes()[0].text, "Сохранить изменения в файле\n" + D("b.inc") + "?");
    EXPECT_EQ(Boxes()[0].caption, QStringLiteral("Quarrix"));
    EXPECT_EQ(ReadFile(D("b.inc")), QStringList{"edited b.inc text"});
    EXPECT_EQ(Captions(), (QStringList{"c.asm", "Make.BAT"}));

    // Cancel stops closing them all; No drops the changes.
    frmCodeEdit->PageEditor(2)->insertPlainText("again ");
    MessageBoxHook::Answer(mrCancel);
    frmCodeEdit->pDelAllPagsClick(frmCodeEdit);
    EXPECT_EQ(Captions().size(), 2);
    MessageBoxHook::Answer(mrNo);
    frmCodeEdit->pDelAllPagsClick(frmCodeEdit);
    EXPECT_TRUE(Captions().isEmpty());
    // No closes the page without writing, so the file still has its first contents.
    EXPECT_EQ(ReadFile(D("c.asm")), QStringList{"c.asm text"});
}

TEST_F(ProjectFolderFilesTest, AnUnreadableEntryEndsTheCommandWithoutAPage) {
    MakeFolder();
    // The link points to a file that does not exist: the entry is listed but cannot be read. Its
    // name sorts between c.asm and Make.BAT, so the command opens two pages, reports d.inc and
    // never reaches Make.BAT.
    ASSERT_TRUE(QFile::link(D("nowhere"), D("d.inc")));
    frmMain->nOpenPrFilesClick(frmMain);
    EXPECT_EQ(Captions(), (QStringList{"b.inc", "c.asm"}));
    ASSERT_EQ(Boxes().size(), 1);
    EXPECT_TRUE(Boxes()[0].text.contains("d.inc")) << Boxes()[0].text.toStdString();
}

TEST_F(ProjectFolderFilesTest, SavesEveryAddedPageUnderItsCaption) {
    MakeFolder();
    frmMain->nOpenPrFilesClick(frmMain);
    frmCodeEdit->pNewPageClick(frmCodeEdit);
    // Holds the index only until a page is closed below. After that the last tab has moved down by
    // one, which is why the caption is looked up again from the tab count.
    const int hand = frmCodeEdit->PageControl->count() - 1;
    frmCodeEdit->PageEditor(hand)->insertPlainText("by hand");
    frmCodeEdit->PageEditor(2)->insertPlainText("x");
    frmCodeEdit->pDelPageClick(frmCodeEdit);  // a page of the middle is closed: the numbers no longer follow
    frmMain->nSavePrFilesClick(frmMain);
    const QString handCaption = frmCodeEdit->PageControl->tabText(frmCodeEdit->PageControl->count() - 1);
    // The page made by hand has no file of its own yet, so its tab text becomes the file name in
    // the project folder.
    EXPECT_EQ(ReadFile(D(handCaption)), QStringList{"by hand"});
    EXPECT_EQ(ReadFile(D("b.inc")), QStringList{"xb.inc text"});
    EXPECT_EQ(ReadFile(D("Make.BAT")), QStringList{"Make.BAT text"});
    // Saving has to clear the modified mark as well, or closing the page would ask about changes
    // already on disk.
    EXPECT_FALSE(frmCodeEdit->PageEditor(2)->Modified());
}

// Three situations in turn: with no file named, the program's Project folder opens; with a name in
// SaveDialog1, that file's folder; with a name in OpenDialog too, the latter wins, although
// SaveDialog1 still holds its own.
TEST_F(ProjectFolderFilesTest, OpensTheFolderInTheShell) {
    frmMain->nOpenPrFolderClick(frmMain);
    frmMain->SaveDialog1->SetFileName(WorkPath("s/demo.asm"));
    frmMain->nOpenPrFolderClick(frmMain);
    frmMain->OpenDialog->SetFileName(WorkPath("o/other.asm"));
    frmMain->nOpenPrFolderClick(frmMain);
    // The folders arrive in OpenedPaths some time after the click, so events are pumped until all
    // three are there, at most 50 times.
    for (int i = 0; i < 50 && OpenedPaths().size() < 3; ++i)
        Pump(20);
    EXPECT_EQ(OpenedPaths(), (QStringList{AppPath("Project"), WorkPath("s"), WorkPath("o")}));
}


TEST_F(ProjectFolderFilesTest, CommandsThatClosePagesAskForModifiedFilesFirst) {
    MakeFolder();
    frmMain->nOpenPrFilesClick(frmMain);
    frmCodeEdit->PageEditor(2)->insertPlainText("x");
    const QString question = "Сохранить изменения в файле\n" + D("b.inc") + "?";
    MessageBoxHook::Answer(mrCancel);
    frmMain->nsNewProjectClick(frmMain);
    ASSERT_EQ(Boxes().size(), 1);
    EXPECT_EQ(Boxes()[0].text, question);
    EXPECT_EQ(Captions().size(), 3);
    EXPECT_EQ(frmMain->SaveDialog1->FileName(), D("demo.asm"));
    MessageBoxHook::Answer(mrCancel);
    EXPECT_FALSE(frmMain->Close());
    // The list was not cleared, so this is the box of New project plus the one of Close.
    EXPECT_EQ(Boxes().size(), 2);
    EXPECT_TRUE(SettingsIni->ValueExists("Positions", "MainTop"));  // written all the same
    MessageBoxHook::Answer(mrYes);
    frmMain->nsNewProjectClick(frmMain);
    EXPECT_EQ(ReadFile(D("b.inc")), QStringList{"xb.inc text"});
    EXPECT_TRUE(Captions().isEmpty());
    EXPECT_EQ(frmMain->SaveDialog1->FileName(), QString());
}

}  // namespace
}  // namespace qx::test
