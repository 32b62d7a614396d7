#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "framework/framework.h"

/// The gzip format. A damaged stream and a file that cannot be read or written throw std::runtime_error.
namespace Zanvo::CompressUtil {

std::string Compress(std::string_view inputBytes);
std::string Decompress(std::string_view inputBytes);

/// Writes "name.gz" beside the file, or beside each file of the folder. Passes over hidden and ".gz" files.
void Compress(const std::filesystem::directory_entry& fileOrFolder);
/// Writes "name" beside "name.gz", or beside each such file of the folder. A failure leaves the target as it was.
void Decompress(const std::filesystem::directory_entry& fileOrFolder);

}  // namespace Zanvo::CompressUtil
