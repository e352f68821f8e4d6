#include "designer/TfrmLoadImage.h"

namespace qx {
TfrmLoadImage* frmLoadImage = nullptr;
}  // namespace qx
