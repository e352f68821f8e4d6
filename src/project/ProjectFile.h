#pragma once
// The project file (.qxb) as a whole: INI text of sections with keys, kept in file order,
// read from and written to bytes in one piece. Section and key names match without regard
// to case; the first of two equal sections or keys counts.
#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>

namespace qx {

struct ProjectKey {
    QString key;
    QString value;
};

struct ProjectSection {
    QString name;
    QList<ProjectKey> keys;

    // The first key of that name, letter case aside; nullptr when missing.
    const ProjectKey* Find(const QString& key) const;
    void Add(const QString& key, const QString& value) { keys.append({key, value}); }
};

class ProjectFileModel {
public:
    // Sections are added, and their keys changed, but never renamed or removed.
    QList<ProjectSection> sections;

    // The first section of that name, letter case aside; nullptr when missing.
    const ProjectSection* Find(const QString& section) const;
    // keys: the room made for its keys (a control's keys, grown once).
    ProjectSection& AddSection(const QString& name, qsizetype keys = 12);

    bool ValueExists(const QString& section, const QString& key) const;
    // The stored text when the key is present (possibly empty), else def. In a section
    // whose key Escaped is 1 the text is read back through the escapes ("\\", "\r", "\n").
    QString ReadString(const QString& section, const QString& key, const QString& def) const;
    // A section counts as present when it holds at least one key.
    bool SectionPresent(const QString& section) const;

    // Parses whole-file bytes (Windows-1251): lines end with CR LF, LF or CR; blank lines,
    // lines without "=" and ";" comments are ignored, as are keys before the first
    // section; a value is everything after the first "=", untrimmed.
    static ProjectFileModel Parse(const QByteArray& bytes);
    // The file: every section line and key line followed by CR LF, characters outside
    // Windows-1251 as "?". A section one of whose values holds CR or LF is written with
    // every value escaped and the key Escaped=1 at its end.
    QByteArray ToBytes() const;

private:
    // Case-folded section name -> index of its first section, up to m_indexed sections.
    mutable QHash<QString, qsizetype> m_index;
    mutable qsizetype m_indexed = 0;
};

}  // namespace qx
