/*
 * Turns pointer input and shop events into visual effects. The input side polls each frame: a
 * press plays the click effect and records its point, later frames of the same hold create or move
 * one trail, and releasing the pointer or opening the link game gives that trail back. The scene
 * side works from events, matching its buff effect to the current buffs and playing the win effect
 * for a link game win.
 */
#include "home/screens/effects/scene_effects.h"

#include "engine/platform/input.h"
#include "engine/ui/screen_space.h"
#include "shop/boosts/buff_controller.h"
#include "shop/presentation/effect_config.h"
#include "shop/table/game_controller.h"

namespace fendrake {

void InputEffectController::Update() {
    if (GameController::Ins().LinkGameOpen || !Input::IsPointerHeld()) {
        EndTrail();
        return;
    }
    const Vec3 point(ui::ScreenToWorld(Owner(), Input::PointerPosition()), 0);
    if (Input::WasPointerPressed()) {
        OnClick(point);
    } else {
        OnPress(point);
    }
}

void InputEffectController::OnClick(Vec3 point) {
    startPos = point;
    EffectConfig::PlayEffect(EffectConfig::Instance().click, Owner())->SetPosition(point);
}

void InputEffectController::OnPress(Vec3 point) {
    // The trail waits until the pointer leaves the pressed point, so a still tap shows only the
    // click effect. Once made, the same trail follows the rest of the hold.
    if (!effect && point != startPos) {
        effect = EffectConfig::PlayEffect(EffectConfig::Instance().drag, Owner());
    }
    if (effect) {
        effect->SetPosition(point);
    }
}

void SceneEffectCtrl::Describe(Type<SceneEffectCtrl>& type) {
    using Self = SceneEffectCtrl;
    type.Extends<GameBehaviour>().Field("earningBuffEffect", &Self::earningBuffEffect);
    type.Field("linkGameWinEffect", &Self::linkGameWinEffect);
    type.ListenAll<BuffEvent>("OnBuffChange", &Self::OnBuffChange)
        .Listen(GameEvent::OnLinkGameWin, "OnLinkGameWin", &Self::OnLinkGameWin);
}

void SceneEffectCtrl::OnBuffChange() {
    // Reads the current state instead of an event argument, so Start can share this handler and
    // pick up a buff that is already running.
    earningBuffEffect->SetActive(BuffController::Ins().HasBuff(BuffType::EarningsMultiplied));
}

void SceneEffectCtrl::OnLinkGameWin() {
    EffectConfig::PlayEffect(linkGameWinEffect, Owner());
}

}  // namespace fendrake
