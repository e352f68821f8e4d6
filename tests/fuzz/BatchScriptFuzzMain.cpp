// libFuzzer entry: the build script's interpreter on any script text.
#include <cstddef>
#include <cstdint>

#include "fuzz/BatchScriptCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    qx::fuzz::CheckBatchBytes(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    return 0;
}
