#include "workspace/TfrmFind.h"

namespace qx {
TfrmFind* frmFind = nullptr;
}  // namespace qx
