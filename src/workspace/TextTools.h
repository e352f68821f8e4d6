#pragma once
// The text and comment tools as plain text operations: case conversions by the rules of
// Windows code page 1251, and the line rules applied to the selected lines or the whole
// text.
#include <QString>
#include <QStringList>

#include <functional>

namespace qx {

// Lower and upper case of every letter that has a partner in code page 1251 (Latin and
// Cyrillic, Ё and ё included); a character whose partner has no code there stays.
QString LowerCase1251(const QString& text);
QString UpperCase1251(const QString& text);
// Byte by byte: A-Z and А-Я become lower case, a-z and а-я upper case; every other
// character (Ё and ё included) stays.
QString InvertCase1251(const QString& text);
// The first character upper case; after each blank or TAB the character that follows it
// becomes upper case and is not itself examined. Nothing becomes lower case.
QString CapitaliseWords(const QString& text);

using LineRule = std::function<QString(const QString&)>;

// Remove every leading / trailing character whose code is 32 or less.
QString DeleteBlanksLeft(const QString& line);
QString DeleteBlanksRight(const QString& line);
// ";" in front of the line, empty lines included.
QString CommentLine(const QString& line);
// Removes the line's first ";" when nothing but blanks or TABs stand before it; any other
// line stays as it is (a ";" inside an instruction or a string is no comment mark).
QString UncommentLine(const QString& line);
// The first / last n characters removed; a line of n characters or fewer becomes empty.
QString DeleteCharsLeft(const QString& line, int n);
QString DeleteCharsRight(const QString& line, int n);

// The mode words of the characters dialog: "AddCharLeft", "AddCharRight", "DelCharLeft",
// "DelCharRight" (compared exactly). False for any other word.
bool CharsRule(const QString& mode, const QString& text, int count, LineRule& rule);
// Whether the mode deletes characters (its count box is needed).
bool IsDeleteMode(const QString& mode);

// The selected text rewritten line by line: split at its line breaks (a final one starts
// no extra line), each line rewritten, joined by CR LF, and ending with a line break only
// when the selection did.
QString RewriteSelectedLines(const QString& selected, const LineRule& rule);
// All lines of a text rewritten and joined by CR LF, without a line break after the last.
QString RewriteAllLines(const QStringList& lines, const LineRule& rule);

}  // namespace qx
