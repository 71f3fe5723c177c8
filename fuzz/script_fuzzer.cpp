// libFuzzer target: any bytes as a drawing script, held to the invariants of checkScript.
#include <cstdio>
#include <cstdlib>

#include "fuzz/checks.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string broken =
        crayonix::fuzz::checkScript({reinterpret_cast<const char*>(data), size});
    if (!broken.empty()) {
        std::fprintf(stderr, "script check failed: %s\n", broken.c_str());
        std::abort();
    }
    return 0;
}
