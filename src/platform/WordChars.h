#pragma once
// The characters words are made of, for the editors' whole-word search and word at the
// caret and for the source generator's whole-word tests: letters and digits (those of
// the Windows-1251 code page among them) and "_". Everything else is a boundary.
#include <QChar>

namespace qx {

inline bool IsWordChar(QChar c) { return c.isLetterOrNumber() || c == u'_'; }

}  // namespace qx
