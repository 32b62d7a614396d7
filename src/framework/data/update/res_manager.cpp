/*
 * Loads assets and scenes, preferring downloaded files to the built-in ones. DownloadedFiles maps
 * resource keys to files in the update folder, and OpenReplacement opens a match as a bundle.
 * Loaded replacements are cached by key until a scene has loaded or the cache is updated. The
 * asynchronous calls queue their callbacks by key, so that one routine loads on the next frame and
 * answers all who wait.
 */
#include "framework/data/update/res_manager.h"

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "framework/core/runtime/scene_singleton.h"
#include "framework/data/update/res_path.h"

namespace Zanvo {
namespace {

/// Returns whether the callback is the first to wait for that key.
template <class Callback>
bool Enqueue(StringMap<std::vector<Callback>>& queues, const std::string& key, Callback callback) {
    queues[key].push_back(std::move(callback));
    // Only the first caller starts a routine; later ones just join the queue.
    return queues[key].size() == 1;
}

template <class Callback>
void Answer(StringMap<std::vector<Callback>>& queues, const std::string& key, const auto& result) {
    // The queue is taken out before any callback runs, so a callback that asks for the same key
    // opens a new queue with its own routine. The key must be queued, as an empty handle has no
    // mapped value.
    const auto waiting = queues.extract(key);
    for (const Callback& callback : waiting.mapped()) {
        Guarded([&] { callback(result); });
    }
}

Routine HandOver(WebFetch fetch, FetchCallback callback) {
    // Waits at least one frame, even for a fetch that is already done, so the callback does not
    // run inside the call that asked.
    do {
        co_await NextFrame{};
    } while (!fetch.IsDone());
    callback(fetch);
}

}  // namespace

Ref<ResManager> ResManager::Ins() {
    // OnCreate fills this slot, so the search or creation is needed only until then.
    return PerEngine<Ref<ResManager>>() ? PerEngine<Ref<ResManager>>() : FindOrCreateService<ResManager>();
}

void ResManager::OnCreate() {
    PerEngine<Ref<ResManager>>() = this;
    Scene::OnLoaded() += {this, [this](const std::string& /*name*/) { ForgetLoaded(); }};
    UpdateCache();
}

// Drops the lookups only. The assets themselves stay owned by everLoaded, so a Ref handed out
// earlier keeps its object.
void ResManager::ForgetLoaded() {
    CachedSceneBundles.clear();
    CachedObjects.clear();
}

void ResManager::UpdateCache() {
    // Emptied too, or an asset cached earlier would hide a newly downloaded file.
    CachedObjects.clear();
    CacheDownloadRes();
}

void ResManager::CacheDownloadRes() {
    DownloadedFiles.clear();
    for (const auto& entry : std::filesystem::recursive_directory_iterator(ResPath::UpdatePath())) {
        if (entry.is_regular_file()) {
            // Of two files with one key, the same one must win in every run.
            std::filesystem::path& file = DownloadedFiles[ResPath::GetResPath(entry.path().native())];
            // The order of directory iteration is unspecified, so the greatest path is kept. A new
            // entry starts as an empty path, which is less than any real one.
            file = std::max(file, entry.path());
        }
    }
}

std::optional<std::filesystem::path> ResManager::GetFileInfoFromDownloadedFiles(std::string_view path) const {
    // The key from GetEncryptFilePath is tried first and wins when both files exist.
    for (const std::string& key : {ResPath::GetEncryptFilePath(path), ResPath::FormatAssetPath(path, true)}) {
        if (const auto found = DownloadedFiles.find(key); found != DownloadedFiles.end()) {
            return found->second;
        }
    }
    return std::nullopt;
}

std::unique_ptr<AssetBundle> ResManager::OpenReplacement(std::string_view path) const {
    const std::optional<std::filesystem::path> file = GetFileInfoFromDownloadedFiles(path);
    // A file whose bundle fails with a runtime error counts as no replacement, so callers go on to
    // the built-in resources.
    try {
        return file ? std::make_unique<AssetBundle>(ReadFile(*file).value_or("")) : nullptr;
    } catch (const std::runtime_error& error) {
        Log::Warning("{} is passed over: {}", file->string(), error.what());
        return nullptr;
    }
}

Ref<Object> ResManager::TakeFrom(const AssetBundle& bundle, const std::string& key, const AssetType& type) {
    for (const AssetType::Kind& kind : type.kinds) {
        std::unique_ptr<Object> asset = bundle.LoadAsset(ResPath::FileName(key), kind.format);
        // A null asset is refused as well, since the cast of null gives null, and the next kind is
        // tried.
        if (kind.accepts(asset.get())) {
            // The manager takes ownership here, so the asset outlives the bundle, which Load drops
            // on return.
            const Ref<Object> loaded = *everLoaded.emplace_back(std::move(asset));
            CachedObjects[key] = loaded;
            return loaded;
        }
    }
    return {};
}

Ref<Object> ResManager::Load(std::string_view path, const AssetType& type) {
    const std::string key = ResPath::GetResPath(path);
    if (const auto cached = CachedObjects.find(key); cached != CachedObjects.end()) {
        return cached->second;
    }
    if (const std::unique_ptr<AssetBundle> bundle = OpenReplacement(key)) {
        // Once a replacement opens, its answer is final: if no kind fits, the result is empty and
        // the built-in asset is not tried.
        return TakeFrom(*bundle, key, type);
    }
    for (const AssetType::Kind& kind : type.kinds) {
        if (const Ref<Object> asset = kind.loadBuiltIn(key)) {
            return asset;
        }
    }
    return {};
}

void ResManager::LoadAsync(std::string_view path, const AssetType& type, AssetCallback callback) {
    const std::string key = ResPath::GetResPath(path);
    // A cached asset is answered within the call itself, anything else on a later frame.
    if (CachedObjects.contains(key)) {
        callback(CachedObjects.at(key));
    } else if (Enqueue(AsyncLoadingQueue, key, std::move(callback))) {
        StartRoutine(LoadNextFrame(key, type));
    }
}

Routine ResManager::LoadNextFrame(std::string key, AssetType type) {
    // Requests for the same key that arrive during this frame join the queue and share the one
    // load.
    co_await NextFrame{};
    Ref<Object> asset;
    Guarded([&] { asset = Load(key, type); });
    Answer(AsyncLoadingQueue, key, asset);
}

bool ResManager::LoadScene(std::string_view name) {
    if (!CachedSceneBundles.contains(name)) {
        // Only a bundle that holds the scene is kept, and while it is cached the file is not
        // opened again.
        if (std::unique_ptr<AssetBundle> bundle = OpenReplacement(name); bundle && bundle->HasScene(name)) {
            bundle->OfferScenes();
            CachedSceneBundles.emplace(name, std::move(bundle));
        }
    }
    // Tells whether the scene's file can be found; this call does not start the scene.
    return Resources::FindFile(fmt::format("Scenes/{}.xml", name)).has_value();
}

void ResManager::LoadSceneAsync(std::string_view name, SceneCallback callback) {
    // Answers at once when no downloaded file has to be opened.
    if (CachedSceneBundles.contains(name) || !GetFileInfoFromDownloadedFiles(name)) {
        callback(LoadScene(name));
    } else if (Enqueue(AsyncLoadingSceneQueue, std::string(name), std::move(callback))) {
        StartRoutine(LoadSceneNextFrame(std::string(name)));
    }
}

Routine ResManager::LoadSceneNextFrame(std::string name) {
    co_await NextFrame{};
    Answer(AsyncLoadingSceneQueue, name, LoadScene(name));
}

std::string ResManager::GetUpdatedStreamingAssetPath(std::string_view path) const {
    // A path without a file name skips the lookup and leads to its place under the bundle folder.
    const auto replacement = ResPath::FileName(path).empty() ? std::nullopt : GetFileInfoFromDownloadedFiles(path);
    return std::string(WebFetch::kFileScheme) + replacement.value_or(ResPath::AssetBundlePath() / path).string();
}

WebFetch ResManager::LoadStreamingAsset(std::string_view path) const {
    const WebFetch fetch(GetUpdatedStreamingAssetPath(path));
    // Blocks the caller until the fetch has finished.
    fetch.WaitUntilDone();
    return fetch;
}

void ResManager::LoadStreamingAssetAsync(std::string_view path, FetchCallback callback) {
    StartRoutine(HandOver(WebFetch(GetUpdatedStreamingAssetPath(path)), std::move(callback)));
}

}  // namespace Zanvo
