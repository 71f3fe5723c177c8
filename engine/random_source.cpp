/*
 * Draws bounded integers from a seedable generator and builds pen colours from three successive
 * draws.
 */
#include "engine/random_source.h"

#include <chrono>

#include "engine/colors.h"

namespace crayonix {

int RandomSource::bounded(int n) {
    // Returns before drawing, so the generator's state does not advance.
    if (n <= 0) return 0;
    return static_cast<int>(m_engine() % static_cast<uint64_t>(n));
}

void RandomSource::seedFromClock() {
    seed(static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
         static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
}

int randomPenColor(RandomSource& random) {
    // Separate initialisers fix the draw order; as call arguments it would be unspecified.
    const int red = 5 + random.bounded(250), green = 5 + random.bounded(250),
              blue = 5 + random.bounded(250);
    return makeColor(red, green, blue);
}

} // namespace crayonix
