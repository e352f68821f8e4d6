#include "designer/TfrmTextEdit.h"

namespace qx {
TfrmTextEdit* frmTextEdit = nullptr;
}  // namespace qx
