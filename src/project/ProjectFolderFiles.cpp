// The project folder's other files: opened into added pages of the code editor, written
// back from them, and the folder opened in the shell.
#include <QDir>
#include <QFileInfo>

#include "app/MainUnit.h"
#include "platform/Application.h"
#include "platform/Cp1251.h"
#include "platform/MessageBox.h"
#include "platform/Shell.h"
#include "platform/WinPath.h"
#include "workspace/TfrmCodeEdit.h"
#include "workspace/TfrmMain.h"

namespace qx {

namespace {

// The folder of the current source with its separator; the scratch folder when the
// source has no name.
QString ProjectFolder() {
    const QString source = frmMain->SaveDialog1->FileName();
    return source.isEmpty() ? AppFile(QStringLiteral("Project/")) : ExtractFilePath(source);
}

// The folder without its trailing separator.
QString WithoutSeparator(QString folder) {
    while (folder.size() > 1 && (folder.endsWith(u'\\') || folder.endsWith(u'/')))
        folder.chop(1);
    return folder;
}

}  // namespace

void TfrmMain::nOpenPrFilesClick(QObject*) {
    const QString folder = ProjectFolder();
    const QString sourceName = ExtractFileName(SaveDialog1->FileName());
    // Entries in name order, letter case aside, as the Windows file system lists them.
    const QFileInfoList entries = QDir(NativePath(folder))
                                      .entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                                     QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo& entry : entries) {
        const QString name = entry.fileName();
        if (entry.isDir() || frmCodeEdit->EditorPageExists(name))
            continue;
        const QString ext = ExtractFileExt(name).toLower();
        const QString path = folder + name;
        bool toPage = false;
        if (ext == QLatin1String(".asm")) {
            toPage = name != sourceName;
        } else if (ext == QLatin1String(".rc")) {
            if (name.toLower() != QLatin1String("rsrc.rc")) {
                toPage = true;
            } else if (frmCodeEdit->ResEdit->TextLength() == 0) {
                if (!RunReported([&] { frmCodeEdit->LoadResourceFile(path); }))
                    return;
            }
        } else if (ext == QLatin1String(".inc") || ext == QLatin1String(".bat")) {
            toPage = true;
        }
        if (!toPage)
            continue;
        // The page comes only once its file was read: an empty page would later be
        // saved over the file.
        QStringList lines;
        if (!RunReported([&] { lines = ReadTextFileLines(path); }))
            return;
        const QString editorName = frmCodeEdit->AddEditorPage(name);
        if (auto* editor = qobject_cast<SynEdit*>(frmCodeEdit->FindComponent(editorName))) {
            editor->Lines().LoadLines(lines);
            editor->setProperty("filePath", path);
        }
    }
}

void TfrmMain::nSavePrFilesClick(QObject*) {
    const QString folder = ProjectFolder();
    QTabWidget* pages = frmCodeEdit->PageControl;
    for (int k = 2; k < pages->count(); ++k) {
        // The page's own editor: its number need not follow the page's index once pages
        // were closed in between.
        SynEdit* editor = frmCodeEdit->PageEditor(k);
        if (!editor)
            continue;
        const QString path = folder + pages->tabText(k);
        if (!RunReported([&] { editor->Lines().SaveToFile(path); }))
            return;
        editor->SetModified(false);
        editor->setProperty("filePath", path);
    }
}

void TfrmMain::nOpenPrFolderClick(QObject*) {
    const QString opened = OpenDialog->FileName();
    const QString source = SaveDialog1->FileName();
    if (opened.isEmpty() && source.isEmpty())
        ShellOpen(AppFile(QStringLiteral("Project")));
    else if (!opened.isEmpty())
        ShellOpen(WithoutSeparator(ExtractFilePath(opened)));
    else
        ShellOpen(WithoutSeparator(ExtractFilePath(source)));
}

}  // namespace qx
