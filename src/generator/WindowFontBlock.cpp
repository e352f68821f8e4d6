#include "generator/Blocks.h"

namespace qx {

void RefreshWindowFont(QStringList&, const DesignSnapshot&, QStringList*) {}

}  // namespace qx
