#include "platform/SynEditSearch.h"

#include "platform/SynEdit.h"
#include "platform/WordChars.h"

namespace qx {

namespace {

Qt::CaseSensitivity CaseOf(SynSearchOptions options) {
    return (options & ssoMatchCase) ? Qt::CaseSensitive : Qt::CaseInsensitive;
}

// Every hit of search in text[from, to) replaced, going on after each replacement: the
// replaced span [first, last) and what now stands there. The span starts at the first
// hit, or at spanFrom when given (no later than that hit).
struct Replaced {
    int count = 0;
    int first = 0, last = 0;
    QString text;
};
Replaced ReplaceHits(const QString& text, int from, int to, const QString& search, const QString& replace,
                     SynSearchOptions options, int spanFrom = -1) {
    const SynSearchOptions forward = options & ~unsigned(ssoBackwards);
    const int len = int(search.size());
    Replaced r;
    int at = FindInLine(text, search, from, forward);
    if (at < 0 || at + len > to)
        return r;
    r.first = r.last = spanFrom >= 0 ? spanFrom : at;
    r.text.reserve(to - r.first + 16);
    while (at >= 0 && at + len <= to) {
        r.text.append(QStringView(text).mid(r.last, at - r.last));
        r.text.append(replace);
        ++r.count;
        r.last = at + len;
        at = FindInLine(text, search, r.last, forward);
    }
    return r;
}

// The search runs over the editor's whole text (lines joined by "\n") in offsets: a
// search text holds no line break, so every hit lies within one line, and a line break
// is no word character, so whole words end at the ends of lines as they should.
class Search {
public:
    Search(SynEdit* editor, const QString& search, const QString& replace, SynSearchOptions options)
        : m_ed(editor), m_search(search), m_replace(PlainBreaks(replace)), m_opt(options),
          m_backwards(options & ssoBackwards) {}

    int Run();

private:
    bool NextHit(int& hit);
    void SelectHit(int hit, int length);
    void ReplaceAt(int hit);
    int ReplaceAllAtOnce();

    SynEdit* m_ed;
    const QString& m_search;
    QString m_replace;
    SynSearchOptions m_opt;
    bool m_backwards;
    int m_begin = 0, m_end = 0;  // the scope
    int m_from = 0;              // where the next hit is looked for
};

int Search::Run() {
    if (m_ed->LineCount() == 0)
        return 0;
    const bool selected = m_ed->SelAvail();
    m_begin = 0;
    m_end = int(m_ed->RawText().size());
    if ((m_opt & ssoSelectedOnly) && selected) {
        m_begin = m_ed->SelStart();
        m_end = m_ed->SelEnd();
    }
    if (m_opt & ssoEntireScope) {
        m_from = m_backwards ? m_end : m_begin;
    } else {
        // From the caret; with a selection (the previous hit), from the side the search
        // moves away from, so that it is not found again.
        m_from = !selected ? m_ed->CaretOffset() : m_backwards ? m_ed->SelStart() : m_ed->SelEnd();
        m_from = std::clamp(m_from, m_begin, m_end);
    }
    const bool replacing = m_opt & (ssoReplace | ssoReplaceAll);
    bool all = m_opt & ssoReplaceAll;
    bool prompt = (m_opt & ssoPrompt) && m_ed->OnReplaceText;
    if (all && !prompt)
        return ReplaceAllAtOnce();

    SynUndoBlock group(m_ed);  // the replacements of one run are one undo step
    int hits = 0;
    int hit = 0;
    while (NextHit(hit)) {
        ++hits;
        SelectHit(hit, int(m_search.size()));
        if (!replacing)
            return hits;
        SynReplaceAction action = raReplace;
        if (prompt) {
            action = raCancel;
            const int line = m_ed->LineOfOffset(hit);
            m_ed->OnReplaceText(m_ed, m_search, m_replace, line + 1, hit - m_ed->LineStart(line) + 1, action);
            if (action == raCancel)
                return hits;
        }
        if (action == raSkip) {
            --hits;
            if (!all)
                return hits;
            m_from = m_backwards ? hit : hit + int(m_search.size());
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

bool Search::NextHit(int& hit) {
    const QString& text = m_ed->RawText();
    const int len = int(m_search.size());
    const int at = FindInLine(text, m_search, m_from, m_opt);
    if (at < 0)
        return false;
    if (m_backwards ? at < m_begin : at + len > m_end)
        return false;
    hit = at;
    return true;
}

void Search::SelectHit(int hit, int length) {
    if (m_backwards) {
        m_ed->SetCaretOffset(hit + length);
        m_ed->SetCaretOffset(hit, true);
    } else {
        m_ed->SetCaretOffset(hit);
        m_ed->SetCaretOffset(hit + length, true);
    }
    m_from = m_backwards ? hit : hit + length;
}

void Search::ReplaceAt(int hit) {
    m_ed->ReplaceRange(hit, hit + int(m_search.size()), m_replace);
    if (!m_backwards)
        m_end += int(m_replace.size() - m_search.size());
    SelectHit(hit, int(m_replace.size()));
}

int Search::ReplaceAllAtOnce() {
    const int from = m_backwards ? m_begin : m_from;
    const int to = m_backwards ? m_from : m_end;
    const QString& text = m_ed->RawText();
    const Replaced r = ReplaceHits(text, from, to, m_search, m_replace, m_opt);
    if (r.count == 0)
        return 0;
    // Replaced by the same text: nothing to change.
    if (m_search.compare(m_replace, Qt::CaseInsensitive) == 0 && QStringView(text).mid(r.first, r.last - r.first) == r.text)
        return r.count;
    // Neither text holds a line break, so equal lengths leave every line where it was.
    m_ed->ReplaceRange(r.first, r.last, r.text, m_search.size() == m_replace.size() && !m_replace.contains(u'\n'));
    // The caret ends at the end of the last changed line.
    const int line = m_ed->LineOfOffset(r.first + int(r.text.size()));
    m_ed->SetCaretOffset(m_ed->LineStart(line) + m_ed->LineLength(line));
    return r.count;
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
    int count = 0;
    for (int y = std::max(0, first); y <= last; ++y) {
        const QString& line = lines[y];
        const int limit = y == last && lastEnd >= 0 ? lastEnd : int(line.size());
        Replaced r = ReplaceHits(line, y == first ? firstCol : 0, limit, search, replace, options, 0);
        if (r.count == 0)
            continue;
        count += r.count;
        r.text.append(QStringView(line).mid(r.last));
        lines[y] = std::move(r.text);
    }
    return count;
}

int SearchReplace(SynEdit* editor, const QString& search, const QString& replace, SynSearchOptions options) {
    if (search.isEmpty() || search.contains(u'\n') || search.contains(u'\r'))
        return 0;
    return Search(editor, search, replace, options).Run();
}

}  // namespace qx
