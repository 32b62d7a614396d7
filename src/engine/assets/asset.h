#pragma once

#include <filesystem>

#include "engine/reflect/type.h"

namespace engine {

/// Content that is loaded once by its path and kept for the run. A subclass is an XML data asset, whose root element
/// names its registered class, unless it has `static const FileFormat& OwnFormat()`.
class Asset : public Object {
public:
    /// "Sprites/Icons/coin"; empty for an asset made in code.
    const std::string& ResourcePath() const { return resourcePath; }
    /// The path's last name: "coin".
    std::string_view AssetName() const { return std::string_view(resourcePath).substr(resourcePath.rfind('/') + 1); }

private:
    friend class Resources;

    std::string resourcePath;
};

/// How one kind of asset is read from files other than XML.
struct FileFormat {
    /// Tried in order: ".svg", ".png". The empty extension stands for a folder.
    std::vector<std::string_view> extensions;
    /// Throws to say what is wrong with the file.
    std::unique_ptr<Asset> (*load)(const std::filesystem::path& file);
};

/// A .csv, .json or .txt file as it stands.
class TextAsset : public Asset {
public:
    static const FileFormat& OwnFormat();

    std::string text;
    /// For error messages.
    std::filesystem::path file;
};

/// A fault in a data file. Its text begins with the file and the line.
class AssetError : public std::runtime_error {
public:
    AssetError(std::string_view file, int line, std::string_view problem);
};

}  // namespace engine
