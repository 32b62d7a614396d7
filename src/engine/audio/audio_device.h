#pragma once

#include "engine/audio/audio_clip.h"

namespace engine {

/// The sound output: one stream of music, and a fixed number of voices for effects.
class AudioDevice : public Object {
public:
    static constexpr int kVoicesPerClip = 4;

    /// Throws when the machine has no output.
    AudioDevice();
    ~AudioDevice() override;

    /// A clip that has all its voices sounding gives up the oldest.
    void PlayEffect(const AudioClip& clip, float volume);
    int SoundingEffects() const;

    void PlayMusic(const AudioClip& clip, bool loop);
    void StopMusic();
    void SetMusicPaused(bool paused);
    void SetMusicVolume(float volume);
    bool HasMusic() const;

    /// Holds all sound while the game is in the background.
    void SetSuspended(bool suspended);

private:
    struct Sounds;

    void UpdateMusicPause() const;

    std::unique_ptr<Sounds> sounds;
    bool isMusicPaused = false;
    bool isSuspended = false;
};

}  // namespace engine
