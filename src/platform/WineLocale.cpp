/*
 * Chooses a locale whose language uses code page 1251 and puts it into a program's environment as
 * LC_ALL. Both WindowsProgramEnvironment overloads get the name from Cp1251Locale, which tries the
 * environment's own locale and then kPreferred in order. Every candidate passes through
 * IsCp1251Locale, so its name must fit the pattern before Installed is asked. Installed reads the
 * shared probe, so replacing that changes all these answers.
 */
#include "platform/WineLocale.h"

#include <QRegularExpression>

#include <clocale>
#include <cstring>
#include <langinfo.h>
#include <locale.h>

namespace qx {

namespace {

// The static lives inside the function, so it is constructed on first use, even when that comes
// from another file's static initialiser.
std::function<bool(const QString&)>& Probe() {
    static std::function<bool(const QString&)> probe;
    return probe;
}

bool Installed(const QString& name) {
    if (Probe())
        return Probe()(name);
    // newlocale builds a separate object and leaves the process's own locale alone; null means the
    // name cannot be loaded.
    const QByteArray n = name.toLatin1();
    locale_t l = newlocale(LC_CTYPE_MASK, n.constData(), locale_t(nullptr));
    if (!l)
        return false;
    // A locale may load with another character set, so the codeset is compared too, before
    // freelocale ends the object it is read from.
    const bool utf8 = std::strcmp(nl_langinfo_l(CODESET, l), "UTF-8") == 0;
    freelocale(l);
    return utf8;
}

// What the environment's locale is for the character set, as the C library reads it.
QString CharacterLocale(const QProcessEnvironment& env) {
    for (const char* variable : {"LC_ALL", "LC_CTYPE", "LANG"}) {
        const QString value = env.value(QLatin1String(variable));
        // An empty variable counts as unset: LC_ALL="" with LANG=ru_RU.UTF-8 gives ru_RU.UTF-8.
        if (!value.isEmpty())
            return value;
    }
    return {};
}

const char* const kPreferred[] = {"ru_RU.UTF-8", "uk_UA.UTF-8", "be_BY.UTF-8", "bg_BG.UTF-8"};

}  // namespace

bool IsCp1251Locale(const QString& name) {
    static const QRegularExpression form(QStringLiteral("^(ru_RU|uk_UA|be_BY|bg_BG)\\.utf-?8$"),
                                         QRegularExpression::CaseInsensitiveOption);
    return form.match(name).hasMatch() && Installed(name);
}

QString Cp1251Locale(const QProcessEnvironment& env) {
    const QString own = CharacterLocale(env);
    if (IsCp1251Locale(own))
        return own;
    for (const char* name : kPreferred)
        if (IsCp1251Locale(QLatin1String(name)))
            return QLatin1String(name);
    return {};
}

QProcessEnvironment WindowsProgramEnvironment(const QProcessEnvironment& env) {
    QProcessEnvironment out = env;
    const QString locale = Cp1251Locale(env);
    if (!locale.isEmpty())
        out.insert(QStringLiteral("LC_ALL"), locale);
    return out;
}

QList<QByteArray> WindowsProgramEnvironment(const QList<QByteArray>& entries) {
    QProcessEnvironment env;
    for (const QByteArray& e : entries) {
        const qsizetype eq = e.indexOf('=');
        // An entry with no name before "=" is left out of the lookup only; the output is built
        // from the original entries.
        if (eq > 0)
            env.insert(QString::fromLocal8Bit(e.left(eq)), QString::fromLocal8Bit(e.mid(eq + 1)));
    }
    const QString locale = Cp1251Locale(env);
    if (locale.isEmpty())
        return entries;
    QList<QByteArray> out;
    out.reserve(entries.size() + 1);
    // The old LC_ALL is dropped so that the block ends with exactly one.
    for (const QByteArray& e : entries)
        if (!e.startsWith("LC_ALL="))
            out.append(e);
    out.append("LC_ALL=" + locale.toLatin1());
    return out;
}

QString MissingCp1251LocaleNotice() {
    return QStringLiteral("Русские тексты и имена файлов требуют локали ru_RU.UTF-8, а она не установлена: "
                          "программы Windows получат их искаженными");
}

void SetLocaleInstalledProbe(std::function<bool(const QString&)> probe) { Probe() = std::move(probe); }

}  // namespace qx
