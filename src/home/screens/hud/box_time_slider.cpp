/*
 * Shows how far the wait for the next box has come, and lets taps on customers shorten it. The
 * slider follows the model's timer every frame, while the full sign changes only on events that
 * add or remove elements or table slots. A tap sends a spark from the customer to the slider, and
 * the time comes off when the spark lands. With the table full and the wait over, a tap only plays
 * the animation.
 */
#include "home/screens/hud/box_time_slider.h"

#include "app/audio/audio_manager.h"
#include "engine/animation/tween_animation.h"
#include "engine/particles/particle_system.h"
#include "engine/ui/slider.h"
#include "home/screens/customers/actor.h"
#include "shop/guide/guide_controller.h"
#include "shop/presentation/effect_config.h"
#include "shop/purse/state_model.h"
#include "shop/table/game_model.h"

namespace fendrake {
namespace {

/// The share of the wait that one tap takes off during the tutorial.
constexpr float kGuidedShare = 0.35f;

float BoxSpacing() {
    // Update divides by this, so the configured spacing must be above zero.
    return static_cast<float>(BasicCfg().GetBoxSpacng);
}

}  // namespace

void BoxTimeSlider::Describe(Type<BoxTimeSlider>& type) {
    using Self = BoxTimeSlider;
    type.Extends<GameBehaviour>().Field("slider", &Self::slider).Field("fullImage", &Self::fullImage);
    type.Field("do_animation", &Self::do_animation).Field("m_effect", &Self::m_effect);
    using enum GameEvent;
    for (const GameEvent event : {OnDeleteElement, OnElementMerged, OnAddElement, OnAddTableSlot}) {
        type.Listen(event, "UpdateFullState", &Self::UpdateFullState);
    }
    type.Listen(InputEvent::AddBoxSpeed, "AddBoxSpeed", &Self::AddBoxSpeed);
}

void BoxTimeSlider::OnCreate() {
    GameBehaviour::OnCreate();
    UpdateFullState();
}

void BoxTimeSlider::Update() {
    // The timer holds the time left: with a spacing of 10 and 4 left the slider stands at 0.6.
    // Taps can push the timer below zero, and the clamp then holds the slider at exactly 1, which
    // AddBoxSpeed compares against.
    slider->SetValue(1 - std::max(0.0f, GetModel<StateModel>().BoxTimer) / BoxSpacing());
}

void BoxTimeSlider::UpdateFullState() {
    // The result is kept for AddBoxSpeed, so any further event that fills or frees a table slot
    // has to be added to the list in Describe.
    isfull = !GetModel<GameModel>().FindEmptyTableSlot();
    fullImage->SetActive(isfull);
}

void BoxTimeSlider::AddBoxSpeed(const Actor& actor) {
    // Both conditions are needed: while the wait is still running, a tap shortens it even with a
    // full table.
    if (isfull && slider->Value() == 1) {
        PlayAnim();
        return;
    }
    const auto spark = EffectConfig::Instance().PlayEffect(EffectConfig::EffectAsset::CustomerTime, slider->Owner());
    spark->SetPosition(actor.Owner().Position() + Vec3(0, 1, 0));
    Animate::Move(*spark, slider->Owner().Position(), 1)
        .SetEase(EaseType::EaseInQuint)
        .OnComplete({this, [this, spark] { OnSparkArrived(spark); }});
}

void BoxTimeSlider::OnSparkArrived(Ref<SceneObject> spark) {
    // During the tutorial a tap takes 35 percent of the whole wait, so with a spacing of 10 it is
    // 3.5 and three taps cover it all. Otherwise it takes 1. The tutorial state is read when the
    // spark lands, not when the customer is tapped.
    GetModel<StateModel>().BoxTimer -= GuideController::Ins().IsGuiding ? BoxSpacing() * kGuidedShare : 1;
    DeSpawn(spark);
    PlayAnim();
    AudioManager::PlayClip(AudioManager::Clip::点击客人);
}

void BoxTimeSlider::PlayAnim() {
    do_animation->Restart();
    m_effect->Play();
}

}  // namespace fendrake
