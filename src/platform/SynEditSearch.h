#pragma once
// The plain search engine of the code editors: finds a text from the caret, selects the
// hit and counts what it found; with the replace options it replaces, asking the editor's
// replace-prompt handler before each replacement while ssoPrompt is set.
#include <QString>

#include <functional>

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

// Searches the editor's text from the caret (or from the top with ssoEntireScope) and
// selects the first hit, leaving the caret at its end. Returns the number of hits: 0 or 1.
int SearchReplace(SynEdit* editor, const QString& search, const QString& replace, SynSearchOptions options);

// True when text[at, at + length) is a whole word: letters, digits and "_" join words.
bool IsWholeWordAt(const QString& text, int at, int length);

}  // namespace qx
