#pragma once
// The default form sheet file "scheme": sixteen key=value lines in the form sheet's row
// order, read by position.
#include <QString>
#include <QStringList>

namespace qx {

// The keys of the form sheet's sixteen rows, in order.
const QStringList& FormSheetKeys();
// The built-in lines written when the file is missing.
const QStringList& BuiltInScheme();
// Whether lines can stand as the default form sheet: sixteen lines with the form keys in
// order (case aside), whole-number Height, Left, Top and Width, a colour that converts
// and a Font of "[Default]" or of two or more items with a whole-number size.
bool IsUsableScheme(const QStringList& lines);
// Whether a Font value of the designed window can be applied: "[Default]", or two or more
// items each ended by "|" of which the second is a whole number.
bool IsUsableFontValue(const QString& font);

}  // namespace qx
