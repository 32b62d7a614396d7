/*
 * Plays one-shots through an optional device and tells listeners about them. State exists once per
 * engine, and until OpenDevice succeeds its device is null, which PlayOneShot tolerates and users
 * of Device must check for.
 */
#include "engine/audio/audio.h"

#include "engine/audio/audio_device.h"
#include "engine/core/log.h"
#include "engine/core/per_engine.h"
#include "engine/routine/time.h"

namespace engine::Audio {
namespace {

constexpr float kShortestRepeat = 0.045f;

struct State {
    std::unique_ptr<AudioDevice> device;
    std::unordered_map<Handle, float> nextAllowed;
    Multicast<const AudioClip&, float> onPlayed;
};

}  // namespace

void PlayOneShot(const AudioClip& clip, float volume) {
    State& audio = PerEngine<State>();
    // A clip's first request creates the entry as 0. Played at 2.000 s, it may sound again from
    // 2.045 s; a request at 2.030 s is dropped without moving that time, and so is a muted one.
    float& nextAllowed = audio.nextAllowed[clip.GetHandle()];
    if (volume <= 0 || Time::RealElapsed() < nextAllowed) {
        return;
    }
    nextAllowed = Time::RealElapsed() + kShortestRepeat;
    if (audio.device) {
        audio.device->PlayEffect(clip, volume);
    }
    audio.onPlayed(clip, volume);
}

Multicast<const AudioClip&, float>& OnPlayed() {
    return PerEngine<State>().onPlayed;
}

void OpenDevice() {
    try {
        PerEngine<State>().device = std::make_unique<AudioDevice>();
    } catch (const std::runtime_error& error) {
        Log::Warning("Playing without sound: {}", error.what());
    }
}

Ref<AudioDevice> Device() {
    return PerEngine<State>().device.get();
}

}  // namespace engine::Audio
