#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace engine {

class AudioDevice;

/// Plays music, or effects at a shared volume. There is one stream of music: a source that plays takes it over.
class AudioSource : public Component {
public:
    static void Describe(Type<AudioSource>& type);

    /// Streams `clip` from its start, or goes on with it after a pause.
    void Play();
    void Pause();
    void UnPause();
    void Stop();
    bool IsPlaying() const;

    /// Plays an effect at this source's volume times `scale`.
    void PlayOneShot(const AudioClip& effect, float scale = 1) const;

    float Volume() const { return volume; }
    void SetVolume(float value);

    void OnEnable() override;
    void OnDisable() override { Stop(); }

    Ref<AudioClip> clip;
    bool loop = false;
    bool playOnEnable = false;

private:
    bool HasStream() const;
    Ref<AudioDevice> StreamDevice() const;
    void SetPaused(bool paused);

    float volume = 1;
};

}  // namespace engine
