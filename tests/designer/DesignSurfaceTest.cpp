// The design surface: handles, moving, resizing, keys, the surface's own geometry rows,
// the registry of designed controls and clearing a design.
#include <QCoreApplication>
#include <QCursor>
#include <QFile>
#include <QKeyEvent>

#include "app/MainUnit.h"
#include "designer/DesignerState.h"
#include "designer/DragSteps.h"
#include "designer/TfrmFormEdit.h"
#include "designer/TfrmObjInsp.h"
#include "support/AppFixture.h"
#include "support/QtPrinters.h"
#include "workspace/TfrmMain.h"

namespace qx::test {
namespace {

// These steps need no surface or fixture, just plain integers. GridCell divides by 8 and drops the
// remainder towards zero, so everything from -7 to 7 is cell 0 and a drag must cover 8 full pixels
// in either direction before it counts.
TEST(DragSteps, OneStepPerEventAndTruncatingCells) {
    EXPECT_EQ(GridCell(-7), 0);
    EXPECT_EQ(GridCell(7), 0);
    EXPECT_EQ(GridCell(-8), -1);
    // cell holds the progress already made and pos the coordinate it led to. MoveStep updates both
    // by reference, so the same two variables must be passed in for the whole drag.
    int cell = 0, pos = 3;
    // The mouse jumped three cells: the band follows one step per event.
    for (int expected : {11, 19, 27}) {
        EXPECT_TRUE(MoveStep(3, cell, pos));
        EXPECT_EQ(pos, expected);
    }
    // After three steps cell has caught up with the target of 3, so the call returns false and the
    // position stays at 27.
    EXPECT_FALSE(MoveStep(3, cell, pos));
    // 75 pixels give 75 / 8 = 9 whole columns. The target of 8 lies one cell further left, so with
    // the left edge held the size grows by 8 to 83 and left drops by 8 to 8. The right edge stays
    // at 91.
    int cols = 9, size = 75, left = 16;
    EXPECT_TRUE(ResizeStep(8, cols, size, left, true));  // the left edge goes left: wider
    EXPECT_EQ(size, 83);
    EXPECT_EQ(left, 8);
}

// Every test here starts from a running application with an empty request list. Tests place
// controls with Add, then call the surface's handlers directly or send Qt events, and read the
// result from the widgets, the inspector and SelectedCtrlName. That name and the form pointers are
// globals, so a test that depends on the selection sets it first or shows the handles.
class DesignSurfaceTest : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        Start();
        // Tests compare SheetRequests with exact lists, so whatever start-up put there has to go
        // first.
        frmFormEdit->SheetRequests.clear();
    }
    // Builds a control the way the surface expects to find it: a child of the surface, registered
    // under its kind and listed in the inspector. The name is set before the registration because
    // RegisterDesignedControl gets no name of its own and later lookups go by name. The surface
    // owns the widget as its Qt parent.
    template <typename T>
    T* Add(const QString& name, ControlKind kind, QRect geometry) {
        auto* c = new T(frmFormEdit);
        c->setObjectName(name);
        c->setGeometry(geometry);
        // A child added to a parent that is already visible stays hidden until it is shown.
        c->show();
        frmFormEdit->RegisterDesignedControl(c, kind);
        frmObjInspector->ListBox->addItem(name);
        return c;
    }
    static QPoint Pos(QWidget* w) { return w->pos(); }
};

// The handles are 5 by 5 squares outside the control's corners. For a control at 16,24 with size
// 75x25 the left ones sit at 16 - 5 = 11 and the right ones at 16 + 75 = 91; top and bottom are 24
// - 5 = 19 and 24 + 25 = 49. The middle ones are centred: 16 + (75 - 5) / 2 = 51 and 24 + (25 - 5)
// / 2 = 34.
TEST_F(DesignSurfaceTest, HandlesFrameTheControl) {
    Add<TMyButton>("button1", ControlKind::Button, {16, 24, 75, 25});
    frmFormEdit->ShowSizeHandles("button1");
    const struct {
        TShape* handle;
        QPoint at;
    } cases[] = {{frmFormEdit->sLeftTop, {11, 19}},   {frmFormEdit->sLeftCent, {11, 34}},
                 {frmFormEdit->sLeftBot, {11, 49}},   {frmFormEdit->sCentBot, {51, 49}},
                 {frmFormEdit->sRightBot, {91, 49}},  {frmFormEdit->sRightCent, {91, 34}},
                 {frmFormEdit->sRightTop, {91, 19}},  {frmFormEdit->sCentTop, {51, 19}}};
    for (const auto& c : cases) {
        EXPECT_EQ(Pos(c.handle), c.at) << c.handle->objectName().toStdString();
        EXPECT_TRUE(c.handle->isVisible());
        EXPECT_EQ(c.handle->size(), QSize(5, 5));
    }
    EXPECT_EQ(SelectedCtrlName, QStringLiteral("button1"));
    // A name that belongs to no control leaves the handles where they were.
    frmFormEdit->ShowSizeHandles("nothing1");
    EXPECT_EQ(Pos(frmFormEdit->sLeftTop), QPoint(11, 19));
    frmFormEdit->HideSizeHandles();
    for (const auto& c : cases)
        EXPECT_FALSE(c.handle->isVisible());
}

// During a drag just the band sMove and the hint change; the control itself jumps once, on
// release. Grabbed at x 5 and pulled to 30, the pointer covers 25 pixels, which is 3 cells, so the
// band needs three events to get from 3 to 27 and the fourth changes nothing.
TEST_F(DesignSurfaceTest, MovingStepsTheBandAndMovesTheControlAtTheEnd) {
    TEdit* edit = Add<TEdit>("edit1", ControlKind::Edit, {3, 10, 121, 21});
    frmFormEdit->EditMouseDown(edit, 5, 5);
    EXPECT_TRUE(frmFormEdit->ShowHint());
    QList<int> lefts;
    // Hints are collected without repeats, so the fourth event must not bring a new text.
    QStringList hints;
    for (int i = 0; i < 4; ++i) {
        frmFormEdit->EditMouseMove(edit, 30, 5);
        lefts.append(frmFormEdit->sMove->x());
        if (!hints.contains(frmFormEdit->HintText()))
            hints.append(frmFormEdit->HintText());
        EXPECT_EQ(frmFormEdit->sMove->y(), 10);
        EXPECT_EQ(edit->x(), 3);
    }
    EXPECT_EQ(lefts, (QList<int>{11, 19, 27, 27}));
    EXPECT_EQ(hints, (QStringList{"11,10", "19,10", "27,10"}));
    frmFormEdit->EditMouseUp(edit, 30, 5);
    // The control lands on 27, not on a multiple of 8: steps are added to the old position and the
    // offset of 3 is kept.
    EXPECT_EQ(edit->pos(), QPoint(27, 10));
    EXPECT_FALSE(frmFormEdit->sMove->isVisible());
    EXPECT_FALSE(frmFormEdit->ShowHint());
    EXPECT_FALSE(frmFormEdit->MoveActive);
    // The handles follow the drop: 27 - 5 = 22 and 10 - 5 = 5.
    EXPECT_EQ(Pos(frmFormEdit->sLeftTop), QPoint(22, 5));
    EXPECT_EQ(frmObjInspector->ListBox->currentItem()->text(), QStringLiteral("edit1"));
    EXPECT_EQ(frmFormEdit->SheetRequests, QStringList{"edit1"});
}

// Same drag as before, but through Qt's event delivery, which shows that the control's mouse
// events are wired to the handlers. The local point 30,5 can be repeated because the control
// stands still until the release, and three moves are enough for three cells.
TEST_F(DesignSurfaceTest, RealMouseEventsReachTheHandlers) {
    TEdit* edit = Add<TEdit>("edit1", ControlKind::Edit, {3, 10, 121, 21});
    auto send = [&](QEvent::Type type, QPoint p, Qt::MouseButtons buttons) {
        QMouseEvent e(type, p, edit->mapToGlobal(p), Qt::LeftButton, buttons, Qt::NoModifier);
        QCoreApplication::sendEvent(edit, &e);
    };
    send(QEvent::MouseButtonPress, {5, 5}, Qt::LeftButton);
    for (int i = 0; i < 3; ++i)
        send(QEvent::MouseMove, {30, 5}, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, {30, 5}, Qt::NoButton);
    EXPECT_EQ(edit->pos(), QPoint(27, 10));
}

// The handle is grabbed at 2,2 and pulled to 20,3. That is 18 pixels across, or two cells, and 1
// pixel down, or none. The width therefore goes 75, 83, 91 and stops, while the height stays 25.
TEST_F(DesignSurfaceTest, ResizingByTheBottomRightHandle) {
    Add<TMyButton>("button1", ControlKind::Button, {16, 24, 75, 25});
    frmFormEdit->ShowSizeHandles("button1");
    TShape* h = frmFormEdit->sRightBot;
    frmFormEdit->sRightBotMouseDown(h, 2, 2);
    QList<int> widths;
    QStringList hints;
    for (int i = 0; i < 3; ++i) {
        frmFormEdit->sRightBotMouseMove(h, 20, 3);
        widths.append(frmFormEdit->sMove->width());
        EXPECT_EQ(frmFormEdit->sMove->height(), 25);
        if (!hints.contains(frmFormEdit->HintText()))
            hints.append(frmFormEdit->HintText());
    }
    EXPECT_EQ(widths, (QList<int>{83, 91, 91}));
    EXPECT_EQ(hints, (QStringList{"83,25", "91,25"}));
    frmFormEdit->sRightBotMouseUp(h, 20, 3);
    QWidget* b = frmFormEdit->FindDesignedControl("button1");
    EXPECT_EQ(b->geometry(), QRect(16, 24, 91, 25));
    // The corner handle sits at the new right and bottom edges: 16 + 91 = 107 and 24 + 25 = 49.
    EXPECT_EQ(Pos(frmFormEdit->sRightBot), QPoint(107, 49));
    EXPECT_EQ(frmFormEdit->SheetRequests, QStringList{"button1"});
    EXPECT_FALSE(QFile::exists(AppPath("project.ini")) &&
                 ProjectIni->SectionExists("button1"));  // a resize stores nothing
}

// Dragging the top left corner must keep the opposite corner in place. One event gives one step on
// each axis however far the mouse went, so -90,-30 moves left from 16 to 8 and top from 24 to 16
// while the size grows to 83x33. Right and bottom stay at 91 and 49.
TEST_F(DesignSurfaceTest, LeftAndTopHandlesMoveTheBandWithTheEdge) {
    Add<TMyButton>("button1", ControlKind::Button, {16, 24, 75, 25});
    frmFormEdit->ShowSizeHandles("button1");
    frmFormEdit->sLeftTopMouseDown(frmFormEdit->sLeftTop, 0, 0);
    frmFormEdit->sLeftTopMouseMove(frmFormEdit->sLeftTop, -90, -30);
    EXPECT_EQ(frmFormEdit->sMove->geometry(), QRect(8, 16, 83, 33));
    frmFormEdit->sLeftTopMouseUp(frmFormEdit->sLeftTop, 0, 0);
    EXPECT_EQ(frmFormEdit->FindDesignedControl("button1")->geometry(), QRect(8, 16, 83, 33));
}

// A missing control is reported when a move or a resize begins. The later steps of that move stay
// silent, so one drag gives one box and not one for each mouse event.
TEST_F(DesignSurfaceTest, UnknownNamesAreReportedWhereTheyMatter) {
    frmFormEdit->BeginMove("ghost1", 0, 0);
    ASSERT_EQ(Boxes().size(), 1);
    EXPECT_EQ(Boxes()[0].text, QStringLiteral("Произошла ошибка при поиске компонента с именем 'ghost1'"));
    EXPECT_EQ(Boxes()[0].icon, MsgIcon::Error);
    // The failed lookup doesn't stop the start: the band is shown and the name is selected, which
    // is why TrackMove and EndMove must cope with a control that isn't there.
    EXPECT_TRUE(frmFormEdit->sMove->isVisible());
    EXPECT_EQ(SelectedCtrlName, QStringLiteral("ghost1"));
    frmFormEdit->TrackMove("ghost1", 10, 10, true);
    frmFormEdit->EndMove("ghost1");
    EXPECT_FALSE(frmFormEdit->ShowHint());
    EXPECT_EQ(Boxes().size(), 1);
    frmFormEdit->BeginResize("ghost1");
    EXPECT_EQ(Boxes().size(), 2);
}

// Keys sent to a designed control act on the design and not on the control's own editing. Each
// arrow moves it by 8 and asks for its sheet again, and Shift makes no difference to Down.
TEST_F(DesignSurfaceTest, ArrowKeysMoveByEightAndRebuildTheSheet) {
    TEdit* edit = Add<TEdit>("edit1", ControlKind::Edit, {16, 16, 121, 21});
    frmFormEdit->ShowSizeHandles("edit1");
    const QPoint handle = Pos(frmFormEdit->sLeftTop);
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        QPoint after;
    } cases[] = {{Qt::Key_Right, Qt::NoModifier, {24, 16}},
                 {Qt::Key_Up, Qt::NoModifier, {24, 8}},
                 {Qt::Key_Down, Qt::ShiftModifier, {24, 16}}};
    for (const auto& c : cases) {
        QKeyEvent e(QEvent::KeyPress, c.key, c.mods);
        QCoreApplication::sendEvent(edit, &e);
        EXPECT_EQ(edit->pos(), c.after);
    }
    EXPECT_EQ(frmFormEdit->SheetRequests, (QStringList{"edit1", "edit1", "edit1"}));
    // The handles go with the control the keys moved.
    EXPECT_EQ(Pos(frmFormEdit->sLeftTop), handle + QPoint(8, 0));
    edit->setText("abc");
    // With the cursor before "abc" an ordinary Delete would remove the "a", so the unchanged text
    // proves that the edit didn't handle the key as well.
    edit->setCursorPosition(0);
    frmFormEdit->SheetRequests.clear();
    QKeyEvent del(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
    QCoreApplication::sendEvent(edit, &del);
    // The edit is read after its removal from the design, so the widget has to outlive the key
    // event that deletes it.
    EXPECT_EQ(edit->text(), QStringLiteral("abc"));  // nothing more happened to it
    EXPECT_EQ(frmFormEdit->FindDesignedControl("edit1"), nullptr);
    EXPECT_EQ(frmObjInspector->SheetValue(0), QStringLiteral("Form"));
}

// Delete pressed on the surface removes the selected control. When SelectedCtrlName names the
// surface itself nothing is removed, even though the sheet still shows button2.
TEST_F(DesignSurfaceTest, DeleteOnTheSurfaceUnlessItIsSelectedItself) {
    Add<TMyButton>("button1", ControlKind::Button, {0, 0, 75, 25});
    Add<TMyButton>("button2", ControlKind::Button, {0, 40, 75, 25});
    frmObjInspector->vle->SetStrings({"Name=button1", "ID=1"});
    SelectedCtrlName = "button1";
    frmFormEdit->FormKeyDown(Qt::Key_Delete);
    EXPECT_EQ(frmFormEdit->FindDesignedControl("button1"), nullptr);
    frmObjInspector->vle->SetStrings({"Name=button2", "ID=2"});
    SelectedCtrlName = "frmFormEdit";
    frmFormEdit->FormKeyDown(Qt::Key_Delete);
    EXPECT_NE(frmFormEdit->FindDesignedControl("button2"), nullptr);
}

// Moving or sizing the surface writes into the form sheet by fixed row: 9 height, 11 left, 13 top,
// 15 width. The events need a Pump before the rows can be read.
TEST_F(DesignSurfaceTest, SurfaceGeometryGoesToTheFormSheet) {
    ASSERT_EQ(frmObjInspector->SheetRowCount(), 16);
    frmFormEdit->move(400, 100);
    Pump();
    EXPECT_EQ(frmObjInspector->SheetValue(11), QStringLiteral("400"));
    EXPECT_EQ(frmObjInspector->SheetValue(13), QStringLiteral("100"));
    // The arguments are left, top, width and height, so 300 belongs in row 9 and 400 in row 15.
    frmFormEdit->SetOuterGeometry(400, 100, 400, 300);
    Pump();
    EXPECT_EQ(frmObjInspector->SheetValue(9), QStringLiteral("300"));
    EXPECT_EQ(frmObjInspector->SheetValue(15), QStringLiteral("400"));
    // Under a control's sheet a move brings the form sheet back.
    frmObjInspector->vle->SetStrings({"Name=button1", "ID=1"});
    frmFormEdit->move(300, 90);
    Pump();
    EXPECT_EQ(frmObjInspector->SheetRowCount(), 16);
    EXPECT_EQ(frmObjInspector->SheetValue(0), QStringLiteral("Form"));
}

// A kind comes from the registration and can't be told from the widget class: TImage stands for an
// image and an open dialog, TShape for a shape and a bevel. Lookup ignores case, and the surface's
// own handles count as no kind.
TEST_F(DesignSurfaceTest, RegistryGivesKindsAndClearingKeepsTheTrayIcon) {
    Add<TMyButton>("button1", ControlKind::Button, {0, 0, 75, 25});
    Add<TImage>("image1000", ControlKind::Image, {0, 40, 33, 33});
    Add<TImage>("opendlg1", ControlKind::OpenDialog, {0, 80, 25, 25});
    Add<TShape>("shape1000", ControlKind::Shape, {50, 0, 25, 25});
    Add<TShape>("bevel1", ControlKind::Bevel, {50, 40, 25, 25});
    frmObjInspector->ListBox->addItem("trayicon");
    frmFormEdit->trayicon->show();
    const struct {
        const char* name;
        ControlKind kind;
    } cases[] = {{"button1", ControlKind::Button},   {"IMAGE1000", ControlKind::Image},
                 {"opendlg1", ControlKind::OpenDialog}, {"shape1000", ControlKind::Shape},
                 {"bevel1", ControlKind::Bevel},     {"trayicon", ControlKind::TrayIcon},
                 {"Button", ControlKind::None},      {"sLeftTop", ControlKind::None}};
    for (const auto& c : cases)
        EXPECT_EQ(frmFormEdit->KindOf(c.name), c.kind) << c.name;
    SelectedCtrlName = "bevel1";
    frmObjInspector->vle->SetStrings({"Name=bevel1"});
    // Clearing empties the whole list, the tray icon's line included, but the icon itself is just
    // hidden and can still be found. The selection and the open sheet are left alone, so both
    // still name the removed bevel1.
    frmFormEdit->ClearDesignedControls();
    Pump();
    EXPECT_EQ(frmObjInspector->ListBox->count(), 0);
    EXPECT_EQ(frmFormEdit->FindDesignedControl("button1"), nullptr);
    EXPECT_EQ(frmFormEdit->FindDesignedControl("image1000"), nullptr);
    EXPECT_NE(frmFormEdit->FindDesignedControl("trayicon"), nullptr);
    EXPECT_FALSE(frmFormEdit->trayicon->isVisible());
    EXPECT_EQ(SelectedCtrlName, QStringLiteral("bevel1"));
    EXPECT_EQ(frmObjInspector->SheetValue(0), QStringLiteral("bevel1"));
}

// The handles act on whatever SelectedCtrlName holds, so entering a control has to change it. If
// it stayed on button1, the drag below would widen the button; instead one step takes the check
// box from 97 to 105.
TEST_F(DesignSurfaceTest, ShowingHandlesSelectsTheControl) {
    TCheckBox* box = Add<TCheckBox>("checkbox1", ControlKind::CheckBox, {40, 40, 97, 17});
    Add<TMyButton>("button1", ControlKind::Button, {0, 0, 75, 25});
    SelectedCtrlName = "button1";
    frmFormEdit->CheckBoxEnter(box);
    EXPECT_EQ(SelectedCtrlName, QStringLiteral("checkbox1"));
    frmFormEdit->sRightBotMouseDown(frmFormEdit->sRightBot, 0, 0);
    frmFormEdit->sRightBotMouseMove(frmFormEdit->sRightBot, 20, 0);
    frmFormEdit->sRightBotMouseUp(frmFormEdit->sRightBot, 0, 0);
    EXPECT_EQ(box->width(), 105);
    EXPECT_EQ(frmFormEdit->FindDesignedControl("button1")->width(), 75);
}

TEST_F(DesignSurfaceTest, ComboBoxDragDropsOnTheGrid) {
    auto* combo = Add<TComboBox>("combobox1", ControlKind::ComboBox, {16, 16, 145, 21});
    frmFormEdit->ComboBoxStartDock(combo, QCursor::pos());
    // The drop point is in screen terms. Taking off the window's position, the frame and the
    // MoveRect offsets leaves 45,70 inside the surface, which truncates to the cell corner 40,64.
    // The start call comes first because the offsets are read here.
    frmFormEdit->DropCombo(combo, frmFormEdit->OuterLeft() + frmFormEdit->MoveRectLeft + 45,
                           frmFormEdit->OuterTop() + FrameHeight + frmFormEdit->MoveRectTop + 70);
    EXPECT_EQ(combo->parentWidget(), frmFormEdit);
    EXPECT_EQ(combo->pos(), QPoint(40, 64));
    EXPECT_EQ(frmObjInspector->ListBox->currentItem()->text(), QStringLiteral("combobox1"));
    EXPECT_EQ(frmFormEdit->SheetRequests, QStringList{"combobox1"});
    frmFormEdit->ComboBoxEndDock(combo, 0, 0);  // already on the surface: nothing happens
    EXPECT_EQ(combo->pos(), QPoint(40, 64));
}

// Without a mouse down, moves and releases must not touch the box or ask for a sheet. After one, 9
// pixels make a single cell and x goes from 8 to 16.
TEST_F(DesignSurfaceTest, GroupBoxMovesOnlyWhileAMoveRuns) {
    auto* box = Add<TGroupBox>("groupbox1", ControlKind::GroupBox, {8, 8, 185, 105});
    frmFormEdit->GroupBoxMouseMove(box, 40, 40);
    frmFormEdit->GroupBoxMouseUp(box, 40, 40);
    EXPECT_TRUE(frmFormEdit->SheetRequests.isEmpty());
    frmFormEdit->GroupBoxMouseDown(box, 0, 0);
    frmFormEdit->GroupBoxMouseMove(box, 9, 0);
    frmFormEdit->GroupBoxMouseUp(box, 9, 0);
    EXPECT_EQ(box->pos(), QPoint(16, 8));
    EXPECT_EQ(frmFormEdit->SheetRequests, QStringList{"groupbox1"});
}

// OnDblClick may be empty, so the first event must pass without a call. Once it is set, the
// handler receives the button itself as the sender.
TEST_F(DesignSurfaceTest, ButtonDoubleClickGoesToItsHandlerOnly) {
    auto* button = Add<TMyButton>("button1", ControlKind::Button, {0, 0, 75, 25});
    QMouseEvent dbl(QEvent::MouseButtonDblClick, QPointF(3, 3), button->mapToGlobal(QPointF(3, 3)), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(button, &dbl);  // no handler: ignored
    QObject* got = nullptr;
    button->OnDblClick = [&](QObject* s) { got = s; };
    QCoreApplication::sendEvent(button, &dbl);
    EXPECT_EQ(got, button);
}

// The menu item's check mark has to follow the window also when the window is closed or shown by
// code and not through the menu.
TEST_F(DesignSurfaceTest, WindowToggleFollowsTheSurface) {
    frmFormEdit->Close();
    EXPECT_FALSE(frmMain->nFormEd->isChecked());
    frmFormEdit->Show();
    EXPECT_TRUE(frmMain->nFormEd->isChecked());
}

}  // namespace
}  // namespace qx::test
