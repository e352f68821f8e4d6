#include "generator/Blocks.h"

namespace qx {

void RefreshShapesAndBevels(QStringList&, const DesignSnapshot&, QStringList*) {}

}  // namespace qx
