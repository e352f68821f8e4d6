#include "generator/Blocks.h"

namespace qx {

void RefreshTrayIcon(QStringList&, const DesignSnapshot&, QStringList*) {}

}  // namespace qx
