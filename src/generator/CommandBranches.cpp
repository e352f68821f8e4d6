#include "generator/Blocks.h"

namespace qx {

void RefreshCommandBranches(QStringList&, const DesignSnapshot&, QStringList*) {}

}  // namespace qx
