#include "generator/BlockLines.h"

namespace qx {

int IndexOfLine(const QStringList& lines, const QString& marker) {
    for (int i = 0; i < lines.size(); ++i)
        if (lines[i].size() == marker.size() && lines[i].compare(marker, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

void RecordMissing(QStringList* missing, const QString& marker) {
    if (missing && !missing->contains(marker, Qt::CaseInsensitive))
        missing->append(marker);
}

void InsertLines(QStringList& lines, int at, const QStringList& block) {
    if (block.isEmpty())
        return;
    QStringList joined;
    joined.reserve(lines.size() + block.size());
    joined += lines.mid(0, at);
    joined += block;
    joined += lines.mid(at);
    lines = joined;
}

void RemoveMarked(QStringList& lines, const QList<bool>& marks) {
    QStringList kept;
    kept.reserve(lines.size());
    for (int i = 0; i < lines.size(); ++i)
        if (!marks.value(i))
            kept.append(lines[i]);
    lines = kept;
}

QHash<QString, const WindowedControlDesign*> ControlsByName(const DesignSnapshot& design) {
    QHash<QString, const WindowedControlDesign*> byName;
    for (const WindowedControlDesign& control : design.controls)
        byName.insert(control.name.toCaseFolded(), &control);
    return byName;
}

}  // namespace qx
