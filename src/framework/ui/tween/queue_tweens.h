#pragma once

#include "framework/ui/tween/typed_tween.h"

namespace Zanvo {

/// Runs through a list of values, giving each stretch between two of them an equal share of the run. With a single
/// value it holds From and then jumps to To; with none it blends the two.
template <class TValue, class TComponent>
class TweenQueueBase : public BoundTween<TValue, TComponent> {
public:
    static void Describe(Type<TweenQueueBase>& type) {
        type.template Extends<BoundTween<TValue, TComponent>>().Field("Params", &TweenQueueBase::Params);
    }

    TValue Evaluate(float factor) override {
        CurrentRange(factor);
        return Blend(CurrentFrom, CurrentTo, CurrentFactor(factor));
    }

    /// Picks the stretch that the factor lies on, with its ends in the order of travel.
    virtual void CurrentRange(float factor) {
        if (Stretches() < 1) {
            CurrentFrom = this->From;
            CurrentTo = this->To;
            return;
        }
        CurrentIndex = this->IsPlayBackword ? Clamp(CeilToInt(Place(factor)), 1, Stretches()) : StretchAt(factor);
        CurrentFrom = Params[CurrentIndex];
        CurrentTo = Params[CurrentIndex + (this->IsPlayBackword ? -1 : 1)];
    }

    /// How far along the picked stretch the factor lies.
    virtual float CurrentFactor(float factor) const {
        if (Stretches() < 1) {
            return Params.empty() ? factor : static_cast<float>(factor > 1 - kTweenEpsilon);
        }
        const float ahead = Place(factor) - static_cast<float>(CurrentIndex);
        return this->IsPlayBackword ? -ahead : ahead;
    }

    void SetSchedule(float schedule) override {
        if (!Params.empty()) {
            TweenBase::SetSchedule(schedule);
        }
    }

    std::vector<TValue> Params;
    TValue CurrentFrom{};
    TValue CurrentTo{};
    int CurrentIndex = 0;

protected:
    int Stretches() const { return static_cast<int>(Params.size()) - 1; }
    /// In stretches from the first value. Index and fraction both come from this, so they agree at the borders.
    float Place(float factor) const { return factor * static_cast<float>(Stretches()); }
    int StretchAt(float factor) const { return Clamp(Truncate(Place(factor)), 0, Stretches() - 1); }
};

template <class TComponent>
using TweenQueueFloatBase = TweenQueueBase<float, TComponent>;
template <class TComponent>
using TweenQueueColorBase = TweenQueueBase<Color, TComponent>;
template <class TComponent>
using TweenQueueVector2Base = TweenQueueBase<Vec2, TComponent>;
template <class TComponent>
using TweenQueueVector3Base = TweenQueueBase<Vec3, TComponent>;

/// Moves the target along straight lines through the points.
class TweenQueuePositon : public TweenQueueVector3Base<SceneObject> {
public:
    static void Describe(Type<TweenQueuePositon>& type);

    static TweenQueuePositon& Begin(TweenQueuePositon& tween, SceneObject& go, std::vector<Vec3> posQueue,
                                    float duration, const engine::Curve& curve = {}, bool isWorldSpace = false);
    static TweenQueuePositon& Begin(SceneObject& go, std::vector<Vec3> posQueue, float duration,
                                    const engine::Curve& curve = {}, bool isWorldSpace = false);

    /// Adds the owner's world position to the path.
    void InsertPos() { Params.push_back(Owner().Position()); }

    bool WorldSpace = false;

private:
    Vec3 Read(SceneObject& object) const override;
    void Write(SceneObject& object, Vec3 value) override;
};

/// Moves the target along a Catmull-Rom spline through the points. Without any, the target stays where it is.
class TweenCurve : public TweenQueueVector3Base<SceneObject> {
public:
    static void Describe(Type<TweenCurve>& type);

    /// A point in the world.
    Vec3 Evaluate(float factor) override;
    void CurrentRange(float factor) override { CurrentIndex = StretchAt(factor); }
    float CurrentFactor(float factor) const override;

    void InsertPos() { Params.push_back(Owner().Position()); }

    /// False when the points are in the space of the owner's parent.
    bool WorldSpace = false;

private:
    Vec3 Read(SceneObject& object) const override { return object.Position(); }
    void Write(SceneObject& object, Vec3 value) override { object.SetPosition(value); }

    Vec3 PointOnStretch(float fraction) const;
};

}  // namespace Zanvo
