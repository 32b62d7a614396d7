/*
 * Advances a tween's clock and carries out its play, stop and repeat rules. The driver calls
 * StepIn in each of its passes; the pass that matches leads through TweenUpdate to Factor, which
 * moves RunTime, applies the end rule and leaves the result in NowFactor for Apply to show. Launch
 * adds the tween to the driver and Stop removes it. Leases span the steps in which a stopped tween
 * is still in use.
 */
#include "framework/ui/tween/tween_base.h"

#include "engine/routine/time.h"
#include "framework/ui/tween/tween_handle.h"
#include "framework/ui/tween/tween_manager.h"

namespace Zanvo {

const Curve& DefaultTweenCurve() {
    static const Curve straight = Curve::Linear(0, 0, 1, 1);
    return straight;
}

void TweenBase::Describe(Type<TweenBase>& type) {
    type.Extends<Component>();
    type.Field("Tag", &TweenBase::Tag).Field("Curve", &TweenBase::Curve).Field("EaseType", &TweenBase::EaseType);
    type.Field("PlayType", &TweenBase::PlayType).Field("Count", &TweenBase::Count);
    type.Field("Duration", &TweenBase::Duration).Field("StartDelay", &TweenBase::StartDelay);
    type.Field("UpdateType", &TweenBase::UpdateType).Field("TimeScale", &TweenBase::TimeScale);
    type.Field("AutoPlay", &TweenBase::AutoPlay).Field("AutoKill", &TweenBase::AutoKill);
    type.Field("Control", &TweenBase::Control).Field("Trigger", &TweenBase::Trigger);
    type.Action("Play", &TweenBase::Play).Action("PlayBackword", &TweenBase::PlayBackword);
    type.Action("Pause", &TweenBase::Pause).Action("Stop", &TweenBase::Stop).Action("Restart", &TweenBase::Restart);
}

// RunTime is left alone, so a paused tween goes on from where it stood.
void TweenBase::Play() {
    PlayCount = 0;
    Launch(false);
}

void TweenBase::PlayBackword() {
    // PlayCount is kept, unlike in Play: PingPongCount turns round through here and must not lose
    // its count.
    Launch(true);
    RunTime = Duration;
}

void TweenBase::PlayBackwordImmediately() {
    // At the start there is nothing to run back through, so it begins from the end instead. Paused
    // at 0.4 of 1 second, it runs back for 0.4 seconds.
    if (RunTime <= kTweenEpsilon) {
        RunTime = Duration;
    }
    Launch(true);
}

void TweenBase::Launch(bool backward) {
    SetEnabled(true);
    IsPlaying = true;
    IsPlayBackword = backward;
    if (const Ref<TweenManager> driver = TweenManager::Ins()) {
        driver->Add(this);
    }
}

void TweenBase::Stop(bool destroy) {
    const TweenLease lease(this);
    if (AutoPlay == AutoPlayType::None) {
        SetEnabled(false);
    }
    // A full DelayTimer means the delay has been served. Looping tweens therefore wait only before
    // their first run, while one played once waits again at its next Play.
    DelayTimer = PlayType == Zanvo::PlayType::Once ? 0 : StartDelay;
    RunTime = 0;
    IsPlaying = false;
    IsPlayBackword = false;
    if (const Ref<TweenManager> driver = TweenManager::Instance()) {
        driver->Remove(this);
    }
    if (destroy && AutoKill && !isPooled) {
        Destroy(this);
    }
    OnStopped();
}

void TweenBase::Restart() {
    // Holds the tween across both calls, so that the pool cannot hand it out between Stop and
    // Play.
    const TweenLease lease(this);
    Stop(false);
    Play();
}

// Does not go through Play, which would set PlayCount to zero and keep CountRun from ever reaching
// a Count above 1.
void TweenBase::LoopRestart() {
    RunTime = 0;
    IsPlaying = true;
    IsPlayBackword = false;
}

void TweenBase::SetSchedule(float schedule) {
    // The step that follows moves on from here: 0.5 of a 2 second run sets RunTime to 1, and a
    // forward step of 0.02 then shows 0.51.
    RunTime = Clamp01(schedule) * Duration;
    TweenUpdate();
}

void TweenBase::TweenUpdate() {
    // The last value of a run is shown after Stop; until then nobody else may get this tween from the pool.
    const TweenLease lease(this);
    Factor();
    // Tested after the step, since listeners told of the run's end may have destroyed the target.
    if (!IsOrphaned()) {
        Apply();
    }
}

float TweenBase::Factor() {
    if (IsInGroup) {
        return NowFactor;
    }
    NowFactor = 0;
    // While waiting, the factor stays 0. With a delay of 0.05 and steps of 0.02, three steps wait
    // and the fourth moves.
    if (StartDelay > DelayTimer) {
        DelayTimer += RealTime();
        return 0;
    }
    // Ends a run of no length before the division by Duration.
    if (std::abs(Duration) < kTweenEpsilon) {
        Stop();
        return 0;
    }
    RunTime += IsPlayBackword ? -RealTime() : RealTime();
    // Kept in a local because the end rule may rewind RunTime. With a RunTime of 0.51 and a
    // Duration of 0.5, progress is 1.02, which is clamped to 1, so the last value still shows.
    const float progress = RunTime / Duration;
    ApplyEndRule(progress);

    const float eased = Ease(EaseType, Clamp01(progress));
    // The curve is applied on top of the ease, not in place of it.
    NowFactor = Curve.IsEmpty() ? eased : Curve.Evaluate(eased);
    return NowFactor;
}

void TweenBase::ApplyEndRule(float progress) {
    using enum Zanvo::PlayType;
    const bool isAtEnd = progress >= 1;
    // The direction matters: a forward run whose first step has no length also stands at 0, and
    // must not end there.
    const bool isBackAtStart = progress <= 0 && IsPlayBackword;
    if (PlayType == Once && (isAtEnd || isBackAtStart)) {
        Stop();
    } else if ((PlayType == PingPong || PlayType == PingPongCount) && isAtEnd) {
        PlayBackword();
    } else if ((PlayType == Loop && isAtEnd) || (PlayType == PingPong && progress <= 0)) {
        ++PlayCount;
        Restart();
    } else if ((PlayType == LoopCount && isAtEnd) || (PlayType == PingPongCount && isBackAtStart)) {
        CountRun();
    }
}

void TweenBase::CountRun() {
    ++PlayCount;
    // With a Count of 3, the third finished run stops the tween. A Count below 1 repeats without
    // end.
    if (PlayCount >= Count && Count >= 1) {
        Stop();
    } else {
        LoopRestart();
    }
}

float TweenBase::RealTime() const {
    if (UpdateType != Zanvo::UpdateType::FixedUpdate) {
        return TimeScale ? Time::SmoothDelta() : Time::UnscaledDelta();
    }
    // Unscaled, a fixed step is turned back into real time: 0.02 at half speed lasts 0.04. A scale
    // of 0 would divide by zero, so it takes the plain step.
    return TimeScale || Time::Scale() == 0 ? Time::FixedDelta() : Time::FixedDelta() / Time::Scale();
}

void TweenBase::StepIn(Zanvo::UpdateType pass) {
    if (UpdateType != pass || IsInGroup) {
        return;
    }
    // Comes before the IsPlaying test, so a paused tween whose target is gone also leaves the
    // driver.
    if (IsOrphaned()) {
        Stop();
    } else if (IsPlaying && Target()->IsActiveSelf()) {
        TweenUpdate();
    }
}

void TweenBase::Reset() {
    target.reset();
    PlayType = Zanvo::PlayType::Once;
    EaseType = engine::EaseType::Linear;
    IsDelay = false;
    StartDelay = 0;
    DelayTimer = 0;
    Duration = 1;
    TimeScale = true;
    AutoPlay = AutoPlayType::None;
    UpdateType = Zanvo::UpdateType::Update;
}

void TweenBase::Recycle() {
    // Copied, not moved in, so that the curve keeps its memory.
    static const TweenSettings defaults;
    TweenSettings::operator=(defaults);
    // Virtual, so a subclass that overrides Reset clears its own settings here too.
    Reset();
    RunTime = 0;
    NowFactor = 0;
    PlayCount = 0;
    IsInGroup = false;
}

void TweenBase::OnCreate() {
    if (AutoPlay != AutoPlayType::None) {
        // Shows the starting value at once, even if play only begins at Enable or Start.
        SetStart();
    }
    if (Control != ZvUIControlType::None || Trigger != ZvUITriggerType::None) {
        AutoPlay = AutoPlayType::None;
    } else if (AutoPlay == AutoPlayType::Awake) {
        Play();
    }
}

void TweenBase::AutoPlayOn(AutoPlayType moment) {
    if (AutoPlay == moment && Control == ZvUIControlType::None && Trigger == ZvUITriggerType::None) {
        SetStart();
        Play();
    }
}

void TweenBase::OnDestroy() {
    if (const Ref<TweenManager> driver = TweenManager::Instance()) {
        driver->Remove(this);
    }
}

}  // namespace Zanvo
