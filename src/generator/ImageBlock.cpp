#include "generator/Blocks.h"

namespace qx {

void RefreshImages(QStringList&, QStringList&, const DesignSnapshot&, QStringList*) {}

}  // namespace qx
