#pragma once
#include "platform/Form.h"

namespace qx {

class TfrmFltEdit : public TForm {
    Q_OBJECT
public:
    TfrmFltEdit() : TForm(QStringLiteral("frmFltEdit")) { SetCaption(QStringLiteral("Filter")); }
};

extern TfrmFltEdit* frmFltEdit;

}  // namespace qx
