#pragma once
// The design surface: the window of the program being written.
#include "platform/Form.h"

namespace qx {

class TfrmFormEdit : public TForm {
    Q_OBJECT
public:
    TfrmFormEdit();
    void FormCreate();
};

extern TfrmFormEdit* frmFormEdit;

}  // namespace qx
