#include "workspace/TfrmVarEdit.h"

namespace qx {
TfrmVarEdit* frmVarEdit = nullptr;
}  // namespace qx
