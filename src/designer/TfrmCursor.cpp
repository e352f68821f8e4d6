#include "designer/TfrmCursor.h"

namespace qx {
TfrmCursor* frmCursor = nullptr;
}  // namespace qx
