#include "engine/audio/audio_source.h"

#include "engine/audio/audio.h"
#include "engine/audio/audio_device.h"
#include "engine/core/per_engine.h"

namespace engine {
namespace {

struct MusicStream {
    Ref<AudioSource> source;
    Ref<AudioClip> clip;
    bool isPaused = false;
};

MusicStream& Stream() {
    return PerEngine<MusicStream>();
}

}  // namespace

void AudioSource::Describe(Type<AudioSource>& type) {
    type.Extends<Component>();
    type.Field("clip", &AudioSource::clip).Field("loop", &AudioSource::loop).Field("volume", &AudioSource::volume);
    type.Field("playOnEnable", &AudioSource::playOnEnable);
    type.Action("Play", &AudioSource::Play).Action("Stop", &AudioSource::Stop);
}

void AudioSource::Play() {
    if (!clip) {
        Stop();
    } else if (HasStream() && Stream().isPaused && Stream().clip == clip) {
        UnPause();
    } else {
        Stream() = {this, clip};
        if (const Ref<AudioDevice> device = StreamDevice()) {
            device->SetMusicVolume(volume);
            device->PlayMusic(*clip, loop);
        }
        Audio::OnPlayed()(*clip, volume);
    }
}

void AudioSource::Pause() {
    SetPaused(true);
}

void AudioSource::UnPause() {
    SetPaused(false);
}

void AudioSource::Stop() {
    if (const Ref<AudioDevice> device = StreamDevice()) {
        device->StopMusic();
    }
    if (HasStream()) {
        Stream() = {};
    }
}

bool AudioSource::IsPlaying() const {
    const Ref<AudioDevice> device = StreamDevice();
    return HasStream() && !Stream().isPaused && (!device || device->HasMusic());
}

void AudioSource::PlayOneShot(const AudioClip& effect, float scale) const {
    Audio::PlayOneShot(effect, volume * scale);
}

void AudioSource::SetVolume(float value) {
    volume = Clamp01(value);
    if (const Ref<AudioDevice> device = StreamDevice()) {
        device->SetMusicVolume(volume);
    }
}

void AudioSource::OnEnable() {
    if (playOnEnable) {
        Play();
    }
}

bool AudioSource::HasStream() const {
    return Stream().source == this;
}

Ref<AudioDevice> AudioSource::StreamDevice() const {
    return HasStream() ? Audio::Device() : nullptr;
}

void AudioSource::SetPaused(bool paused) {
    if (HasStream()) {
        Stream().isPaused = paused;
    }
    if (const Ref<AudioDevice> device = StreamDevice()) {
        device->SetMusicPaused(paused);
    }
}

}  // namespace engine
