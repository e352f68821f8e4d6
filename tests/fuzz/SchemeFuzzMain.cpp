// libFuzzer entry: the highlighting scheme loader and the highlighter on any bytes.
#include <cstddef>
#include <cstdint>

#include "fuzz/SchemeCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    qx::fuzz::CheckSchemeBytes(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    return 0;
}
