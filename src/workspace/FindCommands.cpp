// The Edit menu's find, find next, replace and go-to commands, and the replace prompt of
// the code editors.
#include <QLineEdit>

#include "platform/MessageBox.h"
#include "platform/SynEdit.h"
#include "workspace/TfrmCodeEdit.h"
#include "workspace/TfrmFind.h"
#include "workspace/TfrmGoto.h"
#include "workspace/TfrmMain.h"
#include "workspace/TfrmReplace.h"

namespace qx {

namespace {

// A selection shorter than this seeds the search box; a longer one sets the scope.
constexpr int kLongSelection = 40;

// Prepares a search dialog from the active editor's selection. A selection of 39 characters
// becomes the search text with the whole text as scope; one of 40 leaves the search text alone and
// limits the scope to the selection. With no editor or no selection the dialog keeps its earlier
// settings.
void Seed(QComboBox* searchBox, QRadioButton* wholeText, QRadioButton* selection) {
    const SynEdit* editor = frmCodeEdit->ActiveEditor();
    if (!editor || !editor->SelAvail())
        return;
    const QString selected = editor->SelText();
    if (selected.size() < kLongSelection) {
        searchBox->setEditText(selected);
        wholeText->setChecked(true);
    } else {
        selection->setChecked(true);
    }
}

void ShowBeside(TForm* dialog, QComboBox* searchBox) {
    dialog->Show();
    dialog->activateWindow();
    searchBox->setFocus();
    // The search text comes selected, so that what the user types replaces it.
    if (QLineEdit* edit = searchBox->lineEdit())
        edit->selectAll();
}

}  // namespace

void TfrmMain::nFindClick(QObject*) {
    Seed(frmFind->ComboBox, frmFind->RadioButton3, frmFind->RadioButton4);
    ShowBeside(frmFind, frmFind->ComboBox);
}

void TfrmMain::nFindNextClick(QObject*) {
    if (frmFind->ComboBox->currentText().isEmpty()) {
        MessageDlg(QStringLiteral("Нет заданного текста для поиска"), ApplicationTitle(), MsgIcon::Error, mbOK);
        return;
    }
    // Runs the find dialog's own OK handler, so the search uses the text and options that dialog
    // holds.
    frmFind->btnOKClick(this);
}

void TfrmMain::nReplaceClick(QObject*) {
    Seed(frmReplace->ComboBox1, frmReplace->RadioButton9, frmReplace->RadioButton10);
    ShowBeside(frmReplace, frmReplace->ComboBox1);
}

void TfrmMain::nGoToClick(QObject*) { frmGoto->ShowModal(); }

// The answer goes back to the editor through action; a result outside the four buttons leaves the
// value the caller passed in.
void TfrmCodeEdit::MainEditReplaceText(SynEdit*, const QString& search, const QString& replace, int, int,
                                       SynReplaceAction& action) {
    const int answer = MessageDlg(QStringLiteral("Заменить текст '") + search + QStringLiteral("' текстом '") +
                                      replace + QStringLiteral("'?"),
                                  ApplicationTitle(), MsgIcon::Information, mbYes | mbNo | mbCancel | mbAll, this);
    switch (answer) {
        case mrYes: action = raReplace; break;
        case mrNo: action = raSkip; break;
        case mrAll: action = raReplaceAll; break;
        case mrCancel: action = raCancel; break;
        default: break;
    }
}

}  // namespace qx
