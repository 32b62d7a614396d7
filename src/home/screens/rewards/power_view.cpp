/*
 * Works out a tank's power from its main weapon and its equipment and writes it to a text. It
 * starts afresh from the preview scene's tank on each OnPowerUpdate, so no total is carried over
 * between calls.
 */
#include "home/screens/rewards/power_view.h"

#include "app/events/events.h"
#include "battle/combatants/bullets/bullet_data.h"
#include "battle/combatants/tank/tank_base.h"
#include "battle/combatants/tank/tank_preview_scene.h"
#include "battle/combatants/weapons/character_attack.h"
#include "battle/combatants/weapons/weapon_base.h"
#include "battle/loadout/equipment.h"
#include "battle/loadout/prop_info.h"
#include "engine/ui/text.h"
#include "shop/presentation/extend.h"

namespace fendrake {
namespace {

/// Six figures fit beside the icon; a strong tank's eight are shortened, to "11.2M".
constexpr std::int64_t kMostShownInFull = 999'999;

}  // namespace

void PowerView::Describe(Type<PowerView>& type) {
    type.Extends<GameBehaviour>().Field("Power", &PowerView::Power);
    type.Listen(GameStateEvent::OnPowerUpdate, "PowerViewUpdate", &PowerView::PowerViewUpdate);
}

void PowerView::PowerViewUpdate() {
    const Ref<Volleron::TankBase> tank = Volleron::TankPreviewScene::Ins()->Tank;
    // Without a tank or a main weapon, the text keeps its last value.
    if (!tank || !tank->Attack->MainWeapon) {
        return;
    }
    const auto& levels = Volleron::WeaponBase::GetWeaponDatas(tank->Attack->MainWeapon->BulletData->BulletType);
    const Volleron::WeaponData* weapon = levels.AtLevel(tank->Data->ID);
    // Widened before multiplying, so a large product does not overflow an int. With no weapon data
    // the base is 0, and so is the share of every prop.
    const std::int64_t base = weapon ? std::int64_t{weapon->FiringRate} * weapon->Power : 0;
    std::int64_t total = base;
    for (const auto& prop : tank->Data->Props) {
        if (const Ref<PropInfo> info = prop->info.As<PropInfo>()) {
            // Each prop adds a part of the base, not of the running total, so their order does not
            // matter. A base of 1000 with props of 0.5 and 0.25 gives 1750.
            total += CeilToInt<std::int64_t>(PropData::GetPower(info->id, info->level) * static_cast<float>(base));
        }
    }
    Power->SetText(total <= kMostShownInFull ? fmt::to_string(total) : Extend::NumberToString(total));
}

}  // namespace fendrake
