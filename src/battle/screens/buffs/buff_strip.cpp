/*
 * Keeps a strip of icons in step with the buffs on the tank. UIVolleronBuff follows the tank's
 * added and removed events and holds one icon for each key, which it hides and shows again instead
 * of destroying. An icon keeps a reference to its buff and updates itself every frame. When a
 * panel hands out a buff, the tank's event has already made the icon, and BuffMove flies a copy to
 * its place.
 */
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
    // Whole seconds, cut and not rounded: 65.9 gives "01:05". Hours are dropped, so 3725 gives
    // "02:05".
    return fmt::format("{:02}:{:02}", Truncate(seconds) / 60 % 60, Truncate(seconds) % 60);
}

// The text is written only here: a stack count or the seconds left as the buff was added. Every frame only the fill
// drains.
void UIBallBuffItem::BuffView(Ref<BuffBase> shown) {
    // Stored before the visibility test, so that Update judges the new buff and not the one shown
    // before.
    buff = shown;
    const Volleron::BuffDataSetting& setting = *buff->Setting;
    if (!setting.Visable) {
        return;
    }
    if (!buff->AllowOverlay()) {
        if (buff->Duration > 0) {
            DrainFill();
        } else {
            text->SetText("1");
        }
        return;
    }
    if (setting.OverlayValue) {
        // A count of 0 still reads as one stack. With a limit of 5, three stacks show "3" and five
        // show "MAX".
        const int stacks = std::max(buff->OverlayCount, 1);
        text->SetText(stacks >= setting.OverlayLimit ? "MAX" : std::to_string(stacks));
    }
    // Comes second, so a buff that stacks both value and duration ends up showing its seconds.
    if (setting.OverlayDuration) {
        text->SetText(fmt::format("{:.7g}", buff->RemainTime()));
    }
}

void UIBallBuffItem::SetIcon(Ref<Sprite> sprite) {
    icon->sprite = sprite;
}

void UIBallBuffItem::Update() {
    if (!buff || !buff->Setting->Visable || buff->Setting->OverlayValue) {
        return;
    }
    if (!buff->AllowOverlay() && buff->Duration <= 0) {
        text->SetText("1");
    } else if (!buff->AllowOverlay() || buff->Setting->OverlayDuration) {
        DrainFill();
    }
}

void UIBallBuffItem::DrainFill() {
    // With 2 of 8 seconds left the fill is 0.25. A buff without a duration gets 0, which also
    // avoids dividing by zero.
    TimeImage->fillAmount = buff->Duration > 0 ? buff->RemainTime() / buff->Duration : 0;
}

void UIVolleronBuff::Describe(Type<UIVolleronBuff>& type) {
    type.Extends<View>().Field("BuffObj", &UIVolleronBuff::BuffObj).Field("BuffEffect", &UIVolleronBuff::BuffEffect);
    type.Field("panels", &UIVolleronBuff::panels);
}

void UIVolleronBuff::OnCreate() {
    View::OnCreate();
    // Serves battles that start later; OnEnable catches up with one that already has its tank.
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

// The last battle's buffs went with its tank.
void UIVolleronBuff::FollowTank() {
    AllActive();
    // The tank comes from a pool, and may be one that was followed before.
    Volleron::CharacterBuff& buffs = TanksBuffs();
    // Removing first keeps the handlers from being attached twice, which would handle each change
    // twice.
    buffs.OnBuffAdded.RemoveAll(*this);
    buffs.OnBuffRemoved.RemoveAll(*this);
    buffs.OnBuffAdded += {this, &UIVolleronBuff::AddBuff};
    buffs.OnBuffRemoved += {this, &UIVolleronBuff::RemoveBuff};
    // Buffs that the tank already carries raised their events before this strip listened.
    for (const auto& buff : buffs.BuffList) {
        AddBuff(*buff);
    }
}

// A new icon waits, hidden in its place, for the buff to fly in from a panel or to be added again.
void UIVolleronBuff::AddBuff(BuffBase& buff) {
    if (!buff.Setting->Visable) {
        return;
    }
    // Creates an empty entry for a new key, which the branch below fills through this reference.
    Ref<UIBallBuffItem>& icon = buffIcons[buff.Key()];
    if (icon) {
        icon->Owner().SetActive(true);
    } else {
        icon = Instantiate(*BuffObj, Owner());
        // Laid out while the icon is still active, so that BuffMove can read its final position
        // even though it is hidden next.
        ui::Layout::Rebuild(Owner());
        icon->Owner().SetActive(false);
        icon->SetIcon(buff.Setting->Icon);
    }
    icon->BuffView(buff);
}

// Another of its key may run on, and keeps the icon.
void UIVolleronBuff::RemoveBuff(BuffBase& buff) {
    if (const auto icon = buffIcons.find(buff.Key()); icon != buffIcons.end()) {
        icon->second->Owner().SetActive(false);
    }
    for (const auto& other : buff.Target->Buff->GetBuffs(buff.Key())) {
        if (other->Active) {
            // The icon exists by now, so AddBuff shows it again at once, bound to the buff that
            // runs on.
            AddBuff(*other);
        }
    }
}

void UIVolleronBuff::BuffMove(SceneObject& source, Volleron::BuffDataSetting& buff) {
    // Looks the key up without creating an entry; a buff that has no icon has nowhere to fly to.
    const auto found = buffIcons.find(buff.Key);
    if (!buff.Visable || found == buffIcons.end()) {
        return;
    }
    const Ref<SceneObject> place = found->second->Owner();
    // Placed beside the strip and not inside it, so that the layout gives it no slot among the
    // icons.
    const Ref<SceneObject> flying = Spawn(BuffEffect, Owner().Parent());
    flying->GetComponent<ui::Image>()->sprite = buff.Icon;
    flying->SetPosition(source.Position());
    // Each flight ends at scale 1, so a reused object has to be set back to the starting size.
    flying->SetLocalScale(BuffEffect->LocalScale());
    const auto land = [flying, place] {
        DeSpawn(flying);
        place->SetActive(true);
    };
    Sequence(this)
        .Append(Animate::Move(*flying, place->Position(), kFlightSeconds).SetEase(EaseType::EaseInOutCubic))
        .Join(Animate::Scale(*flying, 1, kFlightSeconds))
        .OnComplete(land)
        .InRealTime();
}

}  // namespace fendrake
