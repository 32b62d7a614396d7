#pragma once

#include <algorithm>
#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/date_time.h"
#include "engine/core/math.h"
#include "engine/core/named_enum.h"
#include "framework/framework.h"

/// The game's one source of chance. It starts from the engine's seed, so a run can be repeated. Main thread only.
namespace Zanvo::RandUtil {

inline constexpr float kLowest = std::numeric_limits<float>::lowest();
inline constexpr float kHighest = std::numeric_limits<float>::max();

void SetRandSeed(int seed);
/// Seeds from the clock.
void ResetRandSeed();

/// `max` is excluded, unless it equals `min`. Throws std::invalid_argument when it is below `min`.
int RandInt(int min, int max);
/// The bounds may be crossed, and rounding can give `max` itself.
float RandFloat(float min, float max);
float RandZeroToOne();
/// `value` is the chance of FALSE.
bool RandBool(float value = 0.5f);
std::string RandBytes(int length);
DateTime RandDateTime(DateTime minValue = DateTime::Min(), DateTime maxValue = DateTime::Max());

/// With numbers for bounds, each component is drawn by itself. With two points, the result lies on the segment.
Vec2 RandVector2(float min = kLowest, float max = kHighest);
Vec2 RandVector2(Vec2 from, Vec2 to);
Vec3 RandVector3(float min = kLowest, float max = kHighest);
Vec3 RandVector3(Vec3 from, Vec3 to);
/// Bounds are Euler angles in degrees.
Quat RandQuaternion(float min = 0, float max = 360);
Quat RandQuaternion(Quat from, Quat to);
Color RandColor(float min = 0, float max = 1, float alpha = 1);
Color RandColor256(float min = 0, float max = 256, float alpha = 256);

/// Here `max` is INCLUDED. The range must hold `count` values even when they may repeat.
std::vector<int> RandIntList(int min, int max, int count, bool allowRepeat = false);
std::vector<int> RandIntArray(int min, int max, int count, bool allowRepeat = false);
std::string RandNumString(int length);
std::string RandNumAndCharString(int length, bool randUpOrLow);
/// Takes no draw from the shared generator.
std::string RandGuid();

template <NamedEnum Enum>
Enum RandEnum() {
    const std::vector<Enum> values = EnumValues<Enum>();
    return values[RandInt(0, std::ssize(values))];
}

std::string StringToRand(std::string_view str);

/// Shuffles by swapping.
void ArrayToRand(auto& array) {
    const int size = std::ssize(array);
    for (int step = 0; step < 2 * size; ++step) {
        const int first = RandInt(0, size);
        const int second = RandInt(0, size);
        std::iter_swap(std::begin(array) + first, std::begin(array) + second);
    }
}

/// Shuffles by moving elements to the end.
template <class List>
void ListToRand(List& list) {
    const int size = std::ssize(list);
    for (int step = 0; step < 2 * size; ++step) {
        auto drawn = list.begin() + RandInt(0, size);
        if constexpr (std::equality_comparable<typename List::value_type>) {
            drawn = std::find(list.begin(), drawn, *drawn);
        }
        std::rotate(drawn, drawn + 1, list.end());
    }
}

/// The first position whose running total reaches a draw below the sum; std::out_of_range without weights.
/// Whole weights thus favour the first entry by one, at the cost of the last: (1, 1) always gives 0. Keep them large.
std::size_t WeightedIndex(std::span<const int> weights);
std::size_t WeightedIndex(std::span<const float> weights);

/// The element at WeightedIndex.
template <class List>
typename List::value_type Random(const List& list, const auto& weights) {
    return list.at(WeightedIndex(weights));
}

}  // namespace Zanvo::RandUtil
