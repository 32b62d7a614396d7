#include "framework/ui/atlas/atlas.h"

#include "engine/assets/resources.h"
#include "engine/core/log.h"
#include "engine/core/per_engine.h"

namespace Zanvo {

void Atlas::Describe(engine::Type<Atlas>& type) {
    type.Extends<Asset>().Field("sprites", &Atlas::sprites).Field("spriteNames", &Atlas::spriteNames);
}

Ref<Sprite> Atlas::Find(std::string_view name) const {
    if (!dics) {
        return {};
    }
    const auto found = dics->find(std::string(name));
    return found == dics->end() ? Ref<Sprite>() : found->second;
}

void Atlas::OnLoaded() {
    if (!sprites) {
        return;
    }
    dics.emplace();
    for (std::size_t index = 0; index < sprites->size(); ++index) {
        if (const Ref<Sprite>& sprite = (*sprites)[index]; !sprite) {
            Log::Error("null sprite");
        } else if (index < spriteNames.size()) {
            dics->emplace(spriteNames[index], sprite);
        }
    }
}

namespace AtlasManager {
namespace {

/// Every atlas asked for, found or not.
using AtlasList = std::unordered_map<std::string, Ref<Atlas>>;

}  // namespace

Ref<Sprite> GetSprite(std::string_view atlasName, std::string_view spriteName) {
    AtlasList& atlasList = PerEngine<AtlasList>();
    auto entry = atlasList.find(std::string(atlasName));
    if (entry == atlasList.end()) {
        entry = atlasList.emplace(atlasName, Resources::Load<Atlas>(fmt::format("Atlas/{}", atlasName))).first;
    }
    if (!entry->second) {
        Log::Error("找到Atlas：{}！但它是空的", atlasName);
        return {};
    }
    if (!entry->second->HasDics()) {
        Log::Error("Atlas:{} 中的Dics为空", atlasName);
        return {};
    }
    const Ref<Sprite> sprite = entry->second->Find(spriteName);
    if (!sprite) {
        Log::Error("Sprite is not found：{}, {}", atlasName, spriteName);
    }
    return sprite;
}

}  // namespace AtlasManager
}  // namespace Zanvo
