#pragma once
#include "platform/Form.h"

namespace qx {

class TfrmIcon : public TForm {
    Q_OBJECT
public:
    TfrmIcon() : TForm(QStringLiteral("frmIcon")) { SetCaption(QStringLiteral("Icon")); }
};

extern TfrmIcon* frmIcon;

}  // namespace qx
