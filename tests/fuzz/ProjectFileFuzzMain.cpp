// libFuzzer entry: the project file parser and design reader on any bytes.
#include <cstddef>
#include <cstdint>

#include "fuzz/ProjectFileCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    qx::fuzz::CheckProjectBytes(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    return 0;
}
