#pragma once

#include <memory>
#include <optional>
#include <span>

#include "engine/core/ref.h"
#include "engine/reflect/text_codec.h"

namespace engine {

/// Matches `Template<...>`.
template <class T, template <class...> class Template>
inline constexpr bool kIsA = false;
template <template <class...> class Template, class... Parameters>
inline constexpr bool kIsA<Template<Parameters...>, Template> = true;

/// A view of one value on its way to a method whose signature the caller does not know. It must not outlive the value.
///
/// Numbers and enumerations convert to each other, and texts to whatever has a TextCodec. An Object can be passed as
/// a reference, pointer, Ref or shared_ptr, and taken as any of the first three; taking a shared_ptr needs one passed.
class Argument {
public:
    /// A missing argument, which converts to any type's default.
    Argument() = default;
    Argument(std::nullptr_t) {}

    template <class T>
    Argument(const T& value) : address(&value), type(&typeid(T)) {
        if constexpr (std::is_arithmetic_v<T>) {
            number = value;
        } else if constexpr (std::is_enum_v<T>) {
            number = static_cast<int>(value);
        } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
            text = value;
        } else if constexpr (std::is_base_of_v<Object, T>) {
            object = const_cast<T*>(&value);
        } else if constexpr (std::is_convertible_v<T, Object*>) {
            object = value;
        } else if constexpr (kIsA<T, Ref>) {
            object = const_cast<Object*>(static_cast<const Object*>(value.Get()));
        } else if constexpr (std::is_convertible_v<T, std::shared_ptr<Object>>) {
            object = value.get();
            share = [](const void* pointer) -> std::shared_ptr<Object> { return *static_cast<const T*>(pointer); };
        }
    }

    /// The value itself, if it is a T or an object derived from T.
    template <class T>
    const T* Find() const {
        if constexpr (std::is_base_of_v<Object, T>) {
            return dynamic_cast<const T*>(object.value_or(nullptr));
        } else {
            return type && *type == typeid(T) ? static_cast<const T*>(address) : nullptr;
        }
    }

    /// The value converted to a T. Throws when there is no such conversion.
    template <class T>
    T As() const {
        if (const T* same = Find<T>()) {
            return *same;
        }
        T result{};
        if (!IsNothing() && !ConvertTo(result)) {
            ThrowMismatch(typeid(T));
        }
        return result;
    }

    [[noreturn]] void ThrowMismatch(const std::type_info& wanted) const;

private:
    bool IsNothing() const { return !type || (object && !*object); }

    template <class T>
    bool ConvertTo(T& result) const {
        if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>) {
            if (number) {
                result = FromNumber<T>();
                return true;
            }
        }
        if constexpr (HasTextCodec<T>) {
            return text && TextCodec<T>::Parse(*text, result);
        } else if constexpr (std::is_same_v<T, std::string_view>) {
            result = text.value_or("");
            return text.has_value();
        } else if constexpr (kIsA<T, Ref>) {
            result = Ref<Object>(object.value_or(nullptr)).As<std::remove_pointer_t<decltype(result.Get())>>();
            return static_cast<bool>(result);
        } else if constexpr (std::is_convertible_v<T, const Object*>) {
            result = dynamic_cast<T>(object.value_or(nullptr));
            return result != nullptr;
        } else if constexpr (std::is_convertible_v<T, std::shared_ptr<const Object>>) {
            result = share ? std::dynamic_pointer_cast<typename T::element_type>(share(address)) : nullptr;
            return result != nullptr;
        } else {
            return false;
        }
    }

    template <class T>
    T FromNumber() const {
        if constexpr (std::is_enum_v<T>) {
            return static_cast<T>(Truncate(*number));
        } else if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
            return Truncate<T>(*number);
        } else {
            return static_cast<T>(*number);
        }
    }

    const void* address = nullptr;
    const std::type_info* type = nullptr;
    std::optional<double> number;
    std::optional<std::string_view> text;
    std::optional<Object*> object;
    std::shared_ptr<Object> (*share)(const void* address) = nullptr;
};

using Arguments = std::span<const Argument>;

}  // namespace engine
