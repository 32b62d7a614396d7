#pragma once

#include <source_location>

#include "framework/core/reflection/member_access.h"

/// Questions about described classes.
namespace Zanvo::ReflectionUtil {

// Attributes through which a class describes more of itself: `type.Attribute(StaticField{"kLimit", &kLimit})`.
struct StaticField {
    std::string_view name;
    std::any address;
};

struct StaticMethod {
    std::string_view name;
    std::any function;
};

struct MethodAttribute {
    std::string_view method;
    std::any attribute;
};

/// The class's own attributes of that kind, in the order they were given.
template <class T>
std::vector<const T*> GetAttributes(const ClassType& type) {
    std::vector<const T*> found;
    for (const std::any& attribute : type.attributes) {
        if (const T* match = std::any_cast<T>(&attribute)) {
            found.push_back(match);
        }
    }
    return found;
}

/// The first of them, or null.
template <class T>
const T* GetAttribute(const ClassType& type) {
    const std::vector<const T*> found = GetAttributes<T>(type);
    return found.empty() ? nullptr : found.front();
}

template <class T>
const T* GetAttribute(const ClassType& type, std::string_view method) {
    for (const MethodAttribute* entry : GetAttributes<MethodAttribute>(type)) {
        if (const T* match = std::any_cast<T>(&entry->attribute); match && entry->method == method) {
            return match;
        }
    }
    return nullptr;
}

std::vector<const StaticField*> GetAllStaticFields(const ClassType& type);
std::vector<const StaticMethod*> GetStaticMethods(const ClassType& type);

[[noreturn]] void ThrowNoProperty(const Object& target, std::string_view propertyName);

namespace boxing {

/// The property by CastType, provided that it is one of the `Stored` types.
template <class T, class... Stored>
T CastProperty(Object& target, std::string_view propertyName) {
    const std::any computed = ObjectExtension::InvokeMethod(target, propertyName);
    const FieldInfo* field = ClassOf(target).FindField(propertyName);
    if (!computed.has_value() && !field) {
        ThrowNoProperty(target, propertyName);
    }
    T result = ObjectExtension::CastType<T>(nullptr);
    const auto castFrom = [&]<class From>(const From* value) {
        if (!computed.has_value() && field->type().id == typeid(From)) {
            value = static_cast<const From*>(field->In(AddressOf(target)));
        }
        if (value) {
            result = ObjectExtension::CastType<T>(*value);
        }
    };
    (castFrom(std::any_cast<Stored>(&computed)), ...);
    return result;
}

}  // namespace boxing

/// The property, converted by CastType; zero without a target. Throws when the target has no such property.
template <class T>
T GetValue(Ref<Object> target, std::string_view propertyName) {
    return target
               ? boxing::CastProperty<T, T, bool, int, std::int64_t, float, double, std::string>(*target, propertyName)
               : ObjectExtension::CastType<T>(nullptr);
}

/// False without a target. Throws when the target has no such property.
template <class T>
bool SetValue(Ref<Object> target, std::string_view propertyName, const T& value) {
    if (target && !ObjectExtension::SetProperty(*target, propertyName, value)) {
        ThrowNoProperty(*target, propertyName);
    }
    return static_cast<bool>(target);
}

/// A class is no subclass of itself.
bool IsSubClass(const ClassType& type, const ClassType& baseType);
/// Among the registered classes, in their order.
std::vector<const ClassType*> GetSubClasses(const ClassType& type);
/// The registered classes whose full name contains the text anywhere.
std::vector<const ClassType*> GetClassesInNamespace(std::string_view namespcae);

/// The signature of the calling function.
std::string GetCurrentMethod(std::source_location caller = std::source_location::current());
/// The signature of that function's caller; empty for one that is private to its source file.
std::string GetFatherMethod();

}  // namespace Zanvo::ReflectionUtil
