/*
 * Moves an editor to a line typed by the user. The dialog parses the number, asks frmCodeEdit for
 * the active editor and leaves the range check and the jump to GotoEditorLine, which also works
 * without the dialog. A jump that succeeds stores the number in the history and closes the dialog;
 * otherwise it stays open with the number selected.
 */
#include "workspace/TfrmGoto.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScopeGuard>

#include "platform/Application.h"
#include "platform/Convert.h"
#include "platform/KeyPreview.h"
#include "platform/MessageBox.h"
#include "platform/SynEdit.h"
#include "workspace/SearchOptions.h"
#include "workspace/TfrmCodeEdit.h"

namespace qx {

TfrmGoto* frmGoto = nullptr;

bool GotoEditorLine(int line, SynEdit* editor) {
    const int count = editor->LineCount();
    // Tested before the range, because with no lines the second message would offer numbers
    // between 1 and 0.
    if (count == 0) {
        MessageDlg(QStringLiteral("Нет строк для перехода"), ApplicationTitle(), MsgIcon::Error, mbOK);
        return false;
    }
    if (line < 1 || line > count) {
        MessageDlg(QStringLiteral("Номер строки должен быть между 1 и ") + QString::number(count), ApplicationTitle(),
                   MsgIcon::Error, mbOK);
        return false;
    }
    editor->setFocus();
    // Columns count from 1 while Strings counts lines from 0. A line of 3 characters gives end =
    // 4, and the selection from column 1 to 4 covers all three; an empty line gives end = 1 and an
    // empty selection.
    const int end = int(editor->Lines().Strings(line - 1).size()) + 1;
    editor->SetCaretXY(end, line);
    editor->ensureCursorVisible();
    // Set after the caret has moved, so that the jump ends with the line selected and not with a
    // bare caret.
    editor->SetSelection(1, line, end, line);
    return true;
}

TfrmGoto::TfrmGoto() : TForm(QStringLiteral("frmGoto")) {
    SetCaption(QStringLiteral("Перейти..."));
    SetPosition(FormPosition::ScreenCenter);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint);
    auto* body = new QWidget(this);
    auto* grid = new QGridLayout(body);
    grid->addWidget(new QLabel(QStringLiteral("Номер строки:"), body), 0, 0, 1, 2);
    ComboBox = HistoryBox(body, "ComboBox");
    grid->addWidget(ComboBox, 1, 0, 1, 2);
    btnOK = NamedButton(body, "btnOK", QStringLiteral("Перейти"));
    btnClose = NamedButton(body, "btnClose", QStringLiteral("Закрыть"));
    grid->addWidget(btnOK, 2, 0);
    grid->addWidget(btnClose, 2, 1);
    ClientLayout()->addWidget(body);
    // StrToInt can throw, and Qt does not support exceptions that leave a slot, so the handler
    // runs inside RunReported. The Enter key takes the same way.
    connect(btnOK, &QPushButton::clicked, this, [this] { RunReported([this] { btnOKClick(btnOK); }); });
    connect(btnClose, &QPushButton::clicked, this, [this] { btnCloseClick(btnClose); });
    new KeyPreview(this, [this](QKeyEvent* e) { return FormKeyPress(e); });
}

void TfrmGoto::btnOKClick(QObject*) {
    // Whatever keeps the dialog open (a bad number, a line out of range), the number comes
    // back selected, so that the next one typed replaces it.
    const auto reselect = qScopeGuard([this] {
        // The guard runs on every way out, an exception included. After a successful jump the
        // dialog has been closed, and the test skips the selection.
        if (isVisible())
            SelectNumber();
    });
    const int line = StrToInt(ComboBox->currentText());  // a bad number reaches the standard box
    SynEdit* editor = frmCodeEdit->ActiveEditor();
    if (!editor || !GotoEditorLine(line, editor))
        return;
    AddToHistory(ComboBox);
    Close();
}

void TfrmGoto::btnCloseClick(QObject*) { Close(); }

void TfrmGoto::FormShow() {
    ComboBox->setFocus();
    SelectNumber();
}

// As a Windows combo box does when it gets the focus.
void TfrmGoto::SelectNumber() {
    // A combo box has a line edit only while it is editable; otherwise lineEdit() is null.
    if (QLineEdit* edit = ComboBox->lineEdit())
        edit->selectAll();
}

bool TfrmGoto::FormKeyPress(QKeyEvent* key) {
    return DialogKey(
        key, [this] { RunReported([this] { btnOKClick(this); }); }, [this] { btnCloseClick(this); });
}

}  // namespace qx
