// libFuzzer target: any bytes as a picture with its script, opened, saved and opened again.
#include <QCoreApplication>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>

#include "fuzz/checks.h"

namespace {
QTemporaryDir* folder = nullptr;
} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    // For the image plugins' paths. Never destroyed: at exit Qt's own statics go first.
    new QCoreApplication(*argc, *argv);
    folder = new QTemporaryDir();
    std::atexit([] { delete folder; });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string broken =
        crayonix::fuzz::checkPicture({reinterpret_cast<const char*>(data), size}, folder->path());
    if (!broken.empty()) {
        std::fprintf(stderr, "picture check failed: %s\n", broken.c_str());
        std::abort();
    }
    return 0;
}
