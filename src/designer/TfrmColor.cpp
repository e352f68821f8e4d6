#include "designer/TfrmColor.h"

namespace qx {
TfrmColor* frmColor = nullptr;
}  // namespace qx
