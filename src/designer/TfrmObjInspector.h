#pragma once
// The object inspector: the property sheet and the list of designed controls.
#include "platform/Form.h"

namespace qx {

class TfrmObjInspector : public TForm {
    Q_OBJECT
public:
    TfrmObjInspector();
    // Placed at the left edge under the main window strip, down to the work area's bottom.
    void FormCreate();
};

extern TfrmObjInspector* frmObjInspector;

}  // namespace qx
