// "Специальная вставка" and "Найти API-функцию" on MainEdit.

#include "app/MainUnit.h"
#include "platform/MessageBox.h"
#include "platform/SynEdit.h"
#include "workspace/Snippets.h"
#include "workspace/TfrmCodeEdit.h"
#include "workspace/TfrmMain.h"

namespace qx {

namespace {

// Runs the edits of f on MainEdit as one undo step, the caret kept on its text: f gets
// the caret's 0-based line and returns its new index (-1 when it changed nothing).
template <typename F>
void EditAroundCaret(F&& f) {
    SynEdit* ed = frmCodeEdit->MainEdit;
    const int x = ed->CaretX();
    // Lives until the function returns, so it spans both f and the caret move.
    SynUndoBlock group(ed);
    // CaretY counts from 1 and the line list from 0, hence the -1 here and the +1 when the caret
    // is put back.
    const int line = f(ed->Lines(), ed->CaretY() - 1);
    if (line >= 0)
        ed->SetCaretXY(x, line + 1);
}

void InsertSnippet(const QStringList& lines) {
    EditAroundCaret([&](TextLines& text, int caret) {
        // A caret row beyond the last line is held to Count - 1. In an empty text that gives -1:
        // InsertBelow then starts at index 0, and the returned 0 puts the caret on the first line.
        caret = std::min(caret, text.Count() - 1);  // an empty text takes the lines from its top
        InsertBelow(text, caret, lines);
        return std::max(caret, 0);
    });
}

}  // namespace

// The snippet handlers call this before they read SnippetIndent, so the indent fits the caret row
// at the click. A row below the last line leaves it empty.
void TfrmCodeEdit::ComputeSnippetIndent() {
    SnippetIndent.clear();
    const int y = MainEdit->CaretY();
    if (y <= MainEdit->LineCount())
        SnippetIndent = qx::ComputeSnippetIndent(MainEdit->Lines().Strings(y - 1));
}

void TfrmCodeEdit::psIfelseClick(QObject*) {
    ComputeSnippetIndent();
    InsertSnippet(IfElseSnippet(SnippetIndent));
}

void TfrmCodeEdit::psRepeatClick(QObject*) {
    ComputeSnippetIndent();
    InsertSnippet(RepeatSnippet(SnippetIndent));
}

void TfrmCodeEdit::psWhileClick(QObject*) {
    ComputeSnippetIndent();
    InsertSnippet(WhileSnippet(SnippetIndent));
}

void TfrmCodeEdit::psMessageBoxClick(QObject*) {
    ComputeSnippetIndent();
    InsertSnippet(MessageBoxSnippet(SnippetIndent, MainEdit->Text()));
}

void TfrmCodeEdit::psWspintfClick(QObject*) {
    ComputeSnippetIndent();
    int line = -1;
    // The result is also kept in line, so the message box opens after EditAroundCaret has returned
    // and its undo block has closed.
    EditAroundCaret([&](TextLines& text, int caret) { return line = InsertWsprintf(text, caret, SnippetIndent); });
    if (line < 0)
        MessageDlg(QStringLiteral("Секция .code не найдена"), ApplicationTitle(), MsgIcon::Error, mbOK, this);
}

void TfrmCodeEdit::pFindAPIClick(QObject*) { frmMain->nFindAPIClick(frmMain); }

// These main form handlers pass on to the editor window's own, so both run the same code.
void TfrmMain::nsIfelseClick(QObject*) { frmCodeEdit->psIfelseClick(this); }
void TfrmMain::nsWhileClick(QObject*) { frmCodeEdit->psWhileClick(this); }
void TfrmMain::nsRepeatClick(QObject*) { frmCodeEdit->psRepeatClick(this); }
void TfrmMain::nsWsprintfClick(QObject*) { frmCodeEdit->psWspintfClick(this); }
void TfrmMain::nsMessageBoxClick(QObject*) { frmCodeEdit->psMessageBoxClick(this); }

// The source is changed only after three early exits are passed (no word, no library found,
// library already included) and the user has answered yes.
void TfrmMain::nFindAPIClick(QObject*) {
    SynEdit* ed = frmCodeEdit->MainEdit;
    const QString w = ed->WordAtCursor();
    if (w.isEmpty()) {
        MessageDlg(QStringLiteral("Необходимо выделить функцию для начала поиска"), ApplicationTitle(),
                   MsgIcon::Warning, mbOK, this);
        return;
    }
    // ApiLibrary answers a missing key and an unusable value alike with an empty string, so they
    // share one message.
    const QString library = ApiLibrary(AppFile(QStringLiteral("apif")), w);
    if (library.isEmpty()) {
        MessageDlg(QStringLiteral("Функция '") + w + QStringLiteral("' не найдена"), ApplicationTitle(), MsgIcon::Error,
                   mbOK, this);
        return;
    }
    if (IncludesLibrary(ed->Lines(), library)) {
        MessageDlg(QStringLiteral("Библиотека '") + library + QStringLiteral(".inc' в которой найдена функция '") + w +
                       QStringLiteral("' уже подключена"),
                   ApplicationTitle(), MsgIcon::Error, mbOK, this);
        return;
    }
    const QString question = QStringLiteral("Функция '") + w + QStringLiteral("' найдена в '") + library +
                             QStringLiteral(".inc'.\nДобавить ее к текущему коду?");
    if (MessageDlg(question, ApplicationTitle(), MsgIcon::Information, mbYes | mbNo, this) != mrYes)
        return;
    // Opened after the answer; it joins the include and includelib lines into one undo step.
    SynUndoBlock group(ed);
    InsertLibraryIncludes(ed->Lines(), library);
}

}  // namespace qx
