#pragma once
// A font value of the designed window as the property sheet writes it: "[Default]", or
// the face name, the size in points and the style words that apply, each followed by
// "|" ("Tahoma|10|Bold|").
#include <QString>
#include <QStringList>

namespace qx {

// The items of a value: every "|" ends one; text after the last "|" belongs to none.
QStringList FontValueItems(const QString& value);

// Whether the items make a font: at least a face and a size that is a whole number.
bool IsFontValue(const QStringList& items);

// The size is item 1: fewer items raise EListError "List index out of bounds (1)", the
// same wherever a value is read.
void RequireFontSize(const QStringList& items);

// A style word ("Bold", "Italic", "Underline", "StrikeOut") applies when one of the
// items after the size is exactly that word, so a face such as "Bold Script" sets none.
bool HasFontStyle(const QStringList& items, const QString& word);

}  // namespace qx
