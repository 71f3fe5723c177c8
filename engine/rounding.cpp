#include "engine/rounding.h"

#include <cmath>
#include <limits>

namespace crayonix {

int32_t roundHalfEven(long double v) {
    if (std::isnan(v)) return 0;
    constexpr long double lo = std::numeric_limits<int32_t>::min();
    constexpr long double hi = std::numeric_limits<int32_t>::max();
    if (v <= lo) return std::numeric_limits<int32_t>::min();
    if (v >= hi) return std::numeric_limits<int32_t>::max();
        // The default floating-point environment rounds to nearest, ties to even.
#if defined(__x86_64__) || defined(__i386__)
    // One x87 store, many times faster than nearbyintl (this is on the replay's hot path).
    int32_t r;
    asm("fistpl %0" : "=m"(r) : "t"(v) : "st");
    return r;
#else
    return static_cast<int32_t>(std::nearbyintl(v));
#endif
}

} // namespace crayonix
