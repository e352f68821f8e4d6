/*
 * Turns source lines into grid rows and turns edits of those rows back into lines. Scanning
 * searches the text once for each keyword and notes in a row where the keyword stood and what the
 * line held. The Write functions then splice one part at that position; they return the new line
 * for the caller to store and change only the row themselves. Moving and adding work directly on
 * the TextLines and report a 0-based index, or a failure that leaves the text as it was.
 */
#include "workspace/VarScan.h"

#include "platform/SynEditSearch.h"
#include "workspace/SourceSkeleton.h"

namespace qx {

namespace {
bool IsBlankOrTab(QChar c) { return c == u' ' || c == u'\t'; }

qsizetype LeadingBlanks(const QString& line) {
    qsizetype i = 0;
    while (i < line.size() && IsBlankOrTab(line[i]))
        ++i;
    return i;
}

// The extra 1 skips the separator: with db at column 7, the value starts at 10. A keyword that
// ends the line gives an empty value.
QString ValueAt(const QString& line, int column, const QString& type) {
    return line.mid(column + type.size() + 1);
}
}  // namespace

// A line that starts with the keyword itself yields the keyword as its name.
QString DeclarationName(const QString& line) {
    const qsizetype start = LeadingBlanks(line);
    qsizetype end = start;
    while (end < line.size() && !IsBlankOrTab(line[end]))
        ++end;
    return line.mid(start, end - start);
}

void ScanVariablesOfType(const QStringList& lines, const QString& type, QList<VarRow>& rows) {
    if (type.isEmpty())
        return;
    const SynSearchOptions whole = ssoWholeWord;
    // One budget covers the whole text for this keyword: in two lines, a first line "db db db"
    // uses it up with two rows.
    qsizetype budget = lines.size();
    for (qsizetype y = 0; y < lines.size() && budget > 0; ++y) {
        const QString& line = lines[y];
        for (int at = FindInLine(line, type, 0, whole); at >= 0 && budget > 0;
             at = FindInLine(line, type, at + int(type.size()), whole)) {
            --budget;
            VarRow row;
            row.type = type;
            row.name = DeclarationName(line);
            row.value = ValueAt(line, at, type);
            row.lineAt = int(y) + 1;
            row.line = QString::number(row.lineAt);
            row.column = at;
            row.source = line;
            rows.append(std::move(row));
        }
    }
}

QList<VarRow> ScanVariables(const QStringList& lines, const QStringList& types) {
    QList<VarRow> rows;
    for (const QString& t : types)
        ScanVariablesOfType(lines, t, rows);
    return rows;
}

// The old keyword's length is needed for the cut, so row.type changes last. The column stays valid
// because the text before it is untouched.
QString WriteType(VarRow& row, const QString& line, const QString& type) {
    const QString out = line.left(row.column) + type + line.mid(row.column + row.type.size());
    row.type = type;
    row.source = out;
    return out;
}

QString WriteName(VarRow& row, const QString& line, const QString& name) {
    const int at = int(LeadingBlanks(line));
    const QString out = line.left(at) + name + line.mid(at + row.name.size());
    // Keeps the column on the keyword: renaming Name to Counter moves it from 7 to 10. When the
    // first word is the keyword itself, the column stays.
    if (row.column >= at + row.name.size())
        row.column += int(name.size() - row.name.size());
    row.name = name;
    row.source = out;
    return out;
}

// Replaces everything to the end of the line, a trailing comment included.
QString WriteValue(VarRow& row, const QString& line, const QString& value) {
    const int from = row.column + int(row.type.size()) + 1;
    // A keyword that ends the line gets a blank before the value, so that the value
    // does not run into it.
    const QString out = line.size() >= from ? line.left(from) + value : line + u' ' + value;
    row.value = value;
    row.source = out;
    return out;
}

bool MoveLine(TextLines& lines, int from, int to) {
    const int count = lines.Count();
    if (from < 0 || from >= count || to < 0 || to >= count)
        return false;
    if (from == to)
        return true;
    const QString text = lines.Strings(from);
    // No index correction is needed: moving 0 to 2 in A B C D gives B C D, then B C A D.
    lines.Delete(from);
    lines.Insert(to, text);
    return true;
}

int MoveBelowHeader(TextLines& lines, int index, const QString& header) {
    if (MarkerIndex(lines, header) < 0 || index < 0 || index >= lines.Count())
        return -1;
    const QString text = lines.Strings(index);
    lines.Delete(index);
    // Found again: the header moves up when the line lay above it (and the line taken
    // out may itself have been the first header line).
    const int at = MarkerIndex(lines, header);
    if (at < 0) {
        lines.Insert(index, text);
        return -1;
    }
    lines.Insert(at + 1, text);
    return at + 1;
}

QString NewDeclarationLine() { return QStringLiteral("Name\t\t\tdb \"Value\",0"); }

int AddDeclaration(TextLines& lines) {
    const int code = MarkerIndex(lines, Marker::Code);
    if (code < 0)
        return -1;
    lines.Insert(code, NewDeclarationLine());
    return code;
}

// Built without a scan, so these parts must match the text of NewDeclarationLine.
VarRow NewDeclarationRow(int index) {
    VarRow row;
    row.type = QStringLiteral("db");
    row.name = QStringLiteral("Name");
    row.value = QStringLiteral("\"Value\",0");
    row.lineAt = index + 1;
    row.line = QString::number(row.lineAt);
    row.source = NewDeclarationLine();
    row.column = int(row.source.indexOf(QStringLiteral("db")));
    return row;
}

QColor TypeColor(const QString& type) {
    if (type == QLatin1String("dd"))
        return QColor(0x00, 0xFF, 0x00);
    if (type == QLatin1String("db"))
        return QColor(0xFF, 0xFF, 0x00);
    if (type == QLatin1String("equ"))
        return QColor(0xA6, 0xCA, 0xF0);
    return QColor(0, 0, 0);
}

}  // namespace qx
