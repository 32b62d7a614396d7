#pragma once

#include "framework/ui/tween/tween_shake_args.h"
#include "framework/ui/tween/typed_tween.h"

namespace Zanvo {

/// Swings the target about the pose it had at Play. The tween's value is the strength, so it runs from 1 to 0.
class TweenShake : public TweenFloatBase<SceneObject> {
public:
    static void Describe(Type<TweenShake>& type);

    static TweenShake& Begin(TweenShake& tween, SceneObject& go, const TweenShakeArgs& shakeArgs, float duration);
    static TweenShake& Begin(TweenShake& tween, SceneObject& go, Vec3 powerPos, Vec3 powerRot, int count,
                             float duration);
    static TweenShake& Begin(SceneObject& go, const TweenShakeArgs& shakeArgs, float duration);
    static TweenShake& Begin(SceneObject& go, Vec3 powerPos, Vec3 powerRot, int count, float duration);

    void Play() override;
    /// Puts the target back, unless the shake had ended already.
    void Stop(bool destroy = true) override;
    void Reset() override;

    TweenShakeArgs ShakeArgs;

private:
    /// A position or angles, swinging about where they were.
    struct Swing {
        static Swing From(Vec3 rest);
        Vec3 At(Vec3 power, float halfTurns) const;

        Vec3 rest{};
        /// In half turns, for each axis.
        Vec3 phase{};
    };

    float Read(SceneObject& /*object*/) const override { return Lerp(From, To, NowFactor); }
    void Write(SceneObject& object, float strength) override;

    Swing position;
    Swing angles;
};

}  // namespace Zanvo
