/*
 * Searches and joins lines through Count() and Strings(), and keeps a list whose accessors check
 * the index before touching m_lines.
 */
#include "platform/TextLines.h"

#include "platform/Exceptions.h"

namespace qx {

// Stops at the first match, so "a" finds index 0 in "A", "a".
int TextLines::IndexOf(const QString& text) const {
    const int n = Count();
    for (int i = 0; i < n; ++i)
        if (Strings(i).compare(text, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

QStringList TextLines::ToStringList() const {
    QStringList out;
    const int n = Count();
    out.reserve(n);
    for (int i = 0; i < n; ++i)
        out.append(Strings(i));
    return out;
}

// No break follows the last line, so no lines and one empty line both give an empty string.
QString TextLines::Text() const { return ToStringList().join(QStringLiteral("\r\n")); }

void TextLines::RaiseIndexError(int index) {
    throw EListError(QStringLiteral("List index out of bounds (%1)").arg(index));
}

QString StringLines::Strings(int index) const {
    if (index < 0 || index >= Count())
        RaiseIndexError(index);
    return m_lines.at(index);
}

// An index equal to Count() appends: with 3 lines, 3 is valid here but throws in Delete and Set.
void StringLines::Insert(int index, const QString& line) {
    if (index < 0 || index > Count())
        RaiseIndexError(index);
    m_lines.insert(index, line);
}

void StringLines::Delete(int index) {
    if (index < 0 || index >= Count())
        RaiseIndexError(index);
    m_lines.removeAt(index);
}

void StringLines::Set(int index, const QString& line) {
    if (index < 0 || index >= Count())
        RaiseIndexError(index);
    m_lines[index] = line;
}

}  // namespace qx
