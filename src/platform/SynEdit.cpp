#include "platform/SynEdit.h"

#include <QApplication>
#include <QClipboard>
#include <QDrag>
#include <QDragEnterEvent>
#include <QInputMethodEvent>
#include <QMimeData>
#include <QPainter>
#include <QScrollBar>
#include <QStyleHints>
#include <QTextLayout>
#include <QUrl>

#include <algorithm>

#include "platform/Cp1251.h"
#include "platform/SynUniSyn.h"
#include "platform/WordChars.h"

namespace qx {

namespace {

constexpr int kMargin = 4;  // between the gutter and column 0, in pixels

// A child of the editor and not of the viewport, so it sits in the left viewport margin and does
// not scroll sideways with the text. It holds no state of its own and paints from the editor's.
class GutterArea : public QWidget {
public:
    explicit GutterArea(SynEdit* editor) : QWidget(editor), m_editor(editor) {}
    QSize sizeHint() const override { return QSize(m_editor->GutterWidth(), 0); }

protected:
    void paintEvent(QPaintEvent* e) override { m_editor->PaintGutter(e, this); }
    void mousePressEvent(QMouseEvent*) override { m_editor->setFocus(); }

private:
    SynEdit* m_editor;
};

// URLs that are not local files are dropped, so the list can be empty even when data has URLs.
QStringList UrlPaths(const QMimeData* data) {
    QStringList paths;
    for (const QUrl& url : data->urls())
        if (url.isLocalFile())
            paths.append(url.toLocalFile());
    return paths;
}

// URLs without text of their own: QMimeData::hasText() and text() report the URLs
// themselves as text, which must not be pasted.
bool OnlyUrls(const QMimeData* data) {
    if (!data->hasUrls())
        return false;
    // The prefix test also matches types with parameters, such as text/plain;charset=utf-8.
    for (const QString& f : data->formats())
        if (f.startsWith(QLatin1String("text/plain")))
            return false;
    return true;
}

bool IsBlank(QChar c) { return c == u' ' || c == u'\t'; }

// The old lines 0..n-1 that a shortest line diff keeps, each with the index of the new
// line 0..m-1 it becomes, -1 for the others (Myers' greedy walk). Beyond `limit` differing
// lines it gives up and returns nothing: then no line of the span is known to stay.
template <typename Same>
std::vector<int> KeptLines(int n, int m, Same same, int limit) {
    std::vector<int> kept(size_t(n), -1);
    const int most = std::min(n + m, limit);
    const int offset = most + 1;
    std::vector<int> v(size_t(2 * most + 3), 0);
    std::vector<std::vector<int>> trace;  // trace[d]: v over k = -d..d after round d
    int rounds = -1;
    for (int d = 0; d <= most && rounds < 0; ++d) {
        for (int k = -d; k <= d; k += 2) {
            const bool down = k == -d || (k != d && v[size_t(offset + k - 1)] < v[size_t(offset + k + 1)]);
            int x = down ? v[size_t(offset + k + 1)] : v[size_t(offset + k - 1)] + 1;
            int y = x - k;
            while (x < n && y < m && same(x, y)) {
                ++x;
                ++y;
            }
            v[size_t(offset + k)] = x;
            if (x >= n && y >= m) {
                rounds = d;
                break;
            }
        }
        trace.emplace_back(v.begin() + offset - d, v.begin() + offset + d + 1);
    }
    if (rounds < 0)
        return {};
    int x = n, y = m;
    for (int d = rounds; d > 0; --d) {
        const std::vector<int>& prev = trace[size_t(d - 1)];
        auto at = [&](int k) { return prev[size_t(k + d - 1)]; };
        const int k = x - y;
        const bool down = k == -d || (k != d && at(k - 1) < at(k + 1));
        const int pk = down ? k + 1 : k - 1;
        const int px = at(pk), py = px - pk;
        const int sx = down ? px : px + 1, sy = down ? py + 1 : py;
        while (x > sx && y > sy) {
            --x;
            --y;
            kept[size_t(x)] = y;
        }
        x = px;
        y = py;
    }
    while (x > 0 && y > 0) {
        --x;
        --y;
        kept[size_t(x)] = y;
    }
    return kept;
}

// Lines a regeneration may rewrite between the caret's line and the next kept one.
constexpr int kDiffLimit = 1000;

// The new line that old line x, which the diff did not keep, was rewritten as: one of the
// new lines between the kept lines around it, the one that begins most like it (of equals,
// the nearest to x's place among the old lines there). -1 when no new line stands there:
// the line was removed. kept is as KeptLines gives it; commonPrefix(i, j) is the length
// of the text that old line i and new line j begin with alike.
template <typename CommonPrefix>
int RewrittenAs(const std::vector<int>& kept, int x, int m, CommonPrefix commonPrefix) {
    const int n = int(kept.size());
    int before = x - 1, after = x + 1;
    while (before >= 0 && kept[size_t(before)] < 0)
        --before;
    while (after < n && kept[size_t(after)] < 0)
        ++after;
    const int from = before >= 0 ? kept[size_t(before)] + 1 : 0;
    const int to = after < n ? kept[size_t(after)] : m;
    if (from >= to)
        return -1;
    const int place = std::min(from + (x - before - 1), to - 1);
    int best = place, bestLength = commonPrefix(x, place);
    for (int j = from; j < to; ++j) {
        const int length = commonPrefix(x, j);
        if (length > bestLength || (length == bestLength && std::abs(j - place) < std::abs(best - place))) {
            best = j;
            bestLength = length;
        }
    }
    return best;
}

int CommonPrefixLength(QStringView a, QStringView b) {
    const qsizetype most = std::min(a.size(), b.size());
    qsizetype i = 0;
    while (i < most && a[i] == b[i])
        ++i;
    return int(i);
}

}  // namespace

// The pair \r\n must go first: were single \r replaced before it, "a\r\nb" would turn into two
// breaks instead of one.
QString PlainBreaks(QString text) {
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(u'\r', u'\n');
    text.replace(QChar::LineSeparator, u'\n');
    text.replace(QChar::ParagraphSeparator, u'\n');
    return text;
}

// ---------------------------------------------------------------- lines

int SynEditLines::Count() const { return m_editor->LineCount(); }

// LineView does not check its argument, so an index outside 0 to Count() - 1 is caught here.
QString SynEditLines::Strings(int index) const {
    if (index < 0 || index >= Count())
        RaiseIndexError(index);
    return m_editor->LineView(index).toString();
}

int SynEditLines::IndexOf(const QString& text) const {
    const int count = Count();
    for (int i = 0; i < count; ++i) {
        const QStringView line = m_editor->LineView(i);
        // Comparing the sizes first spares the case-insensitive comparison for lines of another
        // length.
        if (line.size() == text.size() && line.compare(text, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

// Splitting an empty text would give one empty string, so a count of 0 is answered first. The
// split list is kept until ApplyEdit or LoadText drops it, and repeated calls share it.
QStringList SynEditLines::ToStringList() const {
    if (Count() == 0)
        return {};
    if (!m_editor->m_lineListValid) {
        m_editor->m_lineList = m_editor->m_text.split(u'\n');
        m_editor->m_lineListValid = true;
    }
    return m_editor->m_lineList;
}

// An empty text still holds the caret's one empty line, which any edit replaces.
void SynEditLines::EditSpan(int from, int to, const QString& text, int first, int oldEnd, int newEnd,
                            std::vector<int> kept) {
    const SynEdit::LineSpan span{first, Count() == 0 ? std::max(oldEnd, 1) : oldEnd, newEnd, std::move(kept)};
    m_editor->Edit(from, to, text, SynEdit::EditKind::Program, false, &span);
}

void SynEditLines::Insert(int index, const QString& line) {
    const int count = Count();
    if (index < 0 || index > count)
        RaiseIndexError(index);
    SynEdit* e = m_editor;
    if (count == 0)
        EditSpan(0, 0, line, 0, 0, 1);
    else if (index == count)
        EditSpan(int(e->m_text.size()), int(e->m_text.size()), u'\n' + line, index, index, index + 1);
    else
        EditSpan(e->LineStart(index), e->LineStart(index), line + u'\n', index, index, index + 1);
}

void SynEditLines::Delete(int index) {
    const int count = Count();
    if (index < 0 || index >= count)
        RaiseIndexError(index);
    SynEdit* e = m_editor;
    if (count == 1)
        EditSpan(0, int(e->m_text.size()), QString(), 0, 1, 0);
    else if (index < count - 1)
        EditSpan(e->LineStart(index), e->LineStart(index + 1), QString(), index, index + 1, index);
    else
        EditSpan(e->LineStart(index) - 1, int(e->m_text.size()), QString(), index, index + 1, index);
}

void SynEditLines::Set(int index, const QString& line) {
    if (index < 0 || index >= Count())
        RaiseIndexError(index);
    SynEdit* e = m_editor;
    const int from = e->LineStart(index);
    EditSpan(from, from + e->LineLength(index), line, index, index + 1, index + 1);
}

void SynEditLines::Clear() {
    const int count = Count();
    if (count == 0)
        return;
    EditSpan(0, int(m_editor->m_text.size()), QString(), 0, count, 0);
}

void SynEditLines::Assign(const QStringList& lines) {
    EditSpan(0, int(m_editor->m_text.size()), lines.join(u'\n'), 0, Count(), int(lines.size()));
}

void SynEditLines::SetText(const QString& text) { Assign(SplitTextLines(text)); }

void SynEditLines::Replace(const QStringList& now) {
    const int count = Count();
    if (count == 0 || now.isEmpty()) {
        if (count != 0 || !now.isEmpty())
            Assign(now);
        return;
    }
    SynEdit* e = m_editor;
    // Lines the list still shares with the text's own list compare without reading them.
    const QStringList* list = e->m_lineListValid ? &e->m_lineList : nullptr;
    auto same = [&](int i, int j) { return list ? (*list)[i] == now[j] : e->LineView(i) == now[j]; };
    int first = 0;
    while (first < count && first < now.size() && same(first, first))
        ++first;
    if (first == count && first == now.size())
        return;
    int oldEnd = count, newEnd = int(now.size());
    while (oldEnd > first && newEnd > first && same(oldEnd - 1, newEnd - 1)) {
        --oldEnd;
        --newEnd;
    }
    // Lines of the span that stay, and the lines rewritten as others, are told apart only
    // where the caret or the selection stands: nothing else looks at them. A point on a
    // rewritten line goes with it, wherever the lines around moved it.
    std::vector<int> kept;
    const int points[] = {e->m_caret, e->m_anchor, e->m_blockFrom, e->m_blockTo};
    auto inSpan = [&](int offset) {
        const int line = e->LineOfOffset(offset);
        return offset >= 0 && line >= first && line < oldEnd;
    };
    if (oldEnd > first && newEnd > first && std::any_of(std::begin(points), std::end(points), inSpan)) {
        kept = KeptLines(oldEnd - first, newEnd - first, [&](int i, int j) { return same(first + i, first + j); },
                         kDiffLimit);
        const std::vector<int> diff = kept;
        if (!diff.empty())
            for (int offset : points)
                if (inSpan(offset)) {
                    const int x = e->LineOfOffset(offset) - first;
                    if (diff[size_t(x)] < 0)
                        kept[size_t(x)] = RewrittenAs(diff, x, newEnd - first, [&](int i, int j) {
                            return CommonPrefixLength(e->LineView(first + i), now[first + j]);
                        });
                }
        for (int& k : kept)
            if (k >= 0)
                k += first;
    }
    const QString middle = QStringList(now.mid(first, newEnd - first)).join(u'\n');
    const int from = first < count ? e->LineStart(first) : int(e->m_text.size());
    const int to = oldEnd > first ? e->LineStart(oldEnd - 1) + e->LineLength(oldEnd - 1) : from;
    if (oldEnd == first) {  // only new lines
        if (first < count)
            EditSpan(from, from, middle + u'\n', first, oldEnd, newEnd);
        else
            EditSpan(int(e->m_text.size()), int(e->m_text.size()), u'\n' + middle, first, oldEnd, newEnd);
    } else if (newEnd == first) {  // only removed lines: they go with one of the breaks around them
        if (oldEnd < count)
            EditSpan(from, to + 1, QString(), first, oldEnd, newEnd);
        else
            EditSpan(from - 1, to, QString(), first, oldEnd, newEnd);
    } else {
        EditSpan(from, to, middle, first, oldEnd, newEnd, std::move(kept));
    }
    // The text now holds exactly these lines, unless one of them held a line break.
    if (e->LineCount() == now.size()) {
        e->m_lineList = now;
        e->m_lineListValid = true;
    }
}

void SynEditLines::LoadFromFile(const QString& fileName) {
    LoadLines(ReadTextFileLines(fileName));  // the whole file is read before any change
}

// The given list may serve as the cache only if the text really splits into it: LoadText returns
// false when it converted other kinds of break, and a \n inside a line makes the counts differ.
void SynEditLines::LoadLines(const QStringList& lines) {
    if (m_editor->LoadText(lines.join(u'\n')) && m_editor->LineCount() == lines.size()) {
        m_editor->m_lineList = lines;
        m_editor->m_lineListValid = true;
    }
}

void SynEditLines::SaveToFile(const QString& fileName) const { WriteTextFileLines(fileName, ToStringList()); }

// ---------------------------------------------------------------- editor

SynEdit::SynEdit(QWidget* parent, const QString& name) : QAbstractScrollArea(parent), m_lines(this) {
    setObjectName(name);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_InputMethodEnabled);
    viewport()->setCursor(Qt::IBeamCursor);
    viewport()->setBackgroundRole(QPalette::Base);
    viewport()->setAutoFillBackground(true);
    viewport()->setAcceptDrops(true);
    setAcceptDrops(true);
    m_gutterArea = new GutterArea(this);
    // The tables count one line even for an empty text; -1 marks a state that has not been
    // computed.
    m_startStates.assign(1, -1);
    m_endStates.assign(1, -1);
    ApplyScrollBars();
    // Needs m_gutterArea, so it comes after the area is created.
    UpdateGutterWidth();
}

SynEdit::~SynEdit() = default;

// Offsets elsewhere refer to m_text, where a break is one character. "a\nb" has 3 characters there
// and 4 in the result.
QString SynEdit::Text() const {
    QString text = m_text;
    return text.replace(u'\n', QLatin1String("\r\n"));
}

// The view points into m_text and must not be kept across an edit. The line has to be within the
// table.
QStringView SynEdit::LineView(int line) const {
    return QStringView(m_text).mid(m_starts[size_t(line)], LineLength(line));
}

int SynEdit::LineLength(int line) const {
    const size_t i = size_t(line);
    const int end = i + 1 < m_starts.size() ? m_starts[i + 1] - 1 : int(m_text.size());
    return end - m_starts[i];
}

int SynEdit::LineOfOffset(int offset) const {
    const auto it = std::upper_bound(m_starts.begin(), m_starts.end(), offset);
    return int(it - m_starts.begin()) - 1;
}

// Takes 0-based values and pulls both into range, so a column past the end of the line means its
// end.
int SynEdit::OffsetOf(int line, int column) const {
    line = std::clamp(line, 0, int(m_starts.size()) - 1);
    return m_starts[size_t(line)] + std::clamp(column, 0, LineLength(line));
}

// ---------------------------------------------------------------- editing

void SynEdit::ApplyEdit(int from, int to, const QString& text, bool sameBreaks) {
    m_lineList.clear();
    m_lineListValid = false;
    const int firstLine = LineOfOffset(from);
    const int lastLine = LineOfOffset(to);
    const int delta = int(text.size()) - (to - from);
    if (sameBreaks || (to - from == text.size() && !text.contains(u'\n') &&
                       !QStringView(m_text).mid(from, to - from).contains(u'\n'))) {
        // Same length, no line break either side: the line table stays.
        m_text.replace(from, to - from, text);
    } else {
        m_text.replace(from, to - from, text);
        std::vector<int> added;
        for (qsizetype p = text.indexOf(u'\n'); p >= 0; p = text.indexOf(u'\n', p + 1))
            added.push_back(from + int(p) + 1);
        const auto first = m_starts.begin() + firstLine + 1;
        const auto last = m_starts.begin() + lastLine + 1;
        const auto tail = m_starts.erase(first, last);
        for (auto it = tail; it != m_starts.end(); ++it)
            *it += delta;
        m_starts.insert(m_starts.begin() + firstLine + 1, added.begin(), added.end());
        const size_t removedLines = size_t(lastLine - firstLine), addedLines = added.size();
        if (removedLines != addedLines) {
            auto resize = [&](std::vector<int>& v) {
                v.erase(v.begin() + firstLine + 1, v.begin() + firstLine + 1 + long(removedLines));
                v.insert(v.begin() + firstLine + 1, addedLines, -1);
            };
            resize(m_startStates);
            resize(m_endStates);
        }
    }
    const int newLast = sameBreaks ? lastLine : firstLine + int(std::count(text.begin(), text.end(), u'\n'));
    for (int i = firstLine; i <= newLast; ++i)
        m_startStates[size_t(i)] = m_endStates[size_t(i)] = -1;
    m_statesValidUpTo = std::min(m_statesValidUpTo, firstLine);
    if (newLast - firstLine > 2000)
        m_columnsDirty = true;
    else
        RecountColumns(firstLine, newLast);

    // The caret and the anchor move as the text around them does: out of a removed span
    // to its start, and past text inserted where they stand.
    auto adjust = [&](int p) {
        if (p < from)
            return p;
        if (p < to)
            p = from;
        else
            p -= to - from;
        return p + int(text.size());
    };
    m_caret = adjust(m_caret);
    m_anchor = adjust(m_anchor);
    if (m_blockFrom >= 0)
        SetBlockOffsets(adjust(m_blockFrom), adjust(m_blockTo));
}

void SynEdit::Edit(int from, int to, const QString& text, EditKind kind, bool sameBreaks, const LineSpan* span) {
    if (from == to && text.isEmpty())
        return;
    const int caretBefore = m_caret, anchorBefore = m_anchor;
    // The caret, the anchor and a set-apart block as lines and columns, placed again
    // after a line edit.
    QPoint points[4];
    const int offsets[4] = {m_caret, m_anchor, m_blockFrom, m_blockTo};
    if (span)
        for (int i = 0; i < 4; ++i)
            if (offsets[i] >= 0) {
                const int line = LineOfOffset(offsets[i]);
                points[i] = QPoint(offsets[i] - LineStart(line), line);
            }
    UndoRecord rec;
    rec.pos = from;
    rec.removed = m_text.mid(from, to - from);
    rec.inserted = text;
    rec.caretBefore = caretBefore;
    rec.anchorBefore = anchorBefore;
    rec.typed = kind == EditKind::Typed && rec.removed.isEmpty() && !text.contains(u'\n');
    ApplyEdit(from, to, text, sameBreaks);
    if (span) {
        auto place = [&](QPoint p) {
            int line = p.y();
            if (line >= span->oldEnd) {
                line += span->newEnd - span->oldEnd;
            } else if (line >= span->first) {
                const size_t i = size_t(line - span->first);
                if (i < span->kept.size() && span->kept[i] >= 0)
                    line = span->kept[i];
            }
            return OffsetOf(line, p.x());
        };
        m_caret = place(points[0]);
        m_anchor = place(points[1]);
        if (offsets[2] >= 0)
            SetBlockOffsets(place(points[2]), place(points[3]));
    }
    if (kind != EditKind::Program) {
        // The user's edits leave the caret after what they put in.
        m_caret = m_anchor = from + int(text.size());
        SetBlockOffsets(-1, -1);
    }
    rec.caretAfter = m_caret;
    rec.anchorAfter = m_anchor;
    if (m_undoDepth > 0) {
        rec.group = m_undoGroup;
    } else if (rec.typed && !m_undo.empty() && m_undo.back().typed && m_undo.back().group == m_lastGroup &&
               m_undo.back().pos + m_undo.back().inserted.size() == from) {
        rec.group = m_lastGroup;  // typing goes on: one step
    } else {
        rec.group = ++m_lastGroup;
    }
    m_undo.push_back(std::move(rec));
    m_redo.clear();
    m_wantX = -1;
    Changed(kind != EditKind::Program);
}

void SynEdit::Changed(bool showCaret) {
    UpdateGutterWidth();
    if (showCaret)
        ensureCursorVisible();  // updates the scroll bars first
    else
        UpdateScrollBars();
    viewport()->update();
    m_gutterArea->update();
    if (OnChange)
        OnChange(this);
    m_modified = true;
    // Line count and length change with every edit, also when the caret stays.
    FireStatusChange();
}

// The range is clamped, with to never before from. sameBreaks is the caller's promise that the
// breaks stand at the same places, which lets ApplyEdit keep the line table without scanning; it
// is passed on only when the lengths agree.
void SynEdit::ReplaceRange(int from, int to, const QString& text, bool sameBreaks) {
    from = std::clamp(from, 0, int(m_text.size()));
    to = std::clamp(to, from, int(m_text.size()));
    Edit(from, to, text, EditKind::Program, sameBreaks && to - from == text.size());
}

// Only the outermost block takes a new group, so nested blocks become part of one undo step.
void SynEdit::BeginUndoBlock() {
    if (m_undoDepth++ == 0)
        m_undoGroup = ++m_lastGroup;
}

void SynEdit::EndUndoBlock() {
    if (m_undoDepth > 0)
        --m_undoDepth;
}

void SynEdit::Undo() {
    if (m_undo.empty() || m_readOnly)
        return;
    const unsigned group = m_undo.back().group;
    int caret = 0, anchor = 0;
    while (!m_undo.empty() && m_undo.back().group == group) {
        UndoRecord rec = std::move(m_undo.back());
        m_undo.pop_back();
        ApplyEdit(rec.pos, rec.pos + int(rec.inserted.size()), rec.removed);
        caret = rec.caretBefore;
        anchor = rec.anchorBefore;
        m_redo.push_back(std::move(rec));
    }
    m_caret = std::min(caret, int(m_text.size()));
    m_anchor = std::min(anchor, int(m_text.size()));
    SetBlockOffsets(-1, -1);
    m_lastGroup++;  // typing after an undo starts a new step
    Changed(true);
}

void SynEdit::Redo() {
    if (m_redo.empty() || m_readOnly)
        return;
    const unsigned group = m_redo.back().group;
    while (!m_redo.empty() && m_redo.back().group == group) {
        UndoRecord rec = std::move(m_redo.back());
        m_redo.pop_back();
        ApplyEdit(rec.pos, rec.pos + int(rec.removed.size()), rec.inserted);
        m_caret = std::min(rec.caretAfter, int(m_text.size()));
        m_anchor = std::min(rec.anchorAfter, int(m_text.size()));
        m_undo.push_back(std::move(rec));
    }
    SetBlockOffsets(-1, -1);
    m_lastGroup++;
    Changed(true);
}

bool SynEdit::LoadText(QString text) {
    const bool plain = !text.contains(u'\r') && !text.contains(QChar::LineSeparator) &&
                       !text.contains(QChar::ParagraphSeparator);
    m_text = plain ? std::move(text) : PlainBreaks(std::move(text));
    m_lineList.clear();
    m_lineListValid = false;
    m_starts.assign(1, 0);
    for (qsizetype p = m_text.indexOf(u'\n'); p >= 0; p = m_text.indexOf(u'\n', p + 1))
        m_starts.push_back(int(p) + 1);
    m_startStates.assign(m_starts.size(), -1);
    m_endStates.assign(m_starts.size(), -1);
    m_statesValidUpTo = 0;
    m_layouts.clear();
    m_undo.clear();
    m_redo.clear();
    m_caret = m_anchor = 0;
    SetBlockOffsets(-1, -1);
    m_wantX = -1;
    m_maxColumns = 0;
    m_columnsDirty = true;
    m_modified = false;
    verticalScrollBar()->setValue(0);
    horizontalScrollBar()->setValue(0);
    UpdateScrollBars();
    UpdateGutterWidth();
    viewport()->update();
    m_gutterArea->update();
    FireStatusChange();
    return plain;
}

// An ordinary edit, so unlike LoadText it can be undone.
void SynEdit::ClearAll() { m_lines.Clear(); }

// Does not look at m_readOnly; the callers here test it first.
void SynEdit::DeleteSelection() {
    if (!SelAvail())
        return;
    Edit(SelStart(), SelEnd(), QString(), EditKind::Other);
}

// Typed, pasted, dropped and input-method text all comes through here, so the read-only test and
// the break conversion apply to each. A selection is replaced, whatever the insert mode.
void SynEdit::TypeText(const QString& raw) {
    if (m_readOnly)
        return;
    const QString text = PlainBreaks(raw);
    if (SelAvail()) {
        Edit(SelStart(), SelEnd(), text, EditKind::Other);
        return;
    }
    int to = m_caret;
    if (!m_insertMode && !text.contains(u'\n')) {
        // Overwriting replaces as many characters as are typed, up to the end of the line.
        const int line = LineOfOffset(m_caret);
        const int end = LineStart(line) + LineLength(line);
        // In the line "abcd" with the caret at column 3, typing "xy" gives min(4, 3 + 2) = 4: "d"
        // is overwritten, and "y" is added without touching the break.
        to = std::min(end, m_caret + int(text.size()));
    }
    // Only an insertion that overwrites nothing counts as typing and can join the undo step before
    // it.
    Edit(m_caret, to, text, to == m_caret ? EditKind::Typed : EditKind::Other);
}

void SynEdit::insertPlainText(const QString& text) { TypeText(text); }

// ---------------------------------------------------------------- caret and selection

void SynEdit::SetCaretAndAnchor(int caret, int anchor) {
    caret = std::clamp(caret, 0, int(m_text.size()));
    anchor = std::clamp(anchor, 0, int(m_text.size()));
    if (caret == m_caret && anchor == m_anchor && m_blockFrom < 0)
        return;
    const int oldLine = LineOfOffset(m_caret);
    m_caret = caret;
    m_anchor = anchor;
    SetBlockOffsets(-1, -1);
    m_caretShown = true;
    viewport()->update();
    if (oldLine != LineOfOffset(m_caret))
        m_lastGroup++;  // typing elsewhere is a new undo step
    FireStatusChange();
}

// A direct placement also forgets the x position that vertical movement tries to keep.
void SynEdit::SetCaretOffset(int offset, bool keepAnchor) {
    SetCaretAndAnchor(offset, keepAnchor ? m_anchor : offset);
    m_wantX = -1;
    ensureCursorVisible();
}

// Positions given to the outside are 1-based, offsets and columns inside are 0-based: offset 0 is
// x 1, y 1.
int SynEdit::CaretX() const { return m_caret - LineStart(LineOfOffset(m_caret)) + 1; }
int SynEdit::CaretY() const { return LineOfOffset(m_caret) + 1; }

void SynEdit::SetCaretXY(int x, int y) { SetCaretOffset(OffsetOf(y - 1, x - 1)); }

// The first point becomes the anchor and the second the caret, so the points may come in either
// order.
void SynEdit::SetSelection(int x1, int y1, int x2, int y2) {
    SetCaretAndAnchor(OffsetOf(y2 - 1, x2 - 1), OffsetOf(y1 - 1, x1 - 1));
    m_wantX = -1;
    ensureCursorVisible();
}

void SynEdit::SetBlock(int x1, int y1, int x2, int y2) {
    const int a = OffsetOf(y1 - 1, x1 - 1), b = OffsetOf(y2 - 1, x2 - 1);
    SetBlockOffsets(std::min(a, b), std::max(a, b));
    viewport()->update();
    FireStatusChange();
}

void SynEdit::SetBlockOffsets(int from, int to) {
    if (from >= to)
        from = to = -1;
    m_blockFrom = from;
    m_blockTo = to;
}

QPoint SynEdit::BlockBegin() const {
    const int p = SelStart(), line = LineOfOffset(p);
    return {p - LineStart(line) + 1, line + 1};
}

QPoint SynEdit::BlockEnd() const {
    const int p = SelEnd(), line = LineOfOffset(p);
    return {p - LineStart(line) + 1, line + 1};
}

// Leaves the scroll position as it is, although the caret goes to the end.
void SynEdit::SelectAll() { SetCaretAndAnchor(int(m_text.size()), 0); }

QString SynEdit::SelText() const {
    QString s = SelectedRawText();
    s.replace(u'\n', QLatin1String("\r\n"));
    return s;
}

// Grows from the caret in both directions, so a caret just behind a word still finds it; with no
// word character on either side the result is empty.
QString SynEdit::WordAtCursor() const {
    const int line = LineOfOffset(m_caret);
    const QStringView text = LineView(line);
    const int pos = m_caret - LineStart(line);
    int start = pos;
    while (start > 0 && IsWordChar(text.at(start - 1)))
        --start;
    int end = pos;
    while (end < text.size() && IsWordChar(text.at(end)))
        ++end;
    return text.mid(start, end - start).toString();
}

// Skips the non-word characters before the offset, then the word before them: in "foo  bar" it
// goes from 5 over the blanks to 3 and on to 0. Skipping halts at a break.
int SynEdit::WordStartBefore(int offset) const {
    int p = offset;
    while (p > 0 && !IsWordChar(m_text.at(p - 1)) && m_text.at(p - 1) != u'\n')
        --p;
    // From the start of a line the move crosses just the break, to the end of the line above.
    if (p == offset && p > 0 && m_text.at(p - 1) == u'\n')
        return p - 1;
    while (p > 0 && IsWordChar(m_text.at(p - 1)))
        --p;
    return p;
}

// The counterpart of WordStartBefore: from 0 in "foo  bar" it passes the word to 3 and the blanks
// to 5, the start of the next word. At a break it crosses only that break.
int SynEdit::WordEndAfter(int offset) const {
    const int n = int(m_text.size());
    int p = offset;
    if (p < n && m_text.at(p) == u'\n')
        return p + 1;
    while (p < n && IsWordChar(m_text.at(p)))
        ++p;
    while (p < n && !IsWordChar(m_text.at(p)) && m_text.at(p) != u'\n')
        ++p;
    return p;
}

void SynEdit::SetInsertMode(bool on) {
    if (m_insertMode == on)
        return;
    m_insertMode = on;
    viewport()->update();
    FireStatusChange();
}

void SynEdit::FireStatusChange() {
    if (OnStatusChange)
        OnStatusChange(this);
}

// ---------------------------------------------------------------- clipboard

void SynEdit::CopyToClipboard() {
    if (SelAvail())
        QGuiApplication::clipboard()->setText(SelectedRawText());
}

void SynEdit::CutToClipboard() {
    if (!SelAvail() || m_readOnly)
        return;
    CopyToClipboard();
    DeleteSelection();
}

void SynEdit::PasteFromClipboard() {
    if (const QMimeData* data = QGuiApplication::clipboard()->mimeData())
        Paste(data);
}

void SynEdit::Paste(const QMimeData* data) {
    if (m_readOnly || !canInsertFromMimeData(data))
        return;
    insertFromMimeData(data);
}

// Without the OnlyUrls test, dragged or copied files would be offered as text, because hasText()
// is true for them.
bool SynEdit::canInsertFromMimeData(const QMimeData* source) const {
    return source && !OnlyUrls(source) && source->hasText();
}

void SynEdit::insertFromMimeData(const QMimeData* source) {
    if (OnlyUrls(source) || !source->hasText())
        return;
    TypeText(source->text());
}

// ---------------------------------------------------------------- settings

void SynEdit::SetOptions(SynEditorOptions options) {
    // The exclusive or is non-zero only when this option changes. It is the one option LayoutOf
    // builds into a layout, so other changes keep the layouts.
    const bool special = (m_options ^ options) & eoShowSpecialChars;
    m_options = options;
    ApplyScrollBars();
    if (special)
        InvalidateLayouts();
}

void SynEdit::SetGutter(const SynGutter& gutter) {
    m_gutter = gutter;
    UpdateGutterWidth();
    m_gutterArea->update();
}

int SynEdit::GutterWidth() const {
    if (!m_gutter.visible)
        return 0;
    if (!m_gutter.showLineNumbers)
        return m_gutter.width;
    const QFontMetrics fm(m_gutter.font);
    const int w = m_gutter.leftOffset + m_gutter.rightOffset + GutterDigits() * fm.horizontalAdvance(u'0') + 2;
    return std::max(w, m_gutter.width);
}

int SynEdit::GutterDigits() const {
    // A number that does not fit would lose its leading digits (10000 would read 0000).
    const int last = std::max(1, LineCount()) - (m_gutter.zeroStart ? 1 : 0);
    int digits = 1;
    for (int n = last; n >= 10; n /= 10)
        ++digits;
    return m_gutter.autoSize ? digits : std::max(digits, m_gutter.digitCount);
}

QString SynEdit::GutterText(int line) const {
    const int number = line + (m_gutter.zeroStart ? 0 : 1);
    return QStringLiteral("%1").arg(number, m_gutter.leadingZeros ? GutterDigits() : 0, 10, QChar(u'0'));
}

void SynEdit::SetRightEdge(int column) {
    m_rightEdge = column;
    viewport()->update();
}

void SynEdit::SetRightEdgeColor(const QColor& c) {
    m_rightEdgeColor = c;
    viewport()->update();
}

void SynEdit::SetTabWidth(int width) {
    // ColumnsOf divides by the tab width, so it must not be 0.
    m_tabWidth = std::max(1, width);
    m_columnsDirty = true;
    InvalidateLayouts();
}

void SynEdit::SetWordWrap(bool on) {
    if (m_wordWrap == on)
        return;
    m_wordWrap = on;
    ApplyScrollBars();
    InvalidateLayouts();
}

void SynEdit::SetScrollBars(ScrollStyle s) {
    m_scrollBars = s;
    ApplyScrollBars();
}

void SynEdit::ApplyScrollBars() {
    const Qt::ScrollBarPolicy shown =
        HasOption(eoHideShowScrollbars) ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOn;
    // Wrapped text never needs sideways scrolling, whatever style is set.
    const bool h = !m_wordWrap && (m_scrollBars == ScrollStyle::Both || m_scrollBars == ScrollStyle::Horizontal);
    const bool v = m_scrollBars == ScrollStyle::Both || m_scrollBars == ScrollStyle::Vertical;
    setHorizontalScrollBarPolicy(h ? shown : Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(v ? shown : Qt::ScrollBarAlwaysOff);
}

void SynEdit::SetEditorFont(const QFont& font) {
    setFont(font);
    InvalidateLayouts();
    UpdateGutterWidth();
}

// Setting the margins lays out the viewport again, and a resizeEvent that follows comes back here;
// the comparisons stop that from going round and skip needless work.
void SynEdit::UpdateGutterWidth() {
    const int w = GutterWidth();
    if (viewportMargins().left() != w)
        setViewportMargins(w, 0, 0, 0);
    const QRect cr = contentsRect();
    const QRect g(cr.left(), cr.top(), w, cr.height());
    if (m_gutterArea->geometry() != g)
        m_gutterArea->setGeometry(g);
    // isVisibleTo(this) ignores whether the editor itself is shown yet, so the test is right
    // before the first show too.
    if (m_gutterArea->isVisibleTo(this) != (w > 0))
        m_gutterArea->setVisible(w > 0);
}

SynUniSyn* SynEdit::Highlighter() const { return m_highlighter; }

void SynEdit::SetHighlighter(SynUniSyn* highlighter) {
    // Cuts the old highlighter's signals off first, so its scheme changes no longer reset this
    // editor.
    if (m_highlighter)
        disconnect(m_highlighter, nullptr, this, nullptr);
    m_highlighter = highlighter;
    if (m_highlighter)
        connect(m_highlighter, &SynUniSyn::SchemeChanged, this, &SynEdit::InvalidateHighlighting);
    InvalidateHighlighting();
}

// States of another scheme mean nothing to the current one, so the whole table goes back to
// unknown.
void SynEdit::InvalidateHighlighting() {
    std::fill(m_startStates.begin(), m_startStates.end(), -1);
    std::fill(m_endStates.begin(), m_endStates.end(), -1);
    m_statesValidUpTo = 0;
    InvalidateLayouts();
}

// The new generation number makes any layout built earlier count as stale, a check that LayoutOf
// and LineFormats both make.
void SynEdit::InvalidateLayouts() {
    m_layouts.clear();
    ++m_layoutGeneration;
    UpdateScrollBars();
    viewport()->update();
    m_gutterArea->update();
}

// ---------------------------------------------------------------- highlighting

void SynEdit::EnsureStates(int lastLine) {
    // Each line starts in the state the line above ended in, so the states are carried down from
    // the top. m_statesValidUpTo is the number of leading lines already known to be right, and the
    // work resumes there.
    if (!m_highlighter)
        return;
    lastLine = std::min(lastLine, int(m_starts.size()) - 1);
    if (m_statesValidUpTo > lastLine)
        return;
    int prevEnd = m_statesValidUpTo > 0 ? m_endStates[size_t(m_statesValidUpTo - 1)] : 0;
    QVector<SynToken> tokens;
    int n = m_statesValidUpTo;
    for (; n <= lastLine; ++n) {
        const size_t i = size_t(n);
        if (m_endStates[i] < 0 || m_startStates[i] != prevEnd) {
            tokens.clear();
            m_startStates[i] = prevEnd;
            m_endStates[i] = m_highlighter->HighlightLine(LineView(n).toString(), prevEnd, tokens);
        }
        prevEnd = m_endStates[i];
    }
    m_statesValidUpTo = n;
}

int SynEdit::HighlightStateAt(int line) {
    if (!m_highlighter || line <= 0)
        return 0;
    EnsureStates(line - 1);
    const size_t i = size_t(line - 1);
    return i < m_endStates.size() && m_endStates[i] >= 0 ? m_endStates[i] : 0;
}

bool SynEdit::LineStateKnown(int line) const {
    return line >= 0 && line < m_statesValidUpTo && m_endStates[size_t(line)] >= 0;
}

// Reads what LayoutOf has stored and computes nothing. Layouts are keyed by line number, so after
// lines were added or removed above, the text comparison is what rejects an entry that belonged to
// another line.
QList<QTextLayout::FormatRange> SynEdit::LineFormats(int line) const {
    const auto it = m_layouts.find(line);
    if (it == m_layouts.end() || line >= int(m_starts.size()) || it->second.text != LineView(line) ||
        it->second.generation != m_layoutGeneration)
        return {};
    return it->second.formats;
}

int SynEdit::RowHeight() const { return std::max(1, fontMetrics().lineSpacing()); }

// The viewport x of column 0; it becomes negative once the text is scrolled sideways.
qreal SynEdit::TextLeft() const { return kMargin - horizontalScrollBar()->value(); }

// Returns the cached layout of a line or rebuilds it. Edits do not shift or clear the cache: an
// entry counts only if its text, start state, wrap width and generation all match, so one left
// behind under a moved line number is rebuilt when it is next asked for.
SynEdit::LineLayout& SynEdit::LayoutOf(int line) {
    const bool colour = m_highlighter && m_highlighter->Enabled();
    int start = -1;
    if (colour) {
        EnsureStates(line);
        start = m_startStates[size_t(line)];
    }
    // Stays 0 without wrapping, so a resize does not make unwrapped layouts stale. The minimum of
    // 20 keeps a very narrow window usable for wrapping.
    const qreal width = m_wordWrap ? std::max(20, viewport()->width() - 2 * kMargin) : 0;
    LineLayout& l = m_layouts[line];
    const QStringView text = LineView(line);
    if (l.layout && l.generation == m_layoutGeneration && l.startState == start && l.width == width && l.text == text)
        return l;
    l.text = text.toString();
    l.startState = start;
    l.width = width;
    l.generation = m_layoutGeneration;
    l.formats.clear();
    if (colour) {
        QVector<QTextLayout::FormatRange> formats;
        m_highlighter->HighlightLine(l.text, start, formats);
        l.formats = formats;
    }
    l.layout = std::make_unique<QTextLayout>(l.text, font(), viewport());
    QTextOption opt;
    opt.setTabStopDistance(QFontMetricsF(font()).horizontalAdvance(u' ') * m_tabWidth);
    opt.setWrapMode(m_wordWrap ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
    if (HasOption(eoShowSpecialChars))
        opt.setFlags(QTextOption::ShowTabsAndSpaces);
    l.layout->setTextOption(opt);
    l.layout->setFormats(l.formats);
    l.layout->setCacheEnabled(true);
    const int h = RowHeight();
    l.layout->beginLayout();
    int rows = 0;
    for (QTextLine tl = l.layout->createLine(); tl.isValid(); tl = l.layout->createLine()) {
        // Without wrapping the width is far larger than normal lines need, so the line remains one
        // row.
        tl.setLineWidth(m_wordWrap ? width : 1e6);
        // Rows sit at whole multiples of RowHeight, whatever height Qt gives the text line.
        // OffsetAt, paintEvent and the gutter compute with the same multiples.
        tl.setPosition(QPointF(0, rows * h));
        ++rows;
    }
    l.layout->endLayout();
    l.rows = std::max(1, rows);
    return l;
}

int SynEdit::VisibleLastLine() {
    const int count = int(m_starts.size());
    const int top = std::min(verticalScrollBar()->value(), count - 1);
    const int height = viewport()->height(), h = RowHeight();
    // Rounds up so a partly visible row is included: a height of 105 with rows of 20 gives (105 +
    // 19) / 20 = 6 lines after the top one. With wrapping, the rows of each line have to be added
    // up instead.
    if (!m_wordWrap)
        return std::min(count - 1, top + (height + h - 1) / h);
    int y = 0, line = top;
    for (; line < count - 1 && y < height; ++line)
        y += LayoutOf(line).rows * h;
    return line;
}

// Does the highlighting and layout of the visible lines ahead of painting, after which LineFormats
// can answer for them.
void SynEdit::PrepareVisibleLines() {
    if (!m_highlighter || !m_highlighter->Enabled() || m_text.isEmpty())
        return;
    const int top = std::min(verticalScrollBar()->value(), int(m_starts.size()) - 1);
    const int last = VisibleLastLine();
    EnsureStates(last);
    for (int line = top; line <= last; ++line)
        LayoutOf(line);
}

// ---------------------------------------------------------------- geometry and scrolling

int SynEdit::ColumnsOf(QStringView line) const {
    int col = 0;
    // A tab goes to the next multiple of the tab width: from column 5 with width 4 it leads to (5
    // / 4 + 1) * 4 = 8.
    for (QChar c : line)
        col = c == u'\t' ? (col / m_tabWidth + 1) * m_tabWidth : col + 1;
    return col;
}

// Can only raise the maximum. After the longest line is shortened the old value stays until
// RefreshColumns counts from 0.
void SynEdit::RecountColumns(int first, int last) {
    for (int i = first; i <= last && i < int(m_starts.size()); ++i)
        m_maxColumns = std::max(m_maxColumns, ColumnsOf(LineView(i)));
}

// Counts whole rows only and can be 0 in a very low window, which is why callers that need a page
// size take at least 1.
int SynEdit::LinesInWindow() const {
    const int h = RowHeight();
    return h > 0 ? viewport()->height() / h : 0;
}

void SynEdit::UpdateScrollBars() {
    const int shown = std::max(1, LinesInWindow());
    // The vertical bar counts lines, not pixels, and its value is the index of the top line. With
    // 100 lines and 30 shown the range is 0 to 70, or 0 to 99 when wrapped.
    QScrollBar* v = verticalScrollBar();
    // Wrapped lines take more rows than there are lines: any line may stand at the top.
    v->setRange(0, std::max(0, int(m_starts.size()) - (m_wordWrap ? 1 : shown)));
    v->setPageStep(shown);
    v->setSingleStep(1);
    if (m_wordWrap) {
        horizontalScrollBar()->setRange(0, 0);
        return;
    }
    const qreal cw = QFontMetricsF(font()).horizontalAdvance(u'0');
    // The width is estimated as the largest column count times the width of "0", so with a
    // proportional font it is not exact.
    int width = int(m_maxColumns * cw) + 2 * kMargin;
    if (HasOption(eoScrollPastEol))
        width += viewport()->width() / 2;
    QScrollBar* hb = horizontalScrollBar();
    hb->setRange(0, std::max(0, width - viewport()->width()));
    hb->setPageStep(std::max(1, viewport()->width()));
    hb->setSingleStep(std::max(1, int(cw)));
}

// Counts all lines, so it runs only when an edit or a setting marked the count as out of date.
void SynEdit::RefreshColumns() {
    if (!m_columnsDirty)
        return;
    m_maxColumns = 0;
    RecountColumns(0, int(m_starts.size()) - 1);
    m_columnsDirty = false;
    UpdateScrollBars();
}

int SynEdit::TopLine() const { return verticalScrollBar()->value() + 1; }

void SynEdit::SetTopLine(int line) {
    // The bar clamps its value to its range, so the range must fit the present text before the
    // value is set.
    UpdateScrollBars();
    verticalScrollBar()->setValue(std::max(0, line - 1));
}

// The result mixes units: x is in pixels from the left edge of the text, y is the number of the
// caret's row within its wrapped line.
QPoint SynEdit::CaretPixel() {
    const int line = LineOfOffset(m_caret);
    LineLayout& l = LayoutOf(line);
    const int col = m_caret - LineStart(line);
    const QTextLine tl = l.layout->lineForTextPosition(col);
    const qreal x = tl.isValid() ? tl.cursorToX(col) : 0;
    const int row = tl.isValid() ? tl.lineNumber() : 0;
    return {int(x), row};
}

void SynEdit::ensureCursorVisible() {
    UpdateScrollBars();
    const int line = LineOfOffset(m_caret);
    QScrollBar* v = verticalScrollBar();
    const int shown = std::max(1, LinesInWindow());
    if (line < v->value())
        v->setValue(line);
    else if (line >= v->value() + shown)
        v->setValue(line - shown + 1);
    if (m_wordWrap) {
        // Wrapped lines take several rows: the caret's row must end inside the window.
        const int h = RowHeight(), height = viewport()->height();
        const int caretRow = CaretPixel().y();
        // Moves the top down one line at a time until the rows from the top through the caret's
        // row fit. It ends at the caret's own line at the latest, so a line taller than the window
        // cannot keep the loop going.
        for (;;) {
            int rows = caretRow + 1;
            for (int i = v->value(); i < line; ++i)
                rows += LayoutOf(i).rows;
            if (rows * h <= height || v->value() >= line)
                break;
            v->setValue(v->value() + 1);
        }
        return;
    }
    const int x = CaretPixel().x() + kMargin;
    QScrollBar* h = horizontalScrollBar();
    // A caret beyond the scroll range may mean that the column count is still pending; it is
    // settled first, or the bar would clamp the new value.
    if (x > h->maximum() + viewport()->width())
        RefreshColumns();
    const int width = viewport()->width();
    // Jumps so that a third of the window stays free on the side the caret moves to, instead of
    // scrolling with each character. For x 1000 and width 600 the value becomes 1000 - 600 + 200 =
    // 600, which puts the caret at 400.
    if (x < h->value() + kMargin)
        h->setValue(std::max(0, x - width / 3));
    else if (x > h->value() + width - kMargin)
        h->setValue(x - width + width / 3);
}

// The bar clamps the value near either end of the text. The last call matters when wrapped lines
// above the caret take so many rows that it would still lie below the window.
void SynEdit::centerCursor() {
    UpdateScrollBars();
    verticalScrollBar()->setValue(LineOfOffset(m_caret) - LinesInWindow() / 2);
    ensureCursorVisible();
}

// The vertical bar moves in lines, so its deltas are no pixel distances; everything is redrawn
// instead of shifted.
void SynEdit::scrollContentsBy(int, int) {
    viewport()->update();
    m_gutterArea->update();
}

void SynEdit::resizeEvent(QResizeEvent* e) {
    QAbstractScrollArea::resizeEvent(e);
    UpdateGutterWidth();
    // The wrap width follows the viewport width, so wrapped layouts are stale after a resize.
    if (m_wordWrap)
        InvalidateLayouts();
    UpdateScrollBars();
}

int SynEdit::OffsetAt(const QPoint& pos) {
    const int count = int(m_starts.size());
    const int h = RowHeight();
    int line = std::min(verticalScrollBar()->value(), count - 1);
    int y = pos.y();
    int row = 0;
    if (y < 0) {
        // Reached when a drag leaves the window at the top. The formula rounds away from zero:
        // with rows of 20, y -1 to -20 is one line up and -21 is two.
        line = std::max(0, line + (y - h + 1) / h);
        y = 0;
    }
    for (;;) {
        const int rows = m_wordWrap ? LayoutOf(line).rows : 1;
        // Below the end of the text the last line is taken, with its last row as the limit.
        if (y < rows * h || line == count - 1) {
            row = std::min(rows - 1, y / h);
            break;
        }
        y -= rows * h;
        ++line;
    }
    LineLayout& l = LayoutOf(line);
    const QTextLine tl = l.layout->lineAt(std::min(row, l.layout->lineCount() - 1));
    const int col = tl.isValid() ? tl.xToCursor(pos.x() - TextLeft()) : 0;
    return LineStart(line) + std::clamp(col, 0, LineLength(line));
}

void SynEdit::MoveCaretVertically(int rows, bool keepAnchor) {
    const int count = int(m_starts.size());
    int line = LineOfOffset(m_caret);
    LineLayout* l = &LayoutOf(line);
    int col = m_caret - LineStart(line);
    QTextLine tl = l->layout->lineForTextPosition(col);
    int row = tl.isValid() ? tl.lineNumber() : 0;
    // The x position is remembered from the first vertical step and kept over the following ones,
    // so the caret returns to it after passing a short line. Other movements and edits set it to
    // -1.
    if (m_wantX < 0)
        m_wantX = tl.isValid() ? tl.cursorToX(col) : 0;
    row += rows;
    // Turns a row relative to the old line into a line and a row within it. From row 0, one step
    // up gives -1; if the line above has 3 rows, that becomes row 2, its last.
    while (row < 0 && line > 0) {
        --line;
        l = &LayoutOf(line);
        row += l->rows;
    }
    while (row >= l->rows && line < count - 1) {
        row -= l->rows;
        ++line;
        l = &LayoutOf(line);
    }
    int offset;
    // Going past the first row lands at the start of the text, going past the last at its end.
    if (row < 0)
        offset = 0;
    else if (row >= l->rows)
        offset = int(m_text.size());
    else {
        const QTextLine target = l->layout->lineAt(row);
        offset = LineStart(line) + std::clamp(target.isValid() ? target.xToCursor(m_wantX) : 0, 0, LineLength(line));
    }
    // SetCaretAndAnchor fires OnStatusChange, and a handler that places the caret would reset
    // m_wantX, so the value is kept across the call.
    const qreal want = m_wantX;
    SetCaretAndAnchor(offset, keepAnchor ? m_anchor : offset);
    m_wantX = want;
    ensureCursorVisible();
}

// ---------------------------------------------------------------- painting

void SynEdit::paintEvent(QPaintEvent* e) {
    QPainter p(viewport());
    const QRect clip = e->rect();
    const int count = int(m_starts.size());
    const int h = RowHeight();
    const int top = std::min(verticalScrollBar()->value(), count - 1);
    const qreal left = TextLeft();
    const int selFrom = SelStart(), selTo = SelEnd();
    const QPalette& pal = palette();
    QTextCharFormat selFormat;
    selFormat.setBackground(pal.brush(QPalette::Highlight));
    selFormat.setForeground(pal.brush(QPalette::HighlightedText));
    if (m_highlighter && m_highlighter->Enabled())
        EnsureStates(VisibleLastLine());
    const int caretLine = LineOfOffset(m_caret);
    p.setPen(pal.color(QPalette::Text));
    int y = 0;
    for (int line = top; line < count && y <= clip.bottom(); ++line) {
        LineLayout& l = LayoutOf(line);
        const int height = l.rows * h;
        // Lines above the clip are not drawn, but their height still has to be added to y.
        if (y + height >= clip.top()) {
            const int start = LineStart(line), len = LineLength(line);
            QList<QTextLayout::FormatRange> sel;
            if (selFrom < selTo && selFrom <= start + len && selTo > start) {
                // The range is relative to the line. For a line at 10 with 5 characters and a
                // selection from 12 to 18, it starts at 2 and has length min(5, 8) - 2 = 3; as 18
                // is past 15, the break is marked as well, with a block one space wide.
                QTextLayout::FormatRange r;
                r.start = std::max(0, selFrom - start);
                r.length = std::min(len, selTo - start) - r.start;
                r.format = selFormat;
                if (r.length > 0)
                    sel.append(r);
                if (selTo > start + len) {  // the line break is selected too
                    const QTextLine last = l.layout->lineAt(l.layout->lineCount() - 1);
                    const qreal x = left + last.naturalTextWidth();
                    p.fillRect(QRectF(x, y + (l.rows - 1) * h, QFontMetricsF(font()).horizontalAdvance(u' '), h),
                               pal.brush(QPalette::Highlight));
                }
            }
            l.layout->draw(&p, QPointF(left, y), sel);
            if (line == caretLine && hasFocus() && m_caretShown) {
                const int col = m_caret - start;
                // Overwriting shows a block as wide as a "0", inserting a thin bar.
                const int width = m_insertMode ? 1 : std::max(2, int(QFontMetricsF(font()).horizontalAdvance(u'0')));
                l.layout->drawCursor(&p, QPointF(left, y), col, width);
            }
        }
        y += height;
    }
    if (m_rightEdge > 0 && !m_wordWrap) {
        const qreal cw = QFontMetricsF(font()).horizontalAdvance(u'0');
        const int x = int(left + m_rightEdge * cw);
        p.setPen(m_rightEdgeColor);
        p.drawLine(x, 0, x, viewport()->height());
    }
    // Keeps the cache from growing with each line ever shown. It is trimmed only after the loop
    // has finished with its layouts, and lines near the window are kept for scrolling.
    if (m_layouts.size() > 1000) {
        const int last = top + 2 * std::max(1, LinesInWindow()) + 50;
        for (auto it = m_layouts.begin(); it != m_layouts.end();)
            it = it->first < top - 50 || it->first > last ? m_layouts.erase(it) : std::next(it);
    }
}

void SynEdit::PaintGutter(QPaintEvent* event, QWidget* area) {
    QPainter p(area);
    const QRect r = area->rect();
    if (m_gutter.gradient && m_gutter.gradientSteps > 0) {
        const int steps = m_gutter.gradientSteps;
        const QColor a = m_gutter.gradientStartColor, b = m_gutter.gradientEndColor;
        for (int i = 0; i < steps; ++i) {
            const int x0 = r.width() * i / steps, x1 = r.width() * (i + 1) / steps;
            const double t = steps > 1 ? double(i) / (steps - 1) : 0.0;
            const QColor c(int(a.red() + (b.red() - a.red()) * t), int(a.green() + (b.green() - a.green()) * t),
                           int(a.blue() + (b.blue() - a.blue()) * t));
            p.fillRect(QRect(x0, event->rect().top(), x1 - x0, event->rect().height()), c);
        }
    } else {
        p.fillRect(event->rect(), m_gutter.color);
    }
    if (m_gutter.borderStyle != GutterBorderStyle::None) {
        p.setPen(m_gutter.borderColor);
        const int x = m_gutter.borderStyle == GutterBorderStyle::Right ? r.width() - 1 : r.width() - 3;
        p.drawLine(x, event->rect().top(), x, event->rect().bottom());
    }
    if (!m_gutter.showLineNumbers)
        return;
    p.setFont(m_gutter.font);
    p.setPen(m_gutter.fontColor);
    const int count = int(m_starts.size());
    const int h = RowHeight();
    const int yOffset = viewport()->geometry().top() - area->geometry().top();
    int y = yOffset;
    for (int line = std::min(verticalScrollBar()->value(), count - 1); line < count; ++line) {
        if (y > event->rect().bottom())
            break;
        const int height = (m_wordWrap ? LayoutOf(line).rows : 1) * h;
        if (y + height >= event->rect().top()) {
            p.drawText(QRect(0, y, r.width() - m_gutter.rightOffset - 2, h), Qt::AlignRight | Qt::AlignVCenter,
                       GutterText(line));
        }
        y += height;
    }
}

void SynEdit::focusInEvent(QFocusEvent* e) {
    QAbstractScrollArea::focusInEvent(e);
    m_caretShown = true;
    // The flash time covers a full cycle, shown and hidden, so the timer runs at half of it. A
    // time of 0 means the caret does not blink.
    const int interval = QGuiApplication::styleHints()->cursorFlashTime() / 2;
    if (interval > 0)
        m_blink.start(interval, this);
    viewport()->update();
}

void SynEdit::focusOutEvent(QFocusEvent* e) {
    QAbstractScrollArea::focusOutEvent(e);
    m_blink.stop();
    viewport()->update();
}

void SynEdit::timerEvent(QTimerEvent* e) {
    // The scroll area may have timers of its own, which must reach the base class.
    if (e->timerId() != m_blink.timerId()) {
        QAbstractScrollArea::timerEvent(e);
        return;
    }
    m_caretShown = !m_caretShown;
    viewport()->update();
}

// ---------------------------------------------------------------- keys

namespace {

// Accepting a ShortcutOverride makes Qt deliver the key as a normal key press instead of firing a
// shortcut of the window. This picks the keys the editor wants for itself, so a menu shortcut
// cannot take them.
bool IsEditorShortcut(QKeyEvent* e) {
    static const QKeySequence::StandardKey keys[] = {
        QKeySequence::Copy,          QKeySequence::Paste,             QKeySequence::Cut,
        QKeySequence::Redo,          QKeySequence::Undo,              QKeySequence::MoveToNextWord,
        QKeySequence::MoveToPreviousWord, QKeySequence::MoveToStartOfDocument, QKeySequence::MoveToEndOfDocument,
        QKeySequence::SelectNextWord, QKeySequence::SelectPreviousWord, QKeySequence::SelectStartOfLine,
        QKeySequence::SelectEndOfLine, QKeySequence::SelectStartOfDocument, QKeySequence::SelectEndOfDocument,
        QKeySequence::SelectAll,     QKeySequence::DeleteStartOfWord, QKeySequence::DeleteEndOfWord,
    };
    for (QKeySequence::StandardKey k : keys)
        if (e->matches(k))
            return true;
    // Keys of the number pad carry an extra modifier that must not count. With Ctrl or Alt held,
    // only the standard keys in the list above qualify.
    const Qt::KeyboardModifiers mods = e->modifiers() & ~Qt::KeypadModifier;
    if (mods != Qt::NoModifier && mods != Qt::ShiftModifier)
        return false;
    if (!e->text().isEmpty() && e->text().at(0).isPrint())
        return true;
    switch (e->key()) {
    case Qt::Key_Return: case Qt::Key_Enter: case Qt::Key_Delete: case Qt::Key_Home: case Qt::Key_End:
    case Qt::Key_Backspace: case Qt::Key_Left: case Qt::Key_Right: case Qt::Key_Up: case Qt::Key_Down:
    case Qt::Key_PageUp: case Qt::Key_PageDown:
        return true;
    default:
        return false;
    }
}

}  // namespace

bool SynEdit::event(QEvent* e) {
    if (e->type() == QEvent::ShortcutOverride) {
        if (IsEditorShortcut(static_cast<QKeyEvent*>(e))) {
            e->accept();
            return true;
        }
    } else if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        // QWidget::event would use Tab to move the focus, so the key goes straight to
        // keyPressEvent when the editor wants tabs. Ctrl+Tab and Alt+Tab keep their usual
        // handling.
        if ((k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab) && m_wantTabs &&
            !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            keyPressEvent(k);
            return true;
        }
    }
    return QAbstractScrollArea::event(e);
}

bool SynEdit::viewportEvent(QEvent* e) {
    // A pending column count is settled before the paint, so the scroll range is right by the time
    // the text is drawn.
    if (e->type() == QEvent::Paint)
        RefreshColumns();
    return QAbstractScrollArea::viewportEvent(e);
}

void SynEdit::keyPressEvent(QKeyEvent* e) {
    const Qt::KeyboardModifiers mods = e->modifiers() & ~Qt::KeypadModifier;
    const bool shift = mods & Qt::ShiftModifier;
    const bool ctrl = mods & Qt::ControlModifier;
    const bool alt = mods & Qt::AltModifier;
    const int key = e->key();
    const int lineNo = LineOfOffset(m_caret);
    const int lineStart = LineStart(lineNo), lineEnd = lineStart + LineLength(lineNo);
    auto move = [&](int offset) {
        SetCaretAndAnchor(offset, shift ? m_anchor : offset);
        m_wantX = -1;
        ensureCursorVisible();
    };

    // These come before the read-only test further down because copying and selecting must work in
    // a read-only editor; Undo, Redo, Cut and Paste test it themselves.
    if (e->matches(QKeySequence::Undo)) return Undo();
    if (e->matches(QKeySequence::Redo)) return Redo();
    if (e->matches(QKeySequence::Cut)) return CutToClipboard();
    if (e->matches(QKeySequence::Copy)) return CopyToClipboard();
    if (e->matches(QKeySequence::Paste)) return PasteFromClipboard();
    if (e->matches(QKeySequence::SelectAll)) return SelectAll();

    // Keys that move the caret or the view are handled before the read-only test, so a read-only
    // text can still be navigated.
    switch (key) {
    case Qt::Key_Left:
        // Without Shift or Ctrl an arrow key collapses the selection to its edge instead of moving
        // one character from the caret.
        if (SelAvail() && !shift && !ctrl)
            return move(SelStart());
        return move(ctrl ? WordStartBefore(m_caret) : std::max(0, m_caret - 1));
    case Qt::Key_Right:
        if (SelAvail() && !shift && !ctrl)
            return move(SelEnd());
        return move(ctrl ? WordEndAfter(m_caret) : std::min(int(m_text.size()), m_caret + 1));
    case Qt::Key_Up:
        if (ctrl) {
            verticalScrollBar()->setValue(verticalScrollBar()->value() - 1);
            return;
        }
        return MoveCaretVertically(-1, shift);
    case Qt::Key_Down:
        if (ctrl) {
            verticalScrollBar()->setValue(verticalScrollBar()->value() + 1);
            return;
        }
        return MoveCaretVertically(1, shift);
    case Qt::Key_PageUp:
    case Qt::Key_PageDown: {
        // A page is one line less than the window, so one line stays in sight as a reference.
        const int page = std::max(1, LinesInWindow() - 1) * (key == Qt::Key_PageUp ? -1 : 1);
        verticalScrollBar()->setValue(verticalScrollBar()->value() + page);
        return MoveCaretVertically(page, shift);
    }
    case Qt::Key_Home: {
        if (ctrl)
            return move(0);
        return move(lineStart);
    }
    case Qt::Key_End: {
        if (ctrl)
            return move(int(m_text.size()));
        int end = lineEnd;
        // For "ab" followed by two blanks, End goes from column 0 to 2, and pressed again from 2
        // to 4.
        if (HasOption(eoEnhanceEndKey)) {
            // End goes to the last character that is no blank, then to the end of the line.
            int last = lineEnd;
            while (last > lineStart && IsBlank(m_text.at(last - 1)))
                --last;
            if (m_caret != last)
                end = last;
        }
        return move(end);
    }
    case Qt::Key_Insert:
        if (mods == Qt::NoModifier)
            SetInsertMode(!InsertMode());
        return;
    default:
        break;
    }

    // The ignored event goes on to the parent widget.
    if (m_readOnly) {
        e->ignore();
        return;
    }
    switch (key) {
    case Qt::Key_Backspace:
        if (SelAvail())
            return DeleteSelection();
        if (m_caret == 0)
            return;
        if (ctrl)
            return Edit(WordStartBefore(m_caret), m_caret, QString(), EditKind::Other);
        return Edit(m_caret - 1, m_caret, QString(), EditKind::Other);
    case Qt::Key_Delete:
        if (SelAvail())
            return DeleteSelection();
        if (m_caret >= m_text.size())
            return;
        if (ctrl)
            return Edit(m_caret, WordEndAfter(m_caret), QString(), EditKind::Other);
        return Edit(m_caret, m_caret + 1, QString(), EditKind::Other);
    case Qt::Key_Return:
    case Qt::Key_Enter: {
        if (ctrl || alt)
            break;
        QString text(u'\n');
        // The new line copies the leading blanks of the line where the selection starts, but no
        // more than stand before that point: with 4 blanks and the caret at column 2, only 2 are
        // copied.
        if (HasOption(eoAutoIndent)) {
            const int from = SelStart();
            const int line = LineOfOffset(from);
            const QStringView l = LineView(line);
            int n = 0;
            while (n < l.size() && IsBlank(l.at(n)))
                ++n;
            text += l.left(std::min(n, from - LineStart(line)));
        }
        TypeText(text);
        return;
    }
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        if (!m_wantTabs || key == Qt::Key_Backtab || shift)
            break;
        if (HasOption(eoTabsToSpaces)) {
            // The column is counted with tabs expanded, and the blanks fill up to the next tab
            // stop: at column 5 with width 4, 3 blanks lead to column 8.
            const int col = ColumnsOf(QStringView(m_text).mid(lineStart, SelStart() - lineStart));
            TypeText(QString(m_tabWidth - col % m_tabWidth, u' '));
        } else {
            TypeText(QStringLiteral("\t"));
        }
        return;
    default:
        break;
    }
    const QString text = e->text();
    // Ctrl alone makes a command and not text, but Ctrl with Alt is let through because AltGr can
    // arrive as that pair.
    if (!text.isEmpty() && text.at(0).isPrint() && (!ctrl || alt)) {
        TypeText(text);
        return;
    }
    e->ignore();
}

void SynEdit::inputMethodEvent(QInputMethodEvent* e) {
    // Only committed text enters the document; text still being composed is not shown or stored.
    if (!e->commitString().isEmpty() && !m_readOnly)
        TypeText(e->commitString());
    e->accept();
}

QVariant SynEdit::inputMethodQuery(Qt::InputMethodQuery query) const {
    switch (query) {
    case Qt::ImCursorRectangle: {
        // CaretPixel may have to build the line's layout, which changes the cache, so a const
        // query needs the cast.
        auto* self = const_cast<SynEdit*>(this);
        const QPoint px = self->CaretPixel();
        const int y = (LineOfOffset(m_caret) - verticalScrollBar()->value() + px.y()) * RowHeight();
        return QRect(int(TextLeft()) + px.x() + viewport()->x(), y + viewport()->y(), 1, RowHeight());
    }
    case Qt::ImSurroundingText:
        // The surrounding text is just the caret's line, so the cursor position below has to be
        // relative to that line.
        return LineView(LineOfOffset(m_caret)).toString();
    case Qt::ImCursorPosition:
        return m_caret - LineStart(LineOfOffset(m_caret));
    case Qt::ImEnabled:
        return !m_readOnly;
    default:
        return QAbstractScrollArea::inputMethodQuery(query);
    }
}

// ---------------------------------------------------------------- mouse

void SynEdit::mousePressEvent(QMouseEvent* e) {
    setFocus(Qt::MouseFocusReason);
    if (e->button() != Qt::LeftButton)
        return;
    const int offset = OffsetAt(e->position().toPoint());
    const bool extend = e->modifiers() & Qt::ShiftModifier;
    const int selFrom = SelStart(), selTo = SelEnd();
    // A press inside the selection may begin a drag or be a plain click, so the selection is left
    // alone for now. mouseMoveEvent starts the drag, and mouseReleaseEvent places the caret if
    // none came. With Shift the press extends the selection instead.
    if (HasOption(eoDragDropEditing) && !extend && !m_readOnly && offset >= selFrom && offset < selTo) {
        m_maybeDrag = true;
        m_pressPos = e->position().toPoint();
        m_pressOffset = offset;
        return;
    }
    SetCaretAndAnchor(offset, extend ? m_anchor : offset);
    m_wantX = -1;
    m_selecting = true;
}

void SynEdit::mouseMoveEvent(QMouseEvent* e) {
    if (m_maybeDrag && (e->buttons() & Qt::LeftButton)) {
        // Small movements below the system's drag distance still count as a click.
        if ((e->position().toPoint() - m_pressPos).manhattanLength() >= QApplication::startDragDistance()) {
            m_maybeDrag = false;
            StartTextDrag();
        }
        return;
    }
    if (!m_selecting || !(e->buttons() & Qt::LeftButton))
        return;
    // The anchor stays where the press put it. Scrolling to the caret lets the selection grow past
    // the edge of the window.
    SetCaretAndAnchor(OffsetAt(e->position().toPoint()), m_anchor);
    ensureCursorVisible();
}

void SynEdit::mouseReleaseEvent(QMouseEvent* e) {
    m_selecting = false;
    if (m_maybeDrag) {  // a click inside the selection, no drag: it puts the caret
        m_maybeDrag = false;
        SetCaretAndAnchor(m_pressOffset, m_pressOffset);
        m_wantX = -1;
    }
    if (e->button() == Qt::LeftButton && OnClick)
        OnClick(this);
}

void SynEdit::mouseDoubleClickEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton)
        return;
    const int offset = OffsetAt(e->position().toPoint());
    int from = offset, to = offset;
    while (from > 0 && IsWordChar(m_text.at(from - 1)))
        --from;
    while (to < m_text.size() && IsWordChar(m_text.at(to)))
        ++to;
    // The anchor goes to the start of the word and the caret to its end; m_selecting is off, so
    // moving the mouse before the release does not change the selection.
    SetCaretAndAnchor(to, from);
    m_selecting = false;
}

// ---------------------------------------------------------------- dragging

void SynEdit::StartTextDrag() {
    auto* data = new QMimeData;
    data->setText(SelectedRawText());
    auto* drag = new QDrag(this);
    drag->setMimeData(data);
    // exec() returns only after the drop, so a dropEvent of this editor runs in between. It learns
    // from m_dragging that the text is its own and reports back through m_droppedHere.
    m_dragging = true;
    m_droppedHere = false;
    const Qt::DropAction action = drag->exec(Qt::CopyAction | Qt::MoveAction, Qt::MoveAction);
    m_dragging = false;
    // Moved into another widget: the text leaves this one.
    if (action == Qt::MoveAction && !m_droppedHere && !m_readOnly)
        DeleteSelection();
}

void SynEdit::MoveSelectionTo(int offset, bool copy) {
    const int from = SelStart(), to = SelEnd();
    // Dropping the selection onto itself changes no text and only places the caret.
    if (offset >= from && offset <= to) {
        SetCaretAndAnchor(offset, offset);
        return;
    }
    const QString text = m_text.mid(from, to - from);
    SynUndoBlock step(this);
    int at = offset;
    if (!copy) {
        Edit(from, to, QString(), EditKind::Other);
        // Removing the selection shifts what follows it: text from 2 to 5 dropped at 9 has to go
        // in at 9 - 3 = 6.
        if (at > to)
            at -= to - from;
    }
    Edit(at, at, text, EditKind::Other);
    // Leaves the moved text selected, with the caret at its end.
    SetCaretAndAnchor(at + int(text.size()), at);
}

void SynEdit::dragEnterEvent(QDragEnterEvent* e) {
    // Files are welcome whatever the options say, since they go to OnDropFiles and not into the
    // text; dropped text needs the drag option.
    if (e->mimeData()->hasUrls() || (HasOption(eoDragDropEditing) && canInsertFromMimeData(e->mimeData()))) {
        e->acceptProposedAction();
        return;
    }
    e->ignore();
}

void SynEdit::dragMoveEvent(QDragMoveEvent* e) {
    if (e->mimeData()->hasUrls() || (HasOption(eoDragDropEditing) && canInsertFromMimeData(e->mimeData())))
        e->acceptProposedAction();
    else
        e->ignore();
}

void SynEdit::dropEvent(QDropEvent* e) {
    // Tested first, so a drop that carries both files and text is handled as files.
    if (e->mimeData()->hasUrls()) {
        e->acceptProposedAction();
        if (OnDropFiles)
            OnDropFiles(UrlPaths(e->mimeData()));
        return;
    }
    if (!HasOption(eoDragDropEditing) || m_readOnly || !canInsertFromMimeData(e->mimeData())) {
        e->ignore();
        return;
    }
    const int at = OffsetAt(e->position().toPoint());
    if (m_dragging) {
        // The selection of this editor dropped on itself: moved, or copied with Ctrl.
        const bool copy = e->modifiers() & Qt::ControlModifier;
        // The action set here can differ from the proposed one, so accept() is used;
        // acceptProposedAction() would put the proposed action back.
        e->setDropAction(copy ? Qt::CopyAction : Qt::MoveAction);
        e->accept();
        // Tells StartTextDrag that the move is already done, or it would delete the selection,
        // which is now the moved text.
        m_droppedHere = true;
        MoveSelectionTo(at, copy);
        return;
    }
    e->acceptProposedAction();
    // Collapsing the selection at the drop point makes the text go in there instead of replacing
    // what was selected.
    SetCaretAndAnchor(at, at);
    insertFromMimeData(e->mimeData());
}

}  // namespace qx
