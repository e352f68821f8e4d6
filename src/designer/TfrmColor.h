#pragma once
#include "platform/Form.h"

namespace qx {

class TfrmColor : public TForm {
    Q_OBJECT
public:
    TfrmColor() : TForm(QStringLiteral("frmColor")) { SetCaption(QStringLiteral("Color")); }
};

extern TfrmColor* frmColor;

}  // namespace qx
