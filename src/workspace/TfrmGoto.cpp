#include "workspace/TfrmGoto.h"

namespace qx {
TfrmGoto* frmGoto = nullptr;
}  // namespace qx
