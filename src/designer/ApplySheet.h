#pragma once
// The apply step's shared operation on fonts.
#include <QString>

namespace qx {

// Sets the design surface's font from a font value: "[Default]" is MS Sans Serif 10 bold
// and leaves SplitList; any other value refills SplitList with its items (every "|" ends
// an item) and takes the face and size from the first two and the style words from the
// items after them (HasFontStyle).
void ApplyDesignFont(const QString& value);

}  // namespace qx
