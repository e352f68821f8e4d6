#include "workspace/TfrmChars.h"

namespace qx {
TfrmChars* frmChars = nullptr;
}  // namespace qx
