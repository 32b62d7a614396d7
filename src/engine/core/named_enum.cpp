/*
 * Turns the text of an enumerator list into name and value pairs, then answers lookups in both
 * directions by linear search.
 */
#include "engine/core/named_enum.h"

#include <algorithm>

#include "engine/core/numbers.h"
#include "engine/core/strings.h"

namespace engine {

// The entries are views, so the text of `declaration` must outlive the table.
EnumTable::EnumTable(std::string_view declaration) {
    int value = 0;
    for (const std::string_view enumerator : Split(declaration, ',')) {
        const std::vector<std::string_view> sides = Split(enumerator, '=');
        if (sides.size() == 2) {
            value = ParseNumber<int>(Trim(sides[1])).value();
        }
        // Counting goes on from the last value: "Init, Ready = 5, Gaming" gives 0, 5 and 6. The
        // empty name after a trailing comma is skipped.
        if (const std::string_view name = Trim(sides[0]); !name.empty()) {
            entries.push_back({name, value++});
        }
    }
}

std::optional<int> EnumTable::Find(std::string_view name) const {
    const auto entry = std::ranges::find(entries, name, &Entry::name);
    return entry == entries.end() ? std::nullopt : std::optional(entry->value);
}

std::string EnumTable::NameOf(int value) const {
    // Of two names with one value, the first declared wins.
    const auto entry = std::ranges::find(entries, value, &Entry::value);
    return entry == entries.end() ? std::to_string(value) : std::string(entry->name);
}

}  // namespace engine
