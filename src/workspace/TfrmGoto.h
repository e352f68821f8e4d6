#pragma once
#include "platform/Form.h"

namespace qx {

class TfrmGoto : public TForm {
    Q_OBJECT
public:
    TfrmGoto() : TForm(QStringLiteral("frmGoto")) { SetCaption(QStringLiteral("Go to")); }
};

extern TfrmGoto* frmGoto;

}  // namespace qx
