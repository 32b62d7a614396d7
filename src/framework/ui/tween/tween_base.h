#pragma once

#include "engine/scene/scene_object.h"
#include "framework/ui/tween/tween_settings.h"

namespace Zanvo {

/// The timing of a tween: it turns the time run into a factor, and decides what happens at the end of a run.
/// Subclasses turn the factor into a value. While it plays, the TweenManager steps it.
class TweenBase : public Component, public TweenSettings {
public:
    static void Describe(Type<TweenBase>& type);

    /// The tween only advances while this object's own switch is on. Unless told otherwise, it is the tween's owner.
    Ref<SceneObject> Target() const { return target.value_or(Owner()); }
    void SetTarget(Ref<SceneObject> object) { target = object ? std::optional(object) : std::nullopt; }

    /// Forward, from wherever it stands.
    virtual void Play();
    /// Backward, from the end.
    void PlayBackword();
    /// Backward, from wherever it stands.
    void PlayBackwordImmediately();
    void Pause() { IsPlaying = false; }
    /// Rewinds, without showing the start. `destroy` lets AutoKill take effect.
    virtual void Stop(bool destroy = true);
    void Restart();
    /// Begins another run, without events or delay.
    void LoopRestart();

    /// Jumps to that fraction of the run, and takes one step from there.
    virtual void SetSchedule(float schedule);
    void SetStart() { SetSchedule(0); }
    void SetEnd() { SetSchedule(1); }

    /// Takes one step and shows the value. A run's end comes first, so OnFinish is raised before the last value shows.
    void TweenUpdate();
    /// Takes one step, and returns the new NowFactor.
    float Factor();
    /// The length of one step.
    float RealTime() const;

    // The driver's three passes.
    void UpdateBehaviour() { StepIn(Zanvo::UpdateType::Update); }
    void LateUpdateBehaviour() { StepIn(Zanvo::UpdateType::LateUpdate); }
    void FixedUpdateBehaviour() { StepIn(Zanvo::UpdateType::FixedUpdate); }

    /// Back to one linear second, played once. The curve, the count and what plays or destroys it stay.
    virtual void Reset();

    void OnCreate() override;
    void OnEnable() override { AutoPlayOn(AutoPlayType::Enable); }
    void Start() override { AutoPlayOn(AutoPlayType::Start); }
    void OnDestroy() override;

    float RunTime = 0;
    bool IsPlaying = false;
    bool IsPlayBackword = false;
    int PlayCount = 0;
    float NowFactor = 0;
    /// A TweenGroup sets its factor; it takes no steps of its own.
    bool IsInGroup = false;

protected:
    /// Playing or paused.
    bool IsUnderWay() const { return driverSlot.has_value(); }
    bool IsPooled() const { return isPooled; }

    /// Shows the value for NowFactor.
    virtual void Apply() = 0;
    /// Whether what it animates is gone for good.
    virtual bool IsOrphaned() const { return !Target(); }
    /// Forgets all that a user of the pool has set.
    virtual void Recycle();
    virtual void OnStopped() {}

    float DelayTimer = 0;
    /// Free for a subclass to mark a delay of its own; Reset clears it.
    bool IsDelay = false;

private:
    friend class TweenLease;
    friend class TweenManager;
    friend class TweenPoolList;

    void Launch(bool backward);
    void AutoPlayOn(AutoPlayType moment);
    void StepIn(Zanvo::UpdateType pass);
    void ApplyEndRule(float progress);
    void CountRun();

    std::optional<Ref<SceneObject>> target;
    std::optional<std::size_t> driverSlot;
    int leases = 0;
    bool isPooled = false;
};

/// Times and factors closer than this count as equal.
inline constexpr float kTweenEpsilon = 1e-6f;

}  // namespace Zanvo
