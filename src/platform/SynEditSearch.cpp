#include "platform/SynEditSearch.h"

#include "platform/SynEdit.h"

namespace qx {

namespace {
bool IsWordChar(QChar c) { return c.isLetterOrNumber() || c == u'_'; }
}  // namespace

bool IsWholeWordAt(const QString& text, int at, int length) {
    const int end = at + length;
    return (at == 0 || !IsWordChar(text.at(at - 1))) && (end >= text.size() || !IsWordChar(text.at(end)));
}

int SearchReplace(SynEdit* editor, const QString& search, const QString& replace, SynSearchOptions options) {
    Q_UNUSED(replace);
    if (search.isEmpty())
        return 0;
    const Qt::CaseSensitivity cs = (options & ssoMatchCase) ? Qt::CaseSensitive : Qt::CaseInsensitive;
    const SynEditLines& lines = editor->Lines();
    const int count = lines.Count();
    int y = (options & ssoEntireScope) ? 0 : editor->CaretY() - 1;
    int from = (options & ssoEntireScope) ? 0 : editor->CaretX() - 1;
    for (; y < count; ++y, from = 0) {
        const QString line = lines.Strings(y);
        for (qsizetype at = line.indexOf(search, from, cs); at >= 0; at = line.indexOf(search, at + 1, cs)) {
            if ((options & ssoWholeWord) && !IsWholeWordAt(line, int(at), int(search.size())))
                continue;
            editor->SetSelection(int(at) + 1, y + 1, int(at + search.size()) + 1, y + 1);
            return 1;
        }
    }
    return 0;
}

}  // namespace qx
