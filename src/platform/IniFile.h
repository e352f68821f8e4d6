#pragma once
// An INI file that reads the file on every call and rewrites it on every write,
// keeping no copy: several objects on one file always see each other's writes.
// Section and key names match without regard to case. The file is Windows-1251 text.
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <vector>

namespace qx {

// One key of a batch write.
struct IniWrite {
    QString section;
    QString key;
    QString value;
};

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
    // Every write of the batch in one replacement of the file, with the result of the
    // WriteString calls one after another: a key written twice keeps its last value, new
    // keys and sections come in batch order. The names are all checked before the file
    // is touched; a failure leaves the old file whole. An empty batch touches nothing.
    void WriteBatch(const QList<IniWrite>& writes);

    // Key names of the section in file order (empty when missing).
    QStringList ReadSection(const QString& section) const;
    // Section names in file order.
    QStringList ReadSections() const;
    // "key=value" lines of the section in file order.
    QStringList ReadSectionValues(const QString& section) const;
    bool SectionExists(const QString& section) const;
    bool ValueExists(const QString& section, const QString& key) const;
    void EraseSection(const QString& section);
    // Erases all these sections in one replacement of the file.
    void EraseSections(const QStringList& sections);
    void DeleteKey(const QString& section, const QString& key);

private:
    QString m_fileName;
};

// The file read once, for a reader of many keys: the same answers as IniFile's reads at
// the moment of construction, each in constant time.
class IniSnapshot {
public:
    // A missing file, or one that exists but cannot be read (then Unreadable()), has no
    // sections.
    explicit IniSnapshot(const QString& fileName);

    bool Unreadable() const { return m_unreadable; }

    QString ReadString(const QString& section, const QString& key, const QString& def) const;
    int ReadInteger(const QString& section, const QString& key, int def) const;
    bool ReadBool(const QString& section, const QString& key, bool def) const;
    bool ValueExists(const QString& section, const QString& key) const;
    // Key names of the section in file order (empty when missing).
    QStringList ReadSection(const QString& section) const;

private:
    // Keys and values stay in the file's text; an entry tells where.
    struct Entry {
        qsizetype keyAt, keyLength, valueAt, valueLength;
    };
    struct Section {
        std::vector<Entry> entries;    // the first occurrence of each key, in file order
        QHash<QString, qsizetype> big;  // case-folded key -> entries, for long sections only
    };
    const Section* Find(const QString& section) const;
    const Entry* FindKey(const Section& s, QStringView key) const;
    QStringView KeyOf(const Entry& e) const { return QStringView(m_text).mid(e.keyAt, e.keyLength); }

    QString m_text;
    std::vector<Section> m_sections;    // the first occurrence of each name
    QHash<QString, qsizetype> m_index;  // case-folded name -> m_sections
    bool m_unreadable = false;
};

}  // namespace qx
