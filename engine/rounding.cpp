#include "engine/rounding.h"

#include <cmath>
#include <limits>

namespace crayonix {

int32_t RoundHalfEven(long double v) {
    if (std::isnan(v)) return 0;
    constexpr long double lo = std::numeric_limits<int32_t>::min();
    constexpr long double hi = std::numeric_limits<int32_t>::max();
    if (v <= lo) return std::numeric_limits<int32_t>::min();
    if (v >= hi) return std::numeric_limits<int32_t>::max();
    // The default floating-point environment rounds to nearest, ties to even.
    return static_cast<int32_t>(std::nearbyintl(v));
}

} // namespace crayonix
