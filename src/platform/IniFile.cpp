// INI files read on every call and rewritten whole on every write. The lines of the
// file are the only model: a write changes or inserts the lines it must and leaves
// every other line as it was.
//
// A call reads the bytes once, decodes them once (one character per byte) and looks at
// the lines as views into that text, so finding a key allocates nothing per line. A
// write copies the bytes of the lines it keeps and encodes only the lines it makes;
// since every byte decodes to its own character and back, that is the same file as
// encoding all the lines again.
#include "platform/IniFile.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QStringView>

#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/Cp1251.h"
#include "platform/Exceptions.h"
#include "platform/WinPath.h"

namespace qx {

namespace {

bool SameName(QStringView a, QStringView b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// "[Name]" -> Name (trimmed). A "[" without "]" still opens a section named by the rest.
bool ParseHeader(QStringView line, QStringView* name) {
    const QStringView t = line.trimmed();
    if (!t.startsWith(u'['))
        return false;
    const qsizetype close = t.indexOf(u']', 1);
    *name = (close < 0 ? t.mid(1) : t.mid(1, close - 1)).trimmed();
    return true;
}

bool IsHeader(QStringView line) {
    const QStringView t = line.trimmed();
    return t.startsWith(u'[');
}

// "key=value": the key trimmed, the value as it stands after the first "=".
// Comments (";"), lines without "=" and lines with an empty key are no key lines.
bool ParseKey(QStringView line, QStringView* key, QStringView* value = nullptr) {
    const qsizetype eq = line.indexOf(u'=');
    if (eq < 0)
        return false;
    const QStringView k = line.left(eq).trimmed();
    if (k.isEmpty() || k.startsWith(u';') || k.startsWith(u'['))
        return false;
    *key = k;
    if (value)
        *value = line.mid(eq + 1);
    return true;
}

// The file as read: its bytes, their text, and where each line lies in both (a byte is
// one character, so the offsets are the same). A line break is CR LF, LF or CR; a final
// line break adds no line.
class Lines {
public:
    Lines() = default;
    explicit Lines(QByteArray bytes) : m_bytes(std::move(bytes)), m_text(DecodeCp1251(m_bytes)) {
        const char* data = m_bytes.constData();
        const qsizetype n = m_bytes.size();
        qsizetype start = 0;
        for (qsizetype i = 0; i < n; ++i) {
            const char c = data[i];
            if (c != '\r' && c != '\n')
                continue;
            m_spans.push_back({start, i - start});
            if (c == '\r' && i + 1 < n && data[i + 1] == '\n')
                ++i;
            start = i + 1;
        }
        if (start < n)
            m_spans.push_back({start, n - start});
    }

    qsizetype size() const { return qsizetype(m_spans.size()); }
    bool isEmpty() const { return m_spans.empty(); }
    QStringView operator[](qsizetype i) const {
        return QStringView(m_text).mid(m_spans[i].start, m_spans[i].size);
    }
    // The bytes of the line, without its line break.
    const char* Bytes(qsizetype i) const { return m_bytes.constData() + m_spans[i].start; }
    qsizetype ByteCount(qsizetype i) const { return m_spans[i].size; }
    qsizetype TotalBytes() const { return m_bytes.size(); }
    const QString& Text() const { return m_text; }

private:
    struct Span {
        qsizetype start;
        qsizetype size;
    };
    QByteArray m_bytes;
    QString m_text;
    std::vector<Span> m_spans;
};

// The lines of the first section named `section`: [first, last) after its header.
// Returns the header's index, or -1 when there is no such section.
qsizetype FindSection(const Lines& lines, QStringView section, qsizetype* last) {
    QStringView name;
    const qsizetype n = lines.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (!ParseHeader(lines[i], &name) || !SameName(name, section))
            continue;
        qsizetype end = i + 1;
        while (end < n && !IsHeader(lines[end]))
            ++end;
        *last = end;
        return i;
    }
    return -1;
}

// The index of the first line of the section holding `key`, or -1.
qsizetype FindKey(const Lines& lines, qsizetype first, qsizetype last, QStringView key) {
    QStringView k;
    for (qsizetype i = first; i < last; ++i) {
        if (ParseKey(lines[i], &k) && SameName(k, key))
            return i;
    }
    return -1;
}

[[noreturn]] void ThrowUnableToWrite(const QString& fileName) {
    throw EFileError(QStringLiteral("Unable to write to ") + fileName);
}

// The file's lines; a missing file has none. A file that exists but cannot be read
// (a folder, no permission) reads as empty, but a write refuses it: rewriting it would
// lose what it holds.
enum class Purpose { Reading, Writing };

Lines Load(const QString& fileName, Purpose purpose, bool* failed = nullptr) {
    const QString native = NativePath(fileName);
    const QFileInfo info(native);
    if (!info.exists())
        return {};
    const auto unreadable = [&]() -> Lines {
        if (purpose == Purpose::Writing)
            ThrowUnableToWrite(fileName);
        if (failed)
            *failed = true;
        return {};
    };
    if (info.isDir())
        return unreadable();
    QFile file(native);
    if (!file.open(QIODevice::ReadOnly))
        return unreadable();
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return unreadable();
    return Lines(std::move(bytes));
}

// The new content of a file: lines kept from the old one are copied as bytes, new ones
// encoded; every line ends in CR LF.
class Output {
public:
    explicit Output(const Lines& from) : m_from(from) {
        // Room for every old line with a CR LF; only new lines can need more.
        m_bytes.resize(from.TotalBytes() + 2 * from.size());
        m_end = m_bytes.data();
    }
    void Keep(qsizetype first, qsizetype last) {
        for (qsizetype i = first; i < last; ++i)
            Put(m_from.Bytes(i), m_from.ByteCount(i));
    }
    void Add(const QString& line) {
        const QByteArray bytes = EncodeCp1251(line);
        Put(bytes.constData(), bytes.size());
    }
    void Save(const QString& fileName) {
        m_bytes.truncate(m_end - m_bytes.constData());
        try {
            WriteFileAtomic(fileName, m_bytes);
        } catch (const EFileError&) {
            ThrowUnableToWrite(fileName);
        }
    }

private:
    void Put(const char* data, qsizetype size) {
        const qsizetype used = m_end - m_bytes.constData();
        if (m_bytes.size() - used < size + 2) {
            m_bytes.resize(std::max(2 * m_bytes.size(), used + size + 2));
            m_end = m_bytes.data() + used;
        }
        if (size > 0)
            std::memcpy(m_end, data, size_t(size));
        m_end[size] = '\r';
        m_end[size + 1] = '\n';
        m_end += size + 2;
    }

    const Lines& m_from;
    QByteArray m_bytes;
    char* m_end = nullptr;  // the end of what is written so far
};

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
    const Lines lines = Load(m_fileName, Purpose::Reading);
    qsizetype last = 0;
    const qsizetype header = FindSection(lines, QStringView(section).trimmed(), &last);
    if (header < 0)
        return def;
    const QStringView wanted = QStringView(key).trimmed();
    QStringView k, v;
    for (qsizetype i = header + 1; i < last; ++i) {
        if (ParseKey(lines[i], &k, &v) && SameName(k, wanted))
            return v.toString();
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
    const Lines lines = Load(m_fileName, Purpose::Writing);
    Output out(lines);

    qsizetype last = 0;
    const qsizetype header = FindSection(lines, sec, &last);
    if (header < 0) {
        out.Keep(0, lines.size());
        if (!lines.isEmpty() && !lines[lines.size() - 1].trimmed().isEmpty())
            out.Add(QString());
        out.Add(u'[' + sec + u']');
        out.Add(k + u'=' + value);
    } else if (const qsizetype at = FindKey(lines, header + 1, last, k); at >= 0) {
        const QStringView line = lines[at];
        out.Keep(0, at);
        out.Add(line.left(line.indexOf(u'=') + 1).toString() + value);
        out.Keep(at + 1, lines.size());
    } else {
        qsizetype insertAt = header + 1;
        QStringView unused;
        for (qsizetype i = header + 1; i < last; ++i) {
            if (ParseKey(lines[i], &unused))
                insertAt = i + 1;
        }
        out.Keep(0, insertAt);
        out.Add(k + u'=' + value);
        out.Keep(insertAt, lines.size());
    }
    out.Save(m_fileName);
}

void IniFile::WriteBatch(const QList<IniWrite>& writes) {
    if (writes.isEmpty())
        return;
    for (const IniWrite& w : writes)
        CheckNames(m_fileName, w.section, w.key, w.value);

    // The writes by section, sections and keys in order of first appearance.
    struct KeyWrite {
        QString key;
        QString value;
        bool done = false;
    };
    struct SectionWrites {
        QString name;
        std::vector<KeyWrite> keys;
        QHash<QString, qsizetype> index;  // case-folded key -> keys
        bool found = false;
    };
    std::vector<SectionWrites> sections;
    QHash<QString, qsizetype> sectionIndex;  // case-folded name -> sections
    for (const IniWrite& w : writes) {
        const QString sec = w.section.trimmed();
        const QString foldedSection = sec.toCaseFolded();
        qsizetype s = sectionIndex.value(foldedSection, -1);
        if (s < 0) {
            s = qsizetype(sections.size());
            sectionIndex.insert(foldedSection, s);
            sections.push_back({sec, {}, {}, false});
        }
        SectionWrites& target = sections[s];
        const QString k = w.key.trimmed();
        const QString foldedKey = k.toCaseFolded();
        const qsizetype at = target.index.value(foldedKey, -1);
        if (at < 0) {
            target.index.insert(foldedKey, qsizetype(target.keys.size()));
            target.keys.push_back({k, w.value, false});
        } else {
            target.keys[at].value = w.value;
        }
    }

    const Lines lines = Load(m_fileName, Purpose::Writing);
    Output out(lines);
    const qsizetype n = lines.size();
    QStringView name, k;
    qsizetype i = 0;
    while (i < n && !ParseHeader(lines[i], &name))
        ++i;
    out.Keep(0, i);
    while (i < n) {
        ParseHeader(lines[i], &name);
        qsizetype end = i + 1;
        while (end < n && !IsHeader(lines[end]))
            ++end;
        const qsizetype s = sectionIndex.value(name.toString().toCaseFolded(), -1);
        if (s < 0 || sections[s].found) {
            out.Keep(i, end);  // only the first section of a name is written to
            i = end;
            continue;
        }
        SectionWrites& target = sections[s];
        target.found = true;
        // New keys go after the section's last key line, or right after its header.
        qsizetype insertAt = i + 1;
        for (qsizetype j = i + 1; j < end; ++j) {
            if (ParseKey(lines[j], &k))
                insertAt = j + 1;
        }
        const auto addNew = [&] {
            for (const KeyWrite& w : target.keys) {
                if (!w.done)
                    out.Add(w.key + u'=' + w.value);
            }
        };
        out.Keep(i, i + 1);
        for (qsizetype j = i + 1; j < end; ++j) {
            if (j == insertAt)
                addNew();
            if (ParseKey(lines[j], &k)) {
                const qsizetype at = target.index.value(k.toString().toCaseFolded(), -1);
                if (at >= 0 && !target.keys[at].done) {
                    // The key keeps its spelling; the first line of a repeated key is the one read.
                    const QStringView line = lines[j];
                    out.Add(line.left(line.indexOf(u'=') + 1).toString() + target.keys[at].value);
                    target.keys[at].done = true;
                    continue;
                }
            }
            out.Keep(j, j + 1);
        }
        if (insertAt == end)
            addNew();
        i = end;
    }
    // New sections at the end, each after a blank line.
    bool blankBefore = !lines.isEmpty() && !lines[n - 1].trimmed().isEmpty();
    for (const SectionWrites& target : sections) {
        if (target.found)
            continue;
        if (blankBefore)
            out.Add(QString());
        out.Add(u'[' + target.name + u']');
        for (const KeyWrite& w : target.keys)
            out.Add(w.key + u'=' + w.value);
        blankBefore = true;
    }
    out.Save(m_fileName);
}

void IniFile::WriteInteger(const QString& section, const QString& key, int value) {
    WriteString(section, key, QString::number(value));
}

void IniFile::WriteBool(const QString& section, const QString& key, bool value) {
    WriteString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

QStringList IniFile::ReadSection(const QString& section) const {
    QStringList keys;
    const Lines lines = Load(m_fileName, Purpose::Reading);
    qsizetype last = 0;
    const qsizetype header = FindSection(lines, QStringView(section).trimmed(), &last);
    if (header < 0)
        return keys;
    QSet<QString> seen;
    QStringView k;
    for (qsizetype i = header + 1; i < last; ++i) {
        if (!ParseKey(lines[i], &k))
            continue;
        QString folded = k.toString().toCaseFolded();
        if (!seen.contains(folded)) {
            seen.insert(std::move(folded));
            keys.append(k.toString());
        }
    }
    return keys;
}

QStringList IniFile::ReadSections() const {
    QStringList sections;
    const Lines lines = Load(m_fileName, Purpose::Reading);
    QSet<QString> seen;
    QStringView name;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (!ParseHeader(lines[i], &name))
            continue;
        QString folded = name.toString().toCaseFolded();
        if (!seen.contains(folded)) {
            seen.insert(std::move(folded));
            sections.append(name.toString());
        }
    }
    return sections;
}

QStringList IniFile::ReadSectionValues(const QString& section) const {
    QStringList values;
    const Lines lines = Load(m_fileName, Purpose::Reading);
    qsizetype last = 0;
    const qsizetype header = FindSection(lines, QStringView(section).trimmed(), &last);
    if (header < 0)
        return values;
    QSet<QString> seen;
    QStringView k, v;
    for (qsizetype i = header + 1; i < last; ++i) {
        if (!ParseKey(lines[i], &k, &v))
            continue;
        QString folded = k.toString().toCaseFolded();
        if (!seen.contains(folded)) {
            seen.insert(std::move(folded));
            values.append(k.toString() + u'=' + v.toString());
        }
    }
    return values;
}

bool IniFile::SectionExists(const QString& section) const {
    qsizetype last = 0;
    return FindSection(Load(m_fileName, Purpose::Reading), QStringView(section).trimmed(), &last) >= 0;
}

bool IniFile::ValueExists(const QString& section, const QString& key) const {
    const Lines lines = Load(m_fileName, Purpose::Reading);
    qsizetype last = 0;
    const qsizetype header = FindSection(lines, QStringView(section).trimmed(), &last);
    return header >= 0 && FindKey(lines, header + 1, last, QStringView(key).trimmed()) >= 0;
}

namespace {
// Sections longer than this get a hash of their keys; shorter ones are searched in order.
constexpr size_t kLongSection = 48;
}  // namespace

IniSnapshot::IniSnapshot(const QString& fileName) {
    const Lines lines = Load(fileName, Purpose::Reading, &m_unreadable);
    m_text = lines.Text();
    const QChar* base = m_text.constData();
    qsizetype current = -1;
    QStringView name, k, v;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QStringView line = lines[i];
        if (ParseHeader(line, &name)) {
            const QString folded = name.toString().toCaseFolded();
            // Later sections of a name are never read.
            current = -1;
            if (!m_index.contains(folded)) {
                current = qsizetype(m_sections.size());
                m_index.insert(folded, current);
                m_sections.emplace_back();
            }
            continue;
        }
        if (current < 0 || !ParseKey(line, &k, &v))
            continue;
        Section& section = m_sections[size_t(current)];
        if (FindKey(section, k))
            continue;  // the first occurrence of a key is the one read
        section.entries.push_back({k.data() - base, k.size(), v.data() - base, v.size()});
        if (section.entries.size() == kLongSection)
            for (size_t e = 0; e < section.entries.size(); ++e)
                section.big.insert(KeyOf(section.entries[e]).toString().toCaseFolded(), qsizetype(e));
        else if (section.entries.size() > kLongSection)
            section.big.insert(k.toString().toCaseFolded(), qsizetype(section.entries.size() - 1));
    }
}

const IniSnapshot::Section* IniSnapshot::Find(const QString& section) const {
    const qsizetype at = m_index.value(section.trimmed().toCaseFolded(), -1);
    return at < 0 ? nullptr : &m_sections[size_t(at)];
}

const IniSnapshot::Entry* IniSnapshot::FindKey(const Section& s, QStringView key) const {
    if (s.entries.size() >= kLongSection) {
        const qsizetype at = s.big.value(key.toString().toCaseFolded(), -1);
        return at < 0 ? nullptr : &s.entries[size_t(at)];
    }
    for (const Entry& e : s.entries)
        if (e.keyLength == key.size() && KeyOf(e).compare(key, Qt::CaseInsensitive) == 0)
            return &e;
    return nullptr;
}

QString IniSnapshot::ReadString(const QString& section, const QString& key, const QString& def) const {
    const Section* s = Find(section);
    const Entry* e = s ? FindKey(*s, QStringView(key).trimmed()) : nullptr;
    return e ? m_text.mid(e->valueAt, e->valueLength) : def;
}

int IniSnapshot::ReadInteger(const QString& section, const QString& key, int def) const {
    int value = 0;
    return ParseInteger(ReadString(section, key, QString()), &value) ? value : def;
}

bool IniSnapshot::ReadBool(const QString& section, const QString& key, bool def) const {
    return ReadInteger(section, key, def ? 1 : 0) != 0;
}

bool IniSnapshot::ValueExists(const QString& section, const QString& key) const {
    const Section* s = Find(section);
    return s && FindKey(*s, QStringView(key).trimmed());
}

QStringList IniSnapshot::ReadSection(const QString& section) const {
    QStringList keys;
    if (const Section* s = Find(section)) {
        keys.reserve(qsizetype(s->entries.size()));
        for (const Entry& e : s->entries)
            keys.append(KeyOf(e).toString());
    }
    return keys;
}

void IniFile::EraseSection(const QString& section) { EraseSections({section}); }

void IniFile::EraseSections(const QStringList& sections) {
    if (sections.isEmpty())
        return;
    QSet<QString> names;
    for (const QString& s : sections)
        names.insert(QStringView(s).trimmed().toString().toCaseFolded());
    const Lines lines = Load(m_fileName, Purpose::Writing);
    // Every occurrence goes, header and lines up to the next header, so the section is
    // gone afterwards; lines before the first header belong to no section and stay.
    Output out(lines);
    bool changed = false;
    bool erasing = false;
    QStringView name;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (ParseHeader(lines[i], &name))
            erasing = names.contains(name.toString().toCaseFolded());
        if (erasing)
            changed = true;
        else
            out.Keep(i, i + 1);
    }
    if (changed)
        out.Save(m_fileName);
}

void IniFile::DeleteKey(const QString& section, const QString& key) {
    const Lines lines = Load(m_fileName, Purpose::Writing);
    qsizetype last = 0;
    const qsizetype header = FindSection(lines, QStringView(section).trimmed(), &last);
    if (header < 0)
        return;
    // Repeated lines of the key go too, or the next one would show through.
    const QStringView wanted = QStringView(key).trimmed();
    Output out(lines);
    out.Keep(0, header + 1);
    bool changed = false;
    QStringView k;
    for (qsizetype i = header + 1; i < last; ++i) {
        if (ParseKey(lines[i], &k) && SameName(k, wanted))
            changed = true;
        else
            out.Keep(i, i + 1);
    }
    out.Keep(last, lines.size());
    if (changed)
        out.Save(m_fileName);
}

}  // namespace qx
