/*
 * Shows a ball's hit points as a number and a colour, and its hits as a brief swelling. SetRender
 * runs when the hit points change: it writes the label and picks a target colour, which Update
 * then brings the material to over the following frames. Both paths size the ball through
 * ApplyScale, so a redraw does not cut a swelling short.
 */
#include "battle/combatants/enemy/enemy_model.h"

#include "battle/combatants/enemy/enemy_data.h"
#include "battle/combatants/parts/character_health.h"
#include "battle/core/modes/game_mode_base.h"
#include "battle/core/settings/battle_settings.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/world_text.h"
#include "framework/core/scene/color_extension.h"
#include "framework/ui/render/color_util.h"
#include "shop/presentation/extend.h"

namespace fendrake::Volleron {

namespace {

/// A ball that takes this long to shoot down has the highest hue.
constexpr float kToughestSeconds = 3;
constexpr float kColorEasing = 5;

/// Small numbers in full, larger ones short.
std::string HpText(int hp) {
    return hp < 1000 ? std::to_string(hp) : Extend::NumberToString(static_cast<double>(hp));
}

}  // namespace

void EnemyModel::Describe(Type<EnemyModel>& type) {
    type.Extends<CharacterModel>().Field("ColliderTrans", &EnemyModel::ColliderTrans).Field("Text", &EnemyModel::Text);
    type.Field("Sprite", &EnemyModel::Sprite);
}

void EnemyModel::Init() {
    CharacterModel::Init();
    // No ball starts with -1, so the first SetRender writes the label even when the last life
    // ended on the same number.
    shownHp = -1;
    pulseTime.reset();
    if (ColliderTrans) {
        ColliderTrans->SetLocalScale(Vec3(1));
    }
    // Kept before the swap, so that OnDisable can put it back for the object's next use.
    OriginalAvatar = Sprite->sprite;
    if (const Ref<engine::Sprite> avatar = GetEnemyData()->Avatar) {
        Sprite->sprite = avatar;
    }
    Material->SetTextColor(Color::White());
}

void EnemyModel::OnDisable() {
    CharacterModel::OnDisable();
    if (OriginalAvatar) {
        Sprite->sprite = OriginalAvatar;
    }
}

bool EnemyModel::EnableChangeColor() const {
    const Ref<EnemyData> data = GetEnemyData();
    return !data || data->EnableChangeColor;
}

void EnemyModel::ApplyScale() {
    const AnimaSetting& setting = *AnimaSetting::Ins();
    const float swell = pulseTime ? setting.EnemyHitedScale.Evaluate(*pulseTime / setting.EnemyHitedTime) : 0;
    Renderer->SetLocalScale(Vec3(Scale + swell));
}

void EnemyModel::SetRender() {
    ApplyScale();
    const int hp = Health->Hp;
    const float seconds =
        static_cast<float>(hp) / static_cast<float>(std::max(GameModeBase::Ins()->TankData->DPS(), 1));
    // With 150 hit points and a DPS of 100 it takes 1.5 seconds, half of the toughest, which gives
    // 199.5 / 359, or about 0.56. Below 0.75 seconds the hue stays at about 0.33. The cap under 1
    // is needed because a hue of 1 is the same red as 0.
    const float hue = Lerp(40.0f, 359.0f, Clamp(seconds / kToughestSeconds, 0.25f, 1.0f)) / 359;
    TargetColor = Zanvo::SetHsv(Color(), std::min(hue, 0.999f), 0.7f, 1);
    if (std::exchange(shownHp, hp) != hp) {
        Text->text = HpText(hp);
    }
}

void EnemyModel::Update() {
    UpdatePulse();
    if (EnableChangeColor()) {
        EaseColor();
    }
}

void EnemyModel::UpdatePulse() {
    if (pulseTime) {
        if ((*pulseTime += Time::Delta()) >= AnimaSetting::Ins()->EnemyHitedTime) {
            // Cleared before ApplyScale, so the last call sets the plain scale again.
            pulseTime.reset();
        }
        ApplyScale();
    }
}

/// A rising hue jumps; a falling one eases.
void EnemyModel::EaseColor() {
    const Color current = Material->Color;
    const float step = Time::Delta() * kColorEasing;
    // Swapping the ends makes the difference. At a step of 0.08, a rising hue starts from the
    // target and keeps 8% of the old colour, while a falling one moves only 8% of the way.
    Material->SetColorRGB(Zanvo::GetH(current) < Zanvo::GetH(TargetColor)
                              ? Zanvo::ColorUtil::LerpHsv(TargetColor, current, step)
                              : Zanvo::ColorUtil::LerpHsv(current, TargetColor, step));
}

}  // namespace fendrake::Volleron
