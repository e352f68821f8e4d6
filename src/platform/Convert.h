#pragma once
// Strict conversions of typed or stored text to numbers.
#include <QString>

namespace qx {

// Decimal, or hexadecimal after "$" or "0x"; leading blanks allowed. Anything else
// raises EConvertError "'<text>' is not a valid integer value".
int StrToInt(const QString& text);
// The same, returning false instead of raising.
bool TryStrToInt(const QString& text, int& value);

}  // namespace qx
