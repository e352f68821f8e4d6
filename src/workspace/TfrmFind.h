#pragma once
#include "platform/Form.h"

namespace qx {

class TfrmFind : public TForm {
    Q_OBJECT
public:
    TfrmFind() : TForm(QStringLiteral("frmFind")) { SetCaption(QStringLiteral("Find")); }
};

extern TfrmFind* frmFind;

}  // namespace qx
