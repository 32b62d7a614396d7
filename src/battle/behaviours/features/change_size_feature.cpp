/*
 * Changes an enemy's size in one of three ways, chosen by Mode. Hits reach ChangeSize through an
 * event, while the time and height modes are driven from OnUpdateImpl. The first two write the
 * buff value of the model's scale and redraw it; the height mode scales the collider's transform
 * instead, so it has its own reset in OnFinishImpl.
 */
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
    _timer = 0;
    swelling.reset();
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
        // Sampled at once, because the next line takes the animation set away. The picture is set
        // last, over whatever frame the animation left.
        Enemy->States->Animator->Sample(0);
        Enemy->States->SwitchController(Ref<AnimationSet>());
        Enemy->Get<EnemyModel>().Sprite->sprite = Avatar;
    }
}

void ChangeSizeFeature::ChangeSize(const DamageInfo& /*damage*/) {
    if (Time::RealElapsed() - _lastChangeSizeTime < ChangeIntervialTime) {
        return;
    }
    // Stamped before the size check, so a hit that changes nothing still uses up the interval. The
    // initial minus infinity lets the first hit through.
    _lastChangeSizeTime = Time::RealElapsed();
    // Checked before the step, so the step may overshoot: with SizeMax 2, a scale of 1.9 still
    // gets a full HitChangeValue of 0.3, and later hits then do nothing.
    if (CharacterModel& model = *Enemy->Model; SizeMin < model.Scale && model.Scale < SizeMax) {
        model.Scale.AddBuffValue(HitChangeValue);
        model.SetRender();
    }
}

void ChangeSizeFeature::FollowCurve(float deltaTime) {
    // Keeps the remainder when it wraps: with a Duration of 2, 1.9 plus 0.3 goes on at 0.2, a
    // tenth along the curve. Duration has to be above zero.
    _timer = std::fmod(_timer + deltaTime, Duration);
    // Set, not added, so nothing piles up from frame to frame. Unclamped, so a curve that rises
    // above 1 carries the size past SizeTo.
    Enemy->Model->Scale.SetBuffValue(LerpUnclamped(SizeFrom, SizeTo, TimeSizeCurve.Evaluate(_timer / Duration)));
    Enemy->Model->SetRender();
}

void ChangeSizeFeature::FollowHeight() {
    const float y = EnemyTrans().Position().y;
    // _isPlay lets each crossing start one change only. At exactly Height neither branch runs.
    if (y < Height && !_isPlay) {
        _isPlay = true;
        StartSwelling(1, SizeToByHeight);
        if (animationClip) {
            Enemy->States->Play("EnemyZoom");
        }
        Enemy->States->Play("ss");
    }
    if (y > Height && _isPlay) {
        _isPlay = false;
        StartSwelling(SizeToByHeight, 1);
        if (animationClip) {
            Enemy->States->Play("EnemyZoomOut");
        }
    }
    if (swelling) {
        swelling->time += Time::Delta();
        // Capped at exactly 1, which makes the equality test below reliable. After 0.1 seconds it
        // is 0.25, so a change from 1 to 2 stands at 1.25.
        const float progress = std::min(swelling->time / kSwellSeconds, 1.0f);
        Body().SetLocalScale(Vec3(Lerp(swelling->from, swelling->to, progress)));
        if (progress == 1) {
            swelling.reset();
        }
    }
}

/// Starts over from `from`, wherever the last change had come to.
void ChangeSizeFeature::StartSwelling(float from, float to) {
    swelling = Swelling{from, to};
}

}  // namespace fendrake::Volleron
