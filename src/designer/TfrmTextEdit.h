#pragma once
// The text editor: the Text of a designed memo or rich edit, line by line.
#include <QPlainTextEdit>
#include <QPushButton>

#include "platform/Form.h"

namespace qx {

class TfrmTextEdit : public TForm {
    Q_OBJECT
public:
    TfrmTextEdit();

    // Components
    QPlainTextEdit* Memo;
    QPushButton* btnOK;
    QPushButton* btnClose;

    void btnCloseClick() { Hide(); }
    // The memo's lines, joined by CR LF, into row 4 of the sheet, which is applied.
    void btnOKClick();

    // Puts a Text row's value into the memo: every CR LF (and a lone CR or LF) of the
    // value starts a new line.
    void PresetText(const QString& value);
};

extern TfrmTextEdit* frmTextEdit;

}  // namespace qx
