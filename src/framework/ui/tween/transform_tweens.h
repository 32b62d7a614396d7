#pragma once

#include "framework/ui/tween/typed_tween.h"

// Tweens of the target's placement. Each Begin plays from where the object is now; those that add a component destroy
// it again after the run. An empty curve means none.
namespace Zanvo {

class TweenPosition : public TweenVector3Base<SceneObject> {
public:
    static void Describe(Type<TweenPosition>& type);

    static TweenPosition& Begin(TweenPosition& tween, SceneObject& go, Vec3 to, float duration,
                                const engine::Curve& curve = {}, bool isWorldSpace = true);
    static TweenPosition& Begin(SceneObject& go, Vec3 to, float duration, const engine::Curve& curve = {},
                                bool isWorldSpace = true);

    bool WorldSpace = true;

private:
    Vec3 Read(SceneObject& object) const override;
    void Write(SceneObject& object, Vec3 value) override;
};

/// Blends the three angles separately, without taking the short way round.
class TweenRotation : public TweenVector3Base<SceneObject> {
public:
    static void Describe(Type<TweenRotation>& type);

    static TweenRotation& Begin(SceneObject& go, Vec3 to, float duration, const engine::Curve& curve = {},
                                bool isWorldSpace = false);

    bool WorldSpace = false;

private:
    Vec3 Read(SceneObject& object) const override;
    void Write(SceneObject& object, Vec3 value) override;
};

class TweenScale : public TweenVector3Base<SceneObject> {
public:
    static TweenScale& Begin(TweenScale& tween, SceneObject& go, Vec3 to, float duration,
                             const engine::Curve& curve = {});
    static TweenScale& Begin(SceneObject& go, Vec3 to, float duration, const engine::Curve& curve = {});

private:
    Vec3 Read(SceneObject& object) const override { return object.LocalScale(); }
    void Write(SceneObject& object, Vec3 value) override { object.SetLocalScale(value); }
};

/// Gives each axis of a vector tween a curve of its own.
template <class Base>
class TweenPerAxis : public Base {
public:
    static void Describe(Type<TweenPerAxis>& type) {
        type.template Extends<Base>().Field("CurveX", &TweenPerAxis::CurveX);
        type.Field("CurveY", &TweenPerAxis::CurveY).Field("CurveZ", &TweenPerAxis::CurveZ);
    }

    Vec3 Evaluate(float factor) override {
        const Vec3 factors(CurveX.Evaluate(factor), CurveY.Evaluate(factor), CurveZ.Evaluate(factor));
        return glm::mix(this->From, this->To, factors);
    }

    engine::Curve CurveX = DefaultTweenCurve();
    engine::Curve CurveY = DefaultTweenCurve();
    engine::Curve CurveZ = DefaultTweenCurve();
};

class TweenPositionXYZ : public TweenPerAxis<TweenPosition> {
public:
    static TweenPositionXYZ& Begin(SceneObject& go, Vec3 to, float duration, const engine::Curve& curveX,
                                   const engine::Curve& curveY, const engine::Curve& curveZ, bool isWorldSpace = true);
};

class TweenScaleXYZ : public TweenPerAxis<TweenScale> {};

class TweenSize : public TweenVector2Base<SceneObject> {
public:
    static TweenSize& Begin(SceneObject& go, Vec2 to, float duration);

private:
    // Like the widget tweens, the size tweens resize their own object; the target only decides whether they run.
    bool WritesToTarget() const override { return false; }
    Vec2 Read(SceneObject& object) const override { return object.SizeDelta(); }
    void Write(SceneObject& object, Vec2 value) override { object.SetSizeDelta(value); }
};

class TweenWidth : public TweenFloatBase<SceneObject> {
public:
    static TweenWidth& Begin(SceneObject& go, float to, float duration);

private:
    bool WritesToTarget() const override { return false; }
    float Read(SceneObject& object) const override { return object.SizeDelta().x; }
    void Write(SceneObject& object, float value) override { object.SetSizeDelta({value, object.SizeDelta().y}); }
};

class TweenHeight : public TweenFloatBase<SceneObject> {
public:
    static TweenHeight& Begin(SceneObject& go, float to, float duration);

private:
    bool WritesToTarget() const override { return false; }
    float Read(SceneObject& object) const override { return object.SizeDelta().y; }
    void Write(SceneObject& object, float value) override { object.SetSizeDelta({object.SizeDelta().x, value}); }
};

/// Blends the target's whole placement between those of two other objects, turning the short way round.
class TweenTransfrom : public BoundTween<Ref<SceneObject>, SceneObject> {
public:
    static void Describe(Type<TweenTransfrom>& type);

    /// Throws: there is no object between two objects.
    Ref<SceneObject> Evaluate(float factor) override;
    using BoundTween::SetValue;
    void SetValue(float factor);

    /// These move the reference object to where the target is.
    void SetNowFrom() override;
    void SetNowTo() override;

    bool WorldSpace = false;

private:
    void Apply() override { SetValue(NowFactor); }
    Ref<SceneObject> Read(SceneObject& object) const override { return object; }
    void Write(SceneObject& object, Ref<SceneObject> reference) override;
};

// An object's position and angles, in the world or in its parent's space.
Vec3 PositionIn(const SceneObject& object, bool worldSpace);
void SetPositionIn(SceneObject& object, bool worldSpace, Vec3 position);
Vec3 AnglesIn(const SceneObject& object, bool worldSpace);
void SetAnglesIn(SceneObject& object, bool worldSpace, Vec3 degrees);

}  // namespace Zanvo
