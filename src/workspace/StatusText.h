#pragma once
// Texts of the code editor's status bar and the reading of the build's message lines.
#include <QString>

namespace qx {

// "Размер: " and the byte count with a blank before every group of three digits counted
// from the right: 1234567 -> "Размер: 1 234 567".
QString FormatFileSize(qint64 bytes);

// The line number a build message names: the digits of the last "(" digits ")" group
// before the message's first " : " (anywhere in the line when it has none). A number
// beyond an integer reads as the largest one. False when the line has no such group.
bool MessageLineNumber(const QString& line, int& number);
// The macro named by a "Macro Called From" line: from the line's second character up to
// the "(" of its number group; empty when the line has none.
QString MessageMacroName(const QString& line);

}  // namespace qx
