#include "settings/TfrmAbout.h"

namespace qx {
TfrmAbout* frmAbout = nullptr;
}  // namespace qx
