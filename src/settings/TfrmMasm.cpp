#include "settings/TfrmMasm.h"

namespace qx {
TfrmMasm* frmMasm = nullptr;
}  // namespace qx
