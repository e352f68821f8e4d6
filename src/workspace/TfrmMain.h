#pragma once
// The main window: a strip across the top of the screen with the menu bar and the control
// palette, and the hub of all commands.
#include <QAction>
#include <QHash>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

#include <memory>

#include "platform/FileDialog.h"
#include "platform/Form.h"

namespace qx {

class TfrmMain : public TForm {
    Q_OBJECT
public:
    TfrmMain();
    ~TfrmMain() override;

    // Components
    QMenuBar* MainMenu1;
    QToolBar* ToolBar;  // its Caption (window title) carries the command-line file kind
    std::unique_ptr<FileDialog> OpenDialog;
    std::unique_ptr<FileDialog> SaveDialog1;  // file name = the current source
    std::unique_ptr<FileDialog> SaveDialog2;  // file name = the current project
    std::unique_ptr<FileDialog> OpenPrjDlg;

    // Menu items by name ("nsRecent", "nCodeEd", ...); nullptr for an unknown name.
    QAction* MenuItem(const QString& name) const;
    QMenu* SubMenu(const QString& name) const;
    QAction *nsRecent, *nCodeEd, *nFormEd, *nObjInspector, *nMASMHelp, *nOpcodes, *nTerminatePr;

    // Lifecycle
    void FormCreate();
    void FormDestroy();
    void FormCloseQuery(bool& canClose) override;

    // Commands
    void LoadProject(const QString& path);
    void nOpenProjectClick(QObject* sender);
    void nApplyPropClick(QObject* sender);
    void RecentFileClick(QObject* sender);
    // Saves the current source; false when nothing was saved.
    bool nSaveClick(QObject* sender);
    void UpdateRecentList();
    void nUndoClick(QObject* sender);
    void nRedoClick(QObject* sender);
    void nCutClick(QObject* sender);
    void nCopyClick(QObject* sender);
    void nPasteClick(QObject* sender);
    void nsNewOtherEditClick(QObject* sender);

    // The save question of the close query: "Сохранить изменения в файле:\n<source>?".
    int AskSaveChanges();
    // Asks when one of the named editors is modified; false when the caller must stop
    // (Cancel, or Yes without a save).
    bool ConfirmDiscard(bool mainEdit, bool resEdit);

    // Paths LoadProject was called with, in order (the project loader records them).
    QStringList LoadedProjects;

protected:
    void FormShow() override;

private:
    void BuildMenu();
    QHash<QString, QAction*> m_items;
    bool m_shownOnce = false;
};

extern TfrmMain* frmMain;

}  // namespace qx
