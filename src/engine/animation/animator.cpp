/*
 * Advances the current clip each frame, poses the object and sends the clip's events to it. All
 * changes of state go through Enter, which raises `entries`; Update and FireEvents compare that
 * count to notice that an action has changed the state under them, and then drop the rest of their
 * work. Bool parameters start a state only when their value changes.
 */
#include "engine/animation/animator.h"

#include "engine/core/log.h"
#include "engine/routine/time.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

// Takes the event by value, because the action it calls may edit the list that the event came
// from.
void Send(SceneObject& receiver, AnimationClip::Event event) {
    const Argument argument = event.argument.empty() ? Argument() : Argument(event.argument);
    if (!receiver.SendMessage(event.action, {&argument, 1})) {
        Log::Error("no component of {} has the action '{}'", receiver.Path(), event.action);
    }
}

}  // namespace

void Animator::Describe(Type<Animator>& type) {
    type.Extends<Component>().Field("controller", &Animator::controller).Field("speed", &Animator::speed);
    type.Field("realTime", &Animator::realTime).Action("Play", &Animator::Play);
}

void Animator::SetController(Ref<AnimationSet> set) {
    if (std::exchange(controller, set) != set) {
        // On an inactive animator this only clears the state; OnEnable enters the initial one
        // later.
        Enter(set && IsActiveAndEnabled() ? set->InitialClip() : nullptr);
    }
}

void Animator::Play(std::string_view state) {
    if (const AnimationClip* found = controller ? controller->FindClip(state) : nullptr) {
        Enter(found);
    }
}

void Animator::Sample(float seconds) {
    time = seconds;
    if (clip) {
        clip->Sample(Owner(), time);
    }
}

bool Animator::GetBool(std::string_view parameter) const {
    return std::ranges::find(trueParameters, parameter) != trueParameters.end();
}

void Animator::SetBool(std::string_view parameter, bool value) {
    // Setting the same value again must not start the state over.
    if (GetBool(parameter) == value) {
        return;
    }
    if (value) {
        trueParameters.emplace_back(parameter);
    } else {
        std::erase(trueParameters, parameter);
    }
    if (const AnimationSet::Switch* choice = controller ? controller->FindSwitch(parameter) : nullptr) {
        Play(value ? choice->on : choice->off);
    }
}

void Animator::OnEnable() {
    // A state asked for just before the object was shown wins over the initial one.
    if (!playing && controller) {
        Enter(controller->InitialClip());
    }
}

void Animator::OnDisable() {
    // All parameters are false again after a disable, so setting one to true afterwards triggers
    // its switch anew.
    trueParameters.clear();
    Enter(nullptr);
}

void Animator::Enter(const AnimationClip* state) {
    clip = state;
    playing = state != nullptr;
    // Raised even when the same clip is entered again, which a comparison of clip pointers would
    // miss.
    ++entries;
    Sample(0);
}

void Animator::Update() {
    if (!playing) {
        return;
    }
    const unsigned entry = entries;
    const float length = clip->Length();
    const float from = time;
    const float until = from + (realTime ? Time::UnscaledDelta() : Time::Delta()) * speed;
    const bool ends = until >= length;
    // A looping clip of length 0 does not wrap, since fmod by 0 gives no number; it ends like any
    // other.
    const bool wraps = ends && clip->loop && length > 0;

    // With length 1, time 0.9 and a step of 0.2, a loop shows 0.1. Events from 0.9 to the end fire
    // first, then those from 0 up to 0.1.
    Sample(wraps ? std::fmod(until, length) : std::min(until, length));
    if (entry == entries) {
        // The range leaves out `until`, so an event exactly there fires next frame and not twice.
        // At the end it is open, or an event at the clip's very last moment would be lost.
        FireEvents(from, ends ? std::numeric_limits<float>::infinity() : until);
    }
    if (entry == entries && wraps) {
        FireEvents(0, time);
    } else if (entry == entries && ends) {
        // Set before Play, which sets it again if the next state exists. Otherwise the animator
        // stops in the last pose.
        playing = false;
        Play(clip->next);
    }
}

void Animator::FireEvents(float from, float until) {
    const unsigned entry = entries;
    // By index, since an action may edit the clip's events.
    const std::vector<AnimationClip::Event>& events = clip->events;
    for (std::size_t index = 0; index < events.size(); ++index) {
        const AnimationClip::Event& event = events[index];
        if (event.time >= from && event.time < until && entry == entries) {
            Send(Owner(), event);
        }
    }
}

}  // namespace engine
