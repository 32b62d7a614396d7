#pragma once

#include <utility>

#include "engine/core/color.h"
#include "engine/core/named_enum.h"
#include "framework/core/util/value_text.h"

namespace Zanvo::ObjectExtension {

namespace casting {

template <class T>
T Zero() {
    if constexpr (std::same_as<T, Color>) {
        return Color::Clear();
    } else {
        return T{};
    }
}

template <class T, class Number>
T FromNumber(Number number) {
    if constexpr (std::same_as<T, bool> || std::floating_point<T> || std::same_as<Number, bool>) {
        return static_cast<T>(number);
    } else if constexpr (std::integral<Number>) {
        return std::in_range<T>(number) ? static_cast<T>(number) : T{};
    } else {
        using Limits = std::numeric_limits<T>;
        const double whole = std::nearbyint(number);
        const bool fits = whole >= static_cast<double>(Limits::min()) && whole < std::ldexp(1.0, Limits::digits);
        return fits ? static_cast<T>(whole) : T{};
    }
}

}  // namespace casting

/// Converts between texts, numbers and bools, in the forms of value_text.h; a real number rounds to the even whole one.
/// Whatever cannot be converted, an empty optional included, gives zero, false or an empty text without complaint.
template <class T, class From>
T CastType(const From& obj) {
    constexpr bool kFromText = std::is_convertible_v<const From&, std::string_view>;
    if constexpr (std::same_as<From, T>) {
        return obj;
    } else if constexpr (std::is_null_pointer_v<From>) {
        return casting::Zero<T>();
    } else if constexpr (requires { obj.value_or(*obj); }) {
        return obj ? CastType<T>(*obj) : casting::Zero<T>();
    } else if constexpr (std::same_as<T, std::string> && (kFromText || std::is_arithmetic_v<From> || NamedEnum<From>)) {
        return ValueText(obj);
    } else if constexpr (std::is_arithmetic_v<T> && kFromText) {
        return ParseValue<T>(obj).value_or(T{});
    } else if constexpr (std::is_arithmetic_v<T> && std::is_enum_v<From>) {
        return casting::FromNumber<T>(static_cast<std::underlying_type_t<From>>(obj));
    } else if constexpr (std::is_arithmetic_v<T> && std::is_arithmetic_v<From>) {
        return casting::FromNumber<T>(obj);
    } else {
        return casting::Zero<T>();
    }
}

}  // namespace Zanvo::ObjectExtension
