// The File menu's source commands: open, save, save as, exit, the recent files and export.
#include <QFileInfo>

#include "app/MainUnit.h"
#include "designer/TfrmFormEdit.h"
#include "designer/TfrmObjInsp.h"
#include "platform/Cp1251.h"
#include "platform/MessageBox.h"
#include "platform/WinPath.h"
#include "settings/TfrmOptions.h"
#include "workspace/RecentFiles.h"
#include "workspace/StatusText.h"
#include "workspace/TfrmCodeEdit.h"
#include "workspace/TfrmMain.h"

namespace qx {

namespace {

// The path with its last extension replaced.
QString ChangeFileExt(const QString& path, const QString& ext) {
    // The dot is looked for in the file name alone, so one in a folder name is never taken for an
    // extension. "C:\src\main.asm" has 15 characters and its name 8, with the dot at 4, so the
    // first 15 - (8 - 4) = 11 are kept, "C:\src\main". A name without a dot just gets ext
    // appended.
    const QString name = ExtractFileName(path);
    const qsizetype dot = name.lastIndexOf(u'.');
    return (dot < 0 ? path : path.left(path.size() - (name.size() - dot))) + ext;
}

void CloseAddedPages() {
    if (frmCodeEdit->PageControl->count() > 2)
        frmCodeEdit->pDelAllPagsClick(frmCodeEdit);
}

}  // namespace

// The editor window gets the caption read back from this form, so both show the same text, such as
// "main.asm - Quarrix".
void TfrmMain::CaptionsFor(const QString& f) {
    SetCaption(ExtractFileName(f) + QStringLiteral(" - Quarrix"));
    frmCodeEdit->SyncCodeEditCaption(Caption());
}

void TfrmMain::PanelsFor(const QString& f) {
    frmCodeEdit->StatusBar->SetText(4, QString());
    frmCodeEdit->StatusBar->SetText(6, f);
}

// Takes the current source from SaveDialog1, so callers set that name first. Panel 5 is left as it
// is when there is no executable beside the source.
void TfrmMain::ExecutableSize() {
    const QString exe = ChangeFileExt(SaveDialog1->FileName(), QStringLiteral(".exe"));
    if (!SaveDialog1->FileName().isEmpty() && FileExists(exe))
        frmCodeEdit->StatusBar->SetText(5, FormatFileSize(QFileInfo(NativePath(exe)).size()));
}

void TfrmMain::GroupOpen() {
    if (frmOptions->chOpenGroup->isChecked())
        nOpenPrFilesClick(this);
}

void TfrmMain::nOpenClick(QObject*) {
    if (!OpenDialog->Execute(this) || OpenDialog->FileName().isEmpty())
        return;
    // Asked before anything is closed or loaded, so a refusal leaves the open work as it was.
    if (!ConfirmDiscard(true, true) || !frmCodeEdit->ConfirmAddedPages())
        return;
    const QString f = OpenDialog->FileName();
    CloseAddedPages();
    frmCodeEdit->LoadSourceWithResources(f);
    CaptionsFor(f);
    PanelsFor(f);
    // From here on this is the current source: nSaveClick writes to it without asking, and
    // ExecutableSize derives the .exe name from it.
    SaveDialog1->SetFileName(f);
    frmCodeEdit->SetState(WindowState::Maximized);
    frmCodeEdit->Show();
    frmFormEdit->Hide();
    GroupOpen();
    if (frmCodeEdit->PageControl->currentIndex() != 0)
        frmCodeEdit->ResEdit->setFocus();
    else
        frmCodeEdit->MainEdit->setFocus();
    ExecutableSize();
    frmCodeEdit->WriteCaretPanels(frmCodeEdit->MainEdit);  // the group's pages reported theirs
}

// False only when there was no source name yet and the save dialog was cancelled.
bool TfrmMain::nSaveClick(QObject* sender) {
    const QString source = SaveDialog1->FileName();
    if (source.isEmpty())
        return nSaveAsClick(sender);
    frmCodeEdit->MainEdit->Lines().SaveToFile(source);
    frmCodeEdit->SaveResourcePage(source);
    PanelsFor(source);
    // The flags are cleared after both writes, so an exception from either leaves the texts marked
    // as modified.
    frmCodeEdit->MainEdit->SetModified(false);
    frmCodeEdit->ResEdit->SetModified(false);
    return true;
}

bool TfrmMain::nSaveAsClick(QObject*) {
    // The dialog's file name doubles as the current source, so it has to be put back after a
    // cancel or a failed write.
    const QString previous = SaveDialog1->FileName();
    if (!SaveDialog1->Execute(this) || SaveDialog1->FileName().isEmpty()) {
        SaveDialog1->SetFileName(previous);
        return false;
    }
    const QString name = SaveDialog1->FileName();
    try {
        frmCodeEdit->SaveResourcePage(name);
        frmCodeEdit->MainEdit->Lines().SaveToFile(name);
    } catch (...) {
        SaveDialog1->SetFileName(previous);  // the current source is still the old one
        throw;
    }
    frmCodeEdit->MainEdit->SetModified(false);
    frmCodeEdit->ResEdit->SetModified(false);
    frmCodeEdit->StatusBar->SetText(4, QString());
    CaptionsFor(name);
    frmCodeEdit->StatusBar->SetText(6, name);
    return true;
}

void TfrmMain::nExitClick(QObject*) { Close(); }

// The menu item carries the full path in its status tip. The extension, compared in upper case,
// picks the route: projects go through nOpenProjectClick, .RC into the resource page, and the rest
// loads as a source.
void TfrmMain::RecentFileClick(QObject* sender) {
    auto* item = qobject_cast<QAction*>(sender);
    if (!item)
        return;
    const QString p = item->statusTip();
    const QString e = ExtractFileExt(p).toUpper();
    if (e == QLatin1String(".QXB") || e == QLatin1String(".MASM")) {
        if (!FileExists(p)) {
            MessageDlg(QStringLiteral("Файл не найден"), QStringLiteral("Ошибка"), MsgIcon::Error, mbOK, this);
            return;
        }
        if (!ConfirmDiscard(true, true, true))
            return;
        OpenPrjDlg->SetFileName(p);
        nOpenProjectClick(this);
        return;
    }
    // A resource file leaves the main source loaded, hence the false first argument for it.
    const bool resource = e == QLatin1String(".RC");
    if (!ConfirmDiscard(!resource, true) || !frmCodeEdit->ConfirmAddedPages())
        return;
    if (resource)
        frmCodeEdit->LoadResourceFile(p);
    else
        frmCodeEdit->LoadSourceWithResources(p);
    CaptionsFor(p);
    PanelsFor(p);
    // A resource file does not become the current source, so a later save still goes to the
    // earlier source name.
    if (!resource)
        SaveDialog1->SetFileName(p);
    // Has to come before GroupOpen, or the pages that opens would be closed again.
    CloseAddedPages();
    if (resource || e == QLatin1String(".ASM")) {
        frmCodeEdit->SetState(WindowState::Maximized);
        frmCodeEdit->Show();
        frmFormEdit->Close();
        frmObjInspector->Close();
    }
    if (resource)
        frmCodeEdit->ResEdit->setFocus();
    GroupOpen();
    ExecutableSize();
    frmCodeEdit->WriteCaretPanels(resource ? frmCodeEdit->ResEdit : frmCodeEdit->MainEdit);
}

// The first name that isn't empty wins, in the order SaveDialog2, SaveDialog1, OpenDialog.
void TfrmMain::UpdateRecentList() {
    QString newest = SaveDialog2->FileName();
    if (newest.isEmpty())
        newest = SaveDialog1->FileName();
    if (newest.isEmpty())
        newest = OpenDialog->FileName();
    WriteRecentList(*SettingsIni, newest);
}

// ---------------------------------------------------------------- export

void TfrmMain::nsRTFClick(QObject*) { RunExport(1); }
void TfrmMain::nsHTMLClick(QObject*) { RunExport(2); }
void TfrmMain::nsTEXClick(QObject*) { RunExport(3); }

void TfrmMain::RunExport(int filterIndex) {
    ExpSaveDlg->SetFilterIndex(filterIndex);
    if (ExpSaveDlg->Execute(this))
        ExportActiveEditor();
}

void TfrmMain::ExportActiveEditor() {
    const int page = frmCodeEdit->PageControl->currentIndex();
    SynEdit* editor = frmCodeEdit->PageEditor(page);
    if (!editor)
        return;
    QString name = ExpSaveDlg->FileName();
    const QString ext = ExtractFileExt(name);
    SynExporter* exporter = nullptr;
    // The index is read back from the dialog, not taken from the menu command. A missing extension
    // is appended, not swapped in: "report.txt" becomes "report.txt.rtf", while "page.html" stays.
    switch (ExpSaveDlg->FilterIndex()) {
        case 1:
            exporter = SynExporterRTF.get();
            if (ext != QLatin1String(".rtf"))
                name += QStringLiteral(".rtf");
            break;
        case 2:
            exporter = SynExporterHTML.get();
            if (ext != QLatin1String(".html") && ext != QLatin1String(".htm"))
                name += QStringLiteral(".htm");
            break;
        case 3:
            exporter = SynExporterTeX.get();
            if (ext != QLatin1String(".tex"))
                name += QStringLiteral(".tex");
            break;
        default:
            return;  // "Все файлы" names no format
    }
    // Set before ExportAll, which builds the output that SaveToFile then writes.
    exporter->SetUseBackground(frmOptions->chExport->isChecked());
    exporter->ExportAll(editor->Lines().ToStringList(), frmCodeEdit->PageHighlighter(page));
    exporter->SaveToFile(name);
}

}  // namespace qx
