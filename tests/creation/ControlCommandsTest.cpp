// The design popup's commands and the double-click jumps, on the running application.
#include <QCoreApplication>
#include <QKeyEvent>
#include <QTextBlock>

#include "app/MainUnit.h"
#include "designer/DesignerState.h"
#include "designer/TfrmFormEdit.h"
#include "designer/TfrmObjInsp.h"
#include "platform/StatusBar.h"
#include "platform/SynEdit.h"
#include "support/DesignFixture.h"
#include "support/QtPrinters.h"
#include "workspace/SourceSkeleton.h"
#include "workspace/TfrmCodeEdit.h"
#include "workspace/TfrmMain.h"

namespace qx::test {
namespace {

class ControlCommandsTest : public DesignFixture {};

// Deletes the first of two buttons among seven placed items. 167 lines shrink to 156, so button1
// takes 11 lines with it, and the other items keep their names and IDs.
TEST_F(ControlCommandsTest, DeletingAButtonAfterASequence) {
    for (const char* item : {"nCrButton", "nCrButton", "nCrLabel", "nCrEdit", "nCrImage", "nCrOpenDialog", "nCrTrayIcon"})
        Menu(item);
    ASSERT_EQ(Main().Count(), 167);
    // Selecting in the list is not enough: pDelete takes the name from the inspector's sheet, so
    // pShowCtrlClick has to load button1 there first.
    SelectInList("button1");
    frmMain->pShowCtrlClick(frmMain);
    ASSERT_EQ(frmObjInspector->SheetValue(0), QStringLiteral("button1"));
    frmMain->MenuItem("pDelete")->trigger();
    Pump();
    EXPECT_EQ(Main().Count(), 156);
    // This is a substring search that would also hit button10, so it holds while the design has
    // fewer than ten buttons.
    for (const QString& line : Main().ToStringList())
        EXPECT_FALSE(line.contains(QLatin1String("button1"))) << line.toStdString();
    // button2 keeps ID 2 after button1 is gone; the remaining controls are not renumbered.
    EXPECT_EQ(Main().Strings(33), QStringLiteral("button2ID\t\tequ 2"));
    EXPECT_EQ(Main().Strings(34), QStringLiteral(".data?"));
    EXPECT_EQ(Main().Strings(148), QStringLiteral("\t.ELSE"));
    EXPECT_EQ(frmFormEdit->FindDesignedControl("button1"), nullptr);
    EXPECT_EQ(ListNames(), (QStringList{"button2", "label1", "edit1", "image1", "opendlg1", "trayicon"}));
    EXPECT_EQ(frmObjInspector->SheetRowCount(), 16);
    EXPECT_FALSE(frmFormEdit->sLeftTop->isVisible());
    // Deletion clears the source, the form and the list, but the project store's section and the
    // pick list's entry for button1 stay.
    EXPECT_TRUE(ProjectIni->SectionExists("button1"));
    EXPECT_TRUE(AssociatePickList.contains("button1"));
    Menu("nCrButton");
    // The name button1 is free again, yet the next button is button3: the name counter does not
    // step back on deletion.
    EXPECT_NE(frmFormEdit->FindDesignedControl("button3"), nullptr);
    EXPECT_EQ(NextControlID, 7);
}

// A deletion leaves the caret on a line it keeps, and at its line and column when it
// takes the caret's own line away.
TEST_F(ControlCommandsTest, DeletingKeepsTheCaretInPlace) {
    SynEdit* ed = frmCodeEdit->MainEdit;
    // The order matters: the inspector must show the control before pDelete fires, because the
    // delete acts on the sheet's Name.
    auto remove = [](const char* name) {
        SelectInList(name);
        frmMain->pShowCtrlClick(frmMain);
        frmMain->MenuItem("pDelete")->trigger();
        Pump();
    };
    Menu("nCrButton");
    Menu("nCrButton");
    const int handle = Main().IndexOf(QStringLiteral("hwndbutton1\t\tHWND ?"));
    ASSERT_GE(handle, 0);
    ed->SetCaretXY(12, handle + 1);
    remove("button1");
    // button1's ID constant above it went first and took the caret one line up with its
    // line; then its own line went and it kept that place.
    EXPECT_EQ(ed->CaretY(), handle);
    // The column is kept but cut to one past the end of the line now under the caret: with 5
    // characters there, column 12 becomes 6.
    EXPECT_EQ(ed->CaretX(), std::min(12, int(Main().Strings(handle - 1).size()) + 1));

    // The .ELSE line survives the deletion and lines above it go, so the caret's line number must
    // fall while its text and column stay the same.
    const int elseLine = Main().IndexOf(QStringLiteral("\t.ELSE"));
    ed->SetCaretXY(3, elseLine + 1);
    remove("button2");
    EXPECT_EQ(Main().Strings(ed->CaretY() - 1), QStringLiteral("\t.ELSE"));
    EXPECT_LT(ed->CaretY(), elseLine + 1);
    EXPECT_EQ(ed->CaretX(), 3);
    EXPECT_EQ(frmCodeEdit->StatusBar->Text(0),
              QStringLiteral("Строка %1:%2").arg(ed->CaretY()).arg(Main().Count()));
}

TEST_F(ControlCommandsTest, DeleteTakesTheNamedEntryNotTheSelectedOne) {
    Menu("nCrButton");
    Menu("nCrLabel");
    // The sheet names button1 in capitals while the list selects label1. That button1 goes shows
    // both that the sheet wins and that the name is matched without regard to case.
    frmObjInspector->vle->SetStrings({"Name=BUTTON1", "ID=1"});
    SelectInList("label1");
    frmMain->pDeleteClick(frmMain);
    Pump();
    EXPECT_EQ(ListNames(), QStringList{"label1"});
    EXPECT_NE(frmFormEdit->FindDesignedControl("label1"), nullptr);
}

// The tray icon's widget is not destroyed by a deletion: it can still be found afterwards, while
// TrayIconCreated turns false and lets the menu place it again.
TEST_F(ControlCommandsTest, DeletingTheTrayIconHidesItAndAllowsANewOne) {
    Menu("nCrTrayIcon");
    const int withTray = Main().Count();
    frmObjInspector->vle->SetStrings({"Name=trayicon", "ID=1", "Hint=x", "Icon=IDI_WINLOGO", "RestoreOn=WM_LBUTTONUP"});
    frmMain->pDeleteClick(frmMain);
    // 95 is the length of the source with no controls in it, the same count that deleting a lone
    // edit field gives further down.
    EXPECT_EQ(Main().Count(), 95);
    EXPECT_LT(Main().Count(), withTray);
    EXPECT_FALSE(TrayIconCreated);
    EXPECT_NE(frmFormEdit->FindDesignedControl("trayicon"), nullptr);
    EXPECT_TRUE(ListNames().isEmpty());
    Menu("nCrTrayIcon");
    EXPECT_EQ(Main().Count(), withTray);
}

TEST_F(ControlCommandsTest, ClearingTheDesignLetsATrayIconBePlacedAgain) {
    Menu("nCrTrayIcon");
    frmFormEdit->ClearDesignedControls();
    EXPECT_FALSE(TrayIconCreated);
    // The checked palette button decides what the mouse release at 8,8 places. A flag left set by
    // the clearing would show up here as a message box or a hidden icon.
    frmMain->PaletteButton("CreateTrayIcon")->setChecked(true);
    frmFormEdit->FormMouseUp(8, 8);
    EXPECT_TRUE(Boxes().isEmpty());
    EXPECT_TRUE(frmFormEdit->trayicon->isVisible());
}

TEST_F(ControlCommandsTest, DeleteKeyOnADesignedControlDeletesIt) {
    Menu("nCrEdit");
    QWidget* edit = frmFormEdit->FindDesignedControl("edit1");
    // sendEvent delivers at once and does not take ownership, so the event can live on the stack.
    // The edit pointer must not be used after this, as the key deletes its control.
    QKeyEvent del(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
    QCoreApplication::sendEvent(edit, &del);
    Pump();
    EXPECT_EQ(frmFormEdit->FindDesignedControl("edit1"), nullptr);
    EXPECT_EQ(Main().Count(), 95);
}

TEST_F(ControlCommandsTest, ZOrderChangesNothingElse) {
    Menu("nCrButton");
    Menu("nCrLabel");
    QWidget* button = frmFormEdit->FindDesignedControl("button1");
    const QStringList source = Main().ToStringList();
    SelectInList("button1");
    frmMain->pBringToFrontClick(frmMain);
    // Qt keeps child widgets in stacking order, so the last child is the topmost and the first is
    // the lowest.
    EXPECT_EQ(frmFormEdit->children().last(), button);
    frmMain->pSendToBackClick(frmMain);
    EXPECT_EQ(frmFormEdit->children().first(), button);
    EXPECT_EQ(Main().ToStringList(), source);
}

TEST_F(ControlCommandsTest, FindSelectsTheCreationLine) {
    for (int i = 0; i < 10; ++i)
        Menu("nCrButton");  // button10's line stands above button1's
    SelectInList("button1");
    frmMain->pFindCtrlClick(frmMain);
    SynEdit* ed = frmCodeEdit->MainEdit;
    EXPECT_TRUE(ed->SelText().startsWith(QStringLiteral("invoke CreateWindowEx")));
    // The comma closes the name; without it Textbutton10, which stands higher up, would match as
    // well.
    EXPECT_TRUE(ed->SelText().contains(QStringLiteral("ADDR Textbutton1,")));
    // The selection starts at column 1 and the caret stands at its end, so 80 selected characters
    // put it at column 81.
    EXPECT_EQ(ed->CaretX(), int(ed->SelText().size()) + 1);
    Menu("nCrImage");
    SelectInList("image1");
    // Read after the image is placed and selected, so that just the find command is measured; for
    // an image it leaves the caret's line alone.
    const int before = ed->CaretY();
    frmMain->pFindCtrlClick(frmMain);
    EXPECT_EQ(ed->CaretY(), before);
}

TEST_F(ControlCommandsTest, DoubleClickOnAStaticWritesItsStub) {
    // Gives the source a WM_COMMAND branch for the stub to go into. It lands before the line above
    // the DefWindowProc marker: with the marker at index 90 it takes index 89.
    Main().Insert(MarkerIndex(Main(), Marker::DefWindowProc) - 1, "\t.ELSEIF uMsg == WM_COMMAND");
    Menu("nCrLabel");
    QWidget* label = frmFormEdit->FindDesignedControl("label1");
    frmFormEdit->LabelDblClick(label);
    EXPECT_EQ(Main().Strings(93), QStringLiteral("\t\tmov\t eax,wParam"));
    EXPECT_EQ(Main().Strings(95), QStringLiteral("\t\t\t.IF ax == label1ID"));
    EXPECT_EQ(Main().Strings(97), QStringLiteral("\t\t\t\t.IF ax == STN_CLICKED"));
    EXPECT_EQ(Main().Strings(101), QStringLiteral("\t\t.ENDIF;"));
    EXPECT_EQ(frmCodeEdit->MainEdit->CaretY(), 99);
    const int count = Main().Count();
    frmFormEdit->LabelDblClick(label);  // the second time only jumps
    EXPECT_EQ(Main().Count(), count);
    EXPECT_EQ(frmCodeEdit->MainEdit->CaretY(), 99);
}

TEST_F(ControlCommandsTest, DoubleClickOnAButtonJumpsIntoItsBranch) {
    Menu("nCrButton");
    auto* button = static_cast<TMyButton*>(frmFormEdit->FindDesignedControl("button1"));
    // Calling an empty handler would end the test badly, so it is asserted before the call.
    ASSERT_TRUE(bool(button->OnDblClick));
    button->OnDblClick(button);
    SynEdit* ed = frmCodeEdit->MainEdit;
    const int head = MarkerIndex(Main(), "\t\t\t.IF ax == button1ID");
    EXPECT_EQ(ed->CaretY(), head + 1 + 3);
    EXPECT_EQ(ed->CaretX(), 1);
    EXPECT_FALSE(ed->SelAvail());
}

}  // namespace
}  // namespace qx::test

namespace qx::test {
namespace {

class SourceRefreshTest : public DesignFixture {};

TEST_F(SourceRefreshTest, RefreshWritesTheButtonsGeometryAndChangesNothingTheSecondTime) {
    Menu("nCrButton");
    frmFormEdit->FindDesignedControl("button1")->setGeometry(16, 24, 90, 30);
    frmObjInspector->vle->SetStrings({"Name=Form"});  // nothing to apply first
    frmMain->MenuItem("nMASM")->trigger();
    const int line = FindLineStartingWith(Main(), "invoke CreateWindowEx,0,ADDR BtnClName,ADDR Textbutton1,");
    ASSERT_GE(line, 0);
    // The commas at both ends keep 16 from matching 116 and 30 from matching 300.
    EXPECT_TRUE(Main().Strings(line).contains(",16,24,90,30,")) << Main().Strings(line).toStdString();
    EXPECT_TRUE(Boxes().isEmpty());
    const QStringList once = Main().ToStringList();
    // Equal text alone would not reveal lines rewritten with the same content, so the flag is
    // cleared to catch any edit by the second refresh.
    frmCodeEdit->MainEdit->SetModified(false);
    frmMain->nMASMClick(frmMain);
    EXPECT_EQ(Main().ToStringList(), once);
    EXPECT_FALSE(frmCodeEdit->MainEdit->Modified());
    EXPECT_EQ(frmCodeEdit->StatusBar->Text(0),
              QStringLiteral("Строка %1:%2").arg(frmCodeEdit->MainEdit->CaretY()).arg(Main().Count()));
}

TEST_F(SourceRefreshTest, MissingMarkerIsReportedOnce) {
    Menu("nCrButton");
    // With the .data? line gone, the refresh has no place for that part and must name the marker
    // in a single warning.
    Main().Delete(MarkerIndex(Main(), Marker::DataUninit));
    frmObjInspector->vle->SetStrings({"Name=Form"});
    frmMain->nMASMClick(frmMain);
    // Stops the test here unless there is exactly one box, since the checks below index the first.
    ASSERT_EQ(Boxes().size(), 1);
    EXPECT_TRUE(Boxes()[0].text.startsWith(QStringLiteral("Не найдены строки-маркеры, часть кода не обновлена:")));
    EXPECT_TRUE(Boxes()[0].text.contains(QStringLiteral(".data?")));
    EXPECT_EQ(Boxes()[0].icon, MsgIcon::Warning);
}

}  // namespace
}  // namespace qx::test

namespace qx::test {
namespace {

class WindowRefreshTest : public DesignFixture {};

// The new caption must reach the source as a db line, and a second refresh must leave both the
// source and the resource text as they were.
TEST_F(WindowRefreshTest, RefreshWritesTheDesignedWindowIntoTheSource) {
    frmFormEdit->SetCaption("Hello");
    frmObjInspector->vle->SetStrings({"Name=Form"});
    frmMain->nMASMClick(frmMain);
    EXPECT_GE(MarkerIndex(Main(), "Caption\t\t\tdb \"Hello\",0"), 0);
    const QStringList once = Main().ToStringList();
    const QStringList resources = frmCodeEdit->ResEdit->Lines().ToStringList();
    frmMain->nMASMClick(frmMain);
    EXPECT_EQ(Main().ToStringList(), once);
    EXPECT_EQ(frmCodeEdit->ResEdit->Lines().ToStringList(), resources);
}

}  // namespace
}  // namespace qx::test
