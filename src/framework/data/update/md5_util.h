#pragma once

#include <filesystem>
#include <string>
#include <string_view>

/// Digests that name files. They protect nothing.
namespace Zanvo::MD5Util {

/// 32 lower-case hexadecimal digits.
std::string GetMD5(std::string_view bytes);
/// Throws when the file cannot be read.
std::string GetMD5FormFile(const std::filesystem::path& filePath);
/// Six of the characters 0 to 9 and a to v.
std::string GetShortMd5(std::string_view text);

}  // namespace Zanvo::MD5Util
