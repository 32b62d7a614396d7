/*
 * Turns a path without extension into a loaded object that is cached and owned here. Resolve picks
 * the route by the reference's type: one with a file format goes to LoadFile, any other to
 * LoadXml, which expands, builds and then fills. Both store a miss as null, so a file added later
 * is not noticed, whereas an exception leaves no entry for the path and the next request tries
 * again.
 */
#include "engine/assets/resources.h"

#include "engine/assets/object_reader.h"
#include "engine/assets/xml_library.h"
#include "engine/core/files.h"
#include "engine/platform/platform.h"
#include "engine/scene/scene_object.h"

namespace engine {

std::optional<std::filesystem::path> Resources::FindFile(std::string_view name) {
    if (StaysInside(name)) {
        for (const std::filesystem::path& folder : Platform::Current().assetFolders) {
            if (std::error_code ignored; std::filesystem::exists(folder / name, ignored)) {
                return folder / name;
            }
        }
    }
    return std::nullopt;
}

std::vector<std::string> Resources::List(std::string_view folder) {
    // The set sorts the paths and merges namesakes: `Hit.ogg` and `Hit.wav`, or one file present
    // in two asset folders, give a single `Hit`.
    std::set<std::string> paths;
    for (const std::filesystem::path& root : Platform::Current().assetFolders) {
        std::error_code missing;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root / folder, missing)) {
            if (entry.is_regular_file()) {
                paths.insert(entry.path().lexically_relative(root).replace_extension());
            }
        }
    }
    return {paths.begin(), paths.end()};
}

bool Resources::Resolve(const ReferenceType& type, void* reference, std::string_view path) {
    Resources& self = PerEngine<Resources>();
    Object* resource = type.Format() ? self.LoadFile(*type.Format(), path) : self.LoadXml(path);
    // Set returning true is not yet success, because a miss arrives here as null. When the object
    // itself does not fit, a template's root still offers its components below.
    if (type.Set(reference, resource)) {
        return resource != nullptr;
    }
    const auto* root = dynamic_cast<const SceneObject*>(resource);
    return root && PointAtComponent(type, reference, *root);
}

void Resources::Label(Object& resource, std::string_view path) {
    if (auto* asset = dynamic_cast<Asset*>(&resource)) {
        asset->resourcePath = path;
    }
}

Object* Resources::LoadFile(const FileFormat& format, std::string_view path) {
    Cache& cache = fileAssets[&format];
    if (const auto known = cache.find(path); known != cache.end()) {
        return known->second.get();
    }
    std::unique_ptr<Asset> asset;
    // The order of extensions outranks that of folders: the first extension is looked for in all
    // asset folders before the second is tried. A loader that returns null also passes the turn
    // on.
    for (const std::string_view extension : format.extensions) {
        const auto file = FindFile(fmt::format("{}{}", path, extension));
        // An empty extension stands for a folder and accepts nothing else; any other extension
        // skips a folder that happens to bear the name.
        if (!file || std::filesystem::is_directory(*file) != extension.empty()) {
            continue;
        }
        WithLocation({file->native(), 1}, [&] { asset = format.load(*file); });
        if (asset) {
            Label(*asset, path);
            break;
        }
    }
    return cache.emplace(path, std::move(asset)).first->second.get();
}

Object* Resources::LoadXml(std::string_view path) {
    if (const auto known = xmlAssets.find(path); known != xmlAssets.end()) {
        return known->second.get();
    }
    const std::optional<XmlElement> element = PerEngine<XmlLibrary>().Expand(path);
    if (!element || element->name == "Scene") {
        return xmlAssets.emplace(path, nullptr).first->second.get();
    }
    // Listed before its fields are read, so that assets can refer to each other in a ring.
    Object& resource = *xmlAssets.emplace(path, BuildObject(*element)).first->second;
    Label(resource, path);
    try {
        FillObject(resource, *element);
    } catch (...) {
        // Left in place, the half-filled object would be returned by later calls as if it were
        // complete.
        xmlAssets.erase(std::string(path));
        throw;
    }
    return &resource;
}

}  // namespace engine
