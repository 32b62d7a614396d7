/*
 * Turns the draws of one shared generator per engine into numbers, vectors, colours, text and
 * weighted picks. Setting or resetting the seed replaces that generator for all later callers.
 * Each draw advances it, so adding, dropping or reordering draws changes everything that follows
 * under a fixed seed. RandGuid does not draw from it.
 */
#include "framework/core/maths/rand_util.h"

#include <numeric>

#include "engine/core/guid.h"
#include "engine/core/numbers.h"
#include "engine/platform/platform.h"
#include "framework/core/maths/random_generator.h"
#include "framework/core/util/encoding.h"

namespace Zanvo::RandUtil {
namespace {

// The digits come first: an index below `kDigitCount` is a digit, and one from there on is a
// letter.
constexpr std::string_view kChar = "0123456789abcdefghijklmnopqrstuvwxyz";
constexpr int kDigitCount = 10;

struct SharedGenerator {
    RandomGenerator generator{Platform::Current().seed};
};

RandomGenerator& Rand() {
    return PerEngine<SharedGenerator>().generator;
}

// Walks the running totals and returns the first index whose total reaches the draw. Weights 2 and
// 3 have the totals 2 and 5, so a draw of 3 picks index 1. If no total reaches it, the last index
// is returned.
template <class Weight>
std::size_t IndexReaching(std::span<const Weight> weights, Weight draw) {
    if (weights.empty()) {
        throw std::out_of_range("a weighted pick needs weights");
    }
    Weight total = 0;
    for (std::size_t index = 0; index < weights.size(); ++index) {
        total += weights[index];
        if (total >= draw) {
            return index;
        }
    }
    return weights.size() - 1;
}

}  // namespace

void SetRandSeed(int seed) {
    Rand() = RandomGenerator(seed);
}

void ResetRandSeed() {
    // Mixing in the current time makes the new sequence differ from one reset to the next.
    Rand() = RandomGenerator(Platform::Current().seed ^ Clock::UtcNow().Ticks());
}

int RandInt(int min, int max) {
    return static_cast<int>(Rand().Next(min, max));
}

float RandFloat(float min, float max) {
    // The difference of two finite floats can overflow: from -3e38 to 3e38 it is infinite as a
    // float, but 6e38 as a double.
    const double range = std::isinf(max - min) ? double{max} - min : max - min;
    return static_cast<float>(Rand().NextDouble() * range + min);
}

float RandZeroToOne() {
    return static_cast<float>(Rand().NextDouble());
}

bool RandBool(float value) {
    // A higher `value` makes true rarer: at 0.25 about three draws in four are true.
    return Rand().NextDouble() > value;
}

std::string RandBytes(int length) {
    std::string bytes(length, '\0');
    Rand().NextBytes(bytes);
    return bytes;
}

DateTime RandDateTime(DateTime minValue, DateTime maxValue) {
    const double ticks = static_cast<double>((maxValue - minValue).count());
    return minValue + TimeSpan(Truncate<std::int64_t>(Rand().NextDouble() * ticks));
}

// Braces, unlike a call's parentheses, evaluate their draws from left to right.
Vec2 RandVector2(float min, float max) {
    return {RandFloat(min, max), RandFloat(min, max)};
}

Vec2 RandVector2(Vec2 from, Vec2 to) {
    // One draw serves both axes, so the result lies on the segment between the two points, not
    // anywhere in their rectangle. From (0,0) to (2,4), a draw of 0.5 gives (1,2).
    return Lerp(from, to, RandZeroToOne());
}

Vec3 RandVector3(float min, float max) {
    return {RandFloat(min, max), RandFloat(min, max), RandFloat(min, max)};
}

Vec3 RandVector3(Vec3 from, Vec3 to) {
    return Lerp(from, to, RandZeroToOne());
}

Quat RandQuaternion(float min, float max) {
    return FromEuler(RandVector3(min, max));
}

Quat RandQuaternion(Quat from, Quat to) {
    // A quaternion and its negative are the same rotation. Taking the sign nearer to `from` blends
    // along the shorter arc and keeps opposite values from cancelling out before the
    // normalisation.
    const Quat nearer = glm::dot(from, to) < 0 ? -to : to;
    return glm::normalize(Lerp(from, nearer, RandZeroToOne()));
}

Color RandColor(float min, float max, float alpha) {
    return {RandFloat(min, max), RandFloat(min, max), RandFloat(min, max), alpha};
}

Color RandColor256(float min, float max, float alpha) {
    const Color color = RandColor(min, max, alpha);
    // Alpha is divided as well, so an opaque colour needs an `alpha` of 255.
    return {color.r / 255, color.g / 255, color.b / 255, color.a / 255};
}

std::vector<int> RandIntList(int min, int max, int count, bool allowRepeat) {
    // Widened first, because adding 1 to the largest int would overflow.
    const std::int64_t end = std::int64_t{max} + 1;
    if (max < min) {
        throw std::invalid_argument(fmt::format("no number lies from {} to {}", min, max));
    }
    // Without repeats, the loop below could never end if the range held too few numbers. The check
    // applies with repeats allowed too.
    if (end - min < count) {
        throw std::out_of_range(fmt::format("fewer than {} numbers lie from {} to {}", count, min, max));
    }
    std::vector<int> values;
    while (std::ssize(values) < count) {
        const int value = static_cast<int>(Rand().Next(min, end));
        // A repeated value is dropped and drawn again, and each search is linear, so this slows
        // down as `count` nears the size of the range.
        if (allowRepeat || std::ranges::find(values, value) == values.end()) {
            values.push_back(value);
        }
    }
    return values;
}

std::vector<int> RandIntArray(int min, int max, int count, bool allowRepeat) {
    return RandIntList(min, max, count, allowRepeat);
}

std::string RandNumString(int length) {
    std::string text;
    while (std::ssize(text) < length) {
        text += kChar[RandInt(0, kDigitCount)];
    }
    return text;
}

std::string RandNumAndCharString(int length, bool randUpOrLow) {
    std::string text;
    while (std::ssize(text) < length) {
        const int index = RandInt(0, kChar.size());
        // The second draw happens only for a letter when mixed case is wanted, so digits use up
        // one draw and such letters two.
        const bool upper = randUpOrLow && index >= kDigitCount && RandInt(0, 10) >= 5;
        text += static_cast<char>(upper ? kChar[index] - 'a' + 'A' : kChar[index]);
    }
    return text;
}

std::string RandGuid() {
    return Guid::New().ToString();
}

std::string StringToRand(std::string_view str) {
    // Works on code points rather than UTF-8 bytes, so that a character of several bytes stays
    // whole.
    std::u32string characters = ToCodePoints(str);
    ArrayToRand(characters);
    return ToUtf8(characters);
}

std::size_t WeightedIndex(std::span<const int> weights) {
    return IndexReaching(weights, RandInt(0, std::accumulate(weights.begin(), weights.end(), 0)));
}

std::size_t WeightedIndex(std::span<const float> weights) {
    // The 0.0f makes the sum a float; an integer 0 would drop the fraction of each partial sum.
    return IndexReaching(weights, RandFloat(0, std::accumulate(weights.begin(), weights.end(), 0.0f)));
}

}  // namespace Zanvo::RandUtil
