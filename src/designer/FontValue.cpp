#include "designer/FontValue.h"

#include "platform/Convert.h"
#include "platform/Exceptions.h"

namespace qx {

QStringList FontValueItems(const QString& value) {
    QStringList items = value.split(u'|');
    // Splitting yields at least one piece, even for an empty value, so there is one to remove.
    items.removeLast();
    return items;
}

bool IsFontValue(const QStringList& items) {
    int size = 0;
    return items.size() >= 2 && TryStrToInt(items[1], size);
}

void RequireFontSize(const QStringList& items) {
    if (items.size() < 2)
        throw EListError(QStringLiteral("List index out of bounds (1)"));
}

bool HasFontStyle(const QStringList& items, const QString& word) {
    for (qsizetype i = 2; i < items.size(); ++i)
        if (items[i] == word)
            return true;
    return false;
}

}  // namespace qx
