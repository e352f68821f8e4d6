/*
 * Rebuilds the recent list by reading its old keys, erasing the section and writing them back
 * behind the newest path.
 */
#include "workspace/RecentFiles.h"

namespace qx {

namespace {
const QString kRecent = QStringLiteral("Recent");
}

bool IsValidIniKey(const QString& text) {
    const QString trimmed = text.trimmed();
    return !trimmed.isEmpty() && !text.contains(u'=') && !text.contains(u'\r') && !text.contains(u'\n') &&
           !trimmed.startsWith(u'[') && !trimmed.startsWith(u';');
}

void WriteRecentList(IniFile& settings, const QString& newest) {
    // Read first, as the next call erases the section.
    const QStringList old = settings.ReadSection(kRecent);
    settings.EraseSection(kRecent);
    if (!newest.isEmpty() && IsValidIniKey(newest))
        settings.WriteString(kRecent, newest, QString());
    // The limit counts positions in the old list, so a key left out still uses one of the nine.
    for (qsizetype i = 0; i < old.size() && i < 9; ++i)
        if (IsValidIniKey(old[i]))
            settings.WriteString(kRecent, old[i], old[i]);
}

}  // namespace qx
