// The creation commands from the menu and the palette, on the running application.
#include "app/MainUnit.h"
#include "designer/DesignerState.h"
#include "designer/TfrmFormEdit.h"
#include "designer/TfrmObjInsp.h"
#include "platform/Application.h"
#include "support/DesignFixture.h"
#include "support/QtPrinters.h"
#include "workspace/SourceSkeleton.h"
#include "workspace/TfrmCodeEdit.h"
#include "workspace/TfrmMain.h"

namespace qx::test {
namespace {

// Creates every kind of control through the menu or the palette and checks that all the places
// recording it agree: the widget on the surface, the list, the property sheet, ProjectIni, the
// global counters and the generated source. The menu route creates at once, while the palette
// route checks a palette button first and creates on the next mouse click on the surface or a
// group box. Names, ids and line counts build up within a test, so the order of the creation calls
// decides the expected numbers. Failure cases check that a refused creation changes nothing.
class CreateControlsTest : public DesignFixture {};

TEST_F(CreateControlsTest, ButtonFromTheMenu) {
    Menu("nCrButton");
    QWidget* b = frmFormEdit->FindDesignedControl("button1");
    ASSERT_NE(b, nullptr);
    EXPECT_TRUE(b->isVisible());
    EXPECT_EQ(b->geometry(), QRect(0, 0, 75, 25));
    // The id 1 has to be the same in the widget's tag, the sheet's ID row, NextControlID and the
    // source's equ line, as the generated code finds the control by it.
    EXPECT_EQ(ControlTag(b), 1);
    EXPECT_EQ(static_cast<TMyButton*>(b)->text(), QStringLiteral("Button1"));
    EXPECT_EQ(frmMain->NewButton, b);
    EXPECT_EQ(frmFormEdit->KindOf("button1"), ControlKind::Button);
    EXPECT_EQ(ButtonCount, 1);
    EXPECT_EQ(NextControlID, 1);
    EXPECT_EQ(ListNames(), QStringList{"button1"});
    EXPECT_EQ(Selected(), QStringLiteral("button1"));
    EXPECT_EQ(Sheet()->Strings(), (QStringList{"Name=button1", "ID=1", "Caption=Button1", "Height=25", "Left=0",
                                               "Top=0", "Visible=True", "Width=75"}));
    // Row 1 is the ID, which the user may not edit.
    EXPECT_TRUE(Sheet()->IsReadOnly(1));
    // The section holds the sheet's rows in the same order except Name, which is the section's own
    // title.
    EXPECT_EQ(ProjectIni->ReadSection("button1"),
              (QStringList{"ID", "Caption", "Height", "Left", "Top", "Visible", "Width"}));
    EXPECT_EQ(AssociatePickList, (QStringList{"WM_CREATE", "button1"}));
    EXPECT_EQ(Main().Count(), 110);
    EXPECT_EQ(Main().Strings(29), QStringLiteral("button1ID\t\tequ 1"));
    EXPECT_EQ(Main().Strings(102), QStringLiteral("\t.ELSE"));
}

TEST_F(CreateControlsTest, SequenceOfKindsNumbersAndLines) {
    Menu("nCrButton");
    Menu("nCrButton");
    // The second button adds 11 lines to the 110 that stand after the first. The later steps add 5
    // for the label, 5 for the edit, 7 for the image, 4 for the dialog and 25 for the tray icon.
    EXPECT_EQ(Main().Count(), 121);
    Menu("nCrLabel");
    EXPECT_EQ(Main().Count(), 126);
    // Unlike a button, a label gets no ini section when it is created.
    EXPECT_FALSE(ProjectIni->SectionExists("label1"));
    Menu("nCrEdit");
    EXPECT_EQ(Main().Count(), 131);
    Menu("nCrImage");
    EXPECT_EQ(Main().Count(), 138);
    EXPECT_EQ(frmCodeEdit->ResEdit->Lines().ToStringList(),
              QStringList{"8192 BITMAP MOVEABLE PURE LOADONCALL DISCARDABLE bitmap.bmp"});
    EXPECT_EQ(ProjectIni->ReadString("image1", "Image", ""), QStringLiteral("bitmap.bmp"));
    // Two buttons, the label and the edit make 4. The image takes its number from NextImageID
    // instead, and that 8192 must match in the resource line and in the widget's tag.
    EXPECT_EQ(NextControlID, 4);
    EXPECT_EQ(NextImageID, 8192);
    EXPECT_EQ(ControlTag(frmFormEdit->FindDesignedControl("image1")), 8192);
    Menu("nCrOpenDialog");
    EXPECT_EQ(Main().Count(), 142);
    EXPECT_EQ(ProjectIni->ReadSection("opendlg1"), (QStringList{"Assotiate", "Filter", "Title", "Erase"}));
    EXPECT_EQ(ProjectIni->ReadString("opendlg1", "Filter", ""), QStringLiteral("All Files=*.*|"));
    Menu("nCrTrayIcon");
    EXPECT_EQ(Main().Count(), 167);
    EXPECT_TRUE(TrayIconCreated);
    EXPECT_EQ(ListNames().last(), QStringLiteral("trayicon"));
    // From the menu the tray icon joins the end of the list but takes neither the selection nor
    // the sheet, and its widget stays hidden.
    EXPECT_EQ(Selected(), QStringLiteral("opendlg1"));
    EXPECT_EQ(Sheet()->Value(0), QStringLiteral("opendlg1"));  // the tray icon leaves the sheet
    EXPECT_FALSE(frmFormEdit->trayicon->isVisible());
    Menu("nCrTrayIcon");  // one tray icon per design
    EXPECT_EQ(Main().Count(), 167);
    EXPECT_EQ(ListNames().count("trayicon"), 1);
}

TEST_F(CreateControlsTest, EveryKindFromTheMenu) {
    const struct {
        const char* item;
        const char* name;
        ControlKind kind;
        // Expected rows in the property sheet, the Name row included; a button, for example, has
        // 8, Name plus seven properties.
        int rows;
    } cases[] = {{"nCrMemo", "memo1", ControlKind::Memo, 8},          {"nCrRichEdit", "richedit1", ControlKind::RichEdit, 8},
                 {"nCrCheckBox", "checkbox1", ControlKind::CheckBox, 8}, {"nCrRadioButton", "radiobtn1", ControlKind::RadioButton, 8},
                 {"nCrComboBox", "combobox1", ControlKind::ComboBox, 7}, {"nCrListBox", "listbox1", ControlKind::ListBox, 7},
                 {"nCrGroupBox", "groupbox1", ControlKind::GroupBox, 8}, {"nCrSaveDialog", "savedlg1", ControlKind::SaveDialog, 5},
                 {"nCrShape", "shape1", ControlKind::Shape, 12},         {"nCrBevel", "bevel1", ControlKind::Bevel, 9}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        // Taken anew on each pass, because the controls of earlier cases stay on the surface and
        // in the source.
        const int before = Main().Count();
        Menu(c.item);
        QWidget* w = frmFormEdit->FindDesignedControl(c.name);
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(w->isVisible());
        EXPECT_EQ(frmFormEdit->KindOf(c.name), c.kind);
        EXPECT_EQ(Sheet()->RowCount(), c.rows);
        EXPECT_EQ(Sheet()->Value(0), QString::fromLatin1(c.name));
        EXPECT_EQ(Selected(), QString::fromLatin1(c.name));
        EXPECT_GT(Main().Count(), before);
    }
    // All ten kinds draw from the one id counter, the save dialog, shape and bevel included.
    EXPECT_EQ(NextControlID, 10);
    EXPECT_EQ(ProjectIni->ReadString("bevel1", "BorderType", ""), QStringLiteral("BF_RECT"));
    EXPECT_EQ(static_cast<QGroupBox*>(frmFormEdit->FindDesignedControl("groupbox1"))->title(), QStringLiteral("GroupBox1"));
}

TEST_F(CreateControlsTest, PaletteButtonPlacedOnTheGrid) {
    frmMain->PaletteButton("CreateButton")->setChecked(true);
    // The click is rounded down to the 8-pixel grid: 13 becomes 8 and 22 becomes 16.
    frmFormEdit->FormMouseUp(13, 22);
    QWidget* b = frmFormEdit->FindDesignedControl("button1");
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->pos(), QPoint(8, 16));
    EXPECT_TRUE(b->isVisible());
    // Rows 4 and 5 of a button's sheet are Left and Top; sheet and ini both have to take the
    // snapped position, not the clicked one.
    EXPECT_EQ(Sheet()->Value(4), QStringLiteral("8"));
    EXPECT_EQ(Sheet()->Value(5), QStringLiteral("16"));
    EXPECT_EQ(ProjectIni->ReadString("button1", "Left", ""), QStringLiteral("8"));
    EXPECT_EQ(ProjectIni->ReadString("button1", "Top", ""), QStringLiteral("16"));
    EXPECT_FALSE(frmMain->PaletteButton("CreateButton")->isChecked());
    EXPECT_EQ(frmCodeEdit->StatusBar->Text(4), QStringLiteral("Изменен"));
    EXPECT_TRUE(frmCodeEdit->MainEdit->Modified());
    EXPECT_EQ(SelectedCtrlName, QStringLiteral("button1"));
    // Placing does not touch the creation line, which keeps the initial 0,0,75,25; the refresh
    // command is what writes the widget's geometry into the source.
    EXPECT_TRUE(Main().Strings(90).contains(",0,0,75,25,"));
}

// With no palette button checked, the click selects the form itself, and the status bar still
// shows the changed state.
TEST_F(CreateControlsTest, PlainClickOnTheSurfaceSelectsTheForm) {
    frmFormEdit->FormClick(frmFormEdit);
    frmFormEdit->FormMouseUp(40, 40);
    EXPECT_EQ(SelectedCtrlName, QStringLiteral("Form"));
    EXPECT_EQ(frmCodeEdit->StatusBar->Text(4), QStringLiteral("Изменен"));
}

TEST_F(CreateControlsTest, PaletteKindsStayHiddenUntilPlaced) {
    // The sender is the main window here, not the menu item. Called this way, the edit and the
    // shape wait hidden for their placement, while the image is shown at once.
    frmMain->nCrEditClick(frmMain);
    EXPECT_FALSE(frmFormEdit->FindDesignedControl("edit1")->isVisible());
    frmMain->nCrShapeClick(frmMain);
    EXPECT_FALSE(frmFormEdit->FindDesignedControl("shape1")->isVisible());
    frmMain->nCrImageClick(frmMain);
    EXPECT_TRUE(frmFormEdit->FindDesignedControl("image1")->isVisible());
}

TEST_F(CreateControlsTest, PlacedInsideAGroupBoxStaysAChildOfTheSurface) {
    Menu("nCrGroupBox");
    QWidget* box = frmFormEdit->FindDesignedControl("groupbox1");
    box->move(100, 50);
    frmMain->PaletteButton("CreateEdit")->setChecked(true);
    frmFormEdit->GroupBoxMouseDown(box, 5, 20);
    QWidget* edit = frmFormEdit->FindDesignedControl("edit1");
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->parentWidget(), frmFormEdit);
    // Snapping is done in the group box's own coordinates and the box's position is added
    // afterwards: 5,20 snaps to 0,16, and with the box at 100,50 this gives 100,66. Snapping the
    // sum 105,70 would give 104,64 instead.
    EXPECT_EQ(edit->pos(), QPoint(100, 66));
    // An edit's sheet has Left in row 3, not in row 4 as for a button, so row numbers cannot be
    // carried over between kinds.
    EXPECT_EQ(Sheet()->Value(3), QStringLiteral("100"));
    EXPECT_EQ(Sheet()->Value(5), QStringLiteral("66"));
    EXPECT_FALSE(ProjectIni->SectionExists("edit1"));
    frmMain->PaletteButton("CreateRichEdit")->setChecked(true);
    frmFormEdit->GroupBoxMouseDown(box, 8, 8);
    EXPECT_EQ(frmFormEdit->FindDesignedControl("richedit1")->parentWidget(), frmFormEdit);
    // The click at 8,8 already lies on the grid, so only the box's offset is added: 108,58.
    EXPECT_EQ(frmFormEdit->FindDesignedControl("richedit1")->pos(), QPoint(108, 58));
}

TEST_F(CreateControlsTest, SecondTrayIconIsRefusedByThePalette) {
    frmMain->PaletteButton("CreateTrayIcon")->setChecked(true);
    frmFormEdit->FormMouseUp(16, 16);
    // Placed from the palette, the tray icon is shown and loaded into the sheet, unlike one
    // created from the menu.
    EXPECT_TRUE(frmFormEdit->trayicon->isVisible());
    EXPECT_EQ(frmFormEdit->trayicon->pos(), QPoint(16, 16));
    EXPECT_EQ(Sheet()->Value(0), QStringLiteral("trayicon"));
    frmMain->PaletteButton("CreateTrayIcon")->setChecked(true);
    frmFormEdit->FormMouseUp(40, 40);
    ASSERT_EQ(Boxes().size(), 1);
    EXPECT_EQ(Boxes()[0].text, QStringLiteral("TrayIcon is already exists in project"));
    // The palette button has to be released on refusal too, or the next click on the surface would
    // try again.
    EXPECT_FALSE(frmMain->PaletteButton("CreateTrayIcon")->isChecked());
}

TEST_F(CreateControlsTest, MissingPlaceCreatesNothing) {
    // Without the DefWindowProc line there is no place to insert the control's code, so the
    // creation has to fail as a whole.
    Main().Delete(MarkerIndex(Main(), Marker::DefWindowProc));
    const QStringList before = Main().ToStringList();
    EXPECT_FALSE(RunReported([] { frmMain->nCrButtonClick(frmMain->MenuItem("nCrButton")); }));
    ASSERT_EQ(Boxes().size(), 1);
    EXPECT_EQ(Boxes()[0].text, QStringLiteral("Не найдено место вставки в исходном коде перед строкой "
                                              "'invoke DefWindowProc,hWnd,uMsg,wParam,lParam'.\nКонтрол не создан."));
    EXPECT_EQ(Boxes()[0].caption, QStringLiteral("Quarrix"));
    // Source, counters, list and ini are each compared with their state before the call, so a
    // half-created control would show up in one of them.
    EXPECT_EQ(Main().ToStringList(), before);
    EXPECT_EQ(ButtonCount, 0);
    EXPECT_EQ(NextControlID, 0);
    EXPECT_TRUE(ListNames().isEmpty());
    EXPECT_FALSE(ProjectIni->SectionExists("button1"));
}

TEST_F(CreateControlsTest, EarlierSectionOfTheNameIsErased) {
    // Stands for a section left over from an earlier control of the same name; its False must not
    // reach the new label, whose Visible row has to read True.
    ProjectIni->WriteString("label1", "Visible", "False");
    Menu("nCrLabel");
    frmFormEdit->ShowControlProperties("label1");
    EXPECT_EQ(Sheet()->Value(6), QStringLiteral("True"));
    EXPECT_FALSE(ProjectIni->SectionExists("label1"));
}

TEST_F(CreateControlsTest, TakenNamesAreSkipped) {
    auto* stray = new TEdit(frmFormEdit);
    // The taken name differs from button1 only in case and belongs to a widget that is not in the
    // control list, so the check has to look at the surface's objects and ignore case.
    stray->setObjectName("Button1");
    ButtonCount = 0;
    Menu("nCrButton");
    EXPECT_NE(frmFormEdit->FindDesignedControl("button2"), nullptr);
    // The counter moves past the skipped number as well, so it ends at 2 although only one button
    // was created.
    EXPECT_EQ(ButtonCount, 2);
}

}  // namespace
}  // namespace qx::test
