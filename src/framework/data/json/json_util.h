#pragma once

#include <string>
#include <string_view>

#include "engine/reflect/type.h"
#include "framework/framework.h"

namespace Zanvo::JsonUtil {

/// Puts the members of compact JSON on lines of their own, indented with tabs.
std::string Format(std::string_view jsonString);
/// Drops all white space outside strings.
std::string MergeOneLine(std::string_view jsonString);

std::string ToJson(const ValueType& type, const void* value);
void ToObject(std::string_view jsonString, const ValueType& type, void* value);

/// Compact JSON of anything that can be a field. A class is written as its described and saved fields, and an
/// enumeration as its number; Refs and events are left out as null.
template <class T>
std::string ToJson(const T& obj) {
    return ToJson(ValueTypeOf<T>(), &obj);
}

/// Members that the text lacks keep their defaults, and unknown ones are ignored. Throws JsonException.
template <class T>
T ToObject(std::string_view jsonString) {
    T obj{};
    ToObject(jsonString, ValueTypeOf<T>(), &obj);
    return obj;
}

}  // namespace Zanvo::JsonUtil
