#include "engine/core/guid.h"

#include <charconv>
#include <random>

#include <fmt/format.h>

#include "engine/core/per_engine.h"
#include "engine/platform/platform.h"

namespace engine {
namespace {

constexpr std::size_t kTextLength = 36;

bool StartsGroup(std::size_t byte) {
    return byte == 4 || byte == 6 || byte == 8 || byte == 10;
}

struct GuidSource {
    // The clock is mixed in so that a second run with the same seed does not meet the identities in its own save.
    std::mt19937_64 random{Platform::Current().seed ^ static_cast<std::uint64_t>(Clock::UtcNow().Ticks())};
};

}  // namespace

Guid Guid::New() {
    Guid guid;
    for (std::uint8_t& byte : guid.bytes) {
        byte = static_cast<std::uint8_t>(PerEngine<GuidSource>().random());
    }
    // The marks of a random identity: version 4, variant 1.
    guid.bytes[6] = (guid.bytes[6] & 0x0f) | 0x40;
    guid.bytes[8] = (guid.bytes[8] & 0x3f) | 0x80;
    return guid;
}

std::optional<Guid> Guid::Parse(std::string_view text) {
    if (text.size() != kTextLength) {
        return std::nullopt;
    }
    Guid guid;
    const char* next = text.data();
    for (std::size_t index = 0; index < guid.bytes.size(); ++index, next += 2) {
        if (StartsGroup(index) && *next++ != '-') {
            return std::nullopt;
        }
        if (std::from_chars(next, next + 2, guid.bytes[index], 16).ptr != next + 2) {
            return std::nullopt;
        }
    }
    return guid;
}

std::string Guid::ToString() const {
    std::string text;
    for (std::size_t index = 0; index < bytes.size(); ++index) {
        text += fmt::format("{}{:02x}", StartsGroup(index) ? "-" : "", bytes[index]);
    }
    return text;
}

}  // namespace engine
