#pragma once
// What the fuzz target and the seeded replay check on any bytes given as a highlighting
// scheme (.hgl): a scheme that loads colours lines into tokens in order, inside the line,
// of known attributes; one that is refused names the file and line and leaves the scheme
// loaded before it as it was. A violation aborts.
#include <QByteArray>

namespace qx::fuzz {

void CheckSchemeBytes(const QByteArray& bytes);

}  // namespace qx::fuzz
