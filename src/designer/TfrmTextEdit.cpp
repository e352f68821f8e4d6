/*
 * Carries a multi-line text between row 4 of the property sheet and a memo. PresetText fills the
 * memo before the dialog is shown; OK writes the lines back, applies the sheet and hides the
 * window, while closing leaves the sheet alone.
 */
#include "designer/TfrmTextEdit.h"

#include <QHBoxLayout>

#include "designer/TfrmObjInsp.h"
#include "designer/ValueDialogs.h"
#include "workspace/TfrmMain.h"

namespace qx {

TfrmTextEdit* frmTextEdit = nullptr;

TfrmTextEdit::TfrmTextEdit() : TForm(QStringLiteral("frmTextEdit")) {
    SetCaption(QStringLiteral("Редактор текста"));
    SetDialogFrame(this, 335, 259, true);

    Memo = new QPlainTextEdit(this);
    Memo->setObjectName(QStringLiteral("Memo"));
    Memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo->setMinimumSize(100, 60);
    Memo->resize(313, 177);
    NewDialogButtons(this, QStringLiteral("OK"), btnOK, btnClose);

    auto* box = new QVBoxLayout;
    box->setContentsMargins(11, 11, 11, 11);
    box->addWidget(Memo, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btnOK);
    buttons->addWidget(btnClose);
    box->addLayout(buttons);
    ClientLayout()->addLayout(box);

    connect(btnClose, &QPushButton::clicked, this, [this] { btnCloseClick(); });
    connect(btnOK, &QPushButton::clicked, this, [this] { btnOKClick(); });
}

void TfrmTextEdit::btnOKClick() {
    // Row 4 must still be the Text row, as it was when the inspector opened this dialog; the key
    // is not checked again.
    frmObjInspector->vle->SetValue(4, Memo->toPlainText().split(u'\n').join(QStringLiteral("\r\n")));
    frmMain->nApplyPropClick(frmMain);
    Hide();
}

void TfrmTextEdit::PresetText(const QString& value) {
    QString text = value;
    // CR LF goes first: replacing single CRs before it would turn "a\r\nb" into three lines, with
    // an empty one between.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(u'\r', u'\n');
    Memo->setPlainText(text);
}

}  // namespace qx
