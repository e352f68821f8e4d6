#pragma once
// Windows paths as the settings and the data files name them, resolved on this machine.
#include <QString>

namespace qx {

// Turns a Windows path into a native one: "\" becomes "/", a drive letter becomes the
// folder wine maps it to (DriveFolder; a letter wine does not map goes to the prefix's
// drive_<letter>), and every component that does not exist under its exact name is
// matched without regard to case against its folder's entries. Native paths pass through
// with only the case matching applied.
QString NativePath(const QString& path);

// The wine prefix: $WINEPREFIX, default ~/.wine; no trailing "/".
QString WinePrefix();
// The native folder wine maps a drive letter to, as wine finds it: the target of the
// prefix's dosdevices link "<letter>:" when there is one, else the prefix's drive_c for
// C:, else "/" for the root drive (the letter whose link is "/"; Z: while no link is "/"
// and none is named z:). Empty for a letter wine does not map.
QString DriveFolder(QChar letter);
// The Windows path by which Windows programs under wine reach a native path: the letter
// of the drive whose folder holds it (the deepest one), ":" and the rest with "\"
// ("/home/u/logo.bmp" -> "Z:\home\u\logo.bmp", a file under drive_c -> "C:\..."). A
// relative path is taken from the current folder; a closing "/" stays a closing "\".
// Empty when no drive reaches it.
QString WindowsPath(const QString& nativePath);
// A file value of the design as Windows programs must read it: a native absolute path
// ("/...") becomes its WindowsPath; anything else (a Windows path, a bare file name, a
// stock name) and a native path that no drive reaches stay as they are.
QString WindowsFileValue(const QString& value);
// True for a native absolute path: one that begins with "/".
bool IsNativeAbsolute(const QString& path);

// folder and name joined with the folder's own separator: "\" for a Windows folder (one
// with a drive letter, or with "\" and no "/"), else "/"; the separators in name become
// that one too. An empty folder gives name as it is.
QString JoinPath(const QString& folder, const QString& name);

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
