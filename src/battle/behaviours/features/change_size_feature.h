#pragma once

#include "battle/behaviours/features/feature_base.h"
#include "engine/animation/curve.h"

namespace engine {
class AnimationSet;
class Sprite;
}  // namespace engine

namespace fendrake::Volleron {

struct DamageInfo;

NAMED_ENUM(ChangeSizeMode, OnHited, Time, Height);

/// Its enemy grows with each hit, or pulses over time, or swells while it is low.
class ChangeSizeFeature : public FeatureBase {
public:
    static void Describe(engine::Type<ChangeSizeFeature>& type);

    ChangeSizeMode Mode = ChangeSizeMode::OnHited;

    /// A hit counts at most once in `ChangeIntervialTime` of real time, and while the scale lies between these two.
    float SizeMin = 0;
    float SizeMax = 0;
    float HitChangeValue = 0;
    float ChangeIntervialTime = 0;

    /// What is added to its scale runs from `SizeFrom` to `SizeTo` along the curve, once in `Duration`.
    Curve TimeSizeCurve;
    float SizeFrom = 0;
    float SizeTo = 0;
    float Duration = 0;

    /// Below this world y, its body has that scale.
    float Height = 0;
    float SizeToByHeight = 1;
    /// Optional: has the states "Idel", "EnemyZoom", "EnemyZoomOut" and "Reset". `Avatar` is the picture after it.
    Ref<AnimationSet> animationClip;
    Ref<Sprite> Avatar;

private:
    void OnStartImpl() override;
    void OnUpdateImpl(float deltaTime) override;
    void OnFinishImpl() override;
    void ChangeSize(const DamageInfo& damage);
    void FollowCurve(float deltaTime);
    void FollowHeight();
    void StartSwelling(float from, float to);
    SceneObject& Body() const;

    /// A change of the body's scale on its way; a timer of the feature, so that none outlives its ball.
    struct Swelling {
        float from = 1;
        float to = 1;
        float time = 0;
    };

    /// Whether it is low, and swollen or on its way to it.
    bool _isPlay = false;
    std::optional<Swelling> swelling;
    float _lastChangeSizeTime = -std::numeric_limits<float>::infinity();
    float _timer = 0;
};

}  // namespace fendrake::Volleron
