/*
 * Finds the sprites for the shop's things and puts them on images. A sprite comes from an atlas by
 * name, from a list by number, or from the resources by path, and a failed lookup gives null
 * rather than an error. Snacks and skins go through their table row first. Rewards reuse those two
 * lookups and take the remaining types from a list of their own.
 */
#include "shop/presentation/sprite_config.h"

#include "app/config/reward_tables.h"
#include "app/scene/sprite_extend.h"
#include "engine/ui/image.h"

namespace fendrake {
namespace {

Ref<Sprite> At(const std::vector<Ref<Sprite>>& sprites, auto index) {
    // The cast turns a negative index into a huge one, so a single comparison covers both ends: -1
    // gives null just as an index past the end does.
    const auto position = static_cast<std::size_t>(index);
    return position < sprites.size() ? sprites[position] : nullptr;
}

Ref<Sprite> Named(Ref<SpriteAtlas> atlas, std::string_view name) {
    return atlas ? atlas->GetSprite(name) : nullptr;
}

}  // namespace

void SpriteConfig::Describe(Type<SpriteConfig>& type) {
    type.Extends<Asset>();
    type.Field("ElementAtlas", &SpriteConfig::ElementAtlas).Field("TankAtlas", &SpriteConfig::TankAtlas);
    type.Field("ShopAtlas", &SpriteConfig::ShopAtlas).Field("StoreAtlas", &SpriteConfig::StoreAtlas);
    type.Field("boxSprites", &SpriteConfig::boxSprites).Field("boxShadowSprites", &SpriteConfig::boxShadowSprites);
    type.Field("buyTypes", &SpriteConfig::buyTypes).Field("earningsBuffs", &SpriteConfig::earningsBuffs);
    type.Field("blaskets", &SpriteConfig::blaskets).Field("EquipProp", &SpriteConfig::EquipProp);
}

SpriteConfig& SpriteConfig::Instance() {
    Ref<SpriteConfig>& held = PerEngine<Ref<SpriteConfig>>();
    // Once found, the asset is kept for this engine and not loaded again.
    if (!held) {
        held = Resources::Load<SpriteConfig>("ScriptableConfigs/SpriteConfig");
    }
    // Every caller reads the instance at once: without the asset it gets an empty one, not a crash.
    return held ? *held : PerEngine<SpriteConfig>();
}

void SpriteConfig::SetSprite(Image image, Ref<Sprite> sprite) {
    SpriteExtend::SetSprite(image, sprite);
}

Ref<Sprite> SpriteConfig::GetElementSprite(const ElemtValue& row) const {
    return Named(TankAtlas, row.IconName);
}

// A level without a table row gives null.
Ref<Sprite> SpriteConfig::GetElementSprite(int level) const {
    const Ref<const ElemtValue> row = GetRow<ElemtValueCfg>(level);
    return row ? GetElementSprite(*row) : nullptr;
}

void SpriteConfig::SetSprite(const ElemtValue& row, Image image, Image shadow) const {
    SetSprite(image, GetElementSprite(row));
    // The shadow comes from the same atlas as the picture, under its own name in the row. Callers
    // that have no shadow image leave the argument empty, and the setter then does nothing.
    SetSprite(shadow, Named(TankAtlas, row.ShadowName));
}

void SpriteConfig::SetElementSprite(int level, Image image, Image shadow) const {
    // For a level without a row both images keep what they showed before.
    if (const Ref<const ElemtValue> row = GetRow<ElemtValueCfg>(level)) {
        SetSprite(*row, image, shadow);
    }
}

// Both lists are read at the same position, so a box and its shadow must stand at the same index
// in each.
void SpriteConfig::SetBoxSprite(const Element& element, Image image, Image shadow) const {
    SetSprite(image, At(boxSprites, element.sourceType));
    SetSprite(shadow, At(boxShadowSprites, element.sourceType));
}

// The number of the buy type is the index, so the list must follow the order of the enum.
void SpriteConfig::SetSprite(Image image, BuyType buyType) const {
    SetSprite(image, At(buyTypes, buyType));
}

void SpriteConfig::SetSprite(Image image, const TechnologyValue& technology) const {
    SetSprite(image, Named(ShopAtlas, technology.Icon));
}

void SpriteConfig::SetStoreSprite(Image image, const TechnologyValue& technology) const {
    SetSprite(image, Named(StoreAtlas, technology.Icon));
}

// The value does not affect the choice: the first sprite in the list is used.
void SpriteConfig::SetEarningsBuffSprite(Image image, float /*value*/) const {
    SetSprite(image, At(earningsBuffs, 0));
}

Ref<Sprite> SpriteConfig::GetAvatarSprite(int uid) {
    const Ref<const AvatarInfo> skin = GetRow<AvatarInfoCfg>(uid);
    return skin ? Resources::Load<Sprite>("Sprites/Avatar/" + skin->Icon) : nullptr;
}

Ref<Sprite> SpriteConfig::GetEquipPropSprite(int id) const {
    return At(EquipProp, id);
}

Ref<Sprite> SpriteConfig::GetEquipPropSpriteByName(std::string_view name) const {
    // When no name matches, the search ends at the list's end. With 5 sprites that is position 5,
    // which At rejects, so the result is null.
    return At(EquipProp, std::ranges::find(EquipProp, name, &Sprite::AssetName) - EquipProp.begin());
}

Ref<Sprite> SpriteConfig::GetBlasketSprite(const Customer& customer) const {
    return At(blaskets, customer.blasketId);
}

void RewardTypeConfig::Describe(Type<RewardTypeConfig>& type) {
    type.Extends<Asset>().Field("rewardSprites", &RewardTypeConfig::rewardSprites);
    type.Field("DimondSprite", &RewardTypeConfig::DimondSprite).Field("PlaceSprite", &RewardTypeConfig::PlaceSprite);
}

Ref<Sprite> RewardTypeConfig::GetRewardSprite(const RewardData& reward) const {
    if (reward.type == RewardType::Avatar) {
        // For a skin the reward's value is its uid, and for a snack, below, its level. It is not
        // an amount in either case.
        return SpriteConfig::GetAvatarSprite(Truncate(reward.value));
    }
    if (reward.type == RewardType::Element) {
        return SpriteConfig::Instance().GetElementSprite(Truncate(reward.value));
    }
    return At(rewardSprites, reward.type);
}

void RewardTypeConfig::SetRewardSprite(ui::Image& image, const RewardData& reward) const {
    // The sprite is assigned even when null, so no picture of an earlier reward stays behind, and
    // the image is enabled again once there is one.
    image.sprite = GetRewardSprite(reward);
    image.SetEnabled(static_cast<bool>(image.sprite));
}

}  // namespace fendrake
