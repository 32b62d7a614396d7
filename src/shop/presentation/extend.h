#pragma once

#include "app/model/money.h"
#include "engine/core/color.h"
#include "engine/core/ref.h"

namespace engine {
class SceneObject;
}

namespace fendrake::Extend {

/// The short form of an amount: "999", "1.23K", "25.0Ab". Without `sign`, a negative amount shows its magnitude.
std::string NumberToString(double value, bool sign = false);
std::string NumberToString(const Money& value, bool sign = false);
template <std::integral Whole>
std::string NumberToString(Whole value, bool sign = false) {
    return NumberToString(static_cast<double>(value), sign);
}
/// 1.5 gives "150%".
std::string RateToString(float rate);
std::string ToHtmlColorStr(std::string_view text, Color color);

/// Whether a number drawn between `min` and `max` is below `rate`.
bool RandomRange(float rate, float min, float max);

/// -1 when the list lacks it.
int IndexOf(const auto& list, const auto& item) {
    const auto found = std::find(std::begin(list), std::end(list), item);
    return found == std::end(list) ? -1 : static_cast<int>(found - std::begin(list));
}

void ResetPosAndScale(SceneObject& object);
void ResetPosAndScale(SceneObject& object, Ref<SceneObject> parent);

}  // namespace fendrake::Extend
