#pragma once

#include "engine/animation/channel.h"
#include "engine/animation/easing.h"
#include "engine/assets/asset.h"

namespace engine {

/// Values over time: "0: 1; 0.2: 1.1 0.9; 0.5: 1".
struct Keyframes {
    struct Key {
        float time;
        Vec4 value;
    };

    std::vector<Key> keys;
};

}  // namespace engine

DECLARE_TEXT_CODEC(engine::Keyframes);

namespace engine {

/// One named animation of an object and those below it.
struct AnimationClip {
    struct Track {
        static void Describe(Type<Track>& type);
        Vec4 ValueAt(float time) const;

        /// The name of an object below the animated one; empty for that object itself.
        std::string target;
        Channel channel = Channel::Scale;
        Keyframes keys;
        /// Between each two keys.
        EaseType ease = EaseType::EaseInOutSine;
    };

    /// Calls an action of the animated object's components.
    struct Event {
        static void Describe(Type<Event>& type);

        float time = 0;
        std::string action;
        std::string argument;
    };

    static void Describe(Type<AnimationClip>& type);

    /// The time of the last key or event.
    float Length() const;
    /// Poses `root` as the clip has it at that time. Tracks whose object is missing are skipped.
    void Sample(SceneObject& root, float time) const;

    std::string name;
    bool loop = false;
    /// The state that follows when this one has played.
    std::string next;
    std::vector<Track> tracks;
    std::vector<Event> events;
};

/// The states of an Animator. A set with a `base` overrides that one's clips by name.
class AnimationSet : public Asset {
public:
    /// The states that a bool parameter chooses between.
    struct Switch {
        static void Describe(Type<Switch>& type);

        std::string parameter;
        std::string on;
        std::string off;
    };

    static void Describe(Type<AnimationSet>& type);

    const AnimationClip* FindClip(std::string_view state) const;
    const Switch* FindSwitch(std::string_view parameter) const;
    /// The state played when an animator is enabled; null for none.
    const AnimationClip* InitialClip() const;

    Ref<AnimationSet> base;
    std::string initial;
    std::vector<AnimationClip> clips;
    std::vector<Switch> switches;
};

}  // namespace engine
