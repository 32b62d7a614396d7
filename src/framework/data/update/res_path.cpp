#include "framework/data/update/res_path.h"

#include "engine/assets/resources.h"
#include "engine/platform/platform.h"
#include "framework/data/update/md5_util.h"
#include "framework/framework.h"

namespace Zanvo::ResPath {
namespace {

constexpr std::string_view kStreamingFolder = "StreamingAssets";

std::string Replaced(std::string text, std::string_view old, std::string_view with) {
    for (std::size_t at = text.find(old); at != text.npos; at = text.find(old, at + with.size())) {
        text.replace(at, old.size(), with);
    }
    return text;
}

std::string Lowered(std::string_view text) {
    std::string lowered(text);
    std::ranges::transform(lowered, lowered.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return lowered;
}

/// With its last separator.
std::string FolderOf(std::string_view path) {
    return std::string(path.substr(0, path.size() - FileName(path).size()));
}

std::filesystem::path DataSubfolder(std::string_view name) {
    const std::filesystem::path folder = Platform::Current().dataFolder / name;
    std::filesystem::create_directories(folder);
    return folder;
}

}  // namespace

std::filesystem::path UpdatePath() {
    return DataSubfolder("Update");
}

std::filesystem::path AssetBundlePath() {
    const std::optional<std::filesystem::path> shipped = Resources::FindFile(kStreamingFolder);
    return shipped ? *shipped : DataSubfolder(kStreamingFolder);
}

std::string GetResPath(std::string_view fullPath) {
    const std::string path = FormatAssetPath(Replaced(std::string(fullPath), UpdatePath().native(), ""), false);
    return Replaced(path.substr(path.starts_with('/') ? 1 : 0), Extension, "");
}

std::string FormatAssetPath(std::string_view filePath, bool lowerFileName) {
    const std::string folder = FolderOf(filePath);
    const std::string path =
        lowerFileName && !folder.empty() ? folder + Lowered(FileName(filePath)) : std::string(filePath);
    return std::string(Trim(Replaced(Replaced(path, "\\", "/"), "//", "/")));
}

std::string GetEncryptFilePath(std::string_view path) {
    const std::string_view name = FileName(path);
    const std::string stem = ReExtension(name, "");
    return FormatAssetPath(FolderOf(path) + MD5Util::GetMD5(Lowered(stem)) + std::string(name.substr(stem.size())),
                           false);
}

std::string ReExtension(std::string_view path, std::string_view extension) {
    return std::string(path.substr(0, path.rfind('.'))).append(extension);
}

std::string_view FileName(std::string_view path) {
    return path.substr(path.find_last_of("/\\") + 1);
}

}  // namespace Zanvo::ResPath
