#pragma once
// Access to the working design store, project.ini: an INI file whose values may hold
// line breaks and backslashes (a memo's text, a file path). Writes escape "\" as "\\",
// CR as "\r" and LF as "\n", and reads turn them back, so a value always stays one line
// of the file; a value without these characters is written exactly as it is.
#include <memory>

#include "platform/IniFile.h"

namespace qx {

class DesignStore {
public:
    explicit DesignStore(QString fileName) : m_ini(std::move(fileName)) {}

    const QString& FileName() const { return m_ini.FileName(); }

    QString ReadString(const QString& section, const QString& key, const QString& def) const;
    int ReadInteger(const QString& section, const QString& key, int def) const;
    void WriteString(const QString& section, const QString& key, const QString& value);
    void WriteInteger(const QString& section, const QString& key, int value);
    QStringList ReadSection(const QString& section) const { return m_ini.ReadSection(section); }
    bool SectionExists(const QString& section) const { return m_ini.SectionExists(section); }
    bool ValueExists(const QString& section, const QString& key) const { return m_ini.ValueExists(section, key); }
    void EraseSection(const QString& section) { m_ini.EraseSection(section); }
    void EraseSections(const QStringList& sections) { m_ini.EraseSections(sections); }

    static QString Escape(const QString& value);
    static QString Unescape(const QString& stored);

private:
    IniFile m_ini;
};

// The design store read once, for a run that reads many keys and writes none. Values
// come back unescaped, as DesignStore::ReadString gives them.
class DesignStoreSnapshot {
public:
    DesignStoreSnapshot() = default;  // an empty store
    explicit DesignStoreSnapshot(const QString& fileName) : m_ini(std::make_shared<IniSnapshot>(fileName)) {}

    QString ReadString(const QString& section, const QString& key, const QString& def) const;
    int ReadInteger(const QString& section, const QString& key, int def) const;
    bool ValueExists(const QString& section, const QString& key) const;
    QStringList ReadSection(const QString& section) const;

private:
    std::shared_ptr<const IniSnapshot> m_ini;
};

}  // namespace qx
