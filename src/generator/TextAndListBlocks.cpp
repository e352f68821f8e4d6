#include "generator/Blocks.h"

namespace qx {

QList<LineRefresh> OtherWindowedRefreshes(const DesignSnapshot&) { return {}; }

}  // namespace qx
