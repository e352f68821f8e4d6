#pragma once
// The resource script rsrc.rc beside a source, as the resource page reads and writes it.
// A design whose last resource went away leaves the page empty; its old rsrc.rc must then
// go too, or the build would still compile and link it. Only a script that still holds
// what this session last read from or wrote to it is the page's own: one made by hand or
// changed by another program is left alone.
#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

namespace qx {

// What the resource page last read from or wrote to each file, by path (letter case
// aside, as file names match on this system).
class ResourceScriptRecord {
public:
    // The page shows these lines, read from the file.
    void NoteLoaded(const QString& path, const QStringList& lines);
    // Writes the lines as a text file, atomically, and notes them; throws EFileError.
    void Write(const QString& path, const QStringList& lines);
    // True when the file exists and still holds the lines last noted for its path.
    bool HoldsNoted(const QString& path) const;

private:
    QHash<QString, QByteArray> m_digests;
};

// True for the lines of an empty text (none, or one empty line).
bool ResourceTextEmpty(const QStringList& lines);

// Saves the resource page's lines as "rsrc.rc" in the folder of source: written when the
// text is not empty; otherwise an rsrc.rc that the record knows is removed with the
// rsrc.res and rsrc.obj compiled from it (the build links an rsrc.obj whenever it exists).
// A file that cannot be written or removed throws EFileError, the compiled files going
// first so that a failed removal leaves the script for the next save to try again.
void SaveResourcesBeside(ResourceScriptRecord& record, const QString& source, const QStringList& lines);

}  // namespace qx
