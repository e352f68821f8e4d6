#pragma once
// Source lines as a chain, for blocks that delete and insert lines at places found while
// they work: a deletion or an insertion costs the same wherever it happens, and a line
// keeps its handle while others come and go around it. Handles 0 .. n-1 are the lines
// the chain was made of, in their order; inserted lines get the next handles.
#include <QList>
#include <QString>
#include <QStringList>

namespace qx {

class LineChain {
public:
    static constexpr int None = -1;

    explicit LineChain(const QStringList& lines);

    int OriginalCount() const { return m_originalCount; }
    const QString& Text(int line) const { return m_text[line]; }
    bool Alive(int line) const { return m_alive[line]; }
    int First() const { return m_next[Head]; }
    // The line after (before) an alive line; None past the end (before the start).
    int Next(int line) const { return Outward(m_next[Slot(line)]); }
    int Prev(int line) const { return Outward(m_prev[Slot(line)]); }
    // The line `steps` lines after an alive line; None when the lines end first.
    int Skip(int line, int steps) const;

    void Remove(int line);
    // Inserts text directly after line (None: as the first line); returns its handle.
    int InsertAfter(int line, const QString& text);

    QStringList Lines() const;

private:
    // Slot 0 is the sentinel before the first line and after the last; line k is slot k+1.
    static constexpr int Head = 0;
    static int Slot(int line) { return line + 1; }
    static int Outward(int slot) { return slot == Head ? None : slot - 1; }

    QStringList m_text;
    QList<bool> m_alive;
    QList<int> m_next;  // by slot
    QList<int> m_prev;
    int m_originalCount = 0;
    int m_count = 0;  // alive lines
};

}  // namespace qx
