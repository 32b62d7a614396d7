/*
 * Finds which members of a class carry a mark of a given C++ type. The field, property and method
 * queries differ only in the member list they hand to MarkedAmong, which does the matching by
 * name. The results hold pointers to the marks inside the class's own attributes, not copies.
 */
#pragma once

#include "app/app.h"
#include "engine/core/ordered_map.h"
#include "framework/core/reflection/reflection_util.h"

/// The members that a class marks with `type.Attribute(MethodAttribute{"name", mark})`.
namespace fendrake::Extend {

template <class T>
using MarksByMember = OrderedMap<std::string_view, std::vector<const T*>>;

/// Those of `members` that carry a T, each with all that it carries.
template <class T>
MarksByMember<T> MarkedAmong(const auto& members, const ClassType& type) {
    MarksByMember<T> marked;
    for (const auto* entry : Zanvo::ReflectionUtil::GetAttributes<Zanvo::ReflectionUtil::MethodAttribute>(type)) {
        // The pointer form of any_cast gives null for another type instead of throwing. The match
        // is exact: a mark of a class derived from T is not found.
        const T* mark = std::any_cast<T>(&entry->attribute);
        // An attribute names its member only by text, so one that names a method is passed over
        // when `members` are the fields.
        if (mark && std::ranges::any_of(members, [&](const auto& member) { return member.name == entry->method; })) {
            marked[entry->method].push_back(mark);
        }
    }
    return marked;
}

template <class T>
MarksByMember<T> GetFieldsIsDefined(const ClassType& type) {
    return MarkedAmong<T>(type.fields, type);
}

template <class T>
MarksByMember<T> GetPropertiesDefined(const ClassType& type) {
    return MarkedAmong<T>(type.savedProperties, type);
}

template <class T>
MarksByMember<T> GetMethodsIsDefined(const ClassType& type) {
    return MarkedAmong<T>(type.actions, type);
}

/// Throws for a method that carries two.
template <class T>
OrderedMap<std::string_view, const T*> GetMethodIsDefined(const ClassType& type) {
    OrderedMap<std::string_view, const T*> marked;
    for (const auto& [method, marks] : GetMethodsIsDefined<T>(type)) {
        if (marks.size() > 1) {
            throw std::invalid_argument(fmt::format("{}.{} is marked twice", type.name, method));
        }
        // A list exists only because MarkedAmong pushed a mark into it, so front() has an element.
        marked[method] = marks.front();
    }
    return marked;
}

}  // namespace fendrake::Extend
