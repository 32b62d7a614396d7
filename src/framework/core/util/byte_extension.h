#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "framework/core/util/encoding.h"
#include "framework/core/util/memory_stream.h"

/// Helpers for raw bytes.
namespace Zanvo::ByteExtension {

/// "0A"
std::string ToHex(std::uint8_t b);
/// "0AFF"
std::string ToHex(std::string_view bytes);
/// "0A FF "
std::string ToHexWithSpace(std::string_view bytes);
/// "0A-FF"
std::string ToString(std::string_view bytes, int startIndex = 0);

std::string ToBase64String(std::string_view bytes);
/// Passes over white space. Throws std::invalid_argument for anything else that is not Base64.
std::string FromBase64String(std::string_view text);

/// In the device's byte order. They throw std::out_of_range unless the whole value lies within the bytes.
std::int32_t ToInt(std::string_view bytes, int startIndex);
std::int64_t ToLong(std::string_view bytes, int startIndex);
char16_t ToChar(std::string_view bytes, int startIndex);
float ToFloat(std::string_view bytes, int startIndex);
double ToDouble(std::string_view bytes, int startIndex);
bool ToBoolean(std::string_view bytes, int startIndex);

std::string Decode(std::string_view bytes, Encoding encoding);
/// The raw digest by "MD5", "SHA256" and the like, or by SHA-1 without a name. Nothing for an unknown name.
std::optional<std::string> Hash(std::string_view bytes, std::string_view hashName = {});

/// Bit 0 is the lowest. The index is taken modulo 32, and from 8 up it names no bit.
bool GetBit(std::uint8_t b, int index);
std::uint8_t SetBit(std::uint8_t b, int index);
std::uint8_t ClearBit(std::uint8_t b, int index);
std::uint8_t ReverseBit(std::uint8_t b, int index);

void Save(std::string_view bytes, const std::filesystem::path& path);
MemoryStream ToMemoryStream(std::span<char> bytes);

}  // namespace Zanvo::ByteExtension
