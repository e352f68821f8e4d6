#pragma once
#include "platform/Form.h"

namespace qx {

class TfrmReplace : public TForm {
    Q_OBJECT
public:
    TfrmReplace() : TForm(QStringLiteral("frmReplace")) { SetCaption(QStringLiteral("Replace")); }
};

extern TfrmReplace* frmReplace;

}  // namespace qx
