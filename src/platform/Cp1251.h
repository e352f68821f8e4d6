#pragma once
// Windows-1251 text: every text file Quarrix reads or writes is these bytes.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QStringView>

namespace qx {

// Every byte maps to one character; bytes without a 1251 letter (0x98) map to
// the same code point, so any file round-trips byte for byte.
QString DecodeCp1251(const QByteArray& bytes);
// The same into text, whose storage is kept for the next piece.
void DecodeCp1251Into(QByteArrayView bytes, QString& text);
// Characters outside the code page become '?'.
QByteArray EncodeCp1251(const QString& text);
// The same appended to out: pieces cut between characters give the bytes of the whole.
void AppendCp1251(QByteArray& out, QStringView text);

// Splits text at CR LF, LF or CR. A final line break adds no line; empty text has no lines.
QStringList SplitTextLines(const QString& text);

// Reads a whole Windows-1251 text file into lines; throws EFileError when it cannot be read.
QStringList ReadTextFileLines(const QString& path);
// The bytes of a text file of these lines: each line followed by CR LF.
QByteArray TextFileBytes(const QStringList& lines);
// Writes each line followed by CR LF, atomically (the old file stays whole on failure);
// throws EFileError when it cannot be written.
void WriteTextFileLines(const QString& path, const QStringList& lines);
// Writes raw bytes atomically: into a temporary file beside the target, flushed to disk
// and renamed over it, so the target is the old file or the new one, never part of one.
// Throws EFileError on failure.
void WriteFileAtomic(const QString& path, const QByteArray& bytes);

// Test seam: while set, WriteFileAtomic asks it once the first half of the bytes is in
// the temporary file; true makes the write fail there as a full disk would (EFileError,
// the temporary file removed, the target untouched). nullptr removes it.
using AtomicWriteFault = bool (*)(const QString& path);
void SetAtomicWriteFault(AtomicWriteFault fault);

}  // namespace qx
