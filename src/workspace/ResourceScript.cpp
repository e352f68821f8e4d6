// The resource page's record of its files and the save of rsrc.rc beside a source.
#include "workspace/ResourceScript.h"

#include <QCryptographicHash>
#include <QFileInfo>

#include "platform/Cp1251.h"
#include "platform/Exceptions.h"
#include "platform/WinPath.h"

namespace qx {

namespace {

// One key for every spelling of a path: Windows or native, any letter case.
QString PathKey(const QString& path) { return QFileInfo(NativePath(path)).absoluteFilePath().toCaseFolded(); }

// The lines as their file holds them, so that a file read with other line ends or
// letters outside the code page compares as what a write of its lines would give.
QByteArray Digest(const QStringList& lines) {
    return QCryptographicHash::hash(TextFileBytes(lines), QCryptographicHash::Sha256);
}

void RemoveIfThere(const QString& path) {
    if (FileExists(path) && !DeleteFile(path))
        throw EFileError(QStringLiteral("Cannot delete file \"%1\".").arg(path));
}

}  // namespace

void ResourceScriptRecord::NoteLoaded(const QString& path, const QStringList& lines) {
    m_digests.insert(PathKey(path), Digest(lines));
}

void ResourceScriptRecord::Write(const QString& path, const QStringList& lines) {
    WriteTextFileLines(path, lines);
    NoteLoaded(path, lines);
}

bool ResourceScriptRecord::HoldsNoted(const QString& path) const {
    const auto noted = m_digests.constFind(PathKey(path));
    if (noted == m_digests.constEnd() || !FileExists(path))
        return false;
    try {
        return Digest(ReadTextFileLines(path)) == *noted;
    } catch (const EFileError&) {
        return false;  // what cannot be read cannot be known as the page's own
    }
}

bool ResourceTextEmpty(const QStringList& lines) { return lines.size() <= 1 && lines.value(0).isEmpty(); }

void SaveResourcesBeside(ResourceScriptRecord& record, const QString& source, const QStringList& lines) {
    const QString folder = ExtractFilePath(source);
    const QString script = folder + QStringLiteral("rsrc.rc");
    if (!ResourceTextEmpty(lines)) {
        record.Write(script, lines);
        return;
    }
    if (!record.HoldsNoted(script))
        return;
    RemoveIfThere(folder + QStringLiteral("rsrc.obj"));
    RemoveIfThere(folder + QStringLiteral("rsrc.res"));
    RemoveIfThere(script);
}

}  // namespace qx
