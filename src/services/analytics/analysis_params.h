#pragma once

#include <span>
#include <variant>

#include "engine/core/ordered_map.h"
#include "framework/core/util/value_text.h"

namespace Zanvo {

/// A name or a value in an event. Numbers stay numbers; enumerations, dates and the rest become their text.
struct AnalysisValue {
    template <class T>
    AnalysisValue(const T& source) {
        if constexpr (std::integral<T> && !std::same_as<T, bool>) {
            value = static_cast<std::int64_t>(source);
        } else if constexpr (std::floating_point<T>) {
            value = source;
        } else {
            value = ValueText(source);
        }
    }

    std::string ToString() const {
        return std::visit([](const auto& held) { return ValueText(held); }, value);
    }

    std::variant<std::string, std::int64_t, float, double> value;
};

using AnalysisParams = OrderedMap<std::string, AnalysisValue>;
using AnalysisTexts = OrderedMap<std::string, std::string>;

namespace AnalysisUtil {

/// Pairs up name, value, name, value. A name left over is dropped, and so is one that comes again.
AnalysisParams ParamToDic(std::span<const AnalysisValue> args);
AnalysisTexts ToTexts(const AnalysisParams& params);

}  // namespace AnalysisUtil
}  // namespace Zanvo
