#pragma once
// The variable editor's view of the source: a declaration is any line in which one of
// the type keywords occurs as a whole word (letter case aside); nothing parses the source.
// These operations find the declarations and rewrite their lines.
#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>

#include "platform/TextLines.h"

namespace qx {

// One row of the variable list.
struct VarRow {
    QString type;    // the keyword as the type list spells it
    QString name;    // the line's first word
    QString value;   // the rest of the line after the keyword and the character after it
    QString line;    // the 1-based line number as the cell shows it
    int column = 0;  // 0-based column where the keyword stands in the line
    int lineAt = 0;  // the 1-based line the row refers to (the line cell's last number)
    QString source;  // the line's text as the row knows it (scanned or last written)

    bool SameCells(const VarRow& o) const {
        return type == o.type && name == o.name && value == o.value && line == o.line;
    }
};

// The line's first word: leading blanks and TABs skipped, cut before the next blank or TAB.
QString DeclarationName(const QString& line);
// The rows of one keyword, top to bottom (a line holding it twice gives two rows); at
// most as many hits as there are lines.
void ScanVariablesOfType(const QStringList& lines, const QString& type, QList<VarRow>& rows);
// The rows of every keyword, grouped in the list's order.
QList<VarRow> ScanVariables(const QStringList& lines, const QStringList& types);

// The line with the row's keyword, name or value replaced where the row found them: the
// keyword at its column, the name after the leading blanks and TABs, the value from the
// keyword's end plus one character on. They also bring the row up to date.
QString WriteType(VarRow& row, const QString& line, const QString& type);
QString WriteName(VarRow& row, const QString& line, const QString& name);
QString WriteValue(VarRow& row, const QString& line, const QString& value);

// Moves line `from` so that it becomes line `to` (both 0-based); false when either is
// outside the text.
bool MoveLine(TextLines& lines, int from, int to);
// Takes line `index` out and puts it directly below the section header (whole line,
// letter case aside). Returns its new index, or -1 (nothing moved) without the header.
int MoveBelowHeader(TextLines& lines, int index, const QString& header);
// The new declaration "Name", three TABs, db "Value",0 put directly above ".code";
// returns its index, or -1 (nothing inserted) without ".code".
int AddDeclaration(TextLines& lines);
QString NewDeclarationLine();
VarRow NewDeclarationRow(int index);

// The text colour of a row by its type cell, compared exactly.
QColor TypeColor(const QString& type);

}  // namespace qx
