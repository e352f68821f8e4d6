/*
 * Puts the input into one scratch file and takes it through reads, single writes, a batch, numbers
 * and erases, comparing IniFile with a fresh IniSnapshot along the way. The stages depend on their
 * order: each works on the file the one before it left, except the batch, which starts again from
 * the input bytes to be compared with the single writes. Before a change Capture notes the values,
 * and after it CheckKept reads them again, letting only the changed ones differ. Every mismatch
 * goes to Fail, which prints the file and aborts.
 */
#include "fuzz/IniFileCheck.h"

#include <QFile>
#include <QtEndian>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>

#include "fuzz/FuzzSupport.h"
#include "platform/Cp1251.h"
#include "platform/Exceptions.h"
#include "platform/IniFile.h"

namespace qx::fuzz {

namespace {

// No file can hold it: not a Windows-1251 character.
const QString kAbsent = QStringLiteral("\uFFFF absent");

// Every IniFile call reads the whole file: the checks look at the first sections and keys.
constexpr qsizetype kMaxSections = 6;
// ReadAll checks this many keys a section; Capture takes three times as many, 9, since it reads
// their values from a single snapshot.
constexpr qsizetype kMaxKeys = 3;
// At most half of them, 5, go to keys the file has; the names taken from its lines fill the rest.
constexpr qsizetype kMaxWrites = 10;

struct Value {
    QString section;
    QString key;
    QString value;
};

// The file is printed as a C string, so the dump ends at its first NUL byte. The process ends here
// without an exception, so a Fail inside a try block is not caught by the handlers around it.
[[noreturn]] void Fail(const char* what, const QString& detail, const QByteArray& file) {
    std::fprintf(stderr, "%s: %s\n--- file\n%s\n", what, detail.toUtf8().constData(), file.constData());
    std::abort();
}

// A file that cannot be opened gives the same empty result as an empty one.
QByteArray Content(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

void SetContent(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        std::abort();
    }
}

// Names that differ only in case or outer spaces count as one entry: a write to " key" may change
// what "KEY" reads.
bool Same(const QString& a, const QString& b) {
    return a.trimmed().compare(b.trimmed(), Qt::CaseInsensitive) == 0;
}

// Every read of the file (the first sections and keys), checked between IniFile and a
// snapshot; gives the values read.
QList<Value> ReadAll(const QString& path) {
    const IniFile ini(path);
    const IniSnapshot snap(path);
    const QByteArray file = Content(path);
    if (snap.Unreadable())
        Fail("a plain file reads as unreadable", path, file);
    QList<Value> values;
    const QStringList sections = ini.ReadSections();
    for (const QString& s : sections.mid(0, kMaxSections)) {
        if (!ini.SectionExists(s))
            Fail("a listed section does not exist", s, file);
        const QStringList keys = ini.ReadSection(s);
        const QStringList lines = ini.ReadSectionValues(s);
        if (snap.ReadSection(s) != keys)
            Fail("the snapshot lists other keys", s, file);
        // The loop below indexes lines by the position of the key, so the two lists must be
        // equally long.
        if (lines.size() != keys.size())
            Fail("the section's values and keys differ in number", s, file);
        for (qsizetype i = 0; i < keys.size() && i < kMaxKeys; ++i) {
            const QString& k = keys[i];
            const QString v = ini.ReadString(s, k, kAbsent);
            if (v == kAbsent || !ini.ValueExists(s, k) || !snap.ValueExists(s, k))
                Fail("a listed key is not found", s + u'/' + k, file);
            // A name listed twice must show the value ReadString gives in both of its lines.
            if (lines[i] != k + u'=' + v)
                Fail("the section's value line differs from the key's value", s + u'/' + k, file);
            // Text that is no number must make both readers fall back to the same default, -7.
            if (snap.ReadString(s, k, kAbsent) != v || snap.ReadInteger(s, k, -7) != ini.ReadInteger(s, k, -7))
                Fail("the snapshot reads another value", s + u'/' + k, file);
            values.append({s, k, v});
        }
        if (ini.ReadString(s, kAbsent, QStringLiteral("def")) != QLatin1String("def") ||
            snap.ValueExists(s, kAbsent))
            Fail("an absent key is found", s, file);
    }
    if (ini.SectionExists(kAbsent) || !snap.ReadSection(kAbsent).isEmpty())
        Fail("an absent section is found", kAbsent, file);
    return values;
}

// The values of the first sections and keys, as a snapshot reads them.
QList<Value> Capture(const QString& path) {
    const IniSnapshot snap(path);
    QList<Value> values;
    for (const QString& s : IniFile(path).ReadSections().mid(0, kMaxSections))
        for (const QString& k : snap.ReadSection(s).mid(0, 3 * kMaxKeys))
            values.append({s, k, snap.ReadString(s, k, kAbsent)});
    return values;
}

// The values read before a change, but for the ones it may change, read after it.
void CheckKept(const QString& path, const QList<Value>& before, const std::function<bool(const Value&)>& changed) {
    // The snapshot is made after the change and must not be older than it; before holds the values
    // from ahead of it. Only what Capture took is compared, not the whole file.
    const IniSnapshot snap(path);
    for (const Value& v : before)
        if (!changed(v) && snap.ReadString(v.section, v.key, kAbsent) != v.value)
            Fail("a change altered another key", v.section + u'/' + v.key, Content(path));
}

// The writes an input asks for: a new value for keys it has, and names taken from its
// lines, three at a time (section, key, value), most of them invalid.
QList<IniWrite> WritesOf(const QString& text, const QList<Value>& values) {
    const QStringList lines = SplitTextLines(text);
    QList<IniWrite> writes;
    // Every third value is rewritten. With 18 values these are 0, 3, 6, 9 and 12, where the limit
    // of five stops it; if each section gave three keys, that is the first key of five sections.
    // The qMax keeps the remainder defined when there are no lines, and value then gives an empty
    // string.
    for (qsizetype i = 0; i < values.size() && writes.size() < kMaxWrites / 2; i += 3)
        writes.append({values[i].section, values[i].key, lines.value(i % qMax<qsizetype>(1, lines.size()))});
    for (qsizetype i = 0; i + 2 < lines.size() && writes.size() < kMaxWrites; i += 3)
        writes.append({lines[i], lines[i + 1], lines[i + 2]});
    // Reached when no key was found and there are fewer than three lines, so that even an empty
    // input makes one write. split gives at least one piece, which makes first valid here.
    if (writes.isEmpty())
        writes.append({QStringLiteral("New"), QStringLiteral("Key"), text.left(64).split(u'\n').first()});
    return writes;
}

}  // namespace

void CheckIniBytes(const QByteArray& bytes) {
    const QString path = ScratchFolder() + QStringLiteral("/fuzz.ini");
    SetContent(path, bytes);
    const QList<Value> values = ReadAll(path);

    // Writes one by one.
    IniFile ini(path);
    QList<IniWrite> accepted;
    QByteArray before = bytes;
    QList<Value> read = Capture(path);
    for (const IniWrite& w : WritesOf(DecodeCp1251(bytes), values)) {
        try {
            ini.WriteString(w.section, w.key, w.value);
        } catch (const EFileError& e) {
            // The scratch file can be written, so a file error is a failure. Any other Exception
            // means the write was refused, and then the bytes must be untouched; before and read
            // still describe the file for the next write.
            Fail("a write failed", e.Message(), before);
        } catch (const Exception&) {
            if (Content(path) != before)
                Fail("a refused write changed the file", w.section + u'/' + w.key, before);
            continue;
        }
        accepted.append(w);
        if (ini.ReadString(w.section, w.key, kAbsent) != w.value ||
            IniSnapshot(path).ReadString(w.section, w.key, kAbsent) != w.value)
            Fail("a write does not read back", w.section + u'/' + w.key + u'=' + w.value, Content(path));
        CheckKept(path, read, [&](const Value& v) { return Same(v.section, w.section) && Same(v.key, w.key); });
        // Both move on with each accepted write, so the next one is judged against the file as it
        // is now, not against the input.
        before = Content(path);
        read = Capture(path);
    }
    ReadAll(path);
    const QByteArray oneByOne = Content(path);

    // The same writes in one batch; a batch with one invalid name touches nothing.
    SetContent(path, bytes);
    try {
        // ini goes on after the file was replaced under it, which relies on its calls reading the
        // file anew. If no write was accepted, the empty batch must leave the input bytes as they
        // are.
        ini.WriteBatch(accepted);
    } catch (const Exception& e) {
        Fail("a batch of accepted writes failed", e.Message(), bytes);
    }
    if (Content(path) != oneByOne)
        Fail("a batch gives another file than its writes one by one", QString::fromLatin1(Content(path)), oneByOne);
    try {
        // The bad key stands last, so the names must be checked before the first of the good
        // writes reaches the file.
        ini.WriteBatch(accepted + QList<IniWrite>{{QStringLiteral("S"), QStringLiteral("=bad"), QString()}});
        Fail("a batch with an invalid key was taken", QString(), oneByOne);
    } catch (const EFileError& e) {
        Fail("a batch failed to write", e.Message(), oneByOne);
    } catch (const Exception&) {
        if (Content(path) != oneByOne)
            Fail("a refused batch changed the file", QString(), oneByOne);
    }

    // Integers and truth values read back as written.
    const int number = bytes.size() >= 4 ? int(qFromLittleEndian<quint32>(bytes.constData())) : -int(bytes.size());
    // read was taken after the last single write and still fits, since the batch gave the same
    // bytes.
    const QString section = read.isEmpty() ? QStringLiteral("Numbers") : read.first().section;
    // Four bytes or more give any 32-bit value, negative ones too; a shorter input gives minus its
    // size, so 3 bytes give -3.
    ini.WriteInteger(section, QStringLiteral("FuzzNumber"), number);
    ini.WriteBool(section, QStringLiteral("FuzzTruth"), number & 1);
    // Each default is the opposite of what was written, so a key that was not stored cannot pass
    // by its default.
    if (ini.ReadInteger(section, QStringLiteral("FuzzNumber"), number ^ 1) != number ||
        ini.ReadBool(section, QStringLiteral("FuzzTruth"), !(number & 1)) != bool(number & 1))
        Fail("a number does not read back", QString::number(number), Content(path));

    // Erasing: a deleted key and an erased section are gone, the rest stays.
    const QList<Value> all = Capture(path);
    QList<Value> deleted;
    for (qsizetype i = 0; i < all.size() && i < 4; ++i) {
        // Spreads the deletions: 9 values give indexes 0, 7, 5 and 3. With 7 values it is 0 each
        // time, so the later rounds delete a key that is already gone. deleted grows along,
        // because all dates from before the first deletion.
        const Value& v = all[i * 7 % all.size()];
        ini.DeleteKey(v.section, v.key);
        if (ini.ValueExists(v.section, v.key) || IniSnapshot(path).ValueExists(v.section, v.key))
            Fail("a deleted key is still there", v.section + u'/' + v.key, Content(path));
        deleted.append(v);
        CheckKept(path, all, [&](const Value& o) {
            return std::any_of(deleted.cbegin(), deleted.cend(),
                               [&](const Value& d) { return Same(o.section, d.section) && Same(o.key, d.key); });
        });
    }
    const QByteArray unchanged = Content(path);
    ini.DeleteKey(kAbsent, QStringLiteral("k"));
    ini.EraseSection(kAbsent);
    if (Content(path) != unchanged)
        Fail("erasing what is not there changed the file", QString(), unchanged);
    const QList<Value> left = Capture(path);
    const QStringList sections = ini.ReadSections();
    if (!sections.isEmpty()) {
        const QString gone = sections[sections.size() / 2];
        ini.EraseSection(gone);
        if (ini.SectionExists(gone) || !IniSnapshot(path).ReadSection(gone).isEmpty())
            Fail("an erased section is still there", gone, Content(path));
        CheckKept(path, left, [&](const Value& o) { return Same(o.section, gone); });
    }
    // sections was listed before the erase above. With two or three sections the erased one, at
    // index 1, is among these, so EraseSections also gets a name that is no longer there.
    if (sections.size() >= 2) {
        ini.EraseSections(sections.mid(0, 2));
        for (const QString& s : sections.mid(0, 2))
            if (ini.SectionExists(s))
                Fail("a section erased with another is still there", s, Content(path));
    }
}

}  // namespace qx::fuzz
