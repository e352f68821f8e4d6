// File-type associations. Windows keeps them in HKEY_CLASSES_ROOT; elsewhere a JSON object
// of key path -> default value stands in for that hive, so the same key paths read and
// write the same way. Key paths match without regard to case, as registry keys do.
#include "platform/FileAssociations.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

#include "platform/Exceptions.h"

#ifdef Q_OS_WIN
#include <windows.h>

#include <iterator>
#include <vector>
#ifdef _MSC_VER
#pragma comment(lib, "advapi32")
#endif
#else
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#endif

namespace qx {

namespace {

QString ExtensionKey(const QString& extension) {
    return extension.startsWith(u'.') ? extension : u'.' + extension;
}

// The message text already ends in a dot, so the extension's own one is cut: "qxb" and ".qxb" both
// end it in ".qxb".
[[noreturn]] void ThrowCannotWrite(const QString& extension) {
    throw Exception(QStringLiteral("Не удалось записать ассоциацию файлов .") +
                    (extension.startsWith(u'.') ? extension.mid(1) : extension));
}

QString ExePath() {
    return QDir::toNativeSeparators(QCoreApplication::applicationFilePath());
}

// The four keys of one association, in the order they are written.
QList<std::pair<QString, QString>> AssociationKeys(const QString& extension, const QString& fileType,
                                                   int iconIndex) {
    // The quotes around the executable and around %1, which the shell replaces with the document's
    // path, keep a path with spaces one argument. For C:\Q\q.exe and icon 1 the DefaultIcon value
    // is C:\Q\q.exe,1.
    const QString exe = ExePath();
    return {
        {ExtensionKey(extension), fileType},
        {fileType, fileType},
        {fileType + QStringLiteral("\\Shell\\Open\\Command"),
         u'"' + exe + QStringLiteral("\" \"%1\"")},
        {fileType + QStringLiteral("\\DefaultIcon"), exe + u',' + QString::number(iconIndex)},
    };
}

#ifdef Q_OS_WIN

// The pointer borrows the string's own storage, so it is valid only while s lives unchanged. The
// cast holds because wchar_t has 16 bits on Windows.
const wchar_t* W(const QString& s) {
    return reinterpret_cast<const wchar_t*>(s.utf16());
}

bool WriteDefault(const QString& keyPath, const QString& value) {
    HKEY key = nullptr;
    // Opens the key if it exists and otherwise creates it with its missing parents, so
    // fileType\Shell\Open\Command needs no separate step for each level.
    if (RegCreateKeyExW(HKEY_CLASSES_ROOT, W(keyPath), 0, nullptr, REG_OPTION_NON_VOLATILE,
                        KEY_SET_VALUE, nullptr, &key, nullptr) != ERROR_SUCCESS)
        return false;
    // A null value name selects the key's default value. The size is in bytes and counts the
    // closing zero: "Includes" has 8 characters, so (8 + 1) * 2 = 18.
    const LONG rc = RegSetValueExW(key, nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(W(value)),
                                   DWORD((value.size() + 1) * sizeof(wchar_t)));
    RegCloseKey(key);
    return rc == ERROR_SUCCESS;
}

// The result tells whether the key could be opened, not whether it holds text: *value stays
// untouched when the default value is missing or is no string. AssociationKeyExists relies on
// this.
bool ReadDefault(const QString& keyPath, QString* value) {
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_CLASSES_ROOT, W(keyPath), 0, KEY_QUERY_VALUE, &key) != ERROR_SUCCESS)
        return false;
    DWORD type = 0;
    DWORD size = 0;
    // The first query passes no buffer and asks only for the type and the size in bytes.
    if (RegQueryValueExW(key, nullptr, nullptr, &type, nullptr, &size) == ERROR_SUCCESS &&
        (type == REG_SZ || type == REG_EXPAND_SZ) && size > 0) {
        // One element more than the data needs leaves room for an odd byte count: 18 bytes give 18
        // / 2 + 1 = 10 zeroed elements, and the second query is offered all 20 bytes.
        std::vector<wchar_t> buffer(size / sizeof(wchar_t) + 1, L'\0');
        DWORD got = DWORD(buffer.size() * sizeof(wchar_t));
        if (RegQueryValueExW(key, nullptr, nullptr, &type, reinterpret_cast<BYTE*>(buffer.data()),
                             &got) == ERROR_SUCCESS) {
            qsizetype n = qsizetype(got / sizeof(wchar_t));
            // Registry text may be stored with or without closing zeros. They are cut here because
            // a zero left in the string would make the comparison with fileType in
            // UnregisterFileType fail.
            while (n > 0 && buffer[size_t(n - 1)] == L'\0')
                --n;
            *value = QString::fromWCharArray(buffer.data(), n);
        }
    }
    RegCloseKey(key);
    return true;
}

// Deletes a key with every key under it.
void DeleteTree(HKEY parent, const QString& name) {
    HKEY key = nullptr;
    if (RegOpenKeyExW(parent, W(name), 0, KEY_ENUMERATE_SUB_KEYS | KEY_QUERY_VALUE | DELETE, &key) ==
        ERROR_SUCCESS) {
        // A registry key name has at most 255 characters, which leaves one place for the closing
        // zero.
        wchar_t sub[256];
        for (;;) {
            // The call overwrites length with the length of the name found, so it must be set to
            // the full capacity again in each round.
            DWORD length = DWORD(std::size(sub));
            // The index stays 0 because deleting a child moves the next one into first place;
            // counting upwards would skip keys.
            if (RegEnumKeyExW(key, 0, sub, &length, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS)
                break;
            const QString child = QString::fromWCharArray(sub, qsizetype(length));
            DeleteTree(key, child);
            // A child that stays would loop for ever.
            HKEY probe = nullptr;
            if (RegOpenKeyExW(key, W(child), 0, KEY_QUERY_VALUE, &probe) == ERROR_SUCCESS) {
                RegCloseKey(probe);
                break;
            }
        }
        RegCloseKey(key);
    }
    // RegDeleteKeyW refuses a key that still has subkeys, which is why the children go first. If
    // one of them stayed, this key stays too, and the result is not reported.
    RegDeleteKeyW(parent, W(name));
}

#else

// The store: key path -> default value. Missing or malformed reads as empty; `failed`
// is set when the file exists but cannot be read, so that a write does not lose it.
QJsonObject LoadStore(bool* failed = nullptr) {
    const QString path = AssociationStorePath();
    if (!QFileInfo::exists(path))
        return {};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (failed)
            *failed = true;
        return {};
    }
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll());
    return doc.isObject() ? doc.object() : QJsonObject();
}

bool SaveStore(const QJsonObject& store) {
    const QString path = AssociationStorePath();
    // QSaveFile does not create folders, and the application data folder may not exist before the
    // first save.
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    const QByteArray bytes = QJsonDocument(store).toJson(QJsonDocument::Indented);
    QSaveFile file(path);
    // The bytes go into a temporary file that commit() puts in place of the store. A failed open
    // or short write ends the chain before commit(), so the old store stays.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

// The stored spelling of keyPath, or empty when it is not stored.
QString FindKey(const QJsonObject& store, const QString& keyPath) {
    // QJsonObject looks keys up by exact case, so a match without regard to case has to walk
    // through them.
    for (auto it = store.begin(); it != store.end(); ++it) {
        if (it.key().compare(keyPath, Qt::CaseInsensitive) == 0)
            return it.key();
    }
    return {};
}

bool IsUnder(const QString& key, const QString& parent) {
    // The separator test keeps siblings out: "MASMProject\Shell" is under "MASMProject",
    // "MASMProject2" is not. The size test must come first, as it makes the index valid; it also
    // excludes the parent itself.
    return key.size() > parent.size() && key[parent.size()] == u'\\' &&
           QStringView(key).left(parent.size()).compare(parent, Qt::CaseInsensitive) == 0;
}

#endif

}  // namespace

const QList<FileAssociation>& FileAssociationTable() {
    static const QList<FileAssociation> table = {
        {QStringLiteral("qxb"), QStringLiteral("MASMProject"), 0},
        {QStringLiteral("asm"), QStringLiteral("AsmCode"), 1},
        {QStringLiteral("rc"), QStringLiteral("Resources"), 2},
        {QStringLiteral("inc"), QStringLiteral("Includes"), 1},
    };
    return table;
}

#ifdef Q_OS_WIN

QString AssociationStorePath() {
    return {};
}

QString AssociationValue(const QString& keyPath) {
    QString value;
    // The result can be ignored: value stays empty when the key cannot be opened or holds no text.
    ReadDefault(keyPath, &value);
    return value;
}

bool AssociationKeyExists(const QString& keyPath) {
    QString unused;
    return ReadDefault(keyPath, &unused);
}

void RegisterFileType(const QString& extension, const QString& fileType, int iconIndex) {
    // Stops at the first key that cannot be written; the keys written before it stay.
    for (const auto& [key, value] : AssociationKeys(extension, fileType, iconIndex)) {
        if (!WriteDefault(key, value))
            ThrowCannotWrite(extension);
    }
}

void UnregisterFileType(const QString& extension, const QString& fileType) {
    const QString key = ExtensionKey(extension);
    QString value;
    // The comparison is exact, so an extension that now names another program's file type keeps
    // its key.
    if (ReadDefault(key, &value) && value == fileType)
        DeleteTree(HKEY_CLASSES_ROOT, key);
}

#else

QString AssociationStorePath() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
           QStringLiteral("/FileAssociations.json");
}

QString AssociationValue(const QString& keyPath) {
    const QJsonObject store = LoadStore();
    const QString key = FindKey(store, keyPath);
    return key.isEmpty() ? QString() : store.value(key).toString();
}

bool AssociationKeyExists(const QString& keyPath) {
    if (keyPath.isEmpty())
        return false;
    const QJsonObject store = LoadStore();
    for (auto it = store.begin(); it != store.end(); ++it) {
        // A path without an entry of its own exists when something lies below it:
        // "MASMProject\Shell" exists through "MASMProject\Shell\Open\Command", as in the registry,
        // where a deep key brings its parents along.
        if (it.key().compare(keyPath, Qt::CaseInsensitive) == 0 || IsUnder(it.key(), keyPath))
            return true;
    }
    return false;
}

void RegisterFileType(const QString& extension, const QString& fileType, int iconIndex) {
    bool failed = false;
    QJsonObject store = LoadStore(&failed);
    // An unreadable store was loaded as an empty object; saving that would replace all its
    // associations with just these four entries.
    if (failed)
        ThrowCannotWrite(extension);
    for (const auto& [key, value] : AssociationKeys(extension, fileType, iconIndex)) {
        const QString stored = FindKey(store, key);
        store.insert(stored.isEmpty() ? key : stored, value);  // a key keeps its spelling
    }
    // The four entries are saved in one go, so a failure leaves none of them in the file.
    if (!SaveStore(store))
        ThrowCannotWrite(extension);
}

void UnregisterFileType(const QString& extension, const QString& fileType) {
    const QString key = ExtensionKey(extension);
    // An unreadable store needs no flag here: it loads as empty, FindKey finds nothing, and the
    // method returns before SaveStore could overwrite the file.
    QJsonObject store = LoadStore();
    const QString stored = FindKey(store, key);
    if (stored.isEmpty() || store.value(stored).toString() != fileType)
        return;
    // keys() returns a separate list, so entries can be removed from the store during the loop.
    for (const QString& k : store.keys()) {
        if (k == stored || IsUnder(k, stored))
            store.remove(k);
    }
    SaveStore(store);
}

#endif

void UnregisterFileType(const QString& extension) {
    const QString bare = extension.startsWith(u'.') ? extension.mid(1) : extension;
    for (const FileAssociation& a : FileAssociationTable()) {
        if (a.extension.compare(bare, Qt::CaseInsensitive) == 0) {
            // Passes the table's type and not the current one, so a table extension taken over by
            // another program is left alone.
            UnregisterFileType(extension, a.fileType);
            return;
        }
    }
    const QString key = ExtensionKey(extension);
    // Passing the value the key holds right now makes the exact comparison in the other overload
    // succeed, whatever type it names.
    UnregisterFileType(extension, AssociationValue(key));
}

}  // namespace qx
