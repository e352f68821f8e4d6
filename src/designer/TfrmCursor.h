#pragma once
#include "platform/Form.h"

namespace qx {

class TfrmCursor : public TForm {
    Q_OBJECT
public:
    TfrmCursor() : TForm(QStringLiteral("frmCursor")) { SetCaption(QStringLiteral("Cursor")); }
};

extern TfrmCursor* frmCursor;

}  // namespace qx
