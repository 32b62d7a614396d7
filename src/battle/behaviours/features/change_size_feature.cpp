#include "battle/behaviours/features/change_size_feature.h"

#include "battle/combatants/enemy/enemy_base.h"
#include "battle/combatants/enemy/enemy_model.h"
#include "battle/combatants/parts/character_health.h"
#include "battle/combatants/parts/character_parts.h"
#include "engine/animation/animator.h"
#include "engine/render/sprite_renderer.h"

namespace fendrake::Volleron {

namespace {
constexpr float kSwellSeconds = 0.4f;
}

void ChangeSizeFeature::Describe(engine::Type<ChangeSizeFeature>& type) {
    using Self = ChangeSizeFeature;
    type.Extends<FeatureBase>().Field("Mode", &Self::Mode).Field("SizeMin", &Self::SizeMin);
    type.Field("SizeMax", &Self::SizeMax).Field("HitChangeValue", &Self::HitChangeValue);
    type.Field("ChangeIntervialTime", &Self::ChangeIntervialTime).Field("TimeSizeCurve", &Self::TimeSizeCurve);
    type.Field("SizeFrom", &Self::SizeFrom).Field("SizeTo", &Self::SizeTo).Field("Duration", &Self::Duration);
    type.Field("Avatar", &Self::Avatar).Field("Height", &Self::Height).Field("SizeToByHeight", &Self::SizeToByHeight);
    type.Field("animationClip", &Self::animationClip);
}

SceneObject& ChangeSizeFeature::Body() const {
    return *Enemy->Get<EnemyModel>().ColliderTrans;
}

void ChangeSizeFeature::OnStartImpl() {
    _timer = swelling = 0;
    _isPlay = false;
    if (Mode == ChangeSizeMode::OnHited) {
        Enemy->Health->OnHited += {this, &ChangeSizeFeature::ChangeSize};
    } else if (Mode == ChangeSizeMode::Height) {
        Enemy->States->SwitchController(animationClip);
        Enemy->States->Play("Idel");
    }
}

void ChangeSizeFeature::OnUpdateImpl(float deltaTime) {
    if (Mode == ChangeSizeMode::Time) {
        FollowCurve(deltaTime);
    } else if (Mode == ChangeSizeMode::Height) {
        FollowHeight();
    }
}

void ChangeSizeFeature::OnFinishImpl() {
    Enemy->Health->OnHited.RemoveAll(*this);
    if (Mode != ChangeSizeMode::Height) {
        return;
    }
    Body().SetLocalScale(Vec3(1));
    if (animationClip) {
        Enemy->States->Play("Reset");
        Enemy->States->Animator->Sample(0);
        Enemy->States->SwitchController(Ref<AnimationSet>());
        Enemy->Get<EnemyModel>().Sprite->sprite = Avatar;
    }
}

void ChangeSizeFeature::ChangeSize(const DamageInfo& /*damage*/) {
    if (Time::RealElapsed() - _lastChangeSizeTime < ChangeIntervialTime) {
        return;
    }
    _lastChangeSizeTime = Time::RealElapsed();
    if (CharacterModel& model = *Enemy->Model; SizeMin < model.Scale && model.Scale < SizeMax) {
        model.Scale.AddBuffValue(HitChangeValue);
        model.SetRender();
    }
}

void ChangeSizeFeature::FollowCurve(float deltaTime) {
    _timer = std::fmod(_timer + deltaTime, Duration);
    Enemy->Model->Scale.SetBuffValue(LerpUnclamped(SizeFrom, SizeTo, TimeSizeCurve.Evaluate(_timer / Duration)));
    Enemy->Model->SetRender();
}

void ChangeSizeFeature::FollowHeight() {
    const bool isLow = EnemyTrans().Position().y < Height;
    if (std::exchange(_isPlay, isLow) != isLow) {
        Enemy->States->Play(isLow ? "EnemyZoom" : "EnemyZoomOut");
    }
    swelling = MoveTowards(swelling, isLow ? 1.0f : 0.0f, Time::Delta() / kSwellSeconds);
    Body().SetLocalScale(Vec3(Lerp(1.0f, SizeToByHeight, swelling)));
}

}  // namespace fendrake::Volleron
