/*
 * Gives callers one place from which to start movement, size, shake and value tweens. The
 * constants are stateless function objects whose calls end in Do, which aims the tween, sets its
 * ends, length and curve, and plays it. The caller gets a handle to the running tween. The second
 * namespace forwards to the same objects and functions.
 */
#pragma once

#include "framework/ui/tween/transform_tweens.h"
#include "framework/ui/tween/tween_family.h"
#include "framework/ui/tween/tween_shake.h"
#include "framework/ui/tween/tween_value.h"

/// Starts a tween in one call. Those for colours, widgets and sound are in component_tweens.h.
///
///     Tween::Scale(Owner(), Vec3(1), Vec3(2), 0.2f, curve);
///     fade = Tween::Value(1, 0, 0.5f, {this, &Ghost::SetAlpha});  // TweenHandle<> fade;
///     fade->Stop();
namespace Zanvo::Tween {

inline constexpr SpatialFamily<TweenPosition> Position;
// The call's worldSpace defaults to true and overwrites the tween's own WorldSpace, which starts
// as false.
inline constexpr SpatialFamily<TweenRotation> Rotation;
inline constexpr Family<TweenScale> Scale;
inline constexpr Family<TweenSize> Size;
// Width and Height each reread the size and replace one side of it, so both can run on one object
// together.
inline constexpr Family<TweenWidth> Width;
inline constexpr Family<TweenHeight> Height;

TweenHandle<TweenShake> Shake(SceneObject& target, const TweenShakeArgs& shakeArgs, float duration);
TweenHandle<TweenShake> Shake(SceneObject& target, Vec3 powerPos, Vec3 powerRot, int count, float duration);
// Replaces the tween's ShakeArgs, target, ends, duration and curve; settings such as PlayType and
// StartDelay stay as they were.
TweenHandle<TweenShake> Shake(TweenShake& tween, SceneObject& target, const TweenShakeArgs& shakeArgs, float duration);
TweenHandle<TweenShake> Shake(TweenShake& tween, SceneObject& target, Vec3 powerPos, Vec3 powerRot, int count,
                              float duration);

TweenHandle<TweenValue> Value(float from, float to, float duration, TweenValue::Callback action,
                              const Curve& curve = {});
TweenHandle<TweenValue> Value(TweenValue& tween, float from, float to, float duration, TweenValue::Callback action,
                              const Curve& curve = {});

}  // namespace Zanvo::Tween

/// The same, named as things that an object does.
namespace Zanvo::TweenTransformExtension {

// A copy of a stateless object, so it behaves just like Position, worldSpace default included.
inline constexpr auto Move = Tween::Position;
using Tween::Scale;

// Unlike Tween::Rotation, these have no default for worldSpace, so the caller has to name the
// space.
TweenHandle<TweenRotation> Rotate(SceneObject& object, Vec3 to, float duration, bool worldSpace,
                                  const Curve& curve = {});
TweenHandle<TweenRotation> Rotate(SceneObject& object, Vec3 from, Vec3 to, float duration, bool worldSpace,
                                  const Curve& curve = {});
TweenHandle<TweenRotation> Rotate(SceneObject& object, Quat to, float duration, bool worldSpace,
                                  const Curve& curve = {});
TweenHandle<TweenRotation> Rotate(SceneObject& object, Quat from, Quat to, float duration, bool worldSpace,
                                  const Curve& curve = {});

}  // namespace Zanvo::TweenTransformExtension
