#pragma once

#include "engine/reflect/type.h"
#include "framework/core/util/cast_type.h"

/// Reaches an object's described members by name. A property is a pair of actions, `Speed` and `SetSpeed`, or else
/// a field. Asking for a member as a type that it does not have throws.
namespace Zanvo::ObjectExtension {

/// Null when the class has no such field.
void* FindField(const Object& obj, std::string_view fieldName, const std::type_info& wanted);

/// The result is empty when there is no such action, or it returns nothing.
std::any InvokeMethod(Object& obj, std::string_view methodName, Arguments param = {});

template <class T>
std::optional<T> GetField(const Object& obj, std::string_view fieldName) {
    const T* field = static_cast<const T*>(FindField(obj, fieldName, typeid(T)));
    return field ? std::optional(*field) : std::nullopt;
}

/// Returns whether there is such a field.
template <class T>
bool SetField(Object& obj, std::string_view fieldName, const T& value) {
    T* field = static_cast<T*>(FindField(obj, fieldName, typeid(T)));
    if (field) {
        *field = value;
    }
    return field != nullptr;
}

template <class T>
std::optional<T> GetProperty(Object& obj, std::string_view propertyName) {
    const std::any value = InvokeMethod(obj, propertyName);
    return value.has_value() ? std::any_cast<T>(value) : GetField<T>(obj, propertyName);
}

/// Returns whether there is such a property.
template <class T>
bool SetProperty(Object& obj, std::string_view propertyName, const T& value) {
    const Method* setter = ClassOf(obj).FindAction(fmt::format("Set{}", propertyName));
    if (!setter) {
        return SetField(obj, propertyName, value);
    }
    setter->Invoke(obj, std::array{Argument(value)});
    return true;
}

}  // namespace Zanvo::ObjectExtension
