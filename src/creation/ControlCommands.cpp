// The design popup's commands on a designed control: delete, bring to front, send to
// back, find in the source, and the double-click jumps into the source.
#include "app/MainUnit.h"
#include "creation/DeletionLines.h"
#include "creation/HandlerStubs.h"
#include "designer/TfrmFormEdit.h"
#include "designer/TfrmObjInsp.h"
#include "workspace/TfrmCodeEdit.h"
#include "workspace/TfrmMain.h"

namespace qx {

namespace {

// Asks for a selected current item, since a list can keep a current row with nothing selected; the
// result is then an empty name.
QString SelectedListName() {
    QListWidget* list = frmObjInspector->ListBox;
    QListWidgetItem* item = list->currentItem();
    return item && item->isSelected() ? item->text() : QString();
}

// Treats a hit on sMove like a name that isn't found, so callers need just one null test.
QWidget* DesignedControl(const QString& name) {
    QWidget* c = frmFormEdit->FindDesignedControl(name);
    return c == frmFormEdit->sMove ? nullptr : c;
}

}  // namespace

void TfrmMain::pDeleteClick(QObject*) {
    const QString name = frmObjInspector->SheetRowCount() > 0 ? frmObjInspector->SheetValue(0) : QString();
    if (QWidget* c = DesignedControl(name)) {
        // Before the control goes: hiding a focused control would pass the keys on to
        // the next designed control, which the user does not see selected.
        frmFormEdit->TakeKeys();
        const ControlKind kind = frmFormEdit->KindOf(name);
        DeleteControlLines(frmCodeEdit->MainEdit->Lines(), frmCodeEdit->ResEdit->Lines(), kind, c->objectName(),
                           ControlTag(c));
        if (c == frmFormEdit->trayicon) {
            // The surface's tray icon image outlives every design: it is only hidden.
            c->hide();
            TrayIconCreated = false;
        } else {
            frmFormEdit->UnregisterDesignedControl(c);
            c->hide();
            c->deleteLater();  // it may be deleting itself from its own key handler
        }
        QListWidget* list = frmObjInspector->ListBox;
        for (int i = 0; i < list->count(); ++i)
            if (list->item(i)->text().compare(name, Qt::CaseInsensitive) == 0) {
                delete list->takeItem(i);
                break;
            }
    }
    frmFormEdit->HideSizeHandles();
    frmFormEdit->FormClick(this);
}

namespace {

// The control keeps its handles, the keys go to the surface, as after a delete.
void Restack(void (QWidget::*restack)()) {
    const QString name = SelectedListName();
    QWidget* c = DesignedControl(name);
    if (!c)
        return;
    frmFormEdit->TakeKeys();
    frmFormEdit->ShowSizeHandles(name);
    (c->*restack)();
}

}  // namespace

void TfrmMain::pBringToFrontClick(QObject*) { Restack(&QWidget::raise); }

void TfrmMain::pSendToBackClick(QObject*) { Restack(&QWidget::lower); }

void TfrmMain::pFindCtrlClick(QObject*) {
    SynEdit* main = frmCodeEdit->MainEdit;
    const int line = FindControlLine(main->Lines(), SelectedListName());
    if (line >= 0) {
        const int end = int(main->Lines().Strings(line).size()) + 1;
        main->SetSelection(1, line + 1, end, line + 1);
        main->centerCursor();
    }
    main->setFocus();
}

void TfrmMain::GotoSourceLine(int line) {
    SynEdit* main = frmCodeEdit->MainEdit;
    // Lines count from 1 here; 0 or less leaves the caret where it is, and the editor just gets
    // the focus.
    if (line > 0) {
        main->SetCaretXY(1, line);
        main->centerCursor();
    }
    main->setFocus();
}

void TfrmMain::DesignButtonDblClick(QObject* sender) {
    GotoSourceLine(ButtonClickBodyLine(frmCodeEdit->MainEdit->Lines(), sender->objectName()));
}

void TfrmFormEdit::GoToClickBranch(QObject* sender) {
    const QString name = sender->objectName();
    frmMain->GotoSourceLine(
        ClickBranchLine(frmCodeEdit->MainEdit->Lines(), KindOf(name), name, ControlTag(sender)));
}

}  // namespace qx
