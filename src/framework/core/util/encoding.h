#pragma once

#include <string>
#include <string_view>

#include "framework/framework.h"

// Texts are UTF-8 throughout, and raw bytes are held in std::string too.
namespace Zanvo {

/// Malformed bytes become U+FFFD.
std::u32string ToCodePoints(std::string_view text);
std::string ToUtf8(std::u32string_view codePoints);
bool IsValidUtf8(std::string_view text);
/// Each malformed sequence becomes one U+FFFD, as a strict reader that does not refuse them reads it.
std::string ToValidUtf8(std::string_view text);

/// A way of storing text as bytes. Both conversions throw std::invalid_argument for a name that is not known.
struct Encoding {
    static constexpr Encoding Utf8() { return {"UTF-8"}; }
    static constexpr Encoding Utf16() { return {"UTF-16LE"}; }
    static constexpr Encoding Ascii() { return {"ASCII"}; }
    static constexpr Encoding CodePage936() { return {"CP936"}; }

    /// A character that this encoding lacks becomes "?".
    std::string GetBytes(std::string_view text) const;
    /// A byte that makes no sense becomes U+FFFD.
    std::string GetString(std::string_view bytes) const;

    /// As iconv knows it.
    const char* name;
};

}  // namespace Zanvo
