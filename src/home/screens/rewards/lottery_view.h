#pragma once

#include "engine/localization/term.h"
#include "engine/render/sprite.h"
#include "home/screens/rewards/lottery_window.h"
#include "services/sdk/sdk_setting.h"

namespace fendrake {

/// One sector of a wheel, with its prize's icon and label.
class LotteryItem : public Component {
public:
    static void Describe(Type<LotteryItem>& type);

    /// The sector covers that share of the circle, anticlockwise from its angle.
    void Init(Ref<Sprite> lorrerySprite, Ref<Sprite> itemSprite, float Amount, float itemEulerAngleZ,
              float lorreryEulerAngleZ, std::string_view term);

    /// Left out where the wheel's picture has the sectors.
    Ref<ui::Image> lorreryImage;
    Ref<ui::Image> itemImage;
    /// Carries the icon and the label.
    Ref<SceneObject> Obj;
    Ref<ui::Text> text;
};

/// The wheel whose prizes are the rows of the Lottery table.
class LotteryView : public LotteryWindow {
public:
    static void Describe(engine::Type<LotteryView>& type);

private:
    void OnCreate() override;
    std::vector<Prize> Prizes() const override;
    float StopAngle(int prize) const override { return static_cast<float>(idMap.at(prize)); }
    void OnPrizeGranted() override;

    /// These two have an entry for each row.
    std::vector<int> idMap;
    std::vector<Ref<LotteryItem>> items;
};

struct RewardPoolData {
    static void Describe(Type<RewardPoolData>& description);

    RewardType type{};
    int Weight = 0;
    float Count = 0;
    Ref<Sprite> lotterySprite;
    Ref<Sprite> rewardSprite;
    /// The sector's label; a term, or a text that needs no translating.
    std::string Text;
};

class LotterySetting : public Zanvo::SDK::SettingBase<LotterySetting> {
public:
    static void Describe(Type<LotterySetting>& type) {
        type.Extends<Asset>().Field("rewardsPools", &LotterySetting::rewardsPools);
    }

    std::vector<RewardPoolData> rewardsPools;
};

/// The other A/B version: a wheel built from LotterySetting, which stops anywhere within the prize's sector.
class LotteryView_B : public LotteryWindow {
public:
    static void Describe(engine::Type<LotteryView_B>& type);

private:
    void OnCreate() override;
    void BuildLottery();
    std::vector<Prize> Prizes() const override;
    float StopAngle(int prize) const override;

    Ref<SceneObject> LotteryItem;
    Ref<SceneObject> Lotterypartent;
    Ref<SceneObject> Itempartent;
    std::vector<RewardPoolData> Pools;
};

}  // namespace fendrake
