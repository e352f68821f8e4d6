/*
 * Links the lines in a ring of next and previous slots closed by the sentinel, so a removal or
 * insertion only relinks neighbours while every text keeps its index.
 */
#include "generator/LineChain.h"

namespace qx {

LineChain::LineChain(const QStringList& lines)
    : m_text(lines), m_alive(lines.size(), true), m_originalCount(int(lines.size())), m_count(int(lines.size())) {
    const int n = m_originalCount;
    m_next.resize(n + 1);
    m_prev.resize(n + 1);
    for (int slot = 0; slot <= n; ++slot) {
        m_next[slot] = slot == n ? Head : slot + 1;
        m_prev[slot] = slot == 0 ? n : slot - 1;
    }
}

int LineChain::Skip(int line, int steps) const {
    for (int i = 0; i < steps && line != None; ++i)
        line = Next(line);
    return line;
}

void LineChain::Remove(int line) {
    if (!m_alive[line])
        return;
    const int s = Slot(line);
    m_next[m_prev[s]] = m_next[s];
    m_prev[m_next[s]] = m_prev[s];
    m_alive[line] = false;
    --m_count;
}

// The line must be alive or None: a removed slot is no longer reached from the sentinel, so text
// linked behind it would not show up in Lines.
int LineChain::InsertAfter(int line, const QString& text) {
    const int after = line == None ? Head : Slot(line);
    const int handle = int(m_text.size());
    m_text.append(text);
    m_alive.append(true);
    const int s = Slot(handle);
    m_next.append(m_next[after]);
    m_prev.append(after);
    // Runs before m_next[after] changes, because it still reads the old successor there.
    m_prev[m_next[after]] = s;
    m_next[after] = s;
    ++m_count;
    return handle;
}

QStringList LineChain::Lines() const {
    QStringList out;
    out.reserve(m_count);
    for (int slot = m_next[Head]; slot != Head; slot = m_next[slot])
        out.append(m_text[slot - 1]);
    return out;
}

}  // namespace qx
