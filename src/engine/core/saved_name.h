#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

/// The name under which a type is recorded in a save, chosen once where the type is declared, so that no compiler's
/// spelling ever reaches a save; and the spelling that builds before that choice recorded, which reading still takes.
struct SavedTypeName {
    std::string_view name;
    std::string_view former;
};

/// Specialise it, with DECLARE_SAVED_NAME, for a value type that a save may hold. Enumerations take theirs from their
/// declaration.
template <class T>
struct SavedNameFor;

#define DECLARE_SAVED_NAME(Value, name, former)                         \
    template <>                                                         \
    struct engine::SavedNameFor<Value> {                                \
        static constexpr engine::SavedTypeName value{(name), (former)}; \
    }

}  // namespace engine

DECLARE_SAVED_NAME(bool, "System.Boolean", "bool");
DECLARE_SAVED_NAME(std::int32_t, "System.Int32", "int");
DECLARE_SAVED_NAME(std::int64_t, "System.Int64", "long");
DECLARE_SAVED_NAME(float, "System.Single", "float");
DECLARE_SAVED_NAME(double, "System.Double", "double");
DECLARE_SAVED_NAME(std::string, "System.String", "string");
