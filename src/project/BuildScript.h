#pragma once
// The build script assemble.bat: its lines from the MASM32 tool settings, the check that
// the tools are there, and its writing into the program's folder.
#include <QString>
#include <QStringList>

namespace qx {

// The five tool settings the script is made of, as the options hold them.
struct BuildToolSettings {
    QString bin;        // the tools' folder, no trailing backslash
    QString rcOpt;      // switches of rc
    QString cvtresOpt;  // of cvtres
    QString mlOpt;      // of ml
    QString linkOpt;    // of Link
};

// The build script's two modes.
enum : unsigned char { BuildHidden = 0, BuildConsole = 1 };

// The link switches up to (not including) their last blank; empty when they hold none.
QString LinkOptCut(const QString& linkOpt);
// True when the folder needs quotes in a command line (a blank or one of & ( ) ^ , ; =).
bool NeedsBatchQuotes(const QString& text);
// The text as one parameter of a command line: quoted when it needs quotes.
QString BatchParameter(const QString& text);

// The switches with every word that names a file of the source (holds %1) in the form that
// keeps a name with blanks one word: %1 becomes %~1 (the parameter without its quotes) and
// a word without quotes is quoted ("%1.asm" -> "\"%~1.asm\"").
QString QuoteSourceNames(const QString& switches);

// The script's lines in the mode: 22 hidden (the logs in appDir), 23 in the console mode.
// Every file name made of the source's base name is quoted with %~1, so the script takes
// the base name quoted or not, with blanks or without. In the hidden mode rc and cvtres
// write into the assembler's log as ml does; a failed rc or cvtres ends the build.
QStringList AssembleBatLines(const BuildToolSettings& tools, const QString& appDir, unsigned char mode);
// The tool check: the folder, then rc.exe, cvtres.exe, ml.exe and Link.exe in it.
bool BuildToolsPresent(const QString& bin);
// Checks the tools and writes appDir\assemble.bat whole (Windows-1251, CR LF); false, and
// nothing written, when a tool is missing. A write failure throws the file error.
bool WriteAssembleBat(const BuildToolSettings& tools, const QString& appDir, unsigned char mode);

// The message of a failed tool check.
QString BuildToolMessage(const QString& bin);

}  // namespace qx
