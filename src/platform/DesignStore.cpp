/*
 * Carries text with line breaks and backslashes through an INI file in which a value takes one
 * line. Strings are escaped on their way in and unescaped on their way out, by the live store and
 * the read-once snapshot alike, while integers pass straight through. Escape and Unescape must
 * stay exact inverses, or stored values change when they are read back.
 */
#include "platform/DesignStore.h"

namespace qx {

QString DesignStore::Escape(const QString& value) {
    // The backslash needs escaping too: a path such as C:\new stored raw would come back with a
    // line break in place of its \n.
    if (!value.contains(u'\\') && !value.contains(u'\r') && !value.contains(u'\n'))
        return value;
    QString out;
    out.reserve(value.size() + 8);
    for (QChar c : value) {
        if (c == u'\\')
            out += QStringLiteral("\\\\");
        else if (c == u'\r')
            out += QStringLiteral("\\r");
        else if (c == u'\n')
            out += QStringLiteral("\\n");
        else
            out += c;
    }
    return out;
}

QString DesignStore::Unescape(const QString& stored) {
    if (!stored.contains(u'\\'))
        return stored;
    QString out;
    out.reserve(stored.size());
    for (qsizetype i = 0; i < stored.size(); ++i) {
        const QChar c = stored.at(i);
        // Pairs are consumed from left to right, so a stored \\n gives a backslash and the letter
        // n, not a line break. A backslash at the very end has no partner and is copied.
        if (c == u'\\' && i + 1 < stored.size()) {
            const QChar n = stored.at(i + 1);
            if (n == u'\\' || n == u'r' || n == u'n') {
                out += n == u'\\' ? QChar(u'\\') : n == u'r' ? QChar(u'\r') : QChar(u'\n');
                ++i;
                continue;
            }
        }
        out += c;  // any other backslash pair stays as it is
    }
    return out;
}

QString DesignStore::ReadString(const QString& section, const QString& key, const QString& def) const {
    // One read of the file: a stored value is the rest of one line, so it never holds a
    // line break, and this marker comes back only when the key is missing (the default
    // itself is never unescaped).
    static const QString missing = QStringLiteral("\n");
    const QString stored = m_ini.ReadString(section, key, missing);
    if (stored == missing)
        return def;
    return Unescape(stored);
}

int DesignStore::ReadInteger(const QString& section, const QString& key, int def) const {
    return m_ini.ReadInteger(section, key, def);
}

void DesignStore::WriteString(const QString& section, const QString& key, const QString& value) {
    m_ini.WriteString(section, key, Escape(value));
}

void DesignStore::WriteInteger(const QString& section, const QString& key, int value) {
    m_ini.WriteInteger(section, key, value);
}

QString DesignStoreSnapshot::ReadString(const QString& section, const QString& key, const QString& def) const {
    // The existence check keeps the caller's default out of Unescape, which would turn the \n of a
    // default like C:\new into a line break. A default-constructed snapshot has no m_ini and gives
    // the default as well.
    if (!m_ini || !m_ini->ValueExists(section, key))
        return def;
    return DesignStore::Unescape(m_ini->ReadString(section, key, def));
}

int DesignStoreSnapshot::ReadInteger(const QString& section, const QString& key, int def) const {
    return m_ini ? m_ini->ReadInteger(section, key, def) : def;
}

bool DesignStoreSnapshot::ValueExists(const QString& section, const QString& key) const {
    return m_ini && m_ini->ValueExists(section, key);
}

QStringList DesignStoreSnapshot::ReadSection(const QString& section) const {
    return m_ini ? m_ini->ReadSection(section) : QStringList();
}

}  // namespace qx
