#pragma once

#include "engine/core/named_enum.h"
#include "framework/framework.h"

namespace Zanvo {

namespace TExtension {

/// Calls each action with the target, in order.
template <class T>
T Do(T&& target, const auto&... actions) {
    (actions(target), ...);
    return std::forward<T>(target);
}

}  // namespace TExtension

namespace EnumExtension {

/// Only an exact name counts; anything else leaves the default value.
template <NamedEnum Enum>
bool TryParse(std::string_view valueToParse, Enum& returnValue) {
    const std::optional<Enum> named = EnumFromName<Enum>(valueToParse);
    returnValue = named.value_or(Enum{});
    return named.has_value();
}

}  // namespace EnumExtension
}  // namespace Zanvo
