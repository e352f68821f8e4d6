// The code editor window: its pages, maximised mode, dropped files, the close of the
// maximised editor and the edit commands.
#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QFile>
#include <QFontMetrics>
#include <QImage>
#include <QMimeData>
#include <QUrl>

#include "app/MainUnit.h"
#include "designer/TfrmFormEdit.h"
#include "designer/TfrmObjInsp.h"
#include "platform/Exceptions.h"
#include "settings/TfrmOptions.h"
#include "support/AppFixture.h"
#include "support/EditorKeys.h"
#include "support/QtPrinters.h"
#include "workspace/TfrmCodeEdit.h"
#include "workspace/TfrmMain.h"

namespace qx::test {
namespace {

// Drives the started application through its global forms, mostly by calling their handlers
// directly, and reads the results back from pages, panels, captions and settings. SetUp starts the
// application before each test; page 0 then holds MainEdit, page 1 holds ResEdit, and added pages
// follow from index 2. Questions are answered through MessageBoxHook, so an answer has to be set
// before the call that asks, and Boxes() holds what was shown. Maximise and Restore pump events
// after the state change, so that the checks see the finished layout.
class CodeEditTest : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        Start();
    }
    static QTabWidget* Pages() { return frmCodeEdit->PageControl; }
    static QString PageName(int i) { return Pages()->widget(i)->objectName(); }
    static void Type(SynEdit* ed, const QString& text) { ed->insertPlainText(text); }
    static void SetActive(int i) { Pages()->setCurrentIndex(i); }
    void Maximise() {
        frmCodeEdit->SetState(WindowState::Maximized);
        Pump();
    }
    void Restore() {
        frmCodeEdit->SetState(WindowState::Normal);
        Pump();
    }
};

TEST_F(CodeEditTest, NewPagesAreNumberedByPageCount) {
    // Two pages exist at the start, so the first click makes number 3 and the second number 4. The
    // tab, its editor and its highlighter share that number, while the page index is one lower.
    frmCodeEdit->pNewPageClick(frmCodeEdit);
    frmCodeEdit->pNewPageClick(frmCodeEdit);
    ASSERT_EQ(Pages()->count(), 4);
    EXPECT_EQ(PageName(2), QStringLiteral("Page3"));
    EXPECT_EQ(Pages()->tabText(2), QStringLiteral("Page3"));
    EXPECT_EQ(frmCodeEdit->PageEditor(2)->Name(), QStringLiteral("SynEdit3"));
    EXPECT_EQ(PageName(3), QStringLiteral("Page4"));
    EXPECT_EQ(frmCodeEdit->PageEditor(3)->Name(), QStringLiteral("SynEdit4"));
    EXPECT_EQ(Pages()->currentIndex(), 0);  // a new page does not become active
    SetActive(3);
    EXPECT_EQ(frmCodeEdit->ActiveEditorName(), QStringLiteral("SynEdit4"));
    SetActive(0);
    EXPECT_EQ(frmCodeEdit->ActiveEditorName(), QStringLiteral("MainEdit"));
    SetActive(1);
    EXPECT_EQ(frmCodeEdit->ActiveEditorName(), QStringLiteral("ResEdit"));
    EXPECT_NE(frmCodeEdit->FindComponent("SynUniSyn3"), nullptr);
}

TEST_F(CodeEditTest, FileMenuAddsAPageToo) {
    frmMain->MenuItem("nsNewOtherEdit")->trigger();
    EXPECT_EQ(Pages()->count(), 3);
    // An empty editor counts as no lines, not as one empty line.
    EXPECT_EQ(frmCodeEdit->PageEditor(2)->LineCount(), 0);
}

TEST_F(CodeEditTest, AddEditorPageTakesTheCaption) {
    // The result is the name of the new editor, by which FindComponent can find it; the caption
    // given goes to the tab only.
    EXPECT_EQ(frmCodeEdit->AddEditorPage("main.inc"), QStringLiteral("SynEdit3"));
    EXPECT_EQ(Pages()->tabText(2), QStringLiteral("main.inc"));
    EXPECT_TRUE(frmCodeEdit->EditorPageExists("main.inc"));
    // Captions are compared with regard to case, so the same name in capitals is another page.
    EXPECT_FALSE(frmCodeEdit->EditorPageExists("MAIN.INC"));
    EXPECT_FALSE(frmCodeEdit->EditorPageExists("Main Code"));  // pages 0 and 1 are not looked at
}

TEST_F(CodeEditTest, AddedEditorTakesTheOtherPageSettings) {
    // The options are set before the page is added, because the new editor takes its settings from
    // these controls when it is created. The numbers are held as text and have to be converted on
    // the way.
    frmOptions->AredgeSize->setText("99");
    frmOptions->AedTabSize->setText("6");
    frmOptions->ATabsToSpaces->setChecked(true);
    frmOptions->AGutVisible->setChecked(false);
    frmOptions->AWordWrap->setChecked(true);
    // The name returned is looked up again as a component; the cast gives null both when nothing
    // is found and when the component is no SynEdit.
    auto* ed = qobject_cast<SynEdit*>(frmCodeEdit->FindComponent(frmCodeEdit->AddEditorPage("Default")));
    ASSERT_NE(ed, nullptr);
    EXPECT_EQ(ed->RightEdge(), 99);
    EXPECT_EQ(ed->TabWidth(), 6);
    EXPECT_TRUE(ed->HasOption(eoTabsToSpaces));
    EXPECT_FALSE(ed->Gutter().visible);
    EXPECT_TRUE(ed->WordWrap());
    EXPECT_TRUE(ed->WantTabs());
    EXPECT_EQ(ed->Gutter().font, frmCodeEdit->MainEdit->font());
    ASSERT_NE(ed->Highlighter(), nullptr);
    EXPECT_FALSE(ed->Highlighter()->Attributes().isEmpty());
}

TEST_F(CodeEditTest, EditorProfileNumberThatIsNoNumberIsReported) {
    frmOptions->AredgeSize->setText("wide");
    // The conversion error reaches the caller as an exception, without a default being put in
    // place of the bad number.
    EXPECT_THROW(frmCodeEdit->AddEditorPage("Default"), EConvertError);
}

TEST_F(CodeEditTest, MissingSchemeAddsNoPage) {
    QFile::remove(AppPath("masm_edit.hgl"));
    EXPECT_THROW(frmCodeEdit->AddEditorPage("Default"), EFileError);
    // The failure must leave no half-built page behind, so the count is still that of the two
    // fixed pages.
    EXPECT_EQ(Pages()->count(), 2);
}

TEST_F(CodeEditTest, FirstTwoPagesCannotBeClosed) {
    for (int page : {0, 1}) {
        SetActive(page);
        // The record of boxes is emptied in each pass, or the second page would find two boxes
        // where one is expected.
        MessageBoxHook::Clear();
        frmCodeEdit->pDelPageClick(frmCodeEdit);
        ASSERT_EQ(Boxes().size(), 1);
        EXPECT_EQ(Boxes()[0].text, QStringLiteral("Невозможно закрыть эту страницу"));
        EXPECT_EQ(Boxes()[0].icon, MsgIcon::Error);
        EXPECT_EQ(Pages()->count(), 2);
    }
}

TEST_F(CodeEditTest, ClosingAMiddlePageKeepsNamesAndLookupsInStep) {
    for (int i = 0; i < 3; ++i)
        frmCodeEdit->pNewPageClick(frmCodeEdit);  // Page3, Page4, Page5
    // Index 3 is Page4, with Page3 before it and Page5 after it. Closing it activates the page to
    // its left, index 2.
    SetActive(3);
    frmCodeEdit->pDelPageClick(frmCodeEdit);
    ASSERT_EQ(Pages()->count(), 4);
    EXPECT_EQ(Pages()->currentIndex(), 2);
    EXPECT_EQ(PageName(2), QStringLiteral("Page3"));
    EXPECT_EQ(frmCodeEdit->FindComponent("SynUniSyn4"), nullptr);  // the highlighter went with its page
    // Page5 has moved down to index 3 but keeps its name, so from here on the index no longer
    // gives the number. Lookups, undo and redo must go by the page itself: index 3 has to lead to
    // SynEdit5, not SynEdit4.
    SetActive(3);
    EXPECT_EQ(frmCodeEdit->ActiveEditorName(), QStringLiteral("SynEdit5"));
    SynEdit* fifth = frmCodeEdit->PageEditor(3);
    Type(fifth, "abc");
    frmMain->nUndoClick(frmMain);
    EXPECT_EQ(fifth->LineCount(), 0);
    frmMain->nRedoClick(frmMain);
    EXPECT_EQ(fifth->Text(), QStringLiteral("abc"));
    frmCodeEdit->pNewPageClick(frmCodeEdit);
    // Four pages are open before this one is added, so numbering by count alone would give Page5,
    // which is taken. The next free number is 6.
    EXPECT_EQ(PageName(4), QStringLiteral("Page6"));
    EXPECT_EQ(frmCodeEdit->PageEditor(4)->Name(), QStringLiteral("SynEdit6"));
}

TEST_F(CodeEditTest, CloseAllLeavesTheFirstTwoPages) {
    for (int i = 0; i < 3; ++i)
        frmCodeEdit->pNewPageClick(frmCodeEdit);
    SetActive(4);
    frmCodeEdit->pDelAllPagsClick(frmCodeEdit);
    EXPECT_EQ(Pages()->count(), 2);
    EXPECT_EQ(frmCodeEdit->FindComponent("SynEdit3"), nullptr);
    frmCodeEdit->pNewPageClick(frmCodeEdit);
    // With the added pages gone the count is 2 again, so numbering restarts at 3 without clashing.
    EXPECT_EQ(PageName(2), QStringLiteral("Page3"));
}

TEST_F(CodeEditTest, PageChangeSetsTheCaption) {
    // Page 1 goes first because page 0 is already active: a tab widget signals no change when the
    // current page is set again.
    SetActive(1);
    EXPECT_EQ(frmCodeEdit->Caption(), QStringLiteral("Resources"));
    SetActive(0);
    EXPECT_EQ(frmCodeEdit->Caption(), QStringLiteral("Main Code"));
}

TEST_F(CodeEditTest, UndoAndRedoActOnTheActivePage) {
    // The text goes in while page 0 is active, so undo has to choose its editor by the active
    // page, not by where the last edit was made.
    Type(frmCodeEdit->ResEdit, "res");
    SetActive(1);
    frmMain->nUndoClick(frmMain);
    EXPECT_EQ(frmCodeEdit->ResEdit->LineCount(), 0);
    frmMain->nRedoClick(frmMain);
    EXPECT_EQ(frmCodeEdit->ResEdit->Text(), QStringLiteral("res"));
}

TEST_F(CodeEditTest, EditMenuCopiesFromThePageEditorWhateverHasTheFocus) {
    SynEdit* main = frmCodeEdit->MainEdit;
    main->Lines().LoadLines({"\t.386\t\t", "end"});
    // Columns count characters from 1 and the end is exclusive: the tab is column 1, the dot 2,
    // and "386" takes 3 to 5, hence the end at 6.
    main->SetSelection(3, 1, 6, 1);  // "386"
    frmCodeEdit->ResEdit->setFocus();
    SetActive(0);
    // Without this, text already on the clipboard could pass for the result of the copy.
    QApplication::clipboard()->clear();
    frmMain->MenuItem("nCopy")->trigger();
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("386"));
    // The popup items of ResEdit act on ResEdit even on page 0.
    Type(frmCodeEdit->ResEdit, "xyz");
    frmCodeEdit->ResEdit->SelectAll();
    frmCodeEdit->pResCopyClick(frmCodeEdit);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("xyz"));
    // The selection in MainEdit still stands, as the copy in ResEdit did not touch it. The paste
    // therefore replaces "386" with "xyz" and keeps the dot and the tabs.
    frmMain->nPasteClick(frmMain);
    EXPECT_EQ(main->Lines().Strings(0), QStringLiteral("\t.xyz\t\t"));
}

TEST_F(CodeEditTest, PopupEnablesApiLookupOnAWord) {
    frmCodeEdit->MainEdit->Lines().LoadLines({"\t.386\t\t"});
    frmCodeEdit->MainEdit->SetCaretXY(4, 1);  // inside "386"
    frmCodeEdit->PopupMenu1Popup();
    EXPECT_TRUE(frmCodeEdit->pFindAPI->isEnabled());
    frmCodeEdit->MainEdit->SetCaretXY(1, 1);  // before the TAB
    frmCodeEdit->PopupMenu1Popup();
    EXPECT_FALSE(frmCodeEdit->pFindAPI->isEnabled());
}

TEST_F(CodeEditTest, PanelsFollowTheCaretAndTheModifiedMark) {
    SynEdit* main = frmCodeEdit->MainEdit;
    main->Lines().LoadLines({"one", "two", "three", "four"});
    main->SetCaretXY(4, 3);
    EXPECT_EQ(frmCodeEdit->StatusBar->Text(0), QStringLiteral("Строка 3:4"));
    // The first figure is the column, the second the size of the text with two characters for each
    // break between lines: 3 + 3 + 5 + 4 letters and three breaks make 15 + 6 = 21. No break is
    // counted after the last line.
    EXPECT_EQ(frmCodeEdit->StatusBar->Text(1), QStringLiteral("Символ 4:21"));
    main->SetInsertMode(false);
    EXPECT_EQ(frmCodeEdit->StatusBar->Text(2), QStringLiteral("Replace"));
    main->SetInsertMode(true);
    // Panel 4 speaks for MainEdit only, so typing on the resource page must leave it empty.
    Type(frmCodeEdit->ResEdit, "r");
    EXPECT_EQ(frmCodeEdit->StatusBar->Text(4), QString());
    Type(main, "m");
    EXPECT_EQ(frmCodeEdit->StatusBar->Text(4), QStringLiteral("Изменен"));
    EXPECT_TRUE(main->Modified());
    // The panel is only set when the editor was not yet marked.
    frmCodeEdit->StatusBar->SetText(4, QString());
    Type(main, "n");
    EXPECT_EQ(frmCodeEdit->StatusBar->Text(4), QString());
}

// With the code editor's own gutter settings: the number of line 20,000 is painted
// whole, and deleting down to 9,999 lines narrows the gutter by one digit.
TEST_F(CodeEditTest, GutterShowsTheLastLineNumberWhole) {
    SynEdit* main = frmCodeEdit->MainEdit;
    QStringList lines;
    for (int i = 0; i < 20000; ++i)
        lines.append(QStringLiteral("\tdd\t%1").arg(i));
    main->Lines().LoadLines(lines);
    frmCodeEdit->Show();
    // The columns in which the gutter's numbers left ink, the last line in view.
    auto inkColumns = [main] {
        main->SetCaretXY(1, main->LineCount());
        main->ensureCursorVisible();
        const QImage shot = main->grab().toImage();
        // -1 means that no ink was found, which the ASSERT_GE below turns into a clear failure. A
        // column counts as inked once one of its pixels is dark enough, so the rest of its height
        // is skipped. Image columns are taken as widget columns, which holds at a device pixel
        // ratio of 1.
        int first = -1, last = -1;
        for (int x = 0; x < main->GutterWidth(); ++x)
            for (int y = 0; y < shot.height(); ++y)
                if (qGray(shot.pixel(x, y)) < 60) {
                    if (first < 0)
                        first = x;
                    last = x;
                    break;
                }
        return std::pair{first, last};
    };
    const SynGutter g = main->Gutter();
    const int digit = QFontMetrics(g.font).horizontalAdvance(u'0');
    EXPECT_EQ(main->GutterText(19999), QStringLiteral("20000"));
    const auto [first, last] = inkColumns();
    ASSERT_GE(first, 0);
    EXPECT_GE(first, g.leftOffset);  // nothing cut away at the left
    // The ink of five digits is a little narrower than five advances, because of the space at the
    // outer edges. Being wider than four advances is enough to show that the fifth digit was
    // painted.
    EXPECT_GT(last - first + 1, 4 * digit);
    const int wide = main->GutterWidth();

    main->SetSelection(int(main->Lines().Strings(9998).size()) + 1, 9999,
                       int(main->Lines().Strings(19999).size()) + 1, 20000);
    test::Key(main, Qt::Key_Delete);
    ASSERT_EQ(main->LineCount(), 9999);
    EXPECT_EQ(main->GutterWidth(), wide - digit);
    EXPECT_EQ(main->GutterText(9998), QStringLiteral("9999"));
}

TEST_F(CodeEditTest, MaximisingMovesTheMenuAndHidesTheMainWindow) {
    Maximise();
    EXPECT_EQ(frmCodeEdit->Menu(), frmMain->MainMenu1);
    EXPECT_EQ(frmMain->Menu(), nullptr);
    EXPECT_FALSE(frmMain->isVisible());
    EXPECT_EQ(frmCodeEdit->Caption(), frmMain->Caption());
    // The check mark is changed while the main window is hidden, and the restore has to follow it:
    // the form editor stays hidden, while the object inspector comes back.
    frmMain->nFormEd->setChecked(false);
    Restore();
    EXPECT_EQ(frmMain->Menu(), frmMain->MainMenu1);
    EXPECT_EQ(frmCodeEdit->Menu(), nullptr);
    EXPECT_TRUE(frmMain->isVisible());
    EXPECT_EQ(frmMain->State(), WindowState::Maximized);
    EXPECT_FALSE(frmFormEdit->isVisible());
    EXPECT_TRUE(frmObjInspector->isVisible());
    EXPECT_EQ(frmCodeEdit->Caption(), QStringLiteral("Main Code"));
}

TEST_F(CodeEditTest, MinimisingTheMaximisedEditorHidesTheToolWindows) {
    Maximise();
    // The flag is set to false first, so that finding it true shows that minimising set it.
    ShowMainFormOnStart = false;
    frmCodeEdit->SetState(WindowState::Minimized);
    Pump();
    EXPECT_TRUE(ShowMainFormOnStart);
    EXPECT_FALSE(frmObjInspector->isVisible());
    EXPECT_FALSE(frmFormEdit->isVisible());
}

TEST_F(CodeEditTest, ClosingTheNormalEditorHidesIt) {
    // In the normal state a close succeeds by hiding the window and clearing its menu check mark;
    // the program goes on running.
    EXPECT_TRUE(frmCodeEdit->Close());
    EXPECT_FALSE(frmCodeEdit->isVisible());
    EXPECT_FALSE(frmMain->nCodeEd->isChecked());
    EXPECT_FALSE(TForm::Terminated());
}

TEST_F(CodeEditTest, CancelledCloseOfTheMaximisedEditorKeepsEverything) {
    Maximise();
    // A change on the resource page alone is enough to raise the question, and the question still
    // names the source, here by its default name.
    Type(frmCodeEdit->ResEdit, "changed");
    MessageBoxHook::Answer(mrCancel);
    EXPECT_FALSE(frmCodeEdit->Close());
    ASSERT_EQ(Boxes().size(), 1);
    EXPECT_EQ(Boxes()[0].text, QStringLiteral("Сохранить изменения в файле:\nUntitled.asm?"));
    EXPECT_EQ(Boxes()[0].caption, QStringLiteral("Quarrix"));
    EXPECT_EQ(Boxes()[0].icon, MsgIcon::Question);
    EXPECT_EQ(Boxes()[0].buttons, mbYes | mbNo | mbCancel);
    EXPECT_TRUE(frmCodeEdit->isVisible());
    EXPECT_EQ(frmCodeEdit->State(), WindowState::Maximized);
    EXPECT_FALSE(frmMain->isVisible());
    EXPECT_FALSE(TForm::Terminated());
    // Yes without a save keeps the program open too.
    MessageBoxHook::Answer(mrYes);
    // The source has no file name and no answer is queued for the save dialog, so the save does
    // not take place. Closing then would lose the text, and the close is refused.
    EXPECT_FALSE(frmCodeEdit->Close());
    EXPECT_FALSE(TForm::Terminated());
    // No gives up the changes, so this close goes through, and closing the maximised editor ends
    // the program.
    MessageBoxHook::Answer(mrNo);
    EXPECT_TRUE(frmCodeEdit->Close());
    EXPECT_TRUE(TForm::Terminated());
}

TEST_F(CodeEditTest, UnmodifiedCloseAsksNothingAndWritesPositions) {
    Maximise();
    EXPECT_TRUE(frmCodeEdit->Close());
    EXPECT_TRUE(Boxes().isEmpty());
    EXPECT_TRUE(TForm::Terminated());
    // The default of -1 tells a missing key from a written one, as a real width is not negative.
    EXPECT_EQ(SettingsIni->ReadInteger("Positions", "ObjInspWidth", -1), frmObjInspector->Width());
    EXPECT_EQ(SettingsIni->ReadInteger("Positions", "CodeEditWidth", -1), -1);  // not while maximised
    EXPECT_EQ(SettingsIni->ReadInteger("VarEdit", "ValueW", -1), 117);
}

// ---------------------------------------------------------------- dropped files

TEST_F(CodeEditTest, SeveralFilesAreRefused) {
    const QStringList before = frmCodeEdit->MainEdit->Lines().ToStringList();
    // Neither file exists, yet the box speaks of their number: the count is checked before a file
    // is read.
    frmCodeEdit->WMDropFiles({WorkPath("a.asm"), WorkPath("b.asm")});
    ASSERT_EQ(Boxes().size(), 1);
    EXPECT_EQ(Boxes()[0].text, QStringLiteral("Программа неможет открыть несколько файлов одновременно"));
    EXPECT_EQ(Boxes()[0].caption, QStringLiteral("Ошибка при открытии файла"));
    EXPECT_EQ(Boxes()[0].icon, MsgIcon::Warning);
    EXPECT_EQ(frmCodeEdit->MainEdit->Lines().ToStringList(), before);
}

TEST_F(CodeEditTest, DroppedSourceLoadsWithItsResources) {
    const QString src = WorkPath("w/b/x.asm");
    WriteFile(src, {"mov eax,1"});
    // The script's name is in capitals here and must still be found beside the source.
    WriteFile(WorkPath("w/b/RSRC.RC"), {"1 ICON \"i.ico\""});
    // Page 1 and the modified mark are set up beforehand, so that the return to page 0 and the
    // emptied panel can be seen as the work of the drop.
    SetActive(1);
    frmCodeEdit->StatusBar->SetText(4, "Изменен");
    frmCodeEdit->WMDropFiles({src});
    EXPECT_EQ(frmCodeEdit->MainEdit->Lines().ToStringList(), QStringList{"mov eax,1"});
    EXPECT_EQ(frmCodeEdit->ResEdit->Lines().ToStringList(), QStringList{"1 ICON \"i.ico\""});
    EXPECT_EQ(frmMain->Caption(), QStringLiteral("x.asm - Quarrix"));
    EXPECT_EQ(frmCodeEdit->Caption(), QStringLiteral("Main Code"));  // not maximised
    EXPECT_EQ(frmCodeEdit->StatusBar->Text(4), QString());
    EXPECT_EQ(frmCodeEdit->StatusBar->Text(6), src);
    EXPECT_EQ(frmMain->SaveDialog1->FileName(), src);
    EXPECT_EQ(Pages()->currentIndex(), 0);
    EXPECT_FALSE(frmCodeEdit->MainEdit->Modified());
}

TEST_F(CodeEditTest, DroppedSourceWithoutResourcesEmptiesThePage) {
    Type(frmCodeEdit->ResEdit, "old");
    // The mark is cleared but the text stays: no question can stop the drop, and the old text
    // shows whether the page is emptied.
    frmCodeEdit->ResEdit->SetModified(false);
    const QString src = WorkPath("lone.txt");
    WriteFile(src, {"text"});
    frmCodeEdit->WMDropFiles({src});
    EXPECT_EQ(frmCodeEdit->MainEdit->Lines().ToStringList(), QStringList{"text"});
    EXPECT_EQ(frmCodeEdit->ResEdit->LineCount(), 0);
    EXPECT_EQ(frmMain->SaveDialog1->FileName(), src);
}

TEST_F(CodeEditTest, DroppedResourceScriptGoesToPageOneOnly) {
    // A resource script is not the source, so the name under which the source is saved must
    // outlive the drop. Otherwise the next save would write the source over the script.
    frmMain->SaveDialog1->SetFileName("/keep/me.asm");
    const QString rc = WorkPath("m.RC");
    WriteFile(rc, {"2 BITMAP \"b.bmp\""});
    frmCodeEdit->WMDropFiles({rc});
    EXPECT_EQ(frmCodeEdit->ResEdit->Lines().ToStringList(), QStringList{"2 BITMAP \"b.bmp\""});
    EXPECT_EQ(Pages()->currentIndex(), 1);
    EXPECT_EQ(frmMain->SaveDialog1->FileName(), QStringLiteral("/keep/me.asm"));
    EXPECT_EQ(frmCodeEdit->StatusBar->Text(6), rc);
    EXPECT_EQ(frmMain->Caption(), QStringLiteral("m.RC - Quarrix"));
}

TEST_F(CodeEditTest, DroppedProjectIsOpenedWithoutTheDialog) {
    // The extra page lets the final count of 2 show that opening a project closes added pages.
    frmCodeEdit->pNewPageClick(frmCodeEdit);
    // The extension is in capitals, so the project must be recognised whatever its case. Its
    // source is named without a folder and is found beside the project file.
    const QString prj = WorkPath("p.QXB");
    WriteFile(WorkPath("p.asm"), {"src"});
    WriteFile(prj, {"[main]", "filename=p.asm", "version=1.2"});
    frmCodeEdit->WMDropFiles({prj});
    EXPECT_EQ(frmMain->LoadedProjects, QStringList{prj});
    EXPECT_EQ(frmMain->OpenPrjDlg->FileName(), prj);
    EXPECT_TRUE(FileDialog::Executed().isEmpty());
    EXPECT_EQ(Pages()->count(), 2);
}

TEST_F(CodeEditTest, DropOverAModifiedSourceAsksFirst) {
    Type(frmCodeEdit->MainEdit, "typed");
    // A snapshot is compared, not the typed word, so the check does not depend on what the page
    // held before.
    const QStringList typed = frmCodeEdit->MainEdit->Lines().ToStringList();
    const QString src = WorkPath("d.asm");
    WriteFile(src, {"new"});
    MessageBoxHook::Answer(mrCancel);
    frmCodeEdit->WMDropFiles({src});
    ASSERT_EQ(Boxes().size(), 1);
    EXPECT_EQ(Boxes()[0].text, QStringLiteral("Сохранить изменения в файле:\nUntitled.asm?"));
    EXPECT_EQ(frmCodeEdit->MainEdit->Lines().ToStringList(), typed);
    EXPECT_EQ(frmCodeEdit->StatusBar->Text(4), QStringLiteral("Изменен"));
    MessageBoxHook::Answer(mrYes);  // no save happens: nothing is opened either
    frmCodeEdit->WMDropFiles({src});
    EXPECT_EQ(frmCodeEdit->MainEdit->Lines().ToStringList(), typed);
    // Only No lets the same drop through: the typed text is given up and the file is loaded.
    MessageBoxHook::Answer(mrNo);
    frmCodeEdit->WMDropFiles({src});
    EXPECT_EQ(frmCodeEdit->MainEdit->Lines().ToStringList(), QStringList{"new"});
}

TEST_F(CodeEditTest, ResourceDropAsksOnlyForTheResourcePage) {
    // The drop replaces the resource page only, so the unsaved source is not at risk and no
    // question is due.
    Type(frmCodeEdit->MainEdit, "typed");
    const QString rc = WorkPath("only.rc");
    WriteFile(rc, {"x"});
    frmCodeEdit->WMDropFiles({rc});
    EXPECT_TRUE(Boxes().isEmpty());
    EXPECT_EQ(frmCodeEdit->ResEdit->Lines().ToStringList(), QStringList{"x"});
}

TEST_F(CodeEditTest, UnreadableDropIsReportedAndChangesNothing) {
    const QStringList before = frmCodeEdit->MainEdit->Lines().ToStringList();
    const QString caption = frmMain->Caption();
    const QString missing = WorkPath("missing.asm");
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(missing)});
    // Real drag events are sent here instead of calling WMDropFiles, so the failure has to be
    // reported inside event handling: one box naming the file, and no exception out of sendEvent.
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(frmCodeEdit, &enter);
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(frmCodeEdit, &drop);
    ASSERT_EQ(Boxes().size(), 1);
    EXPECT_TRUE(Boxes()[0].text.contains(QStringLiteral("missing.asm")));
    EXPECT_EQ(frmCodeEdit->MainEdit->Lines().ToStringList(), before);
    EXPECT_EQ(frmMain->Caption(), caption);
    EXPECT_EQ(frmMain->SaveDialog1->FileName(), QString());
}

TEST_F(CodeEditTest, LongDroppedPathIsTakenWhole) {
    QString dir = WorkPath("");
    // The folder part grows to at least 300 characters, past the 260 of MAX_PATH on Windows, while
    // each folder name stays short enough for the file system. A path cut off at a fixed buffer
    // size would not find the file.
    while (dir.size() < 300)
        dir += QStringLiteral("a_rather_long_folder_name/");
    const QString src = dir + QStringLiteral("deep.asm");
    WriteFile(src, {"deep"});
    frmCodeEdit->WMDropFiles({src});
    EXPECT_EQ(frmCodeEdit->MainEdit->Lines().ToStringList(), QStringList{"deep"});
    EXPECT_EQ(frmMain->SaveDialog1->FileName(), src);
}

TEST_F(CodeEditTest, OpenProjectWithoutAPresetNameAsksAndKeepsTheNameOnCancel) {
    // No answer is queued for the first click, which counts as a cancel: the dialog is shown,
    // nothing is loaded and the earlier name stays in it.
    frmMain->OpenPrjDlg->SetFileName("/old.qxb");
    frmMain->nOpenProjectClick(frmMain->MenuItem("nOpenProject"));
    EXPECT_EQ(FileDialog::Executed(), QList<QString>{"Open Project"});
    EXPECT_EQ(frmMain->OpenPrjDlg->FileName(), QStringLiteral("/old.qxb"));
    EXPECT_TRUE(frmMain->LoadedProjects.isEmpty());
    FileDialog::QueueAnswer({true, "/new.qxb", 0});
    frmMain->nOpenProjectClick(frmMain->MenuItem("nOpenProject"));
    EXPECT_EQ(frmMain->LoadedProjects, QStringList{"/new.qxb"});
}

}  // namespace
}  // namespace qx::test
