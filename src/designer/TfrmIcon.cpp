#include "designer/TfrmIcon.h"

namespace qx {
TfrmIcon* frmIcon = nullptr;
}  // namespace qx
