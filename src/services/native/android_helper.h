/*
 * Wraps a platform class and the object made by its static factory, so that callers work with C++
 * types instead of NativeValue. The constructor finds the class and calls the factory; after that,
 * instance calls go to JavaInstance and static ones to JavaClass. Results pass through As, which
 * converts nothing.
 */
#pragma once

#include "services/native/native_object.h"

namespace Zanvo::CrossPlatform {

/// The object that a platform class's static factory returns, with typed results. A wrong name or type throws.
class AndroidHelper {
public:
    AndroidHelper(std::string packageName, std::string staticMethodName)
        : PackageName(std::move(packageName)),
          StaticMethodName(std::move(staticMethodName)),
          JavaClass(NativeObject::FindClass(PackageName)),
          JavaInstance(std::get<NativeRef>(JavaClass->Call(StaticMethodName))) {}

    template <class T = void>
    T Invoke(std::string_view methodName, const NativeArguments& args = {}) const {
        return As<T>(JavaInstance->Call(methodName, args));
    }

    /// Passes the method's own name, then the texts as one array.
    void InvokeWithTexts(std::string_view methodName, std::vector<std::string> values) const {
        // Makes exactly two arguments however many texts there are: "Show" with "a" and "b" passes
        // "Show" and the array of both.
        Invoke(methodName, {std::string(methodName), std::move(values)});
    }

    template <class T = void>
    T InvokeStatic(std::string_view methodName, const NativeArguments& args = {}) const {
        return As<T>(JavaClass->Call(methodName, args));
    }

    template <class T>
    T Get(std::string_view fieldName) const {
        return As<T>(JavaInstance->Field(fieldName));
    }
    // The field must exist already, since Field throws for an unknown name. The assignment may
    // change the type that the field holds.
    void Set(std::string_view fieldName, NativeValue value) const { JavaInstance->Field(fieldName) = std::move(value); }

    template <class T>
    T GetStatic(std::string_view fieldName) const {
        return As<T>(JavaClass->Field(fieldName));
    }
    void SetStatic(std::string_view fieldName, NativeValue value) const {
        JavaClass->Field(fieldName) = std::move(value);
    }

    // The order of these four matters: members are initialised as declared, and JavaClass reads
    // PackageName, then JavaInstance reads JavaClass and StaticMethodName.
    const std::string PackageName;
    const std::string StaticMethodName;
    const NativeRef JavaClass;
    const NativeRef JavaInstance;

private:
    // For void the result is ignored, whatever it holds. Otherwise T must be the very alternative
    // held: asking for bool when the method returned an int throws std::bad_variant_access.
    template <class T>
    static T As([[maybe_unused]] const NativeValue& value) {
        if constexpr (!std::is_void_v<T>) {
            return std::get<T>(value);
        }
    }
};

}  // namespace Zanvo::CrossPlatform
