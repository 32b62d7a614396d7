#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "framework/framework.h"

namespace Zanvo {

/// A seedable source of uniform numbers (SplitMix64). The standard library's distributions differ from one
/// implementation to the next; these give the same draws everywhere.
class RandomGenerator {
public:
    explicit RandomGenerator(std::uint64_t seed) : state(seed) {}

    /// Follows from the running engine's seed. Each `purpose` has a sequence of its own.
    static RandomGenerator For(std::string_view purpose);

    /// Within [min, max), or `min` when the two are equal. Throws std::invalid_argument when they are crossed.
    std::int64_t Next(std::int64_t min, std::int64_t max);
    /// Within [0, 1).
    double NextDouble();
    void NextBytes(std::span<char> bytes);
    std::uint64_t NextBits();

private:
    std::uint64_t state;
};

}  // namespace Zanvo
