/*
 * Parses dotted version numbers into integers, and compares and prints them part by part.
 */
#include "app/save/version.h"

#include <fmt/format.h>

#include "engine/core/numbers.h"
#include "engine/core/strings.h"

namespace fendrake {

Version::Version(std::string_view version) {
    for (const std::string_view part : engine::Split(version, '.')) {
        const std::optional<int> number = engine::ParseNumber<int>(part);
        // One bad part rejects the whole text: "1.x" throws, and no Version comes to exist.
        num_array.push_back(number ? *number : throw std::invalid_argument(fmt::format("'{}' is no version", version)));
    }
}

int Version::CompareTo(const Version& other) const {
    const auto partOf = [](const Version& version, int index) {
        return index < version.Length() ? version.num_array[index] : 0;
    };
    for (int index = 0; index < std::max(Length(), other.Length()); ++index) {
        if (partOf(*this, index) != partOf(other, index)) {
            // The first difference decides, by number and not by text: 1.10 against 1.9 gives 1,
            // since 10 > 9.
            return partOf(*this, index) < partOf(other, index) ? -1 : 1;
        }
    }
    return 0;
}

std::string Version::ToString() const {
    // Trailing zeros stay, so versions that compare equal can print differently.
    return fmt::to_string(fmt::join(num_array, "."));
}

}  // namespace fendrake
