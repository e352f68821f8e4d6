#pragma once
// The snippets of "Специальная вставка" and the API include look-up, as plain operations
// over the source lines.
#include <QString>
#include <QStringList>

#include "platform/TextLines.h"

namespace qx {

namespace Snippet {
inline const QString FormatDecl = QStringLiteral("format\t\t\tdb \"%d\",0");
inline const QString BufferDecl = QStringLiteral("buf\t\t\t\tdb 512 dup(?)");
}  // namespace Snippet

// The TABs put in front of every snippet line for a caret on this line: none for a line
// of fewer than 4 characters; else its leading TABs, one more when the character after
// them, or the one after that, is "." (the line opens or continues a block).
QString ComputeSnippetIndent(const QString& caretLine);

QStringList IfElseSnippet(const QString& indent);
QStringList RepeatSnippet(const QString& indent);
QStringList WhileSnippet(const QString& indent);
// The buffer form when the source text holds the buffer declaration, else all zeros.
QStringList MessageBoxSnippet(const QString& indent, const QString& sourceText);
QString WsprintfCall(const QString& indent);

// Inserts the lines one after another directly below the 0-based line `below`.
void InsertBelow(TextLines& lines, int below, const QStringList& snippet);
// The wsprintf snippet for a caret on the 0-based line `caret`: the format and buffer
// declarations go above ".code" when the text lacks them, the call directly below the
// caret line. Returns the caret line's new index, or -1 (nothing inserted) when there is
// no ".code" line.
int InsertWsprintf(TextLines& lines, int caret, const QString& indent);

// The library that apif (INI section [functions]) gives for the function, keys compared
// without regard to case; empty when the file or the key is missing or unreadable, or
// the value is "0" or no plain library name (Latin letters, digits, "_").
QString ApiLibrary(const QString& apifPath, const QString& function);
// Whether the source names the library's .inc as a whole word (letter case aside).
bool IncludesLibrary(const TextLines& lines, const QString& library);
// Puts the include line and then the includelib line of the library directly below the
// last line holding the word "includelib" (at the end when there is none).
void InsertLibraryIncludes(TextLines& lines, const QString& library);

}  // namespace qx
