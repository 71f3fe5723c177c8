#pragma once

#include <cstdint>

namespace crayonix {

/// Nearest integer, ties to the even neighbour (2.5 -> 2, 3.5 -> 4, -2.5 -> -2).
/// Saturates at the 32-bit range; NaN gives 0. The one float-to-pixel conversion.
int32_t roundHalfEven(long double v);

} // namespace crayonix
