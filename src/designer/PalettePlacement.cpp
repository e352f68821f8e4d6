// Placing a control from the palette: a release over the empty surface, or a press inside
// a designed group box, places the armed kind at the point snapped to the 8-pixel grid.
#include <QMouseEvent>

#include "app/MainUnit.h"
#include "designer/DesignerState.h"
#include "designer/TfrmFormEdit.h"
#include "designer/TfrmObjInsp.h"
#include "platform/MessageBox.h"
#include "workspace/TfrmCodeEdit.h"
#include "workspace/TfrmMain.h"

namespace qx {

namespace {

// The palette buttons in the order a placement tests them.
const char* const kPlacementOrder[] = {
    "CreateButton",   "CreateLabel",    "CreateEdit",       "CreateMemo",       "CreateRichEdit",
    "CreateCheckBox", "CreateRadioButton", "CreateComboBox", "CreateListBox",    "CreateGroupBox",
    "CreateImage",    "CreateOpenDialog", "CreateSaveDialog", "CreateTrayIcon", "CreateShape",
    "CreateBevel"};

using Creation = void (TfrmMain::*)(QObject*);
// Maps a palette button to the main window's creation method. CreateTrayIcon has no entry and
// would give a null pointer, so both placement loops handle it before calling this. A new name in
// kPlacementOrder needs an entry here or the same early handling.
Creation CreationOf(const QString& button) {
    static const QHash<QString, Creation> ops = {
        {"CreateButton", &TfrmMain::nCrButtonClick},         {"CreateLabel", &TfrmMain::nCrLabelClick},
        {"CreateEdit", &TfrmMain::nCrEditClick},             {"CreateMemo", &TfrmMain::nCrMemoClick},
        {"CreateRichEdit", &TfrmMain::nCrRichEditClick},     {"CreateCheckBox", &TfrmMain::nCrCheckBoxClick},
        {"CreateRadioButton", &TfrmMain::nCrRadioButtonClick}, {"CreateComboBox", &TfrmMain::nCrComboBoxClick},
        {"CreateListBox", &TfrmMain::nCrListBoxClick},       {"CreateGroupBox", &TfrmMain::nCrGroupBoxClick},
        {"CreateImage", &TfrmMain::nCrImageClick},           {"CreateOpenDialog", &TfrmMain::nCrOpenDialogClick},
        {"CreateSaveDialog", &TfrmMain::nCrSaveDialogClick}, {"CreateShape", &TfrmMain::nCrShapeClick},
        {"CreateBevel", &TfrmMain::nCrBevelClick}};
    return ops.value(button);
}

TValueListEditor* Sheet() { return frmObjInspector->vle; }
// Row numbers depend on the kind of control the sheet shows, so left and top go to different rows
// in the branches below.
void Row(int row, int value) { Sheet()->SetValue(row, QString::number(value)); }
void Apply() { frmMain->nApplyPropClick(frmMain); }
// Finds the control by the name in the sheet's first row, so it has to run right after the
// creation method, while the sheet still shows the new control. The result can be null, and both
// callers check for it.
QWidget* NewControl() { return frmFormEdit->FindDesignedControl(Sheet()->Value(0)); }

}  // namespace

void TfrmFormEdit::PlaceTrayIcon(int p, int q) {
    if (TrayIconCreated) {
        MessageDlg(QStringLiteral("TrayIcon is already exists in project"), ApplicationTitle(), MsgIcon::Error, mbOK,
                   this);
        return;
    }
    frmMain->nCrTrayIconClick(frmMain);
    trayicon->show();
    trayicon->move(p, q);
    Apply();
    trayiconMouseUp(this, trayicon->x(), trayicon->y());
    // Ending the move gave it the band's bounds; the icon sizes itself to its picture.
    const QPixmap picture = trayicon->pixmap();
    trayicon->setGeometry(QRect(QPoint(p, q), picture.isNull() ? QSize(25, 25) : picture.size()));
    HideSizeHandles();
    ShowSizeHandles(QStringLiteral("trayicon"));
}

void TfrmFormEdit::FormMouseUp(int x0, int y0) {
    // Integer division drops the remainder: a release at 37, 21 places the control at 32, 16.
    const int x = x0 / 8 * 8, y = y0 / 8 * 8;
    for (const char* name : kPlacementOrder) {
        QAction* button = frmMain->PaletteButton(QString::fromLatin1(name));
        // A missing palette action is skipped like one that is not armed.
        if (!button || !button->isChecked())
            continue;
        const QString b = QString::fromLatin1(name);
        if (b == QLatin1String("CreateTrayIcon")) {
            PlaceTrayIcon(x, y);
            button->setChecked(false);
            continue;
        }
        (frmMain->*CreationOf(b))(frmMain);
        QWidget* c = NewControl();
        if (!c)
            continue;
        // Called last in each branch except the button's, which sets the focus afterwards, so the
        // palette kind stays armed while the control is shown and applied.
        auto release = [&] { button->setChecked(false); };
        if (b == QLatin1String("CreateButton")) {
            // The rows are written before Apply, so it runs with the new position already in the
            // sheet. The same order holds for each branch that places through rows.
            Row(4, x), Row(5, y);
            c->show(), Apply(), release(), c->setFocus();
        } else if (b == QLatin1String("CreateLabel")) {
            Row(4, x), Row(5, y);
            c->show(), Apply(), release();
        } else if (b == QLatin1String("CreateEdit") || b == QLatin1String("CreateMemo") ||
                   b == QLatin1String("CreateRichEdit")) {
            Row(3, x), Row(5, y);
            c->show(), c->setFocus(), Apply(), release();
        } else if (b == QLatin1String("CreateCheckBox") || b == QLatin1String("CreateRadioButton") ||
                   b == QLatin1String("CreateGroupBox")) {
            Row(4, x), Row(5, y);
            c->show(), c->setFocus(), Apply(), release();
        } else if (b == QLatin1String("CreateComboBox")) {
            Row(3, x), Row(4, y);
            Apply(), c->show(), c->setFocus(), Apply(), release();
        } else if (b == QLatin1String("CreateListBox")) {
            Row(3, x), Row(4, y);
            c->show(), c->setFocus(), Apply(), release();
        } else if (b == QLatin1String("CreateImage")) {
            Row(5, x), Row(6, y);
            Apply(), release();
        } else if (b == QLatin1String("CreateOpenDialog") || b == QLatin1String("CreateSaveDialog")) {
            // The dialog icons are positioned on the widget itself, not through sheet rows.
            c->move(x, y);
            Apply(), release();
        } else {  // shapes and bevels
            c->move(x, y);
            // The sheet is shown for the control after the move and before Apply, which works on
            // whatever the sheet shows.
            c->show(), ShowControlProperties(c->objectName()), Apply(), release();
        }
    }
    // Reached on every call, with or without an armed kind. When nothing was placed, the first row
    // still names what the sheet showed before, and that becomes the selection.
    SelectedCtrlName = Sheet()->Value(0);
    frmCodeEdit->MainEdit->SetModified(true);
    frmCodeEdit->StatusBar->SetText(4, QStringLiteral("Изменен"));
}

// Takes a point relative to the box and places the first armed kind, then returns, unlike
// FormMouseUp, which goes on through the whole list.
void TfrmFormEdit::PlaceInGroupBox(QWidget* box, int x0, int y0) {
    const int x = x0 / 8 * 8, y = y0 / 8 * 8;
    // Snapping happens inside the box and the box's offset is added afterwards, so the result
    // follows the box's own grid: a box at 13 and a press at 37 give 13 + 32 = 45.
    const int l = box->x() + x, t = box->y() + y;
    for (const char* name : kPlacementOrder) {
        QAction* button = frmMain->PaletteButton(QString::fromLatin1(name));
        if (!button || !button->isChecked())
            continue;
        const QString b = QString::fromLatin1(name);
        // Disarmed before anything is created, so the early returns below also leave the button
        // released.
        button->setChecked(false);
        if (b == QLatin1String("CreateTrayIcon")) {
            PlaceTrayIcon(l, t);
            return;
        }
        (frmMain->*CreationOf(b))(frmMain);
        QWidget* c = NewControl();
        if (!c)
            return;
        const QString cn = c->objectName();
        // Every kind becomes a child of the surface, in front of the box, so rows, store and
        // source all speak of window coordinates.
        c->move(l, t);
        c->raise();
        if (b == QLatin1String("CreateButton")) {
            c->show(), c->setFocus(), ShowControlProperties(cn), Apply();
        } else if (b == QLatin1String("CreateLabel")) {
            // The height is set before the sheet and the handles are shown, so both come after the
            // final size.
            c->resize(c->width(), 13);
            c->show(), ShowControlProperties(cn), ShowSizeHandles(cn), Apply();
        } else if (b == QLatin1String("CreateEdit")) {
            c->show(), c->setFocus(), ShowControlProperties(cn), ShowSizeHandles(cn);
        } else if (b == QLatin1String("CreateMemo") || b == QLatin1String("CreateRichEdit")) {
            // Here the rows take the window coordinates l and t, matching the move above, not the
            // box-relative x and y.
            Row(3, l), Row(5, t);
            c->show(), c->setFocus(), ShowControlProperties(cn), ShowSizeHandles(cn);
        } else if (b == QLatin1String("CreateCheckBox") || b == QLatin1String("CreateRadioButton")) {
            Row(4, l), Row(5, t);
            c->resize(c->width(), 13);
            c->show(), c->setFocus(), ShowControlProperties(cn), ShowSizeHandles(cn);
        } else if (b == QLatin1String("CreateComboBox") || b == QLatin1String("CreateListBox")) {
            Row(3, l), Row(4, t);
            c->show(), c->setFocus(), ShowControlProperties(cn), ShowSizeHandles(cn);
        } else if (b == QLatin1String("CreateGroupBox")) {
            Row(4, l), Row(5, t);
            c->show(), c->setFocus(), ShowControlProperties(cn), ShowSizeHandles(cn);
        } else if (b == QLatin1String("CreateImage") || b == QLatin1String("CreateOpenDialog") ||
                   b == QLatin1String("CreateSaveDialog")) {
            ShowControlProperties(cn), ShowSizeHandles(cn);
        } else {  // shapes and bevels
            c->show(), ShowControlProperties(cn), Apply();
        }
        // Ends the loop after one placement; with no kind armed the loop runs out and nothing
        // changes.
        return;
    }
}

void TfrmFormEdit::mouseReleaseEvent(QMouseEvent* e) {
    if (m_dragHandle) {  // the end of a resize by a handle
        HandleDragEvent(e);
        return;
    }
    if (TakeEndedRelease(e))
        return;
    TForm::mouseReleaseEvent(e);
    // A click on the empty surface commits the sheet and shows the form's, then places
    // the armed palette kind.
    FormClick(this);
    FormMouseUp(int(e->position().x()), int(e->position().y()));
}

}  // namespace qx
