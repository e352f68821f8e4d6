#pragma once
#include "platform/Form.h"

namespace qx {

class TfrmMasm : public TForm {
    Q_OBJECT
public:
    TfrmMasm() : TForm(QStringLiteral("frmMasm")) { SetCaption(QStringLiteral("MASM32")); }
};

extern TfrmMasm* frmMasm;

}  // namespace qx
