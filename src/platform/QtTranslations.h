#pragma once
// Qt's own texts in Russian: the standard buttons of every box and Qt's file, font and
// colour dialogs, from Qt's translation of its base module (qtbase_ru.qm). Key names
// stay as Qt spells them, since menus show them as the program's own shortcut texts.
#include <QString>

namespace qx {

// The folder Qt's translations are installed in.
QString QtTranslationsFolder();

// Loads qtbase_ru.qm from the folder and puts it in force (in place of one put in force
// before). False, and Qt's English texts, when the file is missing or unreadable.
bool InstallQtTranslations(const QString& folder = QtTranslationsFolder());
// Back to Qt's English texts.
void RemoveQtTranslations();

}  // namespace qx
