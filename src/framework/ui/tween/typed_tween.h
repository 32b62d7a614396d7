#pragma once

#include "engine/reflect/action_event.h"
#include "framework/ui/tween/tween_base.h"

namespace Zanvo {

/// A tween between two values.
template <class TValue>
class TypedTween : public TweenBase {
public:
    using Value = TValue;

    static void Describe(Type<TypedTween>& type) {
        type.template Extends<TweenBase>().Field("From", &TypedTween::From).Field("To", &TypedTween::To);
    }

    virtual TValue Evaluate(float factor) = 0;
    virtual void SetValue(TValue value) = 0;

    void Reset() override {
        TweenBase::Reset();
        From = Zero();
        To = Zero();
    }

    static TValue Zero() {
        if constexpr (std::is_same_v<TValue, Color>) {
            return Color::Clear();
        } else {
            return TValue{};
        }
    }

    TValue From = Zero();
    TValue To = Zero();

protected:
    void Apply() override { SetValue(Evaluate(NowFactor)); }
};

/// Exact at both ends, and not clamped.
template <class TValue>
TValue Blend(const TValue& from, const TValue& to, float factor) {
    return from * (1 - factor) + to * factor;
}

using OnStartEvent = ActionEvent<>;
using OnFinishEvent = ActionEvent<>;
using OnLoopStartEvent = ActionEvent<>;
using OnLoopFinishEvent = ActionEvent<>;

/// A tween of one property of a component, or of the target object itself. Without the component it does nothing.
template <class TValue, class TComponent>
class BoundTween : public TypedTween<TValue> {
public:
    using Bound = TComponent;

    static void Describe(Type<BoundTween>& type) {
        type.template Extends<TypedTween<TValue>>();
        type.Field("OnStart", &BoundTween::OnStart).Field("OnFinish", &BoundTween::OnFinish);
        type.Field("onStart", &BoundTween::OnStart).Field("onFinish", &BoundTween::OnFinish);
    }

    /// The one that was set, or else the target's. Waking, the tween takes its own object's: the target then only
    /// decides whether it moves.
    Ref<TComponent> Component() {
        if (!component || WritesToTarget()) {
            component = this->Target() ? FindComponent(*this->Target()) : nullptr;
        }
        return component;
    }
    void SetComponent(Ref<TComponent> value) { component = value; }

    /// The property as it is now.
    TValue GetValue() { return Component() ? Read(*Component()) : this->Zero(); }
    void SetValue(TValue value) override {
        if (const Ref<TComponent> bound = Component()) {
            Write(*bound, value);
        }
    }

    virtual void SetNowFrom() { this->From = GetValue(); }
    virtual void SetNowTo() { this->To = GetValue(); }
    virtual void SetFromNow() { SetValue(this->From); }
    virtual void SetToNow() { SetValue(this->To); }

    void Play() override {
        TweenBase::Play();
        OnStart();
    }

    void OnCreate() override {
        if constexpr (!std::is_same_v<TComponent, SceneObject>) {
            if (RequiresBound()) {
                this->Owner().template GetOrAddComponent<TComponent>();
            }
        }
        TypedTween<TValue>::OnCreate();
        if (!WritesToTarget()) {
            component = FindComponent(this->Owner());
        }
    }

    /// Raised by every Play and Stop, and so between the runs of Loop and PingPong too.
    OnStartEvent OnStart;
    OnFinishEvent OnFinish;

protected:
    /// Whether an object that gets this tween gets the component too.
    virtual bool RequiresBound() const { return false; }
    /// Whether the tween works on whatever object is its target, as the transform tweens do, rather than on the
    /// component it took from its own object at wake.
    virtual bool WritesToTarget() const { return std::is_same_v<TComponent, SceneObject>; }
    virtual TValue Read(TComponent& bound) const = 0;
    virtual void Write(TComponent& bound, TValue value) = 0;

    virtual Ref<TComponent> FindComponent(SceneObject& object) const {
        if constexpr (std::is_same_v<TComponent, SceneObject>) {
            return object;
        } else {
            return object.GetComponent<TComponent>();
        }
    }

    void OnStopped() override { OnFinish(); }

    void Recycle() override {
        TweenBase::Recycle();
        component = nullptr;
        OnStart.Clear();
        OnFinish.Clear();
    }

private:
    Ref<TComponent> component;
};

/// Blends a property straight from From to To. A number stops at the two; colours and vectors follow an overshoot.
template <class TValue, class TComponent>
class BlendTween : public BoundTween<TValue, TComponent> {
public:
    TValue Evaluate(float factor) override {
        if constexpr (std::is_same_v<TValue, float>) {
            return Lerp(this->From, this->To, factor);
        } else {
            return Blend(this->From, this->To, factor);
        }
    }
};

template <class TComponent>
using TweenFloatBase = BlendTween<float, TComponent>;
template <class TComponent>
using TweenColorBase = BlendTween<Color, TComponent>;
template <class TComponent>
using TweenVector2Base = BlendTween<Vec2, TComponent>;
template <class TComponent>
using TweenVector3Base = BlendTween<Vec3, TComponent>;

}  // namespace Zanvo
