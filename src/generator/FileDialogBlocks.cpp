#include "generator/Blocks.h"

namespace qx {

void RefreshFileDialogs(QStringList&, const DesignSnapshot&, QStringList*) {}

}  // namespace qx
