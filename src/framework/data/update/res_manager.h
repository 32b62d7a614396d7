#pragma once

#include "engine/assets/asset_bundle.h"
#include "engine/scene/component.h"
#include "framework/data/net/web_fetch.h"
#include "framework/data/update/asset_type.h"

namespace Zanvo {

using AssetCallback = Delegate<void(Ref<Object>)>;
using SceneCallback = Delegate<void(bool)>;
using FetchCallback = Delegate<void(const WebFetch&)>;

/// Loads resources from the folder of replacements, and from the game's own when that has none. A replacement is an
/// asset bundle; one that cannot be opened is logged and passed over. Use it through UResources.
class ResManager : public Component {
public:
    static Ref<ResManager> Ins();

    /// Looks through the folder again; until then, files added to it are not seen. Assets are read afresh after it,
    /// but the scenes that LoadScene offered stay available until the next scene is loaded.
    void UpdateCache();
    /// The file named by the path's digest, or else by its name in lower case.
    std::optional<std::filesystem::path> GetFileInfoFromDownloadedFiles(std::string_view path) const;

    Ref<Object> Load(std::string_view path, const AssetType& type);
    /// Loads of one path that are asked for together share one result.
    void LoadAsync(std::string_view path, const AssetType& type, AssetCallback callback);

    /// Makes a replacement for that scene available, and returns whether Scene::Load can now load it.
    bool LoadScene(std::string_view name);
    void LoadSceneAsync(std::string_view name, SceneCallback callback);

    std::string GetUpdatedStreamingAssetPath(std::string_view path) const;
    WebFetch LoadStreamingAsset(std::string_view path) const;
    void LoadStreamingAssetAsync(std::string_view path, FetchCallback callback);

private:
    void OnCreate() override;
    void ForgetLoaded();
    void CacheDownloadRes();

    std::unique_ptr<AssetBundle> OpenReplacement(std::string_view path) const;
    Ref<Object> TakeFrom(const AssetBundle& bundle, const std::string& key, const AssetType& type);
    Routine LoadNextFrame(std::string key, AssetType type);
    Routine LoadSceneNextFrame(std::string name);

    StringMap<std::filesystem::path> DownloadedFiles;
    // Both last until the next scene is loaded.
    StringMap<Ref<Object>> CachedObjects;
    StringMap<std::unique_ptr<AssetBundle>> CachedSceneBundles;
    StringMap<std::vector<AssetCallback>> AsyncLoadingQueue;
    StringMap<std::vector<SceneCallback>> AsyncLoadingSceneQueue;
    /// Those who were handed one may hold it for longer than the cache does.
    std::vector<std::unique_ptr<Object>> everLoaded;
};

/// Loads by resource path, preferring the replacements in the data folder's "Update".
namespace UResources {

inline Ref<Object> Load(std::string_view path, const AssetType& type = AssetType::Any()) {
    return ResManager::Ins()->Load(path, type);
}

/// Loads whatever comes first under the path, and throws std::bad_cast when that is something else, even if a T stands
/// there too.
template <class T>
Ref<T> Load(std::string_view path) {
    return ConvertAsset<T>(Load(path));
}

inline void LoadAsync(std::string_view path, const AssetType& type, AssetCallback callback) {
    ResManager::Ins()->LoadAsync(path, type, std::move(callback));
}

inline void LoadAsync(std::string_view path, AssetCallback callback) {
    LoadAsync(path, AssetType::Any(), std::move(callback));
}

template <class T>
void LoadAsync(std::string_view path, AssetCallback callback) {
    LoadAsync(path, AssetType::Of<T>(), std::move(callback));
}

inline std::optional<std::filesystem::path> LoadFile(std::string_view path) {
    return ResManager::Ins()->GetFileInfoFromDownloadedFiles(path);
}

inline bool LoadScene(std::string_view name) {
    return ResManager::Ins()->LoadScene(name);
}

inline void LoadSceneAsync(std::string_view name, SceneCallback callback) {
    ResManager::Ins()->LoadSceneAsync(name, std::move(callback));
}

inline WebFetch LoadStreamingAsset(std::string_view path) {
    return ResManager::Ins()->LoadStreamingAsset(path);
}

inline void LoadStreamingAssetAsync(std::string_view path, FetchCallback callback) {
    ResManager::Ins()->LoadStreamingAssetAsync(path, std::move(callback));
}

}  // namespace UResources
}  // namespace Zanvo
