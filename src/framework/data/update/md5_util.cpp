/*
 * Writes MD5 digests as hexadecimal text and shortens them to six characters for compact names.
 */
#include "framework/data/update/md5_util.h"

#include <fmt/format.h>

#include "engine/core/files.h"
#include "framework/core/util/byte_extension.h"

namespace Zanvo::MD5Util {

std::string GetMD5(std::string_view bytes) {
    const std::string digest = ByteExtension::Hash(bytes, "MD5").value();
    // Unsigned bytes keep values from 128 up from printing as negative numbers.
    return fmt::format("{:02x}", fmt::join(std::vector<unsigned char>(digest.begin(), digest.end()), ""));
}

std::string GetMD5FormFile(const std::filesystem::path& filePath) {
    return GetMD5(engine::ReadFileOrThrow(filePath));
}

std::string GetShortMd5(std::string_view text) {
    constexpr std::string_view kAlphabet = "0123456789abcdefghijklmnopqrstuv";
    const auto lead = static_cast<std::int32_t>(std::stoul(GetMD5(text).substr(0, 8), nullptr, 16));
    // Widened first, because the magnitude of the lowest 32-bit number does not fit in 32 bits.
    const std::int64_t magnitude = std::abs(std::int64_t{lead});
    std::string code;
    for (int shift = 25; shift >= 0; shift -= 5) {
        // Five bits per character, highest first: a magnitude of 42 gives "00001a".
        code += kAlphabet[magnitude >> shift & 31];
    }
    return code;
}

}  // namespace Zanvo::MD5Util
