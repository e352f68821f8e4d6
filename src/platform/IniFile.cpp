// INI files read on every call and rewritten whole on every write. The lines of the
// file are the only model: a write changes or inserts the lines it must and leaves
// every other line as it was.
#include "platform/IniFile.h"

#include <QFileInfo>
#include <QSet>

#include "platform/Cp1251.h"
#include "platform/Exceptions.h"
#include "platform/WinPath.h"

namespace qx {

namespace {

bool SameName(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// "[Name]" -> Name (trimmed). A "[" without "]" still opens a section named by the rest.
bool ParseHeader(const QString& line, QString* name) {
    const QString t = line.trimmed();
    if (!t.startsWith(u'['))
        return false;
    const qsizetype close = t.indexOf(u']', 1);
    *name = (close < 0 ? t.mid(1) : t.mid(1, close - 1)).trimmed();
    return true;
}

// "key=value": the key trimmed, the value as it stands after the first "=".
// Comments (";"), lines without "=" and lines with an empty key are no key lines.
bool ParseKey(const QString& line, QString* key, QString* value = nullptr) {
    const qsizetype eq = line.indexOf(u'=');
    if (eq < 0)
        return false;
    const QString k = line.left(eq).trimmed();
    if (k.isEmpty() || k.startsWith(u';') || k.startsWith(u'['))
        return false;
    *key = k;
    if (value)
        *value = line.mid(eq + 1);
    return true;
}

bool IsHeader(const QString& line) {
    QString unused;
    return ParseHeader(line, &unused);
}

// The lines of the first section named `section`: [first, last) after its header.
// Returns the header's index, or -1 when there is no such section.
qsizetype FindSection(const QStringList& lines, const QString& section, qsizetype* last) {
    QString name;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (!ParseHeader(lines[i], &name) || !SameName(name, section))
            continue;
        qsizetype end = i + 1;
        while (end < lines.size() && !IsHeader(lines[end]))
            ++end;
        *last = end;
        return i;
    }
    return -1;
}

// The index of the first line of the section holding `key`, or -1.
qsizetype FindKey(const QStringList& lines, qsizetype first, qsizetype last, const QString& key) {
    QString k;
    for (qsizetype i = first; i < last; ++i) {
        if (ParseKey(lines[i], &k) && SameName(k, key))
            return i;
    }
    return -1;
}

// A missing or unreadable file reads as empty.
QStringList LoadForReading(const QString& fileName) {
    if (!QFileInfo::exists(NativePath(fileName)))
        return {};
    try {
        return ReadTextFileLines(fileName);
    } catch (const EFileError&) {
        return {};
    }
}

[[noreturn]] void ThrowUnableToWrite(const QString& fileName) {
    throw EFileError(QStringLiteral("Unable to write to ") + fileName);
}

// The lines a write starts from. A file that exists but cannot be read is not replaced,
// since rewriting it would lose what it holds.
QStringList LoadForWriting(const QString& fileName) {
    if (!QFileInfo::exists(NativePath(fileName)))
        return {};
    try {
        return ReadTextFileLines(fileName);
    } catch (const EFileError&) {
        ThrowUnableToWrite(fileName);
    }
}

void Save(const QString& fileName, const QStringList& lines) {
    try {
        WriteTextFileLines(fileName, lines);
    } catch (const EFileError&) {
        ThrowUnableToWrite(fileName);
    }
}

void CheckNames(const QString& fileName, const QString& section, const QString& key,
                const QString& value) {
    if (section.contains(u']') || section.contains(u'\r') || section.contains(u'\n'))
        throw Exception(QStringLiteral("Invalid section name \"%1\" for %2").arg(section, fileName));
    const QString k = key.trimmed();
    if (k.isEmpty() || k.contains(u'=') || key.contains(u'\r') || key.contains(u'\n') ||
        k.startsWith(u'[') || k.startsWith(u';'))
        throw Exception(QStringLiteral("Invalid key name \"%1\" in section [%2] of %3")
                            .arg(key, section, fileName));
    if (value.contains(u'\r') || value.contains(u'\n'))
        throw Exception(QStringLiteral("Invalid value for the key \"%1\" in section [%2] of %3: "
                                       "it holds a line break")
                            .arg(key, section, fileName));
}

bool IsHexDigit(QChar c) {
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

// Decimal with an optional sign, or hexadecimal after "$" or "0x" (up to 32 bits, so
// "$FFFFFFFF" is -1). Blanks around the number are allowed, nothing else.
bool ParseInteger(const QString& text, int* result) {
    const QString t = text.trimmed();
    qsizetype i = 0;
    bool negative = false;
    if (i < t.size() && (t[i] == u'+' || t[i] == u'-')) {
        negative = t[i] == u'-';
        ++i;
    }
    bool hex = false;
    if (i < t.size() && t[i] == u'$') {
        hex = true;
        ++i;
    } else if (i + 1 < t.size() && t[i] == u'0' && (t[i + 1] == u'x' || t[i + 1] == u'X')) {
        hex = true;
        i += 2;
    }
    if (i >= t.size())
        return false;
    qint64 v = 0;
    const qint64 limit = hex ? Q_INT64_C(0xFFFFFFFF) : Q_INT64_C(0x80000000);
    for (; i < t.size(); ++i) {
        const QChar c = t[i];
        int digit;
        if (hex) {
            if (!IsHexDigit(c))
                return false;
            digit = c.isDigit() ? c.digitValue() : (c.toLower().unicode() - u'a' + 10);
            v = v * 16 + digit;
        } else {
            if (c < u'0' || c > u'9')
                return false;
            v = v * 10 + (c.unicode() - u'0');
        }
        if (v > limit)
            return false;
    }
    if (hex) {
        const auto bits = static_cast<quint32>(v);
        *result = static_cast<int>(negative ? 0u - bits : bits);
        return true;
    }
    if (!negative && v > Q_INT64_C(0x7FFFFFFF))
        return false;
    *result = static_cast<int>(negative ? -v : v);
    return true;
}

}  // namespace

IniFile::IniFile(QString fileName) : m_fileName(std::move(fileName)) {}

QString IniFile::ReadString(const QString& section, const QString& key, const QString& def) const {
    const QStringList lines = LoadForReading(m_fileName);
    qsizetype last = 0;
    const qsizetype header = FindSection(lines, section.trimmed(), &last);
    if (header < 0)
        return def;
    QString k, v;
    for (qsizetype i = header + 1; i < last; ++i) {
        if (ParseKey(lines[i], &k, &v) && SameName(k, key.trimmed()))
            return v;
    }
    return def;
}

int IniFile::ReadInteger(const QString& section, const QString& key, int def) const {
    int value = 0;
    return ParseInteger(ReadString(section, key, QString()), &value) ? value : def;
}

bool IniFile::ReadBool(const QString& section, const QString& key, bool def) const {
    return ReadInteger(section, key, def ? 1 : 0) != 0;
}

void IniFile::WriteString(const QString& section, const QString& key, const QString& value) {
    // Blanks around the names are dropped, but a line break anywhere is refused.
    CheckNames(m_fileName, section, key, value);
    const QString sec = section.trimmed();
    const QString k = key.trimmed();
    QStringList lines = LoadForWriting(m_fileName);

    qsizetype last = 0;
    const qsizetype header = FindSection(lines, sec, &last);
    if (header < 0) {
        if (!lines.isEmpty() && !lines.last().trimmed().isEmpty())
            lines.append(QString());
        lines.append(u'[' + sec + u']');
        lines.append(k + u'=' + value);
    } else if (const qsizetype at = FindKey(lines, header + 1, last, k); at >= 0) {
        QString& line = lines[at];
        line = line.left(line.indexOf(u'=') + 1) + value;
    } else {
        qsizetype insertAt = header + 1;
        QString unused;
        for (qsizetype i = header + 1; i < last; ++i) {
            if (ParseKey(lines[i], &unused))
                insertAt = i + 1;
        }
        lines.insert(insertAt, k + u'=' + value);
    }
    Save(m_fileName, lines);
}

void IniFile::WriteInteger(const QString& section, const QString& key, int value) {
    WriteString(section, key, QString::number(value));
}

void IniFile::WriteBool(const QString& section, const QString& key, bool value) {
    WriteString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

QStringList IniFile::ReadSection(const QString& section) const {
    QStringList keys;
    const QStringList lines = LoadForReading(m_fileName);
    qsizetype last = 0;
    const qsizetype header = FindSection(lines, section.trimmed(), &last);
    if (header < 0)
        return keys;
    QSet<QString> seen;
    QString k;
    for (qsizetype i = header + 1; i < last; ++i) {
        if (ParseKey(lines[i], &k) && !seen.contains(k.toCaseFolded())) {
            seen.insert(k.toCaseFolded());
            keys.append(k);
        }
    }
    return keys;
}

QStringList IniFile::ReadSections() const {
    QStringList sections;
    QSet<QString> seen;
    QString name;
    for (const QString& line : LoadForReading(m_fileName)) {
        if (ParseHeader(line, &name) && !seen.contains(name.toCaseFolded())) {
            seen.insert(name.toCaseFolded());
            sections.append(name);
        }
    }
    return sections;
}

QStringList IniFile::ReadSectionValues(const QString& section) const {
    QStringList values;
    const QStringList lines = LoadForReading(m_fileName);
    qsizetype last = 0;
    const qsizetype header = FindSection(lines, section.trimmed(), &last);
    if (header < 0)
        return values;
    QSet<QString> seen;
    QString k, v;
    for (qsizetype i = header + 1; i < last; ++i) {
        if (ParseKey(lines[i], &k, &v) && !seen.contains(k.toCaseFolded())) {
            seen.insert(k.toCaseFolded());
            values.append(k + u'=' + v);
        }
    }
    return values;
}

bool IniFile::SectionExists(const QString& section) const {
    qsizetype last = 0;
    return FindSection(LoadForReading(m_fileName), section.trimmed(), &last) >= 0;
}

bool IniFile::ValueExists(const QString& section, const QString& key) const {
    const QStringList lines = LoadForReading(m_fileName);
    qsizetype last = 0;
    const qsizetype header = FindSection(lines, section.trimmed(), &last);
    return header >= 0 && FindKey(lines, header + 1, last, key.trimmed()) >= 0;
}

void IniFile::EraseSection(const QString& section) {
    QStringList lines = LoadForWriting(m_fileName);
    const QString sec = section.trimmed();
    bool changed = false;
    // Every occurrence goes, so the section is gone afterwards.
    for (;;) {
        qsizetype last = 0;
        const qsizetype header = FindSection(lines, sec, &last);
        if (header < 0)
            break;
        lines.remove(header, last - header);
        changed = true;
    }
    if (changed)
        Save(m_fileName, lines);
}

void IniFile::DeleteKey(const QString& section, const QString& key) {
    QStringList lines = LoadForWriting(m_fileName);
    qsizetype last = 0;
    const qsizetype header = FindSection(lines, section.trimmed(), &last);
    if (header < 0)
        return;
    bool changed = false;
    // Repeated lines of the key go too, or the next one would show through.
    for (qsizetype at; (at = FindKey(lines, header + 1, last, key.trimmed())) >= 0; --last) {
        lines.removeAt(at);
        changed = true;
    }
    if (changed)
        Save(m_fileName, lines);
}

}  // namespace qx
