#include "workspace/TfrmReplace.h"

namespace qx {
TfrmReplace* frmReplace = nullptr;
}  // namespace qx
