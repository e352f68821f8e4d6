#pragma once
#include "platform/Form.h"

namespace qx {

class TfrmLoadImage : public TForm {
    Q_OBJECT
public:
    TfrmLoadImage() : TForm(QStringLiteral("frmLoadImage")) { SetCaption(QStringLiteral("Image")); }
};

extern TfrmLoadImage* frmLoadImage;

}  // namespace qx
