#pragma once
// The recent-files list kept in section [Recent] of the settings file: one key per file,
// newest first; the newest has an empty value, every older key its own path.
#include <QString>

#include "platform/IniFile.h"

namespace qx {

// Rewrites [Recent] with `newest` (when not empty) first and the first nine earlier keys
// after it. A path that cannot be a key (holding "=", CR or LF, or beginning with "[" or
// ";") is left out, so the settings file stays well-formed.
void WriteRecentList(IniFile& settings, const QString& newest);

// Whether text can stand as a key of an INI line.
bool IsValidIniKey(const QString& text);

}  // namespace qx
