#pragma once
#include "platform/Form.h"

namespace qx {

class TfrmChars : public TForm {
    Q_OBJECT
public:
    TfrmChars() : TForm(QStringLiteral("frmChars")) { SetCaption(QStringLiteral("Chars")); }
};

extern TfrmChars* frmChars;

}  // namespace qx
