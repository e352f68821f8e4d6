// Windows paths resolved on this machine: drive letters go to the wine prefix and
// components are matched against the disk without regard to case.
#include "platform/WinPath.h"

#include "platform/Process.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace qx {

namespace {

QString WinePrefix() {
    QString prefix = qEnvironmentVariable("WINEPREFIX");
    if (prefix.isEmpty())
        prefix = QDir::homePath() + QStringLiteral("/.wine");
    while (prefix.size() > 1 && prefix.endsWith(u'/'))
        prefix.chop(1);
    return prefix;
}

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

}  // namespace

QString NativePath(const QString& path) {
    if (path.isEmpty())
        return path;
    QString rest = path;
    rest.replace(u'\\', u'/');

    // `base` is the resolved part so far; it is either empty (relative), or ends in "/".
    QString base;
    if (HasDrive(rest)) {
        base = WinePrefix() + QStringLiteral("/drive_") + rest[0].toLower() + u'/';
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
