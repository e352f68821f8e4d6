#pragma once
// File-type associations: on Windows the registry's HKEY_CLASSES_ROOT; elsewhere a file of
// the same key paths and default values in the application data folder, written
// atomically.
#include <QList>
#include <QString>

namespace qx {

// One association the options dialog switches: extension without its dot, the file type
// (ProgID) and the executable's icon number.
struct FileAssociation {
    QString extension;
    QString fileType;
    int iconIndex;
};
// qxb "MASMProject" 0, asm "AsmCode" 1, rc "Resources" 2, inc "Includes" 1, in the order
// the options dialog updates them.
const QList<FileAssociation>& FileAssociationTable();

// The default value of a key path such as ".qxb" or "MASMProject\\Shell\\Open\\Command";
// empty when the key is missing. A malformed store reads as empty.
QString AssociationValue(const QString& keyPath);
bool AssociationKeyExists(const QString& keyPath);

// Registers extension (".qxb") as fileType ("MASMProject") opened by the running
// executable, with the executable's icon number iconIndex: ".qxb" = fileType,
// fileType = fileType, fileType "\Shell\Open\Command" = "\"<exe>\" \"%1\"",
// fileType "\DefaultIcon" = "<exe>,<iconIndex>". Throws Exception
// "Не удалось записать ассоциацию файлов ." + extension-without-dot when it cannot write.
void RegisterFileType(const QString& extension, const QString& fileType, int iconIndex);
// Removes the extension's key (with any keys under it) when its value is exactly fileType;
// the file type's keys stay. A key that cannot be read or removed is not reported.
void UnregisterFileType(const QString& extension, const QString& fileType);
// The same with the file type of the extension's row of FileAssociationTable(); an
// extension outside the table loses its key whatever it names.
void UnregisterFileType(const QString& extension);

// The store's file (tests use their own HOME, so their own store); empty on Windows,
// where the store is the registry. Extensions are taken with or without their dot.
QString AssociationStorePath();

}  // namespace qx
