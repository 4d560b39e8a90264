#pragma once

#include <cstdint>
#include <random>

namespace zarn {

/// One seeded stream of random numbers (a 32-bit Mersenne twister). The same seed gives the same draws on every
/// machine: the mapping from the twister's output to each range is written here, not left to a library's
/// distributions. The game keeps two streams, one for game rules and one for particles, so that effects drawn
/// more or less often never change what the game draws.
class Random {
public:
    explicit Random(std::uint32_t seed) : engine_(seed), seed_(seed) {}

    /// Starts the stream again from `seed`.
    void reseed(std::uint32_t seed);
    std::uint32_t seed() const { return seed_; }

    /// A float from a to b, both ends included (in 2^24 + 1 even steps). Works with a > b too.
    float range(float a, float b);
    /// An int from a up to b, b excluded. Gives a when b <= a.
    int range(int a, int b);
    /// A float from 0 to 1, both included.
    float value();

private:
    /// An even draw from 0 up to `bound`, bound excluded (bound > 0).
    std::uint32_t below(std::uint32_t bound);

    std::mt19937 engine_;
    std::uint32_t seed_;
};

}  // namespace zarn
