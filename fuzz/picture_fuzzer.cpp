// libFuzzer target: any bytes as a picture with its script, opened, saved and opened again.
#include <QCoreApplication>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "fuzz/checks.h"

namespace {
std::unique_ptr<QCoreApplication> app;
std::unique_ptr<QTemporaryDir> folder;
} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    app = std::make_unique<QCoreApplication>(*argc, *argv); // the image plugins' paths
    folder = std::make_unique<QTemporaryDir>();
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
