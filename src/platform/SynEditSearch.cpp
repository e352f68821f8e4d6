#include "platform/SynEditSearch.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include "platform/SynEdit.h"
#include "platform/WordChars.h"

namespace qx {

namespace {


Qt::CaseSensitivity CaseOf(SynSearchOptions options) {
    return (options & ssoMatchCase) ? Qt::CaseSensitive : Qt::CaseInsensitive;
}

// A place in the text: 0-based line and 0-based column.
struct Pos {
    int y = 0;
    int x = 0;
};
bool operator<(Pos a, Pos b) { return a.y < b.y || (a.y == b.y && a.x < b.x); }

Pos PosOf(const QTextDocument* doc, int position) {
    const QTextBlock b = doc->findBlock(position);
    return {b.blockNumber(), position - b.position()};
}

class Search {
public:
    Search(SynEdit* editor, const QString& search, const QString& replace, SynSearchOptions options)
        : m_ed(editor), m_doc(editor->document()), m_search(search), m_replace(replace), m_opt(options),
          m_backwards(options & ssoBackwards) {}

    int Run();

private:
    bool NextHit(Pos& hit);
    void SelectHit(Pos hit, int length);
    void ReplaceAt(Pos hit);
    int ReplaceAllAtOnce();

    SynEdit* m_ed;
    QTextDocument* m_doc;
    const QString& m_search;
    const QString& m_replace;
    SynSearchOptions m_opt;
    bool m_backwards;
    Pos m_begin, m_end;  // the scope
    Pos m_from;          // where the next hit is looked for
    bool m_edited = false;
};

int Search::Run() {
    const int count = m_ed->LineCount();
    if (count == 0)
        return 0;
    m_end = {count - 1, int(m_doc->lastBlock().length() - 1)};
    const QTextCursor caret = m_ed->textCursor();
    if ((m_opt & ssoSelectedOnly) && caret.hasSelection()) {
        m_begin = PosOf(m_doc, caret.selectionStart());
        m_end = PosOf(m_doc, caret.selectionEnd());
    }
    if (m_opt & ssoEntireScope) {
        m_from = m_backwards ? m_end : m_begin;
    } else {
        // From the caret; with a selection (the previous hit), from the side the search
        // moves away from, so that it is not found again.
        const int at = !caret.hasSelection() ? caret.position()
                       : m_backwards         ? caret.selectionStart()
                                             : caret.selectionEnd();
        m_from = PosOf(m_doc, at);
        if (m_from < m_begin)
            m_from = m_begin;
        if (m_end < m_from)
            m_from = m_end;
    }
    const bool replacing = m_opt & (ssoReplace | ssoReplaceAll);
    bool all = m_opt & ssoReplaceAll;
    bool prompt = (m_opt & ssoPrompt) && m_ed->OnReplaceText;
    if (all && !prompt)
        return ReplaceAllAtOnce();

    int hits = 0;
    Pos hit;
    while (NextHit(hit)) {
        ++hits;
        SelectHit(hit, int(m_search.size()));
        if (!replacing)
            return hits;
        SynReplaceAction action = raReplace;
        if (prompt) {
            action = raCancel;
            m_ed->OnReplaceText(m_ed, m_search, m_replace, hit.y + 1, hit.x + 1, action);
            if (action == raCancel)
                return hits;
        }
        if (action == raSkip) {
            --hits;
            if (!all)
                return hits;
            m_from = m_backwards ? hit : Pos{hit.y, hit.x + int(m_search.size())};
            continue;
        }
        if (action == raReplaceAll) {
            all = true;
            prompt = false;
        }
        ReplaceAt(hit);
        if (!all)
            return hits;
    }
    return hits;
}

bool Search::NextHit(Pos& hit) {
    const int len = int(m_search.size());
    if (!m_backwards) {
        for (int y = m_from.y; y <= m_end.y; ++y) {
            const QString line = m_ed->Lines().Strings(y);
            const int from = y == m_from.y ? m_from.x : 0;
            const int limit = y == m_end.y ? m_end.x : int(line.size());
            const int at = FindInLine(line, m_search, from, m_opt);
            if (at >= 0 && at + len <= limit) {
                hit = {y, at};
                return true;
            }
        }
        return false;
    }
    for (int y = m_from.y; y >= m_begin.y; --y) {
        const QString line = m_ed->Lines().Strings(y);
        const int end = y == m_from.y ? m_from.x : int(line.size());
        const int lower = y == m_begin.y ? m_begin.x : 0;
        const int at = FindInLine(line, m_search, end, m_opt);
        if (at >= 0 && at >= lower) {
            hit = {y, at};
            return true;
        }
    }
    return false;
}

void Search::SelectHit(Pos hit, int length) {
    const int x1 = hit.x + 1, x2 = hit.x + length + 1, y = hit.y + 1;
    if (m_backwards)
        m_ed->SetSelection(x2, y, x1, y);
    else
        m_ed->SetSelection(x1, y, x2, y);
    m_from = m_backwards ? hit : Pos{hit.y, hit.x + length};
}

void Search::ReplaceAt(Pos hit) {
    const QTextBlock b = m_doc->findBlockByNumber(hit.y);
    QTextCursor c(m_doc);
    // Every replacement of one run joins the first one's undo step.
    if (m_edited)
        c.joinPreviousEditBlock();
    else
        c.beginEditBlock();
    c.setPosition(b.position() + hit.x);
    c.setPosition(b.position() + hit.x + int(m_search.size()), QTextCursor::KeepAnchor);
    c.insertText(m_replace);
    c.endEditBlock();
    m_edited = true;
    const int delta = int(m_replace.size() - m_search.size());
    if (!m_backwards && hit.y == m_end.y)
        m_end.x += delta;
    SelectHit(hit, int(m_replace.size()));
}

int Search::ReplaceAllAtOnce() {
    const Pos first = m_backwards ? m_begin : m_from;
    const Pos last = m_backwards ? m_from : m_end;
    // One copy of the raw text is quicker than reading the lines block by block.
    QStringList lines = m_ed->Lines().ToStringList().mid(first.y, last.y - first.y + 1);
    const QStringList old = lines;
    const int n = ReplaceAllInLines(lines, m_search, m_replace, m_opt, 0, first.x, int(lines.size()) - 1, last.x);
    if (n == 0)
        return 0;
    qsizetype a = 0, z = lines.size() - 1;
    while (a < lines.size() && lines[a] == old[a])
        ++a;
    if (a == lines.size())
        return n;  // replaced by the same text: nothing to change
    while (lines[z] == old[z])
        --z;
    const QTextBlock from = m_doc->findBlockByNumber(first.y + int(a));
    const QTextBlock to = m_doc->findBlockByNumber(first.y + int(z));
    QTextCursor c(m_doc);
    c.beginEditBlock();
    c.setPosition(from.position());
    c.setPosition(to.position() + to.length() - 1, QTextCursor::KeepAnchor);
    c.insertText(QStringList(lines.mid(a, z - a + 1)).join(u'\n'));
    c.endEditBlock();
    // The caret ends at the end of the last changed line.
    const QTextBlock end = m_doc->findBlockByNumber(first.y + int(z));
    QTextCursor caret(m_doc);
    caret.setPosition(end.position() + end.length() - 1);
    m_ed->setTextCursor(caret);
    return n;
}

}  // namespace

bool IsWholeWordAt(const QString& text, int at, int length) {
    const int end = at + length;
    return (at == 0 || !IsWordChar(text.at(at - 1))) && (end >= text.size() || !IsWordChar(text.at(end)));
}

int FindInLine(const QString& line, const QString& search, int from, SynSearchOptions options) {
    const Qt::CaseSensitivity cs = CaseOf(options);
    const int len = int(search.size());
    const bool whole = options & ssoWholeWord;
    if (!(options & ssoBackwards)) {
        for (qsizetype at = line.indexOf(search, from, cs); at >= 0; at = line.indexOf(search, at + 1, cs))
            if (!whole || IsWholeWordAt(line, int(at), len))
                return int(at);
        return -1;
    }
    for (int start = from - len; start >= 0;) {
        const qsizetype at = line.lastIndexOf(search, start, cs);
        if (at < 0)
            return -1;
        if (!whole || IsWholeWordAt(line, int(at), len))
            return int(at);
        start = int(at) - 1;
    }
    return -1;
}

int ReplaceAllInLines(QStringList& lines, const QString& search, const QString& replace, SynSearchOptions options,
                      int first, int firstCol, int last, int lastEnd) {
    if (search.isEmpty() || search.contains(u'\n') || search.contains(u'\r'))
        return 0;
    if (last < 0 || last >= lines.size())
        last = int(lines.size()) - 1;
    const SynSearchOptions forward = options & ~unsigned(ssoBackwards);
    const int len = int(search.size());
    int count = 0;
    QString out;
    for (int y = std::max(0, first); y <= last; ++y) {
        const QString& line = lines[y];
        const int limit = y == last && lastEnd >= 0 ? lastEnd : int(line.size());
        int from = y == first ? firstCol : 0;
        int at = FindInLine(line, search, from, forward);
        if (at < 0 || at + len > limit)
            continue;
        out.clear();
        out.reserve(line.size() + 16);
        int copied = 0;
        while (at >= 0 && at + len <= limit) {
            out.append(QStringView(line).mid(copied, at - copied));
            out.append(replace);
            ++count;
            copied = at + len;
            at = FindInLine(line, search, copied, forward);
        }
        out.append(QStringView(line).mid(copied));
        lines[y] = out;
    }
    return count;
}

int SearchReplace(SynEdit* editor, const QString& search, const QString& replace, SynSearchOptions options) {
    if (search.isEmpty() || search.contains(u'\n') || search.contains(u'\r'))
        return 0;
    return Search(editor, search, replace, options).Run();
}

}  // namespace qx
