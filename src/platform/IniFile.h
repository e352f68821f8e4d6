#pragma once
// An INI file that reads the file on every call and rewrites it on every write,
// keeping no copy: several objects on one file always see each other's writes.
// Section and key names match without regard to case. The file is Windows-1251 text.
#include <QString>
#include <QStringList>

namespace qx {

class IniFile {
public:
    explicit IniFile(QString fileName);  // touches no file

    const QString& FileName() const { return m_fileName; }

    // The value is everything after the first "=" of the key's line; the default is
    // returned only when the section or the key is missing (an empty value reads empty).
    QString ReadString(const QString& section, const QString& key, const QString& def) const;
    // Decimal, or hexadecimal after "$" or "0x"; the default when missing or no integer.
    int ReadInteger(const QString& section, const QString& key, int def) const;
    bool ReadBool(const QString& section, const QString& key, bool def) const;

    // An existing key keeps its spelling and place; a new key is appended to its section,
    // a new section to the file. Throws EFileError ("Unable to write to <file>") when the
    // file cannot be written, and Exception for a key holding "=", CR or LF or
    // beginning with "[" or ";".
    void WriteString(const QString& section, const QString& key, const QString& value);
    void WriteInteger(const QString& section, const QString& key, int value);
    void WriteBool(const QString& section, const QString& key, bool value);

    // Key names of the section in file order (empty when missing).
    QStringList ReadSection(const QString& section) const;
    // Section names in file order.
    QStringList ReadSections() const;
    // "key=value" lines of the section in file order.
    QStringList ReadSectionValues(const QString& section) const;
    bool SectionExists(const QString& section) const;
    bool ValueExists(const QString& section, const QString& key) const;
    void EraseSection(const QString& section);
    void DeleteKey(const QString& section, const QString& key);

private:
    QString m_fileName;
};

}  // namespace qx
