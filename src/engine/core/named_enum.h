#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "engine/core/saved_name.h"

/// Declares `enum class Name` and keeps the names of its values, for data files, logs and the save. Explicit values
/// must be decimal literals: NAMED_ENUM(Phase, Init, Ready = 5, Gaming);
#define NAMED_ENUM(Name, ...) ENGINE_DECLARE_NAMED_ENUM(inline, #Name, Name, __VA_ARGS__)
/// The same, inside a class.
#define NAMED_MEMBER_ENUM(Name, ...) ENGINE_DECLARE_NAMED_ENUM(friend, #Name, Name, __VA_ARGS__)
/// The same, for one that a save records under another name than its own, such as "Element+State" for the State of
/// Element, when another saved enumeration has its name.
#define NAMED_MEMBER_ENUM_SAVED_AS(saved, Name, ...) ENGINE_DECLARE_NAMED_ENUM(friend, saved, Name, __VA_ARGS__)

#define ENGINE_DECLARE_NAMED_ENUM(linkage, saved, Name, ...)                                    \
    enum class Name { __VA_ARGS__ };                                                            \
    [[maybe_unused]] linkage const char* EnumDeclaration(Name /*overload*/) {                   \
        return #__VA_ARGS__;                                                                    \
    }                                                                                           \
    [[maybe_unused]] linkage constexpr engine::SavedTypeName EnumSavedName(Name /*overload*/) { \
        return {saved, #Name};                                                                  \
    }                                                                                           \
    static_assert(true)

namespace engine {

template <class T>
concept NamedEnum = std::is_enum_v<T> && requires(T value) {
    EnumDeclaration(value);
};

/// The names and values of one enumeration, in the order of its declaration.
class EnumTable {
public:
    struct Entry {
        std::string_view name;
        int value;
    };

    explicit EnumTable(std::string_view declaration);

    template <NamedEnum Enum>
    static const EnumTable& Of() {
        static const EnumTable table(EnumDeclaration(Enum{}));
        return table;
    }

    std::span<const Entry> Entries() const { return entries; }
    std::optional<int> Find(std::string_view name) const;
    /// A value without a name is spelled as its number.
    std::string NameOf(int value) const;

private:
    std::vector<Entry> entries;
};

template <NamedEnum Enum>
std::string EnumName(Enum value) {
    return EnumTable::Of<Enum>().NameOf(static_cast<int>(value));
}

template <NamedEnum Enum>
std::optional<Enum> EnumFromName(std::string_view name) {
    const std::optional<int> value = EnumTable::Of<Enum>().Find(name);
    return value ? std::optional(static_cast<Enum>(*value)) : std::nullopt;
}

template <NamedEnum Enum>
std::vector<Enum> EnumValues() {
    std::vector<Enum> values;
    for (const EnumTable::Entry& entry : EnumTable::Of<Enum>().Entries()) {
        values.push_back(static_cast<Enum>(entry.value));
    }
    return values;
}

}  // namespace engine

template <engine::NamedEnum Enum>
struct fmt::formatter<Enum> : fmt::formatter<std::string_view> {
    auto format(Enum value, fmt::format_context& context) const {
        return fmt::formatter<std::string_view>::format(engine::EnumName(value), context);
    }
};
