#pragma once
// The plain search engine of the code editors: finds a text within lines from the caret,
// selects the hit and counts what it found; with the replace options it replaces, asking
// the editor's replace-prompt handler before each replacement while ssoPrompt is set.
#include <QString>
#include <QStringList>

namespace qx {

class SynEdit;

enum SynSearchOption : unsigned {
    ssoMatchCase = 1u << 0,
    ssoWholeWord = 1u << 1,
    ssoBackwards = 1u << 2,
    ssoEntireScope = 1u << 3,
    ssoSelectedOnly = 1u << 4,
    ssoReplace = 1u << 5,
    ssoReplaceAll = 1u << 6,
    ssoPrompt = 1u << 7,
};
using SynSearchOptions = unsigned;

// Searches the editor's text for `search` (never across a line break: a search text that
// is empty or holds one finds nothing).
// - Scope: the selection with ssoSelectedOnly (when there is one), else the whole text.
// - Start: the caret, or with ssoEntireScope the scope's start (its end with ssoBackwards).
// - A hit is selected; forwards the caret ends after it, backwards before it, so the next
//   search goes on from there.
// - ssoReplace replaces the first hit, ssoReplaceAll every hit, going on after each
//   replacement (never matching inside it); all replacements are one undo step. With
//   ssoPrompt the editor's OnReplaceText is asked first: raSkip leaves that hit, raCancel
//   stops, raReplaceAll replaces the rest without asking.
// Returns the number of hits (search: 0 or 1; replace: hits not skipped, the cancelled
// one included).
int SearchReplace(SynEdit* editor, const QString& search, const QString& replace, SynSearchOptions options);

// True when text[at, at + length) is a whole word: letters, digits and "_" join words.
bool IsWholeWordAt(const QString& text, int at, int length);

// The first hit of search in line at or after `from` (forwards) or ending at or before
// `from` (backwards), honouring ssoMatchCase and ssoWholeWord; -1 when there is none.
int FindInLine(const QString& line, const QString& search, int from, SynSearchOptions options);

// Replace-all over plain lines, as the editor does it within the rows first..last
// (0-based, inclusive); the first row from column firstCol, the last up to lastEnd (a
// position in that row, -1 for its end). Returns the number of replacements.
int ReplaceAllInLines(QStringList& lines, const QString& search, const QString& replace, SynSearchOptions options,
                      int first = 0, int firstCol = 0, int last = -1, int lastEnd = -1);

}  // namespace qx
