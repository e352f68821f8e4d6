#pragma once
// The locale of the Windows programs started here. Wine takes its Windows ANSI code page
// from the Unix locale (LC_ALL, else LC_CTYPE, else LANG): under C.UTF-8 or en_US.UTF-8 it
// is 1252, while the sources and resource scripts are Windows-1251, so Russian captions
// come out garbled and ml cannot open "тест.asm". A UTF-8 locale of a language whose
// Windows code page is 1251 fixes both; the rest of the environment stays as it is.
#include <QByteArray>
#include <QList>
#include <QProcessEnvironment>
#include <QString>

#include <functional>

namespace qx {

// True when the name is a UTF-8 locale of a language whose Windows code page is 1251
// (ru_RU, uk_UA, be_BY, bg_BG) and it is installed here.
bool IsCp1251Locale(const QString& name);

// The locale the Windows programs run under: the environment's own when it is such a
// locale, else the first installed of ru_RU.UTF-8, uk_UA.UTF-8, be_BY.UTF-8 and
// bg_BG.UTF-8; empty when none is installed.
QString Cp1251Locale(const QProcessEnvironment& env);

// The environment with LC_ALL set to Cp1251Locale(env); unchanged when there is none.
QProcessEnvironment WindowsProgramEnvironment(const QProcessEnvironment& env);
// The same for a block of "NAME=value" entries, byte for byte.
QList<QByteArray> WindowsProgramEnvironment(const QList<QByteArray>& entries);

// The one line the build shows when no such locale is installed.
QString MissingCp1251LocaleNotice();

// Replaces the check whether a locale is installed (null: the real one). For tests.
void SetLocaleInstalledProbe(std::function<bool(const QString&)> probe);

}  // namespace qx
