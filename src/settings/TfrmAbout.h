#pragma once
#include "platform/Form.h"

namespace qx {

class TfrmAbout : public TForm {
    Q_OBJECT
public:
    TfrmAbout() : TForm(QStringLiteral("frmAbout")) { SetCaption(QStringLiteral("About")); }
};

extern TfrmAbout* frmAbout;

}  // namespace qx
