#pragma once
// What the blocks of a regeneration run share besides the line-refresh method.
#include <QList>
#include <QString>
#include <QStringList>

#include "generator/DesignSnapshot.h"

namespace qx {

// The creation counter of a kind (null for kinds without one, the tray icon).
int ControlCounters::*CounterOf(ControlKind kind);

// The designed controls "prefix" N of a kind, N = 1 .. the kind's counter, that exist
// as controls of that kind, in the order of N. Names are matched without regard to case.
QList<const WindowedControlDesign*> FoundControls(const DesignSnapshot& design, ControlKind kind);

// Two lines are the same line for the marker and index-of look-ups: whole line, case aside.
bool SameLine(const QString& a, const QString& b);

// The first line equal to marker as a whole, case aside; -1.
int IndexOfLine(const QStringList& lines, const QString& marker);

// Appends marker to missing (when given) unless it is listed already, case aside.
void RecordMissing(QStringList* missing, const QString& marker);

// Letters, digits and "_" make words.
bool IsWordChar(QChar c);

}  // namespace qx
