#pragma once

#include "engine/assets/asset.h"
#include "engine/render/sprite.h"
#include "framework/framework.h"

namespace Zanvo {

/// Pictures under names of their own, as a data asset at "Atlas/" followed by its name:
/// `<Atlas sprites="Sprites/Digits/d0, Sprites/Digits/d1" spriteNames="num0, num1"/>`.
class Atlas : public Asset {
public:
    static void Describe(engine::Type<Atlas>& type);

    /// Empty when the atlas has no picture of that name.
    Ref<Sprite> Find(std::string_view name) const;
    bool Contains(std::string_view name) const { return static_cast<bool>(Find(name)); }
    /// Whether the pictures have been filed under their names: once loaded from a file that lists them.
    bool HasDics() const { return dics.has_value(); }

    /// Absent when the file names none.
    std::optional<std::vector<Ref<Sprite>>> sprites;
    /// One for each picture, in the same order.
    std::vector<std::string> spriteNames;

private:
    void OnLoaded() override;

    std::optional<std::unordered_map<std::string, Ref<Sprite>>> dics;
};

/// Finds pictures by their atlas's name and their own, loading each atlas once.
namespace AtlasManager {

/// Nothing, with an error logged, when the atlas, its filed pictures or the picture is missing.
Ref<Sprite> GetSprite(std::string_view atlasName, std::string_view spriteName);

}  // namespace AtlasManager
}  // namespace Zanvo
