#pragma once

#include "engine/animation/animation_clip.h"
#include "engine/scene/component.h"

namespace engine {

/// Plays the states of an AnimationSet on its object. Disabling it stops it; enabling it starts the initial state.
class Animator : public Component {
public:
    static void Describe(Type<Animator>& type);

    Ref<AnimationSet> Controller() const { return controller; }
    /// A different set starts with its own initial state.
    void SetController(Ref<AnimationSet> set);

    /// Starts the state over and shows its first pose. An unknown state changes nothing.
    void Play(std::string_view state);
    /// Null while no state has been entered.
    const AnimationClip* CurrentClip() const { return clip; }
    bool IsPlaying() const { return playing; }
    float CurrentLength() const { return clip ? clip->Length() : 0; }
    /// Shows the current state at that time, without its events.
    void Sample(float seconds);

    bool GetBool(std::string_view parameter) const;
    void SetBool(std::string_view parameter, bool value);

    float speed = 1;
    bool realTime = false;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void Enter(const AnimationClip* state);
    void FireEvents(float from, float until);

    Ref<AnimationSet> controller;
    const AnimationClip* clip = nullptr;
    float time = 0;
    bool playing = false;
    /// Counts changes of state, so that the frame's work can tell when an event has made one.
    unsigned entries = 0;
    std::vector<std::string> trueParameters;
};

}  // namespace engine
