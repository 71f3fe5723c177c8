// libFuzzer target: any bytes as a recovery journal, replayed and restored as at start-up.
#include <cstdio>
#include <cstdlib>

#include "fuzz/checks.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string broken =
        crayonix::fuzz::checkJournal({reinterpret_cast<const char*>(data), size});
    if (!broken.empty()) {
        std::fprintf(stderr, "journal check failed: %s\n", broken.c_str());
        std::abort();
    }
    return 0;
}
