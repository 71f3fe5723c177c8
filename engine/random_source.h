#pragma once

#include <cstdint>
#include <random>

namespace crayonix {

/// The program's one pseudo-random generator. Starts from a fixed state so that
/// everything drawn before seedFromClock() is the same on every run.
class RandomSource {
public:
    RandomSource() = default;
    virtual ~RandomSource() = default;

    /// Uniform integer 0..n-1; 0 when n <= 0.
    virtual int bounded(int n);
    void seed(uint64_t value) { m_engine.seed(value); }
    void seedFromClock();

private:
    std::mt19937_64 m_engine{5489u};
};

/// The colour of one multi-colour pick: red, green and blue drawn in that order, each 5..254.
int randomPenColor(RandomSource& random);

} // namespace crayonix
