#pragma once
// The desktop shell: opening files, folders and web pages with their default program.
#include <QString>

namespace qx {

// Opens a file, folder or address with the desktop's opener (xdg-open), detached.
// Windows paths resolve first. False when the opener could not be started.
bool ShellOpen(const QString& target);

}  // namespace qx
