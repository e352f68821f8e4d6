#pragma once
// The creation counters of the main unit by kind.
#include "designer/DesignedControls.h"

namespace qx {

// The counter of a numbered kind (ButtonCount for buttons, ...); nullptr for the tray
// icon and ControlKind::None.
int* KindCounter(ControlKind kind);

}  // namespace qx
