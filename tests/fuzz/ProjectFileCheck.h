#pragma once
// The property the fuzz target and the mutation replay check on any bytes: whatever the
// project loader accepts saves to a file that loads again, and saving that load gives
// the same file (in a project with a tray icon but for equ and the tray icon's ID, which
// every load moves on by one). A violation aborts with the two files.
#include <QByteArray>

namespace qx::fuzz {

void CheckProjectBytes(const QByteArray& bytes);

}  // namespace qx::fuzz
