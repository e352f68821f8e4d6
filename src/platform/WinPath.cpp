// Windows paths resolved on this machine: drive letters go to the wine prefix and
// components are matched against the disk without regard to case.
#include "platform/WinPath.h"

#include "platform/Process.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QPair>

#include <algorithm>

namespace qx {

namespace {

bool IsDriveLetter(QChar c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

bool HasDrive(const QString& path) {
    return path.size() >= 2 && path[1] == u':' && IsDriveLetter(path[0]);
}

// The entry of `folder` named `name` without regard to case; empty when none.
// Among several the first in name order is taken.
QString MatchEntry(const QString& folder, const QString& name) {
    QDir dir(folder.isEmpty() ? QStringLiteral(".") : folder);
    const QStringList entries =
        dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                      QDir::Name);
    for (const QString& entry : entries) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return entry;
    }
    return {};
}

// The prefix's dosdevices folder.
QString DosDevices() { return WinePrefix() + QStringLiteral("/dosdevices"); }

// The target of a link, absolute and clean; empty for anything but a link.
QString LinkTarget(const QString& path) {
    const QFileInfo info(path);
    if (!info.isSymLink())
        return {};
    return QDir::cleanPath(info.symLinkTarget());
}

// The drives of the dosdevices folder: each letter (lower case) with its folder.
QList<QPair<QChar, QString>> LinkedDrives() {
    QList<QPair<QChar, QString>> drives;
    const QDir dir(DosDevices());
    if (!dir.exists())
        return drives;
    for (const QString& entry : dir.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
        if (entry.size() != 2 || entry[1] != u':' || !IsDriveLetter(entry[0]))
            continue;
        const QString target = LinkTarget(dir.filePath(entry));
        if (!target.isEmpty())
            drives.append({entry[0].toLower(), target});
    }
    return drives;
}

// The letter of the drive that maps "/": the link to "/", else z: while no link has
// that name. Null when there is none.
QChar RootLetter(const QList<QPair<QChar, QString>>& linked) {
    bool zTaken = false;
    for (const auto& [letter, folder] : linked) {
        if (folder == QLatin1String("/"))
            return letter;
        zTaken = zTaken || letter == u'z';
    }
    return zTaken ? QChar() : QChar(u'z');
}

}  // namespace

QString WinePrefix() {
    QString prefix = qEnvironmentVariable("WINEPREFIX");
    if (prefix.isEmpty())
        prefix = QDir::homePath() + QStringLiteral("/.wine");
    while (prefix.size() > 1 && prefix.endsWith(u'/'))
        prefix.chop(1);
    return prefix;
}

QString DriveFolder(QChar letter) {
    if (!IsDriveLetter(letter))
        return {};
    const QChar l = letter.toLower();
    const QString link = LinkTarget(DosDevices() + u'/' + l + u':');
    if (!link.isEmpty())
        return link;
    if (l == u'c')
        return WinePrefix() + QStringLiteral("/drive_c");
    // Only a letter without a link of its own can stand for the root by default.
    return RootLetter(LinkedDrives()) == l ? QStringLiteral("/") : QString();
}

bool IsNativeAbsolute(const QString& path) { return path.startsWith(u'/'); }

QString WindowsPath(const QString& nativePath) {
    if (nativePath.isEmpty())
        return {};
    const QString path = QDir::cleanPath(QFileInfo(nativePath).absoluteFilePath());
    const QString canonical = QFileInfo(path).canonicalFilePath();

    QList<QPair<QChar, QString>> drives = LinkedDrives();
    const QChar root = RootLetter(drives);
    bool cLinked = false;
    for (const auto& d : std::as_const(drives))
        cLinked = cLinked || d.first == u'c';
    if (!cLinked)
        drives.append({QChar(u'c'), WinePrefix() + QStringLiteral("/drive_c")});
    if (!root.isNull() && std::none_of(drives.cbegin(), drives.cend(), [&](const auto& d) { return d.first == root; }))
        drives.append({root, QStringLiteral("/")});

    // The deepest drive folder that holds the path, as it is written or as it resolves.
    QChar letter;
    QString rest;
    qsizetype depth = -1;
    auto consider = [&](QChar drive, const QString& folder, const QString& p) {
        if (p.isEmpty() || folder.isEmpty())
            return;
        const bool whole = folder == QLatin1String("/");
        if (!whole && p != folder && !p.startsWith(folder + u'/'))
            return;
        if (folder.size() <= depth)
            return;
        depth = folder.size();
        letter = drive;
        rest = whole ? p.mid(1) : p.mid(folder.size() + 1);
    };
    for (const auto& [drive, folder] : std::as_const(drives)) {
        const QString resolved = QFileInfo(folder).canonicalFilePath();
        for (const QString& f : {folder, resolved})
            for (const QString& p : {path, canonical})
                consider(drive, f, p);
    }
    if (letter.isNull())
        return {};
    if (nativePath.endsWith(u'/') && !rest.isEmpty())
        rest += u'/';  // a folder keeps its closing separator
    return letter.toUpper() + QStringLiteral(":\\") + rest.replace(u'/', u'\\');
}

QString WindowsFileValue(const QString& value) {
    if (!IsNativeAbsolute(value))
        return value;
    const QString windows = WindowsPath(value);
    return windows.isEmpty() ? value : windows;
}

QString JoinPath(const QString& folder, const QString& name) {
    if (folder.isEmpty())
        return name;
    const bool windows = HasDrive(folder) || (folder.contains(u'\\') && !folder.contains(u'/'));
    const QChar sep = windows ? u'\\' : u'/';
    QString tail = name;
    tail.replace(windows ? u'/' : u'\\', sep);
    const bool folderEnds = folder.endsWith(u'/') || folder.endsWith(u'\\');
    if (folderEnds || tail.startsWith(sep))
        return folder + tail;
    return folder + sep + tail;
}

QString NativePath(const QString& path) {
    if (path.isEmpty())
        return path;
    QString rest = path;
    rest.replace(u'\\', u'/');

    // `base` is the resolved part so far; it is either empty (relative), or ends in "/".
    QString base;
    if (HasDrive(rest)) {
        base = DriveFolder(rest[0]);
        if (base.isEmpty())
            base = WinePrefix() + QStringLiteral("/drive_") + rest[0].toLower();
        if (!base.endsWith(u'/'))
            base += u'/';
        rest = rest.mid(2);
    } else if (rest.startsWith(u'/')) {
        base = QStringLiteral("/");
    }

    const bool trailingSlash = rest.endsWith(u'/');
    const QStringList parts = rest.split(u'/', Qt::SkipEmptyParts);
    bool matching = true;
    QString result = base;
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const QString& part = parts[i];
        QString name = part;
        if (matching && part != u'.' && part != QLatin1String("..")) {
            // Only an absent exact name costs a listing of the folder.
            if (!QFileInfo::exists(result + part)) {
                const QString match = MatchEntry(result, part);
                if (match.isEmpty())
                    matching = false;
                else
                    name = match;
            }
        }
        result += name;
        if (i + 1 < parts.size() || trailingSlash)
            result += u'/';
    }
    return result;
}

bool FileExists(const QString& path) {
    if (path.isEmpty())
        return false;
    return QFileInfo(NativePath(path)).isFile();
}

bool DirectoryExists(const QString& path) {
    if (path.isEmpty())
        return false;
    return QFileInfo(NativePath(path)).isDir();
}

bool DeleteFile(const QString& path) {
    if (path.isEmpty())
        return false;
    const QString native = NativePath(path);
    const QFileInfo info(native);
    if (info.isDir() && !info.isSymLink())
        return false;
    if (ProgramFileInUse(native))
        return false;  // the file of a program that still runs stays, as on Windows
    return QFile::remove(native);
}

namespace {

// Index of the last separator ("\", "/" or the colon of a drive), or -1.
qsizetype LastDelimiter(const QString& path) {
    for (qsizetype i = path.size() - 1; i >= 0; --i) {
        const QChar c = path[i];
        if (c == u'\\' || c == u'/')
            return i;
        if (c == u':' && i == 1 && IsDriveLetter(path[0]))
            return i;
    }
    return -1;
}

}  // namespace

QString ExtractFileName(const QString& path) {
    return path.mid(LastDelimiter(path) + 1);
}

QString ExtractFilePath(const QString& path) {
    return path.left(LastDelimiter(path) + 1);
}

QString ExtractFileExt(const QString& path) {
    const qsizetype sep = LastDelimiter(path);
    const qsizetype dot = path.lastIndexOf(u'.');
    if (dot <= sep)
        return {};
    return path.mid(dot);
}

}  // namespace qx
