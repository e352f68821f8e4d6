// libFuzzer entry: the INI file's reads, writes and erases on any bytes.
#include <cstddef>
#include <cstdint>

#include "fuzz/IniFileCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    qx::fuzz::CheckIniBytes(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    return 0;
}
