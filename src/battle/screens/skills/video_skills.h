#pragma once

#include "app/config/setting_base.h"
#include "app/windows/view.h"
#include "battle/behaviours/buffs/buff_data_setting.h"
#include "engine/ui/forward.h"

namespace fendrake {

/// The buffs that can be had for a video in the middle of a fight, and how many of them one battle offers.
class SkillSetting : public SettingBase<SkillSetting> {
public:
    static void Describe(Type<SkillSetting>& type);

    int SkillNum = 0;
    std::vector<Ref<Volleron::BuffDataSetting>> SkillList;
};

/// The button of one of those, shown while a video is ready.
class TankSkillItem : public View {
public:
    static void Describe(Type<TankSkillItem>& type);

    void Offer(Volleron::BuffDataSetting& buff);

private:
    void SkillByAd();
    void UpdateBtn();

    Ref<ui::Image> SkillImage;
    Ref<Volleron::BuffDataSetting> Buff;
};

/// The row of those buttons, drawn anew for each battle.
class TankSkill : public View {
public:
    static void Describe(Type<TankSkill>& type);

private:
    void OnEnable() override;

    Ref<SceneObject> Item;
};

/// Shows one tank at a time, and keeps the others for when they are asked for again.
class TankPool : public Component {
public:
    Ref<SceneObject> GetTankInPool(const SceneObject& tank, Ref<SceneObject> partent);

private:
    StringMap<Ref<SceneObject>> tanks;
    Ref<SceneObject> nowtank;
};

}  // namespace fendrake
