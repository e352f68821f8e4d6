#pragma once
// The go-to-line dialog "Перейти...", shown modally.
#include <QComboBox>
#include <QPushButton>

#include "platform/Form.h"

class QKeyEvent;

namespace qx {

class SynEdit;

// Checks line against the editor's line count ("Нет строк для перехода", "Номер строки
// должен быть между 1 и " + count) and, when valid, focuses the editor and selects the
// whole line with the caret after its end. True when it moved.
bool GotoEditorLine(int line, SynEdit* editor);

class TfrmGoto : public TForm {
    Q_OBJECT
public:
    TfrmGoto();

    QComboBox* ComboBox;  // the line number, with history
    QPushButton* btnOK;
    QPushButton* btnClose;

    void btnOKClick(QObject* sender);
    void btnCloseClick(QObject* sender);
    bool FormKeyPress(QKeyEvent* key);

protected:
    void FormShow() override;

private:
    void SelectNumber();
};

extern TfrmGoto* frmGoto;

}  // namespace qx
