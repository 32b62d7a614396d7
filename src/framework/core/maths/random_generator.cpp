/*
 * Draws repeatable numbers from one 64-bit state. Each call to NextBits moves the state on by a
 * fixed odd step and returns a scrambled copy of it, and the other draws are cut from that result.
 * The same seed and the same order of calls therefore give the same numbers.
 */
#include "framework/core/maths/random_generator.h"

#include <stdexcept>

#include <fmt/format.h>

#include "engine/platform/platform.h"

namespace Zanvo {

RandomGenerator RandomGenerator::For(std::string_view purpose) {
    RandomGenerator generator(Platform::Current().seed);
    // Each letter is mixed into the state after a draw, so the order of the letters counts. An
    // empty purpose leaves the plain seed.
    for (const unsigned char letter : purpose) {
        generator.state = generator.NextBits() ^ letter;
    }
    return generator;
}

std::int64_t RandomGenerator::Next(std::int64_t min, std::int64_t max) {
    if (min > max) {
        throw std::invalid_argument(fmt::format("no number lies from {} up to {}", min, max));
    }
    // Over the 32-bit ranges that are asked for, the remainder's bias is below one part in four billion.
    const std::uint64_t count = static_cast<std::uint64_t>(max) - static_cast<std::uint64_t>(min);
    // Drawn even for an empty range, so that each successful call uses up exactly one draw. For
    // [-5, 5) the count is 10, and bits ending in 7 give -5 + 7 = 2.
    const std::uint64_t bits = NextBits();
    return count == 0 ? min : static_cast<std::int64_t>(static_cast<std::uint64_t>(min) + bits % count);
}

double RandomGenerator::NextDouble() {
    // The top 53 bits fill a double's precision exactly. The largest result is 1 - 2^-53, so 1 is
    // never reached.
    return static_cast<double>(NextBits() >> 11) * 0x1p-53;
}

void RandomGenerator::NextBytes(std::span<char> bytes) {
    for (char& byte : bytes) {
        // One whole draw per byte, of which the low eight bits are kept.
        byte = static_cast<char>(NextBits());
    }
}

std::uint64_t RandomGenerator::NextBits() {
    state += 0x9e3779b97f4a7c15;
    std::uint64_t bits = state;
    bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
    return bits ^ bits >> 31;
}

}  // namespace Zanvo
