#pragma once
// What the fuzz target and the seeded replay check on any bytes as an INI file: every
// read answers the same through IniFile and IniSnapshot; a write of a valid name reads
// back as written and leaves every other key's value as it was, one of an invalid name
// throws and leaves the file as it was; a batch of the accepted writes gives the same
// file as writing them one by one; an erased section and a deleted key are gone and the
// rest stays. A violation aborts.
#include <QByteArray>

namespace qx::fuzz {

void CheckIniBytes(const QByteArray& bytes);

}  // namespace qx::fuzz
