// The main window's project commands: opening a project and the close query with its
// save question.
#include "app/MainUnit.h"
#include "designer/TfrmObjInspector.h"
#include "platform/MessageBox.h"
#include "settings/TfrmOptions.h"
#include "workspace/TfrmCodeEdit.h"
#include "workspace/TfrmMain.h"
#include "workspace/TfrmVarEdit.h"

namespace qx {

void TfrmMain::LoadProject(const QString& path) { LoadedProjects.append(path); }

void TfrmMain::nOpenProjectClick(QObject* sender) {
    auto open = [this](const QString& path) {
        frmCodeEdit->pDelAllPagsClick(frmCodeEdit);
        LoadProject(path);
    };
    if (!OpenPrjDlg->FileName().isEmpty() && sender == this) {
        open(OpenPrjDlg->FileName());
        return;
    }
    const QString previous = OpenPrjDlg->FileName();
    OpenPrjDlg->SetFileName(QString());
    if (!OpenPrjDlg->Execute(this)) {
        OpenPrjDlg->SetFileName(previous);
        return;
    }
    open(OpenPrjDlg->FileName());
}

int TfrmMain::AskSaveChanges() {
    const QString source = SaveDialog1->FileName().isEmpty() ? QStringLiteral("Untitled.asm") : SaveDialog1->FileName();
    return MessageDlg(QStringLiteral("Сохранить изменения в файле:\n") + source + u'?', QStringLiteral("Quarrix"),
                      MsgIcon::Question, mbYes | mbNo | mbCancel, this);
}

bool TfrmMain::ConfirmDiscard(bool mainEdit, bool resEdit) {
    const bool modified = (mainEdit && frmCodeEdit->MainEdit->Modified()) ||
                          (resEdit && frmCodeEdit->ResEdit->Modified());
    if (!modified)
        return true;
    switch (AskSaveChanges()) {
        case mrYes: return nSaveClick(this);
        case mrNo: return true;
        default: return false;
    }
}

void TfrmMain::FormCloseQuery(bool& canClose) {
    if (frmCodeEdit->MainEdit->Modified() || frmCodeEdit->ResEdit->Modified()) {
        switch (AskSaveChanges()) {
            case mrYes:
                // A save that did not happen keeps the program open, as Cancel does.
                if (nSaveClick(this))
                    UpdateRecentList();
                else
                    canClose = false;
                break;
            case mrNo: UpdateRecentList(); break;
            default: canClose = false; break;
        }
    }
    if (!SaveDialog2->FileName().isEmpty() || !SaveDialog1->FileName().isEmpty() ||
        !OpenDialog->FileName().isEmpty())
        UpdateRecentList();

    const QString pos = QStringLiteral("Positions");
    SettingsIni->WriteInteger(pos, "ObjInspWidth", frmObjInspector->Width());
    SettingsIni->WriteInteger(pos, "ObjInspHeight", frmObjInspector->Height());
    SettingsIni->WriteInteger(pos, "ObjInspTop", frmObjInspector->Top());
    SettingsIni->WriteInteger(pos, "ObjInspLeft", frmObjInspector->Left());
    SettingsIni->WriteInteger(pos, "MainTop", Top());
    SettingsIni->WriteInteger(pos, "MainLeft", Left());
    if (frmCodeEdit->State() == WindowState::Normal) {
        SettingsIni->WriteInteger(pos, "CodeEditWidth", frmCodeEdit->Width());
        SettingsIni->WriteInteger(pos, "CodeEditHeight", frmCodeEdit->Height());
        SettingsIni->WriteInteger(pos, "CodeEditTop", frmCodeEdit->Top());
        SettingsIni->WriteInteger(pos, "CodeEditLeft", frmCodeEdit->Left());
    }
    const QString ve = QStringLiteral("VarEdit");
    SettingsIni->WriteInteger(ve, "Left", frmVarEdit->Left());
    SettingsIni->WriteInteger(ve, "Top", frmVarEdit->Top());
    SettingsIni->WriteInteger(ve, "Width", frmVarEdit->Width());
    SettingsIni->WriteInteger(ve, "Height", frmVarEdit->Height());
    const QList<int> widths = frmVarEdit->ColumnWidths();
    const char* keys[] = {"TypeW", "NameW", "ValueW", "LineW"};
    for (int i = 0; i < 4; ++i)
        SettingsIni->WriteInteger(ve, keys[i], widths.value(i));
}

}  // namespace qx
