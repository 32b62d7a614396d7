/*
 * Offers the tank extra buffs in return for videos, and separately keeps copies of tanks for
 * reuse. TankSkill deals a random choice from the setting to its buttons when it is enabled; each
 * TankSkillItem then shows its buff and gives it to the tank once the video has paid. TankPool
 * keeps one copy for each tank name and has one of them active at a time.
 */
#include "battle/screens/skills/video_skills.h"

#include "battle/behaviours/buffs/character_buff.h"
#include "battle/combatants/tank/tank_base.h"
#include "battle/screens/running_battle.h"
#include "engine/ui/image.h"
#include "framework/core/maths/rand_util.h"
#include "services/ads/ad_interface.h"

namespace fendrake {

using RunningBattle::Game;

void SkillSetting::Describe(Type<SkillSetting>& type) {
    type.Extends<Asset>().Field("SkillNum", &SkillSetting::SkillNum).Field("SkillList", &SkillSetting::SkillList);
}

void TankSkillItem::Describe(Type<TankSkillItem>& type) {
    type.Extends<View>().Field("SkillImage", &TankSkillItem::SkillImage).Action("SkillByAd", &TankSkillItem::SkillByAd);
    type.Listen(ADInterface::Event::OnRewardClose, "UpdateBtn", &TankSkillItem::UpdateBtn);
    type.Listen(ADInterface::Event::OnRewardVideoLoad, "UpdateBtn", &TankSkillItem::UpdateBtn);
}

void TankSkillItem::Offer(Volleron::BuffDataSetting& buff) {
    Buff = buff;
    SkillImage->sprite = buff.Icon;
}

void TankSkillItem::SkillByAd() {
    // Outside the Gaming phase, or without a ready video, a press does nothing.
    if (Game().GamePhase == Volleron::GamePhase::Gaming && ADInterface::IsRewardedVideoReady()) {
        // Buff is read when the video pays and not at the press, so an Offer made in between would
        // change what is given.
        ADInterface::ShowRewardedVideo("TankSkill", {this, [this] { Game().Tank->Buff->AddBuff(Buff); }});
    }
}

void TankSkillItem::UpdateBtn() {
    Owner().SetActive(ADInterface::IsRewardedVideoReady());
}

void TankSkill::Describe(Type<TankSkill>& type) {
    type.Extends<View>().Field("Item", &TankSkill::Item);
}

void TankSkill::OnEnable() {
    View::OnEnable();
    const SkillSetting& setting = *SkillSetting::Ins();
    // With too few skills to fill the buttons none are dealt, as the index below would run past
    // the list.
    if (std::ssize(setting.SkillList) < setting.SkillNum) {
        return;
    }
    // A copy is shuffled, which leaves the shared setting in its order. Dealing from the front
    // gives each button a different entry.
    auto buffs = setting.SkillList;
    Zanvo::RandUtil::ListToRand(buffs);
    UpdateGird(Owner(), Item, setting.SkillNum, [&buffs](int index, SceneObject& button) {
        button.GetComponent<TankSkillItem>()->Offer(*buffs[index]);
    });
}

Ref<SceneObject> TankPool::GetTankInPool(const SceneObject& tank, Ref<SceneObject> partent) {
    // Hidden before the lookup, so asking for the current tank again simply shows it once more.
    if (nowtank) {
        nowtank->SetActive(false);
    }
    // A new name adds an empty entry, and the reference lets the new copy be stored straight into
    // it. The parent therefore counts only the first time a name is asked for.
    Ref<SceneObject>& kept = tanks[tank.Name()];
    if (!kept) {
        kept = Instantiate(tank, partent);
        kept->SetName(tank.Name());
    }
    kept->SetActive(true);
    return nowtank = kept;
}

}  // namespace fendrake
