#pragma once
// Stand-ins for the MASM32 tools in a test's wine prefix (drive_c/masm32/bin): small sh
// scripts that keep the real tools' file contracts. Each appends "tool|arg1|arg2..." to
// calls.log in its working folder. Each treats its environment as wine does: its ANSI code
// page is 1251 only when LC_ALL, else LC_CTYPE, else LANG names an installed UTF-8 locale
// of ru_RU, uk_UA, be_BY or bg_BG, else 1252, and a name with letters outside it arrives
// with "?" for each. rc prints a banner and opens every file that a resource line of
// rsrc.rc names (read in that code page; a quoted name decoded with the C escapes the real
// rc knows: "\\" a backslash, \t \n \r \a \b \f \v control characters, \" and "" a quote;
// a drive path through the wine prefix's dosdevices links, drive_c for C: and "/" for Z:,
// as wine resolves them; another name in the working folder): the first it cannot open
// ends it with "rsrc.rc (k): error RC2135 : file not found: NAME", else it writes
// rsrc.res. cvtres writes rsrc.obj. ml prints a banner and "NAME(k) : error A2052: forced
// error" for every input line ".err" and "NAME(k) : error A2006: undefined symbol : VALUE"
// for a "LoadIcon,NULL," whose value is no "IDI_" name (then exits 1 without an object),
// fails with A1000 on a source name it receives with "?", and refuses a working folder
// outside drive_c as the real one fails to find its drive-relative includes; Link writes
// the executable of its first object, a 2560-byte script that runs until it is ended and
// first appends "LOCALE CODEPAGE" (the locale it was started under and 1251 or 1252) to
// program.log in its folder, or fails on a missing object.
#include <QString>

namespace qx::test {

// Writes the four tools into bin (made when missing).
void InstallMasmStandIns(const QString& bin);
// Replaces one tool's script body (after the calls.log line).
void ReplaceStandIn(const QString& bin, const QString& tool, const QByteArray& body);

}  // namespace qx::test
