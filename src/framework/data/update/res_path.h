#pragma once

#include <filesystem>
#include <string>
#include <string_view>

/// Where replacements for the game's resources are kept, and what their files are called.
namespace Zanvo::ResPath {

inline constexpr std::string_view Extension = ".asset";
inline constexpr std::string_view VersionFileNameWithoutExtrnsion = "Version";
inline constexpr std::string_view VersionFileName = "Version.asset";

/// The folder of replacements; made when it is missing.
std::filesystem::path UpdatePath();
/// The folder of files that are read as they stand: the game's own, or else one made in the data folder.
std::filesystem::path AssetBundlePath();
inline std::filesystem::path VersionFilePath() {
    return AssetBundlePath() / VersionFileName;
}

/// The key of a resource or of its replacement: "Icons\Coin.asset" and "/Icons/Coin" both give "Icons/Coin".
std::string GetResPath(std::string_view fullPath);
/// With forward slashes, and no doubled ones. `lowerFileName` lowers the name's case only where a folder stands before
/// it.
std::string FormatAssetPath(std::string_view filePath, bool lowerFileName);
/// With the digest of the file's name, in lower case, in place of that name.
std::string GetEncryptFilePath(std::string_view path);
std::string ReExtension(std::string_view path, std::string_view extension);
std::string_view FileName(std::string_view path);

}  // namespace Zanvo::ResPath
