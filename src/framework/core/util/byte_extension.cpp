/*
 * Converts raw bytes, held in strings, to and from hex, Base64, numbers and digests. The hex
 * functions share JoinedHex, the number readers share Read with its bounds check, and the bit
 * functions share Mask. Base64 and digests come from OpenSSL, whose unsigned pointers the two
 * Unsigned overloads supply. Nothing is kept between calls.
 */
#include "framework/core/util/byte_extension.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include <fmt/format.h>
#include <openssl/evp.h>

#include "engine/core/files.h"

namespace Zanvo::ByteExtension {
namespace {

const unsigned char* Unsigned(const char* bytes) {
    return reinterpret_cast<const unsigned char*>(bytes);
}

unsigned char* Unsigned(char* bytes) {
    return reinterpret_cast<unsigned char*>(bytes);
}

std::string JoinedHex(std::string_view bytes, std::string_view separator) {
    // The format applies to each byte in turn; seen as unsigned, a byte gives two digits from 00
    // to FF and never a minus sign.
    return fmt::format("{:02X}", fmt::join(std::span(Unsigned(bytes.data()), bytes.size()), separator));
}

template <class T>
T Read(std::string_view bytes, int startIndex) {
    // The negative test must come first: the sum is unsigned, so -1 with a 4-byte value would come
    // to 3 and pass. In 8 bytes, a 4-byte value fits at 4 but not at 5.
    if (startIndex < 0 || startIndex + sizeof(T) > bytes.size()) {
        throw std::out_of_range(fmt::format("{} bytes hold no value of {} at {}", bytes.size(), sizeof(T), startIndex));
    }
    T value;
    // Copied rather than read through a cast pointer, since startIndex need not be aligned for T.
    std::memcpy(&value, bytes.data() + startIndex, sizeof value);
    return value;
}

bool IsBase64Digit(char digit) {
    return (digit >= 'A' && digit <= 'Z') || (digit >= 'a' && digit <= 'z') || (digit >= '0' && digit <= '9') ||
           digit == '+' || digit == '/';
}

std::uint8_t Mask(int index) {
    // The cast drops bits 8 to 31: index 3 gives 8, index 8 gives 0, and index 32 wraps round to
    // bit 0. With a mask of 0, GetBit is false and the other three return the byte unchanged.
    return static_cast<std::uint8_t>(1u << (index & 31));
}

}  // namespace

std::string ToHex(std::uint8_t b) {
    return fmt::format("{:02X}", b);
}

std::string ToHex(std::string_view bytes) {
    return JoinedHex(bytes, "");
}

std::string ToHexWithSpace(std::string_view bytes) {
    // The separator goes only between bytes, so the last space is added here; empty input must not
    // yield a lone space.
    return bytes.empty() ? "" : JoinedHex(bytes, " ") + ' ';
}

// A start equal to the length gives an empty text; one beyond it, or a negative one, makes substr
// throw std::out_of_range.
std::string ToString(std::string_view bytes, int startIndex) {
    return JoinedHex(bytes.substr(startIndex), "-");
}

std::string ToBase64String(std::string_view bytes) {
    // Four digits for each started group of three bytes, and one more for the NUL that
    // EVP_EncodeBlock writes. For 4 bytes that is 8 + 1; the resize then cuts the NUL off. The
    // byte count must fit an int.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(Unsigned(text.data()), Unsigned(bytes.data()), static_cast<int>(bytes.size())));
    return text;
}

std::string FromBase64String(std::string_view text) {
    std::string digits(text);
    std::erase_if(digits, [](unsigned char digit) { return std::isspace(digit); });
    // OpenSSL would take "=" anywhere, and counts the padding among the bytes.
    const std::size_t padding = digits.ends_with("==") ? 2 : digits.ends_with('=');
    if (digits.size() % 4 != 0 || !std::all_of(digits.begin(), digits.end() - padding, IsBase64Digit)) {
        throw std::invalid_argument("the text is not Base64");
    }
    std::string bytes(digits.size() / 4 * 3, '\0');
    EVP_DecodeBlock(Unsigned(bytes.data()), Unsigned(digits.data()), static_cast<int>(digits.size()));
    // Each group decodes to three bytes, the padding as zeros: "QQ==" gives 3 bytes, of which 1
    // remains.
    bytes.resize(bytes.size() - padding);
    return bytes;
}

std::int32_t ToInt(std::string_view bytes, int startIndex) {
    return Read<std::int32_t>(bytes, startIndex);
}

std::int64_t ToLong(std::string_view bytes, int startIndex) {
    return Read<std::int64_t>(bytes, startIndex);
}

char16_t ToChar(std::string_view bytes, int startIndex) {
    return Read<char16_t>(bytes, startIndex);
}

float ToFloat(std::string_view bytes, int startIndex) {
    return Read<float>(bytes, startIndex);
}

double ToDouble(std::string_view bytes, int startIndex) {
    return Read<double>(bytes, startIndex);
}

bool ToBoolean(std::string_view bytes, int startIndex) {
    return Read<char>(bytes, startIndex) != 0;
}

std::string Decode(std::string_view bytes, Encoding encoding) {
    return encoding.GetString(bytes);
}

std::optional<std::string> Hash(std::string_view bytes, std::string_view hashName) {
    // Copied into a string because OpenSSL needs a terminating NUL, which a string_view doesn't
    // promise.
    const std::string name(hashName.empty() || hashName == "SHA" ? "SHA1" : hashName);
    std::string digest(EVP_MAX_MD_SIZE, '\0');
    std::size_t size = 0;
    if (!EVP_Q_digest(nullptr, name.c_str(), nullptr, bytes.data(), bytes.size(), Unsigned(digest.data()), &size)) {
        return std::nullopt;
    }
    // The buffer has room for the longest digest, so it is cut to the real size, such as 32 bytes
    // for SHA256.
    return digest.substr(0, size);
}

bool GetBit(std::uint8_t b, int index) {
    return (b & Mask(index)) != 0;
}

std::uint8_t SetBit(std::uint8_t b, int index) {
    return b | Mask(index);
}

std::uint8_t ClearBit(std::uint8_t b, int index) {
    return b & ~Mask(index);
}

// Flips the bit, so a second call with the same index restores the byte: 0x0A with index 0 gives
// 0x0B, then 0x0A again.
std::uint8_t ReverseBit(std::uint8_t b, int index) {
    return b ^ Mask(index);
}

void Save(std::string_view bytes, const std::filesystem::path& path) {
    WriteFile(path, bytes);
}

MemoryStream ToMemoryStream(std::span<char> bytes) {
    return MemoryStream(bytes);
}

}  // namespace Zanvo::ByteExtension
