#pragma once

#include <string>
#include <string_view>

#include <fmt/format.h>

#include "engine/core/color.h"
#include "engine/core/date_time.h"
#include "engine/core/guid.h"
#include "engine/core/math.h"
#include "engine/core/named_enum.h"
#include "engine/core/numbers.h"

namespace engine {

/// How a value is written in data files. Specialise it to make a type usable as a field:
///
///     static bool Parse(std::string_view text, T& value);  // may also throw, to say what is wrong
///     static std::string Format(const T& value);
template <class T>
struct TextCodec;

template <class T>
concept HasTextCodec = requires(std::string_view text, T& value) {
    TextCodec<T>::Parse(text, value);
};

/// Declares the codec of `Value`, whose two functions are then defined in a source file.
#define DECLARE_TEXT_CODEC(Value)                               \
    template <>                                                 \
    struct engine::TextCodec<Value> {                           \
        static bool Parse(std::string_view text, Value& value); \
        static std::string Format(const Value& value);          \
    }

template <class Number>
requires std::is_arithmetic_v<Number>
struct TextCodec<Number> {
    static bool Parse(std::string_view text, Number& value) {
        const std::optional<Number> parsed = ParseNumber<Number>(text);
        value = parsed.value_or(value);
        return parsed.has_value();
    }
    static std::string Format(Number value) { return fmt::to_string(value); }
};

/// By name, or by number.
template <NamedEnum Enum>
struct TextCodec<Enum> {
    static bool Parse(std::string_view text, Enum& value) {
        const std::optional<int> named = EnumTable::Of<Enum>().Find(text);
        const std::optional<int> number = named ? named : ParseNumber<int>(text);
        value = number ? static_cast<Enum>(*number) : value;
        return number.has_value();
    }
    static std::string Format(Enum value) { return EnumName(value); }
};

/// Reads numbers separated by white space into `numbers`. Returns how many; 0 for too many or for anything else.
std::size_t ParseFloats(std::string_view text, std::span<float> numbers);

}  // namespace engine

/// "true" or "false".
DECLARE_TEXT_CODEC(bool);
DECLARE_TEXT_CODEC(std::string);
/// "x y", or one number for both.
DECLARE_TEXT_CODEC(engine::Vec2);
/// "x y z", "x y" (which leaves z as it is), or one number for all three.
DECLARE_TEXT_CODEC(engine::Vec3);
/// Four numbers, or one for all.
DECLARE_TEXT_CODEC(engine::Vec4);
/// Euler angles "x y z", or the angle about z alone.
DECLARE_TEXT_CODEC(engine::Quat);
/// "left bottom right top".
DECLARE_TEXT_CODEC(engine::Rect);
/// "#rrggbb" or "#rrggbbaa".
DECLARE_TEXT_CODEC(engine::Color);
DECLARE_TEXT_CODEC(engine::Guid);
DECLARE_TEXT_CODEC(engine::DateTime);

// A save holds the identity as its text, which is why it is not .NET's own Guid.
DECLARE_SAVED_NAME(engine::Guid, "Guid", "Guid");
DECLARE_SAVED_NAME(engine::DateTime, "System.DateTime", "DateTime");
