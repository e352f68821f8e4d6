#pragma once
// Small line-list operations that the blocks of a regeneration run share.
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include "generator/DesignSnapshot.h"
#include "platform/WordChars.h"

namespace qx {

// The first line equal to marker as a whole, letter case aside; -1 when there is none.
int IndexOfLine(const QStringList& lines, const QString& marker);

// Appends marker to missing (when given) unless it is there already, letter case aside.
void RecordMissing(QStringList* missing, const QString& marker);

// Puts block into lines at index at, in its order, in one splice.
void InsertLines(QStringList& lines, int at, const QStringList& block);

// Takes out every line whose mark is set; marks has one entry per line.
void RemoveMarked(QStringList& lines, const QList<bool>& marks);

// The designed controls by Name, case folded (components are found by Name without
// regard to case).
QHash<QString, const WindowedControlDesign*> ControlsByName(const DesignSnapshot& design);

// The creation counter of a kind (null for kinds without one, the tray icon).
int ControlCounters::*CounterOf(ControlKind kind);

// The designed controls "prefix" N of a kind, N = 1 .. the kind's counter, that exist
// as controls of that kind, in the order of N. Names are matched without regard to case.
QList<const WindowedControlDesign*> FoundControls(const DesignSnapshot& design, ControlKind kind);

// A file as a line of rsrc.rc names it: a native path in the Windows form by which the
// resource compiler under wine reaches it (WindowsFileValue), always in double quotes, so
// that a name with blanks or a "-" stays one file name, and with every backslash doubled,
// as the resource compiler reads a quoted name with C escapes ("\t" in "Z:\tmp" would be
// a TAB). A value in quotes is first read back with ResourceFileValue.
QString ResourceFileText(const QString& value);
// The file a name of a resource line stands for: a quoted name in the form that
// ResourceFileText writes, or in the earlier one with single backslashes (told apart by
// a backslash that is not doubled), without its quotes; anything else as it is.
QString ResourceFileValue(const QString& text);

// Two lines are the same line for the marker and index-of look-ups: whole line, case aside.
inline bool SameLine(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }


}  // namespace qx
