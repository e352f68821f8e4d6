#pragma once
// Reading and writing the settings file Quarrix.ini as plain code over the INI file.
#include <QString>

#include "settings/SettingsRecord.h"

namespace qx {

// The reader's defaults of every owned key (the values a missing key gives).
SettingsRecord DefaultSettings();

// Reads the owned sections into a copy of `current` (the holders' state): a missing key,
// or a value that cannot be read (a flag, number, colour or font value), takes that key's
// default and reading goes on. VarCount 0, missing, negative or no integer keeps
// current.varTypes. The file may be missing (every key its default).
// Sets `unreadable` when the file exists but cannot be read.
SettingsRecord ReadSettings(const QString& path, const SettingsRecord& current, bool* unreadable = nullptr);

// Writes every owned key in one atomic replacement of the file, keeping every section and
// key it does not own ([Recent], [Positions], VarEdit geometry, stale "Var" keys, unknown
// keys). Throws EFileError "Unable to write to <path>" and leaves the old file whole.
// The numbers held as text (autoSaveTime, recentCount, rightEdge, tabWidth, autoRefresh)
// are converted strictly first: one that is no integer throws EConvertError ("'<text>' is
// not a valid integer value") and nothing is written.
void WriteSettings(const QString& path, const SettingsRecord& settings);

// The [Positions] geometry keys, read with the windows' current values as defaults.
struct WindowPositions {
    int codeEditWidth, codeEditHeight, objInspWidth, objInspHeight, mainTop, mainLeft, codeEditTop,
        codeEditLeft, objInspTop, objInspLeft;
};
WindowPositions ReadWindowPositions(const QString& path, const WindowPositions& current);

}  // namespace qx
