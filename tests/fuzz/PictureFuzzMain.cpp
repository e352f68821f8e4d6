// libFuzzer target: the picture loader and the icon reader on arbitrary bytes.
#include <QCoreApplication>

#include "fuzz/PictureInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static int argc = 1;
    static char name[] = "picture_fuzzer";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);  // the image plugins need one
    static const bool quiet = [] {
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
        return true;
    }();
    (void)quiet;
    qx::fuzz::DecodeFuzzInput(data, size);
    return 0;
}
