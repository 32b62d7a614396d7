#include "battle/screens/buffs/buff_strip.h"

#include "battle/behaviours/buffs/character_buff.h"
#include "battle/combatants/tank/tank_base.h"
#include "battle/screens/buffs/buff_choice.h"
#include "battle/screens/running_battle.h"
#include "engine/animation/tweener.h"
#include "engine/core/numbers.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace fendrake {
namespace {

using Volleron::BuffBase;

constexpr float kFlightSeconds = 1;

Volleron::CharacterBuff& TanksBuffs() {
    return *RunningBattle::Game().Tank->Buff;
}

}  // namespace

void UIBallBuffItem::Describe(Type<UIBallBuffItem>& type) {
    type.Extends<Component>().Field("icon", &UIBallBuffItem::icon).Field("text", &UIBallBuffItem::text);
    type.Field("TimeImage", &UIBallBuffItem::TimeImage);
}

std::string UIBallBuffItem::ToTimeStrings(float seconds) {
    return fmt::format("{:02}:{:02}", Truncate(seconds) / 60 % 60, Truncate(seconds) % 60);
}

void UIBallBuffItem::BuffView(Ref<BuffBase> shown) {
    buff = shown;
    Update();
}

void UIBallBuffItem::Update() {
    Owner().SetActive(buff && buff->Active);
    if (!Owner().IsActiveSelf()) {
        return;
    }
    const Volleron::BuffDataSetting& setting = *buff->Setting;
    const bool isTimed = buff->Duration > 0;
    icon->sprite = setting.Icon;
    TimeImage->fillAmount = isTimed ? buff->RemainTime() / buff->Duration : 0;
    if (buff->AllowOverlay() && setting.OverlayDuration && isTimed) {
        text->SetText(fmt::format("{}", buff->RemainTime()));
    } else if (!buff->AllowOverlay() || !setting.OverlayValue) {
        text->SetText(isTimed ? "" : "1");
    } else if (buff->OverlayCount < setting.OverlayLimit) {
        text->SetText(std::to_string(std::max(buff->OverlayCount, 1)));
    } else {
        text->SetTerm("UI/Max");
    }
}

void UIVolleronBuff::Describe(Type<UIVolleronBuff>& type) {
    type.Extends<View>().Field("BuffObj", &UIVolleronBuff::BuffObj).Field("BuffEffect", &UIVolleronBuff::BuffEffect);
    type.Field("panels", &UIVolleronBuff::panels);
}

void UIVolleronBuff::OnCreate() {
    View::OnCreate();
    Volleron::GameModeBase::Events().OnGameInit += {this, &UIVolleronBuff::FollowTank};
    for (const Ref<Volleron::BuffChoice>& panel : panels) {
        panel->OnBuffGet += {this, &UIVolleronBuff::BuffMove};
    }
}

void UIVolleronBuff::OnEnable() {
    View::OnEnable();
    if (const Ref<Volleron::GameModeBase> game = Volleron::GameModeBase::Ins();
        RunningBattle::IsOpen() && game && game->Tank) {
        FollowTank();
    }
}

void UIVolleronBuff::OnDisable() {
    View::OnDisable();
    if (RunningBattle::IsOpen()) {
        AllActive();
    }
}

void UIVolleronBuff::AllActive() {
    for (const auto& [key, icon] : buffIcons) {
        icon->Owner().SetActive(false);
    }
}

void UIVolleronBuff::FollowTank() {
    // The tank comes from a pool, and may be one that was followed before.
    Volleron::CharacterBuff& buffs = TanksBuffs();
    buffs.OnBuffAdded.RemoveAll(*this);
    buffs.OnBuffRemoved.RemoveAll(*this);
    buffs.OnBuffAdded += {this, &UIVolleronBuff::AddBuff};
    buffs.OnBuffRemoved += {this, &UIVolleronBuff::RemoveBuff};
    for (const auto& buff : buffs.BuffList) {
        AddBuff(*buff);
    }
}

void UIVolleronBuff::AddBuff(BuffBase& buff) {
    if (!buff.Setting->Visable || !buff.Active) {
        return;
    }
    Ref<UIBallBuffItem>& icon = buffIcons[buff.Key()];
    if (!icon) {
        icon = Instantiate(*BuffObj, Owner());
    }
    icon->BuffView(buff);
}

void UIVolleronBuff::RemoveBuff(BuffBase& buff) {
    // Another of its key may run on.
    for (const auto& other : buff.Target->Buff->GetBuffs(buff.Key())) {
        AddBuff(*other);
    }
}

void UIVolleronBuff::BuffMove(SceneObject& source, Volleron::BuffDataSetting& buff) {
    const auto found = buffIcons.find(buff.Key);
    if (found == buffIcons.end() || !found->second->Owner().IsActive()) {
        return;
    }
    ui::Layout::Rebuild(Owner());
    const Ref<ui::CanvasGroup> place = found->second->GetComponent<ui::CanvasGroup>();
    place->alpha = 0;

    const Ref<SceneObject> flying = Spawn(BuffEffect, Owner().Parent());
    flying->GetComponent<ui::Image>()->sprite = buff.Icon;
    flying->SetPosition(source.Position());
    flying->SetLocalScale(BuffEffect->LocalScale());
    const auto land = [flying, place] {
        DeSpawn(flying);
        place->alpha = 1;
    };
    Sequence(this)
        .Append(Animate::Move(*flying, place->Owner().Position(), kFlightSeconds).SetEase(EaseType::EaseInOutCubic))
        .Join(Animate::Scale(*flying, 1, kFlightSeconds))
        .OnComplete(land)
        .InRealTime();
}

}  // namespace fendrake
