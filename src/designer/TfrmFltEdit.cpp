#include "designer/TfrmFltEdit.h"

namespace qx {
TfrmFltEdit* frmFltEdit = nullptr;
}  // namespace qx
