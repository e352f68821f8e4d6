#pragma once
// Windows paths as the settings and the data files name them, resolved on this machine.
#include <QString>

namespace qx {

// Turns a Windows path into a native one: "\" becomes "/", a drive letter "c:" becomes
// $WINEPREFIX/drive_c (default ~/.wine), and every component that does not exist under
// its exact name is matched without regard to case against its folder's entries.
// Native paths pass through with only the case matching applied.
QString NativePath(const QString& path);

// File tests through NativePath.
bool FileExists(const QString& path);       // an existing regular file
bool DirectoryExists(const QString& path);  // an existing folder
// Deletes a file; false when it could not be deleted (or did not exist). The file of a
// program started here that still runs cannot be deleted.
bool DeleteFile(const QString& path);

// The parts of a path, accepting both separators.
QString ExtractFileName(const QString& path);  // "D:\a\b.asm" -> "b.asm"
QString ExtractFilePath(const QString& path);  // "D:\a\b.asm" -> "D:\a\" (with the separator)
QString ExtractFileExt(const QString& path);   // "x.Masm" -> ".Masm"; "" when none

}  // namespace qx
