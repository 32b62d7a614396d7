#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// A 128-bit identity. The default one is empty.
struct Guid {
    /// In the order of the text form.
    std::array<std::uint8_t, 16> bytes{};

    /// A random identity. It follows from the platform's seed and start time, so a repeated run repeats it.
    static Guid New();
    static std::optional<Guid> Parse(std::string_view text);

    bool IsEmpty() const { return *this == Guid{}; }
    /// "0f8fad5b-d9cb-469f-a165-70867728950e"
    std::string ToString() const;

    auto operator<=>(const Guid&) const = default;
};

}  // namespace engine
