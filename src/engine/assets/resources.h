#pragma once

#include "engine/assets/asset.h"
#include "engine/core/strings.h"

namespace engine {

/// Finds content in the platform's asset folders by its path without an extension.
class Resources {
public:
    /// The same object every time; empty when there is no such file, or it holds something else. T is an asset class,
    /// SceneObject for a template, or a component on a template's root. A faulty file throws AssetError.
    template <class T>
    static Ref<T> Load(std::string_view path) {
        Ref<T> found;
        Resolve(ValueTypeOf<Ref<T>>().template As<ReferenceType>(), &found, path);
        return found;
    }

    /// Everything of that type in a folder and below it, ordered by path.
    template <class T>
    static std::vector<Ref<T>> LoadAll(std::string_view folder) {
        std::vector<Ref<T>> found;
        for (const std::string& path : List(folder)) {
            if (const Ref<T> asset = Load<T>(path)) {
                found.push_back(asset);
            }
        }
        return found;
    }

    /// The paths, without extensions and sorted, of the files in a folder and below it.
    static std::vector<std::string> List(std::string_view folder);
    /// The file or folder of that name (with its extension) in the first asset folder that has one.
    static std::optional<std::filesystem::path> FindFile(std::string_view name);

    /// Points `reference` at the resource; false when there is none that fits.
    static bool Resolve(const ReferenceType& type, void* reference, std::string_view path);

private:
    Object* LoadFile(const FileFormat& format, std::string_view path);
    Object* LoadXml(std::string_view path);
    static void Label(Object& resource, std::string_view path);

    /// Misses are remembered too, as null.
    using Cache = StringMap<std::unique_ptr<Object>>;
    Cache xmlAssets;
    std::unordered_map<const FileFormat*, Cache> fileAssets;
};

}  // namespace engine
