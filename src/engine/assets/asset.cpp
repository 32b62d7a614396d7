/*
 * Reads text files into TextAsset and words the errors found in data files.
 */
#include "engine/assets/asset.h"

#include "engine/core/files.h"

namespace engine {
namespace {

std::unique_ptr<Asset> LoadText(const std::filesystem::path& file) {
    std::optional<std::string> text = ReadFile(file);
    if (!text) {
        throw std::runtime_error("cannot be read");
    }
    auto asset = std::make_unique<TextAsset>();
    asset->text = std::move(*text);
    asset->file = file;
    return asset;
}

}  // namespace

const FileFormat& TextAsset::OwnFormat() {
    // Built on the first call and then kept, so the returned reference stays valid.
    static const FileFormat format{{".csv", ".json", ".txt"}, LoadText};
    return format;
}

AssetError::AssetError(std::string_view file, int line, std::string_view problem)
    : runtime_error(fmt::format("{}:{}: {}", file, line, problem)) {}

}  // namespace engine
