#pragma once
// The code editor window: page 0 "Main Code" (MainEdit, the .asm source), page 1
// "Resources" (ResEdit, rsrc.rc) and any number of further pages. While maximised it
// carries the main menu and stands in for the main window.
#include <QListWidget>
#include <QMenu>
#include <QTabWidget>
#include <QTimer>

#include "platform/FileDialog.h"
#include "platform/Form.h"
#include "platform/Splitter.h"
#include "platform/StatusBar.h"
#include "platform/SynEdit.h"
#include "platform/SynUniSyn.h"
#include "workspace/ResourceScript.h"

namespace qx {

class TfrmCodeEdit : public TForm {
    Q_OBJECT
public:
    TfrmCodeEdit();

    // Components
    TStatusBar* StatusBar;
    QTabWidget* PageControl;
    QWidget* Page1;
    QWidget* Page2;
    SynEdit* MainEdit;
    SynEdit* ResEdit;
    SynEdit* SynTmp;
    SynUniSyn* SynUniSyn1;
    SynUniSyn* SynUniSyn2;
    QListWidget* err1;
    QListWidget* err2;
    TSplitter* Splitter1;
    TSplitter* Splitter2;
    QMenu* PopupMenu3;
    QAction *pErrSelAll, *pErrCopy, *pErrSaveAs, *pErrClose;
    std::unique_ptr<FileDialog> SaveDialog1;  // the message list's "Сохранить как"
    QMenu* PopupMenu1;
    QMenu* PopupMenu2;
    QMenu* PopupMenu4;
    QTimer* Timer;
    QAction *pCut, *pCopy, *pPaste, *pFindAPI, *pResCut, *pResCopy, *pResPaste;
    QAction *pNewPage, *pDelPage, *pDelAllPags;

    // Pages
    QString ActiveEditorName() const;
    SynEdit* ActiveEditor() const;
    // The editor of the page at index (MainEdit, ResEdit, or an added page's own).
    SynEdit* PageEditor(int index) const;
    // A component of this window by name (editors, pages, highlighters); nullptr if none.
    QObject* FindComponent(const QString& name) const;
    QString AddEditorPage(const QString& caption);
    // Before added pages close: for each page from index first to last (-1: the last
    // page) that holds a file (an editor's "filePath") and is modified, asks whether to
    // save it. Yes writes it, No drops it, Cancel (or a write that failed) gives false and
    // leaves every page as it was but those already written.
    bool ConfirmAddedPages(int first = 2, int last = -1);
    bool EditorPageExists(const QString& caption) const;
    void SyncCodeEditCaption(const QString& text);

    // Handlers
    void FormCreate();
    void PageControlChange();
    void TimerTimer();
    void pNewPageClick(QObject* sender);
    void pDelPageClick(QObject* sender);
    void pDelAllPagsClick(QObject* sender);
    void PopupMenu1Popup();
    void pCutClick(QObject* sender);
    void pCopyClick(QObject* sender);
    void pPasteClick(QObject* sender);
    void pResCutClick(QObject* sender);
    void pResCopyClick(QObject* sender);
    void pResPasteClick(QObject* sender);
    void WMDropFiles(const QStringList& files);
    void MainEditStatusChange(SynEdit* sender);
    void MainEditClick(SynEdit* sender);
    void MainEditChange(SynEdit* sender);
    // The replace prompt of the editors (Yes, No, Cancel or Esc, All).
    void MainEditReplaceText(SynEdit* sender, const QString& search, const QString& replace, int line, int column,
                             SynReplaceAction& action);
    void err1DblClick();
    void err2DblClick();
    void pErrSelAllClick(QObject* sender);
    void pErrCopyClick(QObject* sender);
    void pErrSaveAsClick(QObject* sender);
    void pErrCloseClick(QObject* sender);

    // Snippets of MainEdit's caret line (whatever page is active) and the API look-up.
    QString SnippetIndent;
    void ComputeSnippetIndent();
    void psIfelseClick(QObject* sender);
    void psRepeatClick(QObject* sender);
    void psWhileClick(QObject* sender);
    void psWspintfClick(QObject* sender);
    void psMessageBoxClick(QObject* sender);
    void pFindAPIClick(QObject* sender);

    // Panels 0 and 1 for an editor: "Строка y:count", "Символ x:length".
    void WriteCaretPanels(SynEdit* editor);
    // Reads the source and the rsrc.rc beside it whole, then shows them: MainEdit gets
    // the source, ResEdit rsrc.rc or nothing. Panels 0 and 1 show the source's figures,
    // and the build result of the source before is forgotten.
    void LoadSourceWithResources(const QString& path);
    // What ResEdit last read from or wrote to each file: every load and write of the
    // page passes here, so that a save can tell its own rsrc.rc from one it never read.
    ResourceScriptRecord ResourceFiles;
    // ResEdit shows the lines; readFrom, when not empty, is the file they were read from.
    void ShowResources(const QStringList& lines, const QString& readFrom = QString());
    // ResEdit loads the file whole; EFileError when it cannot be read.
    void LoadResourceFile(const QString& path);
    // ResEdit's text saved as rsrc.rc beside the source (SaveResourcesBeside).
    void SaveResourcePage(const QString& source);
    // Another source or project came: the message lists are emptied and hidden, and
    // panel 3 (the error count) is emptied.
    void ForgetBuildResult();
    // Hides a message list and its splitter (0 pixels high); its lines stay.
    static void HideMessageList(QListWidget* list, TSplitter* splitter);
    // The highlighter of the page at index.
    SynUniSyn* PageHighlighter(int index) const;

protected:
    void FormShow() override;
    void FormClose(CloseAction& action) override;
    void FormResize() override;
    void FormDeactivate() override;
    void FormStateChange(WindowState old, WindowState now) override;
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dropEvent(QDropEvent* e) override;

private:
    void SetupDesignEditor(SynEdit* editor, SynEditorOptions options);
    void ApplyOtherEditSettings(SynEdit* editor);
    void SetFileCaptions(const QString& path);
    QWidget* AddedPage(int index) const;
};

extern TfrmCodeEdit* frmCodeEdit;

// Focuses the editor and selects the whole 1-based line. Outside the window the caret
// goes to the line's end, which scrolls it into view; inside (the line just below the
// last whole one counts) neither the caret nor the view moves.
void SelectEditorLine(SynEdit* editor, int line);

// Whether the application shows its main window when the message loop starts.
extern bool ShowMainFormOnStart;

}  // namespace qx
