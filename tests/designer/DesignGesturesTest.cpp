// The design surface driven as a person drives it: mouse presses, motions and releases and
// key presses delivered through the window system layer to whatever widget is under the
// mouse or holds the focus, so that grabs, propagation and focus behave as on screen.
#define QTEST_QPA_MOUSE_HANDLING  // mouse events enter through the window, not the widget
#include <QApplication>
#include <QTest>
#include <QMenu>
#include <QToolBar>

#include "app/MainUnit.h"
#include "designer/DesignerState.h"
#include "designer/TfrmFormEdit.h"
#include "designer/TfrmObjInsp.h"
#include "platform/DesignStore.h"
#include "support/AppFixture.h"
#include "support/QtPrinters.h"
#include "workspace/TfrmCodeEdit.h"
#include "workspace/TfrmMain.h"

namespace qx::test {
namespace {

class DesignGesturesTest : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        Start();
        frmFormEdit->show();
        frmFormEdit->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(frmFormEdit));
    }

    // A click on a palette button of the main strip.
    static void ClickPalette(const char* name) {
        QWidget* button = frmMain->ToolBar->widgetForAction(frmMain->PaletteButton(QString::fromLatin1(name)));
        ASSERT_TRUE(button);
        QTest::mouseClick(button, Qt::LeftButton);
    }
    // Places a control of the palette kind by a click on the surface.
    static QWidget* Place(const char* paletteButton, QPoint at) {
        ClickPalette(paletteButton);
        QTest::mouseClick(frmFormEdit, Qt::LeftButton, {}, at);
        return frmFormEdit->FindDesignedControl(frmObjInspector->SheetValue(0));
    }
    // The middle of a widget in surface coordinates.
    static QPoint CentreOf(QWidget* w) { return w->geometry().center(); }

    // Presses at a point of the surface (on whatever lies there), moves the mouse by
    // (dx, dy) in the given number of motion events and releases. The band's geometry
    // after each motion is recorded.
    QList<QRect> Drag(QPoint from, int dx, int dy, int steps = 10, bool release = true) {
        QList<QRect> band;
        QTest::mousePress(frmFormEdit, Qt::LeftButton, {}, from);
        for (int i = 1; i <= steps; ++i) {
            QTest::mouseMove(frmFormEdit, from + QPoint(dx * i / steps, dy * i / steps));
            band.append(frmFormEdit->sMove->isVisible() ? frmFormEdit->sMove->geometry() : QRect());
        }
        if (release)
            QTest::mouseRelease(frmFormEdit, Qt::LeftButton, {}, from + QPoint(dx, dy));
        return band;
    }

    // All eight handles shown and placed around the control's bounds.
    static void ExpectHandlesAround(QWidget* c) {
        const int l = c->x(), t = c->y(), w = c->width(), h = c->height();
        const struct {
            TShape* handle;
            QPoint at;
        } handles[] = {
            {frmFormEdit->sLeftTop, {l - 5, t - 5}},           {frmFormEdit->sLeftCent, {l - 5, h / 2 + t - 2}},
            {frmFormEdit->sLeftBot, {l - 5, t + h}},           {frmFormEdit->sCentBot, {w / 2 + l - 2, t + h}},
            {frmFormEdit->sRightBot, {l + w, t + h}},          {frmFormEdit->sRightCent, {l + w, h / 2 + t - 2}},
            {frmFormEdit->sRightTop, {l + w, t - 5}},          {frmFormEdit->sCentTop, {w / 2 + l - 2, t - 5}},
        };
        for (const auto& hd : handles) {
            EXPECT_TRUE(hd.handle->isVisible()) << hd.handle->objectName().toStdString();
            EXPECT_EQ(hd.handle->pos(), hd.at) << hd.handle->objectName().toStdString();
        }
    }
    // The control is the one the inspector shows: its sheet and its list entry.
    static void ExpectSelected(QWidget* c) {
        EXPECT_EQ(frmObjInspector->SheetValue(0), c->objectName());
        QListWidgetItem* item = frmObjInspector->ListBox->currentItem();
        ASSERT_TRUE(item);
        EXPECT_EQ(item->text(), c->objectName());
        EXPECT_EQ(SelectedCtrlName, c->objectName());
    }
    // Keys typed while the surface is the active window, one after another.
    static void TypeOnSurface(const char* text) {
        for (const char* c = text; *c; ++c)
            QTest::keyClick(frmFormEdit->windowHandle(), *c);
    }
    // Chooses an item of the design popup, opened by a right click at a point of a widget.
    static void ChooseFromPopup(QWidget* on, QPoint at, const char* item) {
        QTest::mouseClick(on, Qt::RightButton, {}, at);
        QMenu* menu = frmMain->PopupMenu1;
        ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(frmMain->MenuItem(item)).center());
        QTRY_VERIFY(!menu->isVisible());
    }
    // What the user could have changed by typing: each control's text and its store
    // section, with its values.
    static QStringList DesignTexts(const QStringList& names) {
        QStringList out;
        for (const QString& name : names) {
            QWidget* c = frmFormEdit->FindDesignedControl(name);
            if (auto* e = qobject_cast<QLineEdit*>(c))
                out.append(name + ": " + e->text());
            else if (auto* b = qobject_cast<QAbstractButton*>(c))
                out.append(name + ": " + b->text() + (b->isChecked() ? " checked" : ""));
            else if (auto* m = qobject_cast<QPlainTextEdit*>(c))
                out.append(name + ": " + m->toPlainText());
            for (const QString& key : ProjectIni->ReadSection(name))
                out.append(name + "." + key + "=" + ProjectIni->ReadString(name, key, ""));
        }
        return out;
    }
    static QString SheetRow(const char* key) {
        for (int row = 0; row < frmObjInspector->SheetRowCount(); ++row)
            if (frmObjInspector->vle->Key(row) == QLatin1String(key))
                return frmObjInspector->SheetValue(row);
        return QString();
    }
};

TEST_F(DesignGesturesTest, ResizingByTheBottomRightHandleFollowsTheMouseInSteps) {
    QWidget* button = Place("CreateButton", {110, 60});
    ASSERT_TRUE(button);
    EXPECT_EQ(button->geometry(), QRect(104, 56, 75, 25));
    ExpectHandlesAround(button);

    const QPoint handle = frmFormEdit->sRightBot->geometry().center();
    const QList<QRect> band = Drag(handle, 40, 16);
    // One 8-pixel step at a time, on both axes, from the button's own bounds.
    QList<int> widths;
    for (const QRect& r : band) {
        ASSERT_TRUE(r.isValid());
        EXPECT_EQ(r.topLeft(), QPoint(104, 56));
        if (widths.isEmpty() || widths.last() != r.width())
            widths.append(r.width());
    }
    EXPECT_EQ(widths, (QList<int>{83, 91, 99, 107, 115}));
    EXPECT_EQ(frmFormEdit->HintText(), QStringLiteral("115,41"));

    EXPECT_EQ(button->geometry(), QRect(104, 56, 115, 41));
    EXPECT_FALSE(frmFormEdit->sMove->isVisible());
    EXPECT_FALSE(frmFormEdit->ResizeActive);
    EXPECT_FALSE(frmFormEdit->ShowHint());
    ExpectHandlesAround(button);
    EXPECT_EQ(SheetRow("Width"), QStringLiteral("115"));
    EXPECT_EQ(SheetRow("Height"), QStringLiteral("41"));

    frmMain->nMASMClick(frmMain);
    EXPECT_EQ(ProjectIni->ReadString("button1", "Width", ""), QStringLiteral("115"));
    EXPECT_EQ(ProjectIni->ReadString("button1", "Height", ""), QStringLiteral("41"));

    // Nothing is left over the button: a click reaches it and selects it.
    frmFormEdit->FormClick(frmFormEdit);
    ASSERT_EQ(frmObjInspector->SheetValue(0), QStringLiteral("Form"));
    QTest::mouseClick(frmFormEdit, Qt::LeftButton, {}, CentreOf(button));
    EXPECT_EQ(QApplication::widgetAt(frmFormEdit->mapToGlobal(CentreOf(button))), button);
    ExpectSelected(button);
    ExpectHandlesAround(button);
}

TEST_F(DesignGesturesTest, EachHandleMovesItsOwnEdges) {
    // Every handle dragged by (+16, +16) from a button at (104, 56, 75, 25).
    const struct {
        const char* handle;
        QRect expected;
    } cases[] = {
        {"sLeftTop", {120, 72, 59, 9}},   {"sCentTop", {104, 72, 75, 9}},  {"sRightTop", {104, 72, 91, 9}},
        {"sLeftCent", {120, 56, 59, 25}}, {"sRightCent", {104, 56, 91, 25}}, {"sLeftBot", {120, 56, 59, 41}},
        {"sCentBot", {104, 56, 75, 41}},  {"sRightBot", {104, 56, 91, 41}},
    };
    QWidget* button = Place("CreateButton", {110, 60});
    ASSERT_TRUE(button);
    for (const auto& c : cases) {
        button->setGeometry(104, 56, 75, 25);
        QTest::mouseClick(frmFormEdit, Qt::LeftButton, {}, CentreOf(button));
        auto* handle = frmFormEdit->findChild<TShape*>(QString::fromLatin1(c.handle));
        ASSERT_TRUE(handle && handle->isVisible()) << c.handle;
        Drag(handle->geometry().center(), 16, 16, 8);
        EXPECT_EQ(button->geometry(), c.expected) << c.handle;
        EXPECT_FALSE(frmFormEdit->sMove->isVisible()) << c.handle;
        ExpectHandlesAround(button);
    }
}

TEST_F(DesignGesturesTest, TheTopLeftHandleMovesTheCornerAndGrowsTheButton) {
    QWidget* button = Place("CreateButton", {110, 60});
    ASSERT_TRUE(button);
    Drag(frmFormEdit->sLeftTop->geometry().center(), -16, -8);
    EXPECT_EQ(button->geometry(), QRect(88, 48, 91, 33));
    EXPECT_EQ(SheetRow("Left"), QStringLiteral("88"));
    EXPECT_EQ(SheetRow("Top"), QStringLiteral("48"));
    ExpectHandlesAround(button);
}

TEST_F(DesignGesturesTest, AMovedControlStaysSelectedAndTheArmedPaletteWaits) {
    QWidget* button = Place("CreateButton", {110, 60});
    ASSERT_TRUE(button);
    ClickPalette("CreateLabel");
    frmFormEdit->activateWindow();
    const int controls = frmObjInspector->ListBox->count();

    const QList<QRect> band = Drag(CentreOf(button), 48, 24, 12);
    EXPECT_EQ(band.last(), QRect(152, 80, 75, 25));
    EXPECT_EQ(button->geometry(), QRect(152, 80, 75, 25));
    EXPECT_FALSE(frmFormEdit->sMove->isVisible());
    ExpectHandlesAround(button);
    ExpectSelected(button);
    EXPECT_EQ(SheetRow("Left"), QStringLiteral("152"));
    // The release was the button's, not the surface's: no label was placed.
    EXPECT_EQ(frmObjInspector->ListBox->count(), controls);
    EXPECT_FALSE(frmFormEdit->FindDesignedControl("label1"));
    EXPECT_TRUE(frmMain->PaletteButton("CreateLabel")->isChecked());
}

TEST_F(DesignGesturesTest, DraggingOtherKindsKeepsThemSelected) {
    const char* const kinds[] = {"CreateLabel", "CreateEdit", "CreateMemo", "CreateCheckBox", "CreateRadioButton",
                                 "CreateListBox", "CreateGroupBox", "CreateShape"};
    int y = 8;
    for (const char* kind : kinds) {
        QWidget* c = Place(kind, {16, y});
        ASSERT_TRUE(c) << kind;
        const QRect before = c->geometry();
        Drag(before.topLeft() + QPoint(3, 3), 16, 8, 6);
        EXPECT_EQ(c->geometry(), before.translated(16, 8)) << kind;
        EXPECT_FALSE(frmFormEdit->sMove->isVisible()) << kind;
        EXPECT_EQ(frmObjInspector->SheetValue(0), c->objectName()) << kind;
        c->hide();  // out of the way of the next one
        y += 8;
    }
}

TEST_F(DesignGesturesTest, ADroppedComboBoxKeepsTheKeyboard) {
    QWidget* edit = Place("CreateEdit", {16, 16});
    QWidget* combo = Place("CreateComboBox", {16, 64});
    ASSERT_TRUE(edit && combo);
    Drag(CentreOf(combo), 48, 24, 8);
    // The drag starts at the first motion, (6, 3) from the press; the box goes where the
    // mouse takes it from there, snapped to the grid.
    EXPECT_EQ(combo->pos(), QPoint((16 + 4 + 42) / 8 * 8, (64 + 21) / 8 * 8));
    EXPECT_EQ(combo->parentWidget(), frmFormEdit);
    ExpectHandlesAround(combo);
    EXPECT_EQ(frmObjInspector->SheetValue(0), QStringLiteral("combobox1"));
    // The keys move the box the handles and the sheet are on, not the edit.
    EXPECT_EQ(QApplication::focusWidget(), combo);
    QTest::keyClick(frmFormEdit->windowHandle(), Qt::Key_Delete);
    QCoreApplication::processEvents();
    EXPECT_FALSE(frmFormEdit->FindDesignedControl("combobox1"));
    EXPECT_EQ(frmFormEdit->FindDesignedControl("edit1"), edit);
}

TEST_F(DesignGesturesTest, ThePlacedTrayIconKeepsItsPicturesSize) {
    // The last move's band was a large memo's; ending the tray icon's placement does not
    // give the icon that size.
    QWidget* memo = Place("CreateMemo", {16, 16});
    ASSERT_TRUE(memo);
    Drag(memo->geometry().topLeft() + QPoint(20, 20), 8, 8, 2);
    ClickPalette("CreateTrayIcon");
    QTest::mouseClick(frmFormEdit, Qt::LeftButton, {}, {250, 130});
    const QSize picture = frmFormEdit->trayicon->pixmap().size();
    EXPECT_LE(picture.width(), 32);
    EXPECT_EQ(frmFormEdit->trayicon->geometry(), QRect(QPoint(248, 128), picture));
    ExpectHandlesAround(frmFormEdit->trayicon);
}

TEST_F(DesignGesturesTest, ArrowKeysMoveTheSelectedButtonAndKeepTheFocusOnIt) {
    QWidget* button1 = Place("CreateButton", {110, 60});
    QWidget* button2 = Place("CreateButton", {110, 120});
    ASSERT_TRUE(button1 && button2);
    const QRect other = button2->geometry();
    QTest::mouseClick(frmFormEdit, Qt::LeftButton, {}, CentreOf(button1));
    ASSERT_EQ(QApplication::focusWidget(), button1);
    // Keys go to the window, which hands them to its focus widget.
    for (Qt::Key key : {Qt::Key_Right, Qt::Key_Right, Qt::Key_Down})
        QTest::keyClick(frmFormEdit->windowHandle(), key);
    EXPECT_EQ(button1->pos(), QPoint(120, 64));
    EXPECT_EQ(button2->geometry(), other);
    EXPECT_EQ(QApplication::focusWidget(), button1);
    ExpectHandlesAround(button1);
    ExpectSelected(button1);

    QTest::keyClick(frmFormEdit->windowHandle(), Qt::Key_Delete);
    QCoreApplication::processEvents();
    EXPECT_FALSE(frmFormEdit->FindDesignedControl("button1"));
    EXPECT_EQ(frmFormEdit->FindDesignedControl("button2"), button2);
    EXPECT_EQ(button2->geometry(), other);
}

TEST_F(DesignGesturesTest, AReleaseOutsideTheSurfaceEndsTheResize) {
    QWidget* button = Place("CreateButton", {110, 60});
    ASSERT_TRUE(button);
    const QPoint handle = frmFormEdit->sRightBot->geometry().center();
    Drag(handle, 16, 8, 4, /*release=*/false);
    QTest::mouseRelease(frmFormEdit, Qt::LeftButton, {}, QPoint(-300, -200));
    // The mouse's way out to the release point took one more step back on each axis.
    EXPECT_EQ(button->geometry(), QRect(104, 56, 83, 25));
    EXPECT_FALSE(frmFormEdit->ResizeActive);
    EXPECT_FALSE(frmFormEdit->sMove->isVisible());
    ExpectHandlesAround(button);
}

TEST_F(DesignGesturesTest, InterruptedGesturesEndAtTheBand) {
    // The surface losing activation mid-drag, or a further press while one lasts, ends the
    // move or resize with the control at the band's last bounds.
    enum class Gesture { Resize, Move };
    enum class Interruption { Deactivation, Press };
    const struct {
        Gesture gesture;
        Interruption by;
        QRect expected;
    } cases[] = {
        {Gesture::Resize, Interruption::Deactivation, {104, 56, 91, 33}},
        {Gesture::Resize, Interruption::Press, {104, 56, 91, 33}},
        {Gesture::Move, Interruption::Deactivation, {120, 64, 75, 25}},
        {Gesture::Move, Interruption::Press, {120, 64, 75, 25}},
    };
    QWidget* button = Place("CreateButton", {110, 60});
    ASSERT_TRUE(button);
    for (const auto& c : cases) {
        button->setGeometry(104, 56, 75, 25);
        frmFormEdit->activateWindow();
        QTest::mouseClick(frmFormEdit, Qt::LeftButton, {}, CentreOf(button));
        const QPoint from = c.gesture == Gesture::Resize ? frmFormEdit->sRightBot->geometry().center()
                                                         : CentreOf(button);
        Drag(from, 16, 8, 4, /*release=*/false);
        if (c.by == Interruption::Deactivation) {
            frmCodeEdit->activateWindow();
            QTRY_VERIFY(!frmFormEdit->isActiveWindow());
        } else {
            QTest::mousePress(frmFormEdit, Qt::RightButton, {}, from + QPoint(16, 8));
        }
        EXPECT_EQ(button->geometry(), c.expected);
        EXPECT_FALSE(frmFormEdit->ResizeActive);
        EXPECT_FALSE(frmFormEdit->MoveActive);
        EXPECT_FALSE(frmFormEdit->sMove->isVisible());
        ExpectHandlesAround(button);
        // The release that follows changes nothing more.
        frmFormEdit->activateWindow();
        QTest::mouseRelease(frmFormEdit, Qt::LeftButton, {}, from + QPoint(40, 40));
        QTest::mouseRelease(frmFormEdit, Qt::RightButton, {}, from + QPoint(40, 40));
        EXPECT_EQ(button->geometry(), c.expected);
        EXPECT_FALSE(frmFormEdit->sMove->isVisible());
    }
}

// Controls that size themselves to what they show (a static text to its caption, a
// dialog's icon to its picture) do so when a handle drag ends; the handles and the sheet
// then speak of the bounds the control took.
TEST_F(DesignGesturesTest, AResizedControlThatSizesItselfIsFramedAsItEnds) {
    const struct {
        const char* palette;
        const char* handle;
        QPoint drag;
        QPoint topLeft;  // where the control ends
    } cases[] = {
        {"CreateLabel", "sLeftCent", {-24, 0}, {80, 56}},
        {"CreateLabel", "sRightBot", {40, 16}, {104, 56}},
        {"CreateLabel", "sLeftTop", {-16, -16}, {88, 48}},
        {"CreateOpenDialog", "sRightBot", {24, 24}, {104, 56}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.palette << " " << c.handle);
        frmFormEdit->ClearDesignedControls();
        frmFormEdit->FormClick(frmFormEdit);
        QWidget* control = Place(c.palette, {104, 56});
        ASSERT_TRUE(control);
        if (frmObjInspector->vle->Key(2) == QLatin1String("Caption")) {
            frmObjInspector->vle->SetValue(2, QStringLiteral("Имя:"));
            frmMain->nApplyPropClick(frmMain);
        }
        const QSize own = control->size();
        QTest::mouseClick(frmFormEdit, Qt::LeftButton, {}, CentreOf(control));
        auto* handle = frmFormEdit->findChild<TShape*>(QString::fromLatin1(c.handle));
        ASSERT_TRUE(handle && handle->isVisible());
        Drag(handle->geometry().center(), c.drag.x(), c.drag.y(), 6);
        EXPECT_FALSE(frmFormEdit->sMove->isVisible());
        EXPECT_EQ(control->geometry(), QRect(c.topLeft, own));
        ExpectHandlesAround(control);
        EXPECT_EQ(frmObjInspector->SheetValue(0), control->objectName());
        for (const auto& [row, value] : {std::pair{"Left", control->x()}, {"Top", control->y()},
                                         {"Width", control->width()}, {"Height", control->height()}})
            if (!SheetRow(row).isEmpty())
                EXPECT_EQ(SheetRow(row), QString::number(value)) << row;
    }
}

// Delete, by its key, the control's popup or the list's popup, leaves the keys with the
// surface itself: what is typed next changes no control that the user does not see
// selected, and a second Delete deletes nothing. (A check box, unlike a memo, would hand
// the focus on to the next control when it goes.)
TEST_F(DesignGesturesTest, DeleteLeavesTheKeysWithTheSurface) {
    enum class By { Key, ControlPopup, ListPopup };
    const struct {
        int deleted;  // 0 the edit, 1 the memo, 2 the check box
        By by;
    } cases[] = {{1, By::Key}, {1, By::ControlPopup}, {1, By::ListPopup}, {2, By::Key}, {2, By::ControlPopup}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "control " << c.deleted << " by " << int(c.by));
        frmFormEdit->ClearDesignedControls();
        frmFormEdit->FormClick(frmFormEdit);
        frmFormEdit->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(frmFormEdit));
        QList<QWidget*> controls = {Place("CreateEdit", {16, 16}), Place("CreateMemo", {16, 48}),
                                    Place("CreateCheckBox", {16, 152})};
        ASSERT_FALSE(controls.contains(nullptr));
        frmMain->nApplyPropClick(frmMain);
        QWidget* deleted = controls.takeAt(c.deleted);
        const QString name = deleted->objectName();
        QStringList others;
        for (QWidget* w : controls)
            others.append(w->objectName());
        QTest::mouseClick(frmFormEdit, Qt::LeftButton, {}, CentreOf(deleted));
        ASSERT_EQ(QApplication::focusWidget(), deleted);
        ASSERT_EQ(frmObjInspector->SheetValue(0), name);
        const QStringList before = DesignTexts(others);

        if (c.by == By::Key) {
            QTest::keyClick(frmFormEdit->windowHandle(), Qt::Key_Delete);
        } else if (c.by == By::ControlPopup) {
            ASSERT_NO_FATAL_FAILURE(ChooseFromPopup(deleted, {8, 6}, "pDelete"));
        } else {
            QListWidget* list = frmObjInspector->ListBox;
            const QRect item = list->visualItemRect(list->findItems(name, Qt::MatchExactly).first());
            ASSERT_NO_FATAL_FAILURE(ChooseFromPopup(list->viewport(), item.center(), "pDelete"));
            frmFormEdit->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(frmFormEdit));
        }
        QCoreApplication::processEvents();
        EXPECT_FALSE(frmFormEdit->FindDesignedControl(name));
        EXPECT_EQ(QApplication::focusWidget(), frmFormEdit);
        EXPECT_EQ(frmObjInspector->SheetValue(0), QStringLiteral("Form"));

        TypeOnSurface("q ");
        QTest::keyClick(frmFormEdit->windowHandle(), Qt::Key_Delete);
        QCoreApplication::processEvents();
        frmMain->nApplyPropClick(frmMain);
        EXPECT_EQ(DesignTexts(others), before);
        for (int i = 0; i < controls.size(); ++i)
            EXPECT_EQ(frmFormEdit->FindDesignedControl(others[i]), controls[i]);
        EXPECT_EQ(QApplication::focusWidget(), frmFormEdit);
    }
}

// Bring to front and send to back leave the keys with the surface too, and the control
// framed.
TEST_F(DesignGesturesTest, FrontAndBackLeaveTheKeysWithTheSurface) {
    QWidget* edit = Place("CreateEdit", {16, 16});
    QWidget* check = Place("CreateCheckBox", {16, 48});
    ASSERT_TRUE(edit && check);
    frmMain->nApplyPropClick(frmMain);
    for (const char* item : {"pBringToFront", "pSendToBack"}) {
        SCOPED_TRACE(item);
        QTest::mouseClick(frmFormEdit, Qt::LeftButton, {}, CentreOf(edit));
        ASSERT_EQ(QApplication::focusWidget(), edit);
        const QStringList before = DesignTexts({"edit1", "checkbox1"});
        ASSERT_NO_FATAL_FAILURE(ChooseFromPopup(edit, {10, 10}, item));
        EXPECT_EQ(QApplication::focusWidget(), frmFormEdit);
        ExpectHandlesAround(edit);
        TypeOnSurface("q ");
        frmMain->nApplyPropClick(frmMain);
        EXPECT_EQ(DesignTexts({"edit1", "checkbox1"}), before);
    }
}

// Delete while the form's sheet is shown deletes nothing and leaves the focus where it
// was: here in a designed edit, whose text the key does not touch either.
TEST_F(DesignGesturesTest, DeleteWithTheFormsSheetDeletesNothing) {
    QWidget* edit = Place("CreateEdit", {16, 16});
    ASSERT_TRUE(edit);
    QTest::mouseClick(frmFormEdit, Qt::LeftButton, {}, CentreOf(edit));
    ASSERT_EQ(QApplication::focusWidget(), edit);
    frmFormEdit->move(frmFormEdit->pos() + QPoint(8, 0));  // shows the form's sheet
    QCoreApplication::processEvents();
    ASSERT_EQ(frmObjInspector->SheetValue(0), QStringLiteral("Form"));
    const QStringList before = DesignTexts({"edit1"});
    QTest::keyClick(frmFormEdit->windowHandle(), Qt::Key_Delete);
    QCoreApplication::processEvents();
    EXPECT_EQ(frmFormEdit->FindDesignedControl("edit1"), edit);
    EXPECT_EQ(QApplication::focusWidget(), edit);
    EXPECT_EQ(DesignTexts({"edit1"}), before);
}

}  // namespace
}  // namespace qx::test
