// The main window's project commands: new project, new code, open and save project, the
// default form sheet, the close query with its save question, and auto-save.
#include <QApplication>

#include "app/MainUnit.h"
#include "designer/FormScheme.h"
#include "designer/TfrmFormEdit.h"
#include "designer/TfrmObjInsp.h"
#include "platform/Application.h"
#include "platform/Cp1251.h"
#include "platform/MessageBox.h"
#include "platform/WinPath.h"
#include "project/DesignCounters.h"
#include "settings/TfrmOptions.h"
#include "workspace/TfrmCodeEdit.h"
#include "workspace/TfrmMain.h"
#include "workspace/TfrmVarEdit.h"

namespace qx {

namespace {

void CloseAddedPages() {
    if (frmCodeEdit->PageControl->count() > 2)
        frmCodeEdit->pDelAllPagsClick(frmCodeEdit);
}

// Empties the design before another one comes; the dialogs' Assotiate choices start
// again from WM_CREATE, as the buttons they named are gone.
void ClearDesign() {
    frmFormEdit->ClearDesignedControls();
    AssociatePickList = {QStringLiteral("WM_CREATE")};
}

// Loads MainEdit from the template new.asm, or empties it with a message.
void LoadSourceTemplate() {
    const QString path = AppFile(QStringLiteral("new.asm"));
    if (!FileExists(path)) {
        MessageDlg(QStringLiteral("Файл 'new.asm' не найден"), QStringLiteral("Ошибка"), MsgIcon::Error, mbOK,
                   frmMain);
        // The old source must not stay behind in a new project. The function then returns
        // normally, so a missing template does not stop the calling command.
        frmCodeEdit->MainEdit->Lines().LoadLines({});
        return;
    }
    frmCodeEdit->MainEdit->Lines().LoadFromFile(path);
}

// The default form sheet from AppDir\scheme, three times loaded and applied; skipped
// when the file is missing, the built-in sheet when the file cannot stand as one.
void ApplySchemeFile() {
    const QString path = AppFile(QStringLiteral("scheme"));
    if (!FileExists(path))
        return;
    QStringList lines = ReadTextFileLines(path);
    if (!IsUsableScheme(lines)) {
        lines = BuiltInScheme();
        MessageDlg(QStringLiteral("Файл 'scheme' поврежден. Используются настройки формы по умолчанию"),
                   QStringLiteral("Quarrix"), MsgIcon::Warning, mbOK, frmMain);
    }
    for (int pass = 0; pass < 3; ++pass) {
        frmObjInspector->vle->SetStrings(lines);
        frmMain->nApplyPropClick(frmMain);
    }
}

// ConfirmDiscard reads these two flags, so a later question does not come up for changes already
// dropped.
void ClearModified() {
    frmCodeEdit->MainEdit->SetModified(false);
    frmCodeEdit->ResEdit->SetModified(false);
}

}  // namespace

// ---------------------------------------------------------------- the save question

int TfrmMain::AskSaveChanges() {
    // "Untitled.asm" appears only in the question; the dialog's name stays empty and still counts
    // as unnamed.
    const QString source = SaveDialog1->FileName().isEmpty() ? QStringLiteral("Untitled.asm") : SaveDialog1->FileName();
    return MessageDlg(QStringLiteral("Сохранить изменения в файле:\n") + source + u'?', QStringLiteral("Quarrix"),
                      MsgIcon::Question, mbYes | mbNo | mbCancel, this);
}

// True means the caller may go on and drop the contents: nothing asked about has changed, the
// answer was No, or Yes led to a save that succeeded. The three flags choose what is looked at;
// question changes only the wording.
bool TfrmMain::ConfirmDiscard(bool mainEdit, bool resEdit, bool design, SaveQuestion question) {
    const bool modified = (mainEdit && frmCodeEdit->MainEdit->Modified()) ||
                          (resEdit && frmCodeEdit->ResEdit->Modified());
    const bool designChanged = design && DesignChanged();
    if (!modified && !designChanged)
        return true;
    // Starting from Cancel refuses the discard if question matches none of the cases.
    int answer = mrCancel;
    const QString source = SaveDialog1->FileName();
    switch (question) {
        case SaveQuestion::Close: answer = AskSaveChanges(); break;
        case SaveQuestion::NewProject:
            answer = MessageDlg(source.isEmpty() ? QStringLiteral("Сохранить изменения?")
                                                 : QStringLiteral("Сохранить изменения в файле\n") + source + u'?',
                                QStringLiteral("Quarrix"), MsgIcon::Question, mbYes | mbNo | mbCancel, this);
            break;
        case SaveQuestion::NewCode:
            answer = MessageDlg(QStringLiteral("Сохранить изменения?"), QStringLiteral("Quarrix"), MsgIcon::Question,
                                mbYes | mbNo | mbCancel, this);
            break;
    }
    switch (answer) {
        case mrYes:
            // Source, rsrc.rc and project file stay in step: a project or a changed design
            // is saved as a project.
            if (!SaveDialog2->FileName().isEmpty() || designChanged)
                return SaveProjectCommand();
            return nSaveClick(this);
        case mrNo: return true;
        // Whatever else the box returns counts as Cancel, so only a plain No drops changes
        // unsaved.
        default: return false;
    }
}

// ---------------------------------------------------------------- new project, new code

void TfrmMain::nsNewProjectClick(QObject*) {
    if (!ConfirmDiscard(true, true, true, SaveQuestion::NewProject) || !frmCodeEdit->ConfirmAddedPages())
        return;
    ClearModified();  // a No drops the changes
    CloseAddedPages();
    ClearDesign();
    SetCaption(QStringLiteral("Quarrix"));
    frmCodeEdit->SetCaption(QStringLiteral("Quarrix"));
    if (!RunReported([] { LoadSourceTemplate(); }))
        return;
    frmCodeEdit->ResEdit->Lines().LoadLines({});
    frmFormEdit->FormClick(this);
    OpenDialog->SetFileName(QString());
    SaveDialog1->SetFileName(QString());
    SaveDialog2->SetFileName(QString());
    OpenPrjDlg->SetFileName(QString());
    if (!RunReported([] { ApplySchemeFile(); }))
        return;
    for (ControlKind kind : {ControlKind::Button, ControlKind::Label, ControlKind::Edit, ControlKind::Memo,
                             ControlKind::RichEdit, ControlKind::CheckBox, ControlKind::RadioButton,
                             ControlKind::ComboBox, ControlKind::ListBox, ControlKind::GroupBox, ControlKind::Image,
                             ControlKind::OpenDialog, ControlKind::SaveDialog, ControlKind::Shape, ControlKind::Bevel})
        *KindCounter(kind) = 0;
    TrayIconCreated = false;
    NextControlID = 0;
    NextImageID = 8191;
    // The last build's messages point into the source just replaced.
    frmCodeEdit->ForgetBuildResult();
    // The panels of a fresh project (the template's load wrote its own first).
    const QStringList panels = {QStringLiteral("Строка: 1:98"), QStringLiteral("Символ: 1:2640"),
                                QStringLiteral("Insert"), QStringLiteral("Ошибок: 0"), QString(), QString()};
    for (int i = 0; i < panels.size(); ++i)
        frmCodeEdit->StatusBar->SetText(i, panels[i]);
    SetDesignBaseline();
}

void TfrmMain::nsNewCodeClick(QObject*) {
    if (!ConfirmDiscard(true, true, true, SaveQuestion::NewCode) || !frmCodeEdit->ConfirmAddedPages())
        return;
    ClearModified();
    ClearDesign();
    CloseAddedPages();
    const bool loaded = RunReported([] {
        LoadSourceTemplate();
        const QString rc = AppFile(QStringLiteral("new.rc"));
        if (FileExists(rc))
            frmCodeEdit->LoadResourceFile(rc);
        else
            frmCodeEdit->ResEdit->Lines().LoadLines({});
        ApplySchemeFile();
    });
    if (!loaded)
        return;
    frmCodeEdit->SetState(WindowState::Maximized);
    frmCodeEdit->Show();
    frmFormEdit->setVisible(false);
    SetCaption(QStringLiteral("Quarrix"));
    frmCodeEdit->SyncCodeEditCaption(Caption());
    SaveDialog1->SetFileName(QString());
    SaveDialog2->SetFileName(QString());
    frmCodeEdit->WriteCaretPanels(frmCodeEdit->MainEdit);  // not new.rc's, loaded last
    frmCodeEdit->StatusBar->SetText(4, QString());
    frmCodeEdit->StatusBar->SetText(6, QString());
    // The last build's messages point into the source just replaced.
    frmCodeEdit->ForgetBuildResult();
    SetDesignBaseline();
}

// ---------------------------------------------------------------- open project

void TfrmMain::nOpenProjectClick(QObject* sender) {
    // A refused load gives the dialog back the name it held before the command.
    auto open = [this](const QString& path, const QString& previous) {
        const bool ok = LoadProject(path, [this] {
            if (!frmCodeEdit->ConfirmAddedPages())
                return false;
            frmFormEdit->FormClick(this);
            ClearDesign();
            CloseAddedPages();
            return true;
        });
        if (!ok) {
            OpenPrjDlg->SetFileName(previous);
            return;
        }
        if (frmOptions->chOpenGroup->isChecked()) {
            nOpenPrFilesClick(this);
            frmCodeEdit->WriteCaretPanels(frmCodeEdit->MainEdit);  // the group's pages reported theirs
        }
    };
    if (!OpenPrjDlg->FileName().isEmpty() && sender == this) {
        // The caller (the recent files, a drop) has just set the name.
        open(OpenPrjDlg->FileName(), OpenPrjDlg->PreviousFileName());
        return;
    }
    const QString remembered = OpenPrjDlg->FileName();
    OpenPrjDlg->SetFileName(QString());
    OpenPrjDlg->Execute(this);
    if (OpenPrjDlg->FileName().isEmpty()) {
        OpenPrjDlg->SetFileName(remembered);
        return;
    }
    if (!ConfirmDiscard(true, true, true)) {
        OpenPrjDlg->SetFileName(remembered);
        return;
    }
    open(OpenPrjDlg->FileName(), remembered);
}

// ---------------------------------------------------------------- save project

bool TfrmMain::ExecuteProjectDialog() {
    // The project file belongs beside its source (the source is read from the project
    // file's folder): its dialog starts in the source's folder.
    SaveDialog2->SetInitialDir(ExtractFilePath(SaveDialog1->FileName()));
    return SaveDialog2->Execute(this);
}

bool TfrmMain::SaveProjectCommand() {
    if (SaveDialog1->FileName().isEmpty() || SaveDialog2->FileName().isEmpty()) {
        if (SaveDialog1->FileName().isEmpty()) {
            if (SaveDialog1->Execute(this) && SaveDialog2->FileName().isEmpty())
                ExecuteProjectDialog();
        } else {
            ExecuteProjectDialog();
        }
    }
    if (SaveDialog1->FileName().isEmpty() || SaveDialog2->FileName().isEmpty())
        return false;
    return SaveProject(SaveDialog2->FileName(), SaveDialog1->FileName());
}

void TfrmMain::nSaveProjectClick(QObject*) { SaveProjectCommand(); }

void TfrmMain::nSaveProjectAsClick(QObject*) {
    if (SaveDialog1->Execute(this) && ExecuteProjectDialog())
        SaveProject(SaveDialog2->FileName(), SaveDialog1->FileName());
}

void TfrmMain::nSavePosClick(QObject*) {
    // The sheet written is the one the inspector holds after FormClick. ApplySchemeFile reads the
    // same file for new projects and new code.
    frmFormEdit->FormClick(this);
    RunReported([] { WriteTextFileLines(AppFile(QStringLiteral("scheme")), frmObjInspector->vle->Strings()); });
}

// ---------------------------------------------------------------- close and auto-save

void TfrmMain::FormCloseQuery(bool& canClose) {
    // canClose is only ever set to false, so the caller must pass it in as true.
    const bool asked = frmCodeEdit->MainEdit->Modified() || frmCodeEdit->ResEdit->Modified() || DesignChanged();
    if (asked) {
        // A Yes whose save did not happen keeps the program open, as Cancel does.
        if (ConfirmDiscard(true, true, true))
            UpdateRecentList();
        else
            canClose = false;
    }
    if (canClose && !frmCodeEdit->ConfirmAddedPages())
        canClose = false;
    if (!SaveDialog2->FileName().isEmpty() || !SaveDialog1->FileName().isEmpty() ||
        !OpenDialog->FileName().isEmpty())
        UpdateRecentList();

    // The positions are written even when the close was refused.
    const QString pos = QStringLiteral("Positions");
    // Outside the normal state the code editor's size and position are not written, so the last
    // normal ones stay in the settings.
    const bool codeEditNormal = frmCodeEdit->State() == WindowState::Normal;
    if (codeEditNormal) {
        SettingsIni->WriteInteger(pos, "CodeEditWidth", frmCodeEdit->Width());
        SettingsIni->WriteInteger(pos, "CodeEditHeight", frmCodeEdit->Height());
    }
    SettingsIni->WriteInteger(pos, "ObjInspWidth", frmObjInspector->Width());
    SettingsIni->WriteInteger(pos, "ObjInspHeight", frmObjInspector->Height());
    SettingsIni->WriteInteger(pos, "MainTop", Top());
    SettingsIni->WriteInteger(pos, "MainLeft", Left());
    if (codeEditNormal) {
        SettingsIni->WriteInteger(pos, "CodeEditTop", frmCodeEdit->Top());
        SettingsIni->WriteInteger(pos, "CodeEditLeft", frmCodeEdit->Left());
    }
    SettingsIni->WriteInteger(pos, "ObjInspTop", frmObjInspector->Top());
    SettingsIni->WriteInteger(pos, "ObjInspLeft", frmObjInspector->Left());
    const QString ve = QStringLiteral("VarEdit");
    SettingsIni->WriteInteger(ve, "Left", frmVarEdit->Left());
    SettingsIni->WriteInteger(ve, "Top", frmVarEdit->Top());
    SettingsIni->WriteInteger(ve, "Width", frmVarEdit->Width());
    SettingsIni->WriteInteger(ve, "Height", frmVarEdit->Height());
    const QList<int> widths = frmVarEdit->ColumnWidths();
    const char* keys[] = {"TypeW", "NameW", "ValueW", "LineW"};
    // value(i) gives 0 for a missing column, so a short list writes 0 instead of reading past its
    // end. The order of the keys must follow that of the columns.
    for (int i = 0; i < 4; ++i)
        SettingsIni->WriteInteger(ve, keys[i], widths.value(i));
}

void TfrmMain::TimAutoSaveTimer() {
    // A tick while a save or a dialog runs waits for the next one, so dialogs never stack.
    if (m_saving || QApplication::activeModalWidget())
        return;
    // Saving may open a dialog whose event loop lets this timer fire again; the flag turns those
    // ticks away.
    m_saving = true;
    RunReported([this] { nSaveClick(this); });
    // Must be reached after a failed save too, which is why the save runs inside RunReported: a
    // flag left set would end auto-save for the rest of the session.
    m_saving = false;
}

}  // namespace qx
