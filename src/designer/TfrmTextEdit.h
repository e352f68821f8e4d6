#pragma once
#include "platform/Form.h"

namespace qx {

class TfrmTextEdit : public TForm {
    Q_OBJECT
public:
    TfrmTextEdit() : TForm(QStringLiteral("frmTextEdit")) { SetCaption(QStringLiteral("Text")); }
};

extern TfrmTextEdit* frmTextEdit;

}  // namespace qx
