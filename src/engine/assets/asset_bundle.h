#pragma once

#include "engine/assets/resources.h"
#include "engine/core/ordered_map.h"
#include "engine/core/temporary_folder.h"

namespace engine {

/// Asset files packed into one, for content that arrives after the game was installed. It is the mark "FDRB", then for
/// each file its path and its bytes, each behind a length of four bytes, the least significant first.
class AssetBundle {
public:
    /// By their paths, with extensions: "coin.svg", "Scenes/Bonus.xml".
    using Files = OrderedMap<std::string, std::string>;

    static std::string Pack(const Files& files);

    /// Throws std::runtime_error for bytes that are no bundle, or that name a path outside it.
    explicit AssetBundle(std::string_view bytes);
    ~AssetBundle();

    /// A new asset in that format, or without one from XML, which does not need the bundle any more. Null when there is
    /// no such file.
    std::unique_ptr<Object> LoadAsset(std::string_view name, const FileFormat* format) const;

    bool HasScene(std::string_view name) const;
    /// Makes Scene::Load look here first, for as long as the bundle lives.
    void OfferScenes();

private:
    TemporaryFolder folder;
    bool isOffered = false;
};

}  // namespace engine
