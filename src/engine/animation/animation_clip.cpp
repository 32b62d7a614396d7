/*
 * Reads clips of keyframes and events from data, and poses objects by them. AnimationClip::Sample
 * asks each track for its value at a time and writes it to the track's channel; playing on and
 * firing events is the Animator's part. An AnimationSet looks up clips and switches by name, first
 * in itself and then along its chain of bases, which therefore must not lead back to itself.
 */
#include "engine/animation/animation_clip.h"

#include "engine/core/strings.h"
#include "engine/scene/scene_object.h"

namespace engine {

bool TextCodec<Keyframes>::Parse(std::string_view text, Keyframes& value) {
    // Cleared before parsing, so after a failure the old keys are gone and those before the faulty
    // one may remain.
    value.keys.clear();
    for (const std::string_view key : Split(text, ';')) {
        const std::vector<std::string_view> sides = Split(key, ':');
        float time = 0;
        ChannelValue pose;
        // Times may repeat but not fall. ValueAt searches the keys by halving and needs them
        // sorted; two keys at one time make a jump.
        if (sides.size() != 2 || !TextCodec<float>::Parse(Trim(sides[0]), time) ||
            !TextCodec<ChannelValue>::Parse(Trim(sides[1]), pose) ||
            (!value.keys.empty() && time < value.keys.back().time)) {
            return false;
        }
        value.keys.push_back({time, pose.numbers});
    }
    return true;
}

std::string TextCodec<Keyframes>::Format(const Keyframes& value) {
    std::vector<std::string> keys;
    for (const Keyframes::Key& key : value.keys) {
        keys.push_back(fmt::format("{}: {}", key.time, TextCodec<Vec4>::Format(key.value)));
    }
    return fmt::to_string(fmt::join(keys, "; "));
}

void AnimationClip::Track::Describe(Type<Track>& type) {
    type.Field("target", &Track::target).Field("channel", &Track::channel);
    type.Field("keys", &Track::keys).Field("ease", &Track::ease);
}

Vec4 AnimationClip::Track::ValueAt(float time) const {
    // Finds the first key later than `time`, so at a repeated time the last of the equal keys
    // counts. It also keeps InverseLerp from dividing by zero: `from.time <= time < next->time`.
    const auto next = std::ranges::upper_bound(keys.keys, time, {}, &Keyframes::Key::time);
    if (next == keys.keys.begin()) {
        // Before the first key its value holds. A track without keys also ends up here, and at()
        // throws.
        return keys.keys.at(0).value;
    }
    const Keyframes::Key& from = *(next - 1);
    // Active is on or off, so it keeps each key's value until the next key instead of blending.
    if (next == keys.keys.end() || channel == Channel::Active) {
        return from.value;
    }
    return LerpUnclamped(from.value, next->value, Ease(ease, InverseLerp(from.time, next->time, time)));
}

void AnimationClip::Event::Describe(Type<Event>& type) {
    type.Field("time", &Event::time).Field("action", &Event::action).Field("argument", &Event::argument);
}

void AnimationClip::Describe(Type<AnimationClip>& type) {
    type.Field("name", &AnimationClip::name).Field("loop", &AnimationClip::loop).Field("next", &AnimationClip::next);
    type.Children("tracks", &AnimationClip::tracks).Field("events", &AnimationClip::events);
}

float AnimationClip::Length() const {
    float length = 0;
    for (const Track& track : tracks) {
        length = std::max(length, track.keys.keys.empty() ? 0 : track.keys.keys.back().time);
    }
    // An event after the last key lengthens the clip, so that it is reached before the clip ends
    // or loops.
    for (const Event& event : events) {
        length = std::max(length, event.time);
    }
    return length;
}

void AnimationClip::Sample(SceneObject& root, float time) const {
    for (const Track& track : tracks) {
        // Inactive objects are searched too, or a track could never switch its own target on.
        if (const auto object = track.target.empty() ? &root : root.FindDeep(track.target, Search::IncludeInactive)) {
            WriteChannel(*object, track.channel, track.ValueAt(time));
        }
    }
}

void AnimationSet::Switch::Describe(Type<Switch>& type) {
    type.Field("parameter", &Switch::parameter).Field("on", &Switch::on).Field("off", &Switch::off);
}

void AnimationSet::Describe(Type<AnimationSet>& type) {
    type.Extends<Asset>().Field("base", &AnimationSet::base).Field("initial", &AnimationSet::initial);
    type.Children("clips", &AnimationSet::clips).Field("switches", &AnimationSet::switches);
}

const AnimationClip* AnimationSet::FindClip(std::string_view state) const {
    const auto found = std::ranges::find(clips, state, &AnimationClip::name);
    // Points into `clips`, so it holds only until that vector changes.
    return found != clips.end() ? &*found : (base ? base->FindClip(state) : nullptr);
}

const AnimationSet::Switch* AnimationSet::FindSwitch(std::string_view parameter) const {
    const auto found = std::ranges::find(switches, parameter, &Switch::parameter);
    return found != switches.end() ? &*found : (base ? base->FindSwitch(parameter) : nullptr);
}

const AnimationClip* AnimationSet::InitialClip() const {
    // The name comes from the nearest set that gives one, but the clip is looked up from this set.
    // So a set that merely overrides the base's initial clip starts with its own version.
    const AnimationSet* chooser = this;
    while (chooser->initial.empty() && chooser->base) {
        chooser = chooser->base.Get();
    }
    return FindClip(chooser->initial);
}

}  // namespace engine
