#pragma once

#include "app/config/script_config.h"
#include "engine/render/sprite.h"
#include "shop/rewards/reward_model.h"
#include "shop/store/store_model.h"
#include "shop/table/customer.h"
#include "shop/table/element.h"

namespace engine::ui {
class Image;
}

namespace fendrake {

/// The pictures of the shop's things. A setter leaves an image as it is when either it or the sprite is missing.
class SpriteConfig : public BaseScriptConfig<SpriteConfig> {
public:
    using Image = Ref<ui::Image>;

    static void Describe(Type<SpriteConfig>& type);

    /// Looked up again at every use while there is none. Until one is found an empty one stands in, as every caller
    /// reads it at once.
    static SpriteConfig& Instance();

    static void SetSprite(Image image, Ref<Sprite> sprite);

    Ref<Sprite> GetElementSprite(const ElemtValue& row) const;
    Ref<Sprite> GetElementSprite(int level) const;
    void SetSprite(const ElemtValue& row, Image image, Image shadow = {}) const;
    void SetElementSprite(int level, Image image, Image shadow = {}) const;
    void SetSprite(const Element& element, Image image, Image shadow = {}) const {
        SetElementSprite(element.Level(), image, shadow);
    }
    void SetSprite(const Goods& goods, Image image, Image shadow = {}) const {
        SetElementSprite(goods.level, image, shadow);
    }
    void SetBoxSprite(const Element& element, Image image, Image shadow = {}) const;

    void SetSprite(Image image, BuyType buyType) const;
    void SetSprite(Image image, const TechnologyValue& technology) const;
    void SetStoreSprite(Image image, const TechnologyValue& technology) const;
    void SetEarningsBuffSprite(Image image, float value = 0) const;

    static Ref<Sprite> GetAvatarSprite(int uid);
    static void SetAvatarSprite(Image image, int uid) { SetSprite(image, GetAvatarSprite(uid)); }
    Ref<Sprite> GetEquipPropSprite(int id) const;
    Ref<Sprite> GetEquipPropSpriteByName(std::string_view name) const;
    Ref<Sprite> GetBlasketSprite(const Customer& customer) const;

    Ref<SpriteAtlas> ElementAtlas;
    /// The snacks and their shadows.
    Ref<SpriteAtlas> TankAtlas;
    // The technologies' icons.
    Ref<SpriteAtlas> ShopAtlas;
    Ref<SpriteAtlas> StoreAtlas;
    // By the element's source.
    std::vector<Ref<Sprite>> boxSprites;
    std::vector<Ref<Sprite>> boxShadowSprites;
    std::vector<Ref<Sprite>> buyTypes;
    std::vector<Ref<Sprite>> earningsBuffs;
    std::vector<Ref<Sprite>> blaskets;
    std::vector<Ref<Sprite>> EquipProp;
};

/// The pictures of rewards.
class RewardTypeConfig : public BaseScriptConfig<RewardTypeConfig> {
public:
    static void Describe(Type<RewardTypeConfig>& type);

    /// A skin or a snack shows itself.
    Ref<Sprite> GetRewardSprite(const RewardData& reward) const;
    /// Hides the image when there is no sprite.
    void SetRewardSprite(ui::Image& image, const RewardData& reward) const;

    /// By the type's number.
    std::vector<Ref<Sprite>> rewardSprites;
    Ref<Sprite> DimondSprite;
    Ref<Sprite> PlaceSprite;
};

}  // namespace fendrake
