#pragma once
// The main window: a strip across the top of the screen with the menu bar and the control
// palette, and the hub of all commands.
#include <QAction>
#include <QActionGroup>
#include <QEvent>
#include <QHash>
#include <QLineEdit>
#include <QPixmap>
#include <QPointer>
#include <QTimer>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

#include <functional>
#include <utility>
#include <memory>

#include "designer/DesignedControls.h"
#include "platform/FileDialog.h"
#include "platform/Process.h"
#include "platform/SynExporter.h"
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
    std::unique_ptr<FileDialog> ExpSaveDlg;
    std::unique_ptr<SynExporter> SynExporterRTF;
    std::unique_ptr<SynExporter> SynExporterHTML;
    std::unique_ptr<SynExporter> SynExporterTeX;
    QLineEdit* EdTmp;             // a scratch text buffer, never shown
    QMenu* PopupMenu1;            // the popup of every designed control
    QList<QPixmap> ImageList1;    // 28 x 28: open dialog, save dialog, image, tray icon
    QList<QPixmap> ImageList2;    // 22 x 22: the palette pictures
    QTimer* Timer;                // the build watcher
    QTimer* TimAutoSave;
    QActionGroup* PaletteGroup;   // the palette's check buttons; at most one is down
    // Palette buttons by name ("CreateButton" ... "CreateSaveDialog"), in order.
    QList<QAction*> PaletteButtons() const { return PaletteGroup->actions(); }
    QAction* PaletteButton(const QString& name) const;
    // The designed push button being created.
    QObject* NewButton = nullptr;

    // Menu items by name ("nsRecent", "nCodeEd", ...); nullptr for an unknown name.
    QAction* MenuItem(const QString& name) const;
    QMenu* SubMenu(const QString& name) const;
    QAction *nsRecent, *nCodeEd, *nFormEd, *nObjInspector, *nMASMHelp, *nOpcodes, *nTerminatePr;

    // Lifecycle
    void FormCreate();
    void FormDestroy();
    void FormCloseQuery(bool& canClose) override;

    // Commands
    // Reads and checks the project file, its source and rsrc.rc, then shows the project;
    // false (with the error box, nothing changed) when it cannot be opened.
    bool LoadProject(const QString& path);
    // LoadProject with a step run once the files were read and checked, before anything
    // changes (the open command asks for the added pages and empties the old design there).
    // A beforeChange that gives false ends the load there, nothing changed.
    bool LoadProject(const QString& path, const std::function<bool()>& beforeChange);
    // Writes the source, rsrc.rc and the project file; false when a write failed (the
    // standard error box was shown, the editors keep their Modified flags).
    bool SaveProject(const QString& projectPath, const QString& sourcePath);
    // The project file of the design as it stands, with filename set to fileValue.
    QByteArray ComposeProjectFile(const QString& fileValue) const;
    // Whether the project file a save would write now, filename aside, differs from the
    // one last loaded, begun or saved.
    bool DesignChanged() const;
    void SetDesignBaseline();
    // The end of start-up, whatever it opened and whether or not this window was shown:
    // the design it leaves counts as unchanged.
    void StartupFinished();
    // The save project command; false when nothing was saved.
    bool SaveProjectCommand();
    // SaveDialog2, started in the current source's folder.
    bool ExecuteProjectDialog();
    // The auto-save tick: the save command, unless a save or a modal dialog runs.
    void TimAutoSaveTimer();
    void nOpenClick(QObject* sender);
    bool nSaveAsClick(QObject* sender);
    void nExitClick(QObject* sender);
    void nsRTFClick(QObject* sender);
    void nsHTMLClick(QObject* sender);
    void nsTEXClick(QObject* sender);
    void ExportActiveEditor();
    void nFormEdClick(QObject* sender);
    void nObjInspectorClick(QObject* sender);
    void nCodeEdClick(QObject* sender);
    // The Window menu's check marks follow the three windows from here on: a mark is set
    // exactly while its window is shown (the code editor: and not minimised). Called once
    // the windows exist.
    void WatchToolWindows();
    // When the code editor leaves its maximised mode: the designer and the inspector are
    // shown when their mark is set or when the mode hid them (a hide, not a close, while
    // the code editor was maximised or minimised), else hidden.
    void ShowToolWindowsAfterMode();
    void nWin32HelpClick(QObject* sender);
    void nOpcodesClick(QObject* sender);
    void nMASMHelpClick(QObject* sender);
    void nHelpPrClick(QObject* sender);
    void nAboutClick(QObject* sender);
    void nPropertiesClick(QObject* sender);
    void nMASMClick(QObject* sender);
    // Asks the help viewer for the keyword's topic in helpFile; false when it could not.
    bool ShowHelpKeyword(QWidget* window, const QString& helpFile, const QString& keyword);
    // The end of a started program (the message WM_PROCESSENDED).
    void ProcessEnded(quintptr process);
    // The message map: WM_PROCESSENDED goes to ProcessEnded; false for other events.
    bool Dispatch(QEvent* e);
    // The build watcher's tick.
    void TimerTimer();
    // The newest started program, and the thread that waits for it.
    ProcessInformation RunProcessInfo;
    WaitThread* RunWaitThread = nullptr;
    // The running build script, the build's fixed paths and the started programs.
    struct BuildRunState;
    struct BuildRunStateDeleter {
        void operator()(BuildRunState* state) const;
    };
    std::unique_ptr<BuildRunState, BuildRunStateDeleter> BuildRun;
    // The regeneration run of nMASMClick as a plain call: false when it stopped early (a
    // sheet value that does not convert), so that nothing was regenerated.
    bool UpdateSourceCode();
    // Its refresh of MainEdit and ResEdit from the design; false when the design's font
    // value is no font, so that nothing was refreshed.
    bool RefreshSource();
    void nOpenPrFilesClick(QObject* sender);
    // The creation frames of the control families.
    void CreateWindowedControl(ControlKind kind, QObject* sender);
    void CreateFileDialog(ControlKind kind);
    void CreatePaintedControl(ControlKind kind, QObject* sender);
    // The jump from a designed button's double click to the body of its click branch.
    void DesignButtonDblClick(QObject* sender);
    // Puts MainEdit's caret at the start of the 1-based line, centred, and focuses it.
    void GotoSourceLine(int line);
    // Commands whose work comes with later parts of the program; each is wired to its item.
    void nsNewProjectClick(QObject* sender);
    void nsNewCodeClick(QObject* sender);
    void nSaveProjectClick(QObject* sender);
    void nSaveProjectAsClick(QObject* sender);
    void nCrButtonClick(QObject* sender);
    void nCrLabelClick(QObject* sender);
    void nCrEditClick(QObject* sender);
    void nCrMemoClick(QObject* sender);
    void nCrRichEditClick(QObject* sender);
    void nCrCheckBoxClick(QObject* sender);
    void nCrRadioButtonClick(QObject* sender);
    void nCrComboBoxClick(QObject* sender);
    void nCrListBoxClick(QObject* sender);
    void nCrGroupBoxClick(QObject* sender);
    void nCrImageClick(QObject* sender);
    void nCrTrayIconClick(QObject* sender);
    void nCrShapeClick(QObject* sender);
    void nCrBevelClick(QObject* sender);
    void nCrOpenDialogClick(QObject* sender);
    void nCrSaveDialogClick(QObject* sender);
    void nsIfelseClick(QObject* sender);
    void nsWhileClick(QObject* sender);
    void nsRepeatClick(QObject* sender);
    void nsWsprintfClick(QObject* sender);
    void nsMessageBoxClick(QObject* sender);
    void nFindAPIClick(QObject* sender);
    void nsLowerCaseClick(QObject* sender);
    void nsUpperCaseClick(QObject* sender);
    void nsInvertCaseClick(QObject* sender);
    void nsBigFLetCaseClick(QObject* sender);
    void nsAddCharLeftClick(QObject* sender);
    void nsAddCharRightClick(QObject* sender);
    void nsDelCharLeftClick(QObject* sender);
    void nsDelCharRightClick(QObject* sender);
    void nsDelSpLeftClick(QObject* sender);
    void nsDelSpRightClick(QObject* sender);
    void pAddCommentClick(QObject* sender);
    void pDelCommentClick(QObject* sender);
    void nFindClick(QObject* sender);
    void nFindNextClick(QObject* sender);
    void nReplaceClick(QObject* sender);
    void nGoToClick(QObject* sender);
    void nCompileClick(QObject* sender);
    void nCompileDOSClick(QObject* sender);
    void nRunClick(QObject* sender);
    void nSavePrFilesClick(QObject* sender);
    void nOpenPrFolderClick(QObject* sender);
    void nTerminatePrClick(QObject* sender);
    void nVarEditClick(QObject* sender);
    void nSavePosClick(QObject* sender);
    void nStandartPropertiesClick(QObject* sender);
    void pBringToFrontClick(QObject* sender);
    void pSendToBackClick(QObject* sender);
    void pShowCtrlClick(QObject* sender);
    void pFindCtrlClick(QObject* sender);
    void pDeleteClick(QObject* sender);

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
    // Asks when one of the named editors is modified, or (design) the design changed;
    // false when the caller must stop (Cancel, or Yes without a save).
    enum class SaveQuestion { Close, NewProject, NewCode };
    bool ConfirmDiscard(bool mainEdit, bool resEdit, bool design = false,
                        SaveQuestion question = SaveQuestion::Close);

    // Names of the commands still waiting for their work that were called, in order.
    QStringList PendingCalls;
    // Paths LoadProject was called with, in order.
    QStringList LoadedProjects;

    // How many times nApplyPropClick ran and with which sender last (the apply step of the
    // designer fills nApplyPropClick itself).
    int ApplyPropCalls = 0;
    QObject* LastApplyPropSender = nullptr;

protected:
    void FormShow() override;
    bool event(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void BuildMenu();
    void BuildPalette();
    void BuildHiddenComponents();
    // The common steps of opening a source F.
    void ResourceBeside(const QString& f);
    void CaptionsFor(const QString& f);
    void PanelsFor(const QString& f);
    void ExecutableSize();
    void GroupOpen();
    void RunExport(int filterIndex);
    void SyncWindowCheck(QObject* window);
    QHash<QString, QAction*> m_items;
    QList<QPointer<QWidget>> m_hiddenForMode;
    QPointer<QObject> m_closing;  // the tool window whose close is under way
    QByteArray m_designBaseline;
    bool m_saving = false;
    bool m_shownOnce = false;
    bool m_startupFinished = false;
};

extern TfrmMain* frmMain;

// The message a program's waiting thread posts to the main window when the program ends.
// Its number is that of the Windows message: WM_USER + 100.
inline constexpr QEvent::Type WM_PROCESSENDED = QEvent::Type(0x400 + 100);
class ProcessEndedEvent : public QEvent {
public:
    explicit ProcessEndedEvent(quintptr process) : QEvent(WM_PROCESSENDED), wParam(process) {}
    quintptr wParam;
};

}  // namespace qx
