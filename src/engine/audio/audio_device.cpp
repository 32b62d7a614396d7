/*
 * Drives SDL_mixer: effects share a fixed set of voices, and music has its own channel. Each clip
 * is decoded on first use and kept until the device goes, with a group number that marks the
 * voices playing it. PlayEffect uses those groups to limit how many voices one clip may hold.
 * Music pauses for either of two flags, which UpdateMusicPause combines.
 */
#include "engine/audio/audio_device.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/core/log.h"

namespace engine {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferFrames = 1024;
constexpr int kVoices = 32;
constexpr int kAnyVoice = -1;

// Clamps first, so 0.5 gives 64 of the mixer's 128 and 1.5 gives 128.
int MixerVolume(float volume) {
    return RoundToEven(Clamp01(volume) * MIX_MAX_VOLUME);
}

void WarnUnplayable(const AudioClip& clip) {
    Log::Warning("Cannot play {}: {}", clip.file.string(), Mix_GetError());
}

}  // namespace

struct AudioDevice::Sounds {
    /// Its samples are null if the file could not be decoded. The voices playing it form the mixer's group `group`.
    struct Effect {
        std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)> samples{nullptr, Mix_FreeChunk};
        int group = 0;
    };

    const Effect& EffectOf(const AudioClip& clip) {
        const auto [entry, isNew] = effects.try_emplace(clip.GetHandle());
        Effect& effect = entry->second;
        if (isNew) {
            effect.samples.reset(Mix_LoadWAV(clip.file.c_str()));
            // Counted after insertion, so the first clip gets 1 and the next 2. Entries are never
            // removed, hence numbers stay unique and clear of kAnyVoice. A clip that failed to
            // decode stays listed too, so it warns only once.
            effect.group = static_cast<int>(effects.size());
            if (!effect.samples) {
                WarnUnplayable(clip);
            }
        }
        return effect;
    }

    std::unordered_map<Handle, Effect> effects;
    std::unique_ptr<Mix_Music, void (*)(Mix_Music*)> music{nullptr, Mix_FreeMusic};
};

AudioDevice::AudioDevice() : sounds(std::make_unique<Sounds>()) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        throw std::runtime_error(SDL_GetError());
    }
    if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kBufferFrames) != 0) {
        // Copied before SDL is shut down, which may change the error text. The destructor does not
        // run when a constructor throws, so the audio subsystem is closed here.
        const std::string problem = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        throw std::runtime_error(problem);
    }
    Mix_AllocateChannels(kVoices);
}

AudioDevice::~AudioDevice() {
    // Samples and music must be freed while the mixer is still open; left to the member's own
    // destruction, they would go after it had closed.
    sounds.reset();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioDevice::PlayEffect(const AudioClip& clip, float volume) {
    const Sounds::Effect& effect = sounds->EffectOf(clip);
    if (!effect.samples || isSuspended) {
        return;
    }
    // The mixer keeps a voice's group after its sound has ended. Finished voices are released
    // first, or they would count towards the clip's limit.
    for (int voice = 0; voice < kVoices; ++voice) {
        if (!Mix_Playing(voice)) {
            Mix_GroupChannel(voice, kAnyVoice);
        }
    }
    const bool isAtCap = Mix_GroupCount(effect.group) >= kVoicesPerClip;
    // At the limit the clip cuts off its own oldest voice; below it, any idle voice will do.
    int voice = isAtCap ? Mix_GroupOldest(effect.group) : Mix_GroupAvailable(kAnyVoice);
    if (voice == kAnyVoice) {
        // With no idle voice, the oldest one of any clip gives way. Sounds can end between these
        // calls, leaving no oldest either; voice 0 then serves.
        voice = std::max(0, Mix_GroupOldest(kAnyVoice));
    }
    Mix_GroupChannel(voice, effect.group);
    Mix_Volume(voice, MixerVolume(volume));
    Mix_PlayChannel(voice, effect.samples.get(), 0);
}

int AudioDevice::SoundingEffects() const {
    // Paused voices count as well, so suspending the device does not lower the number.
    return Mix_Playing(kAnyVoice);
}

void AudioDevice::PlayMusic(const AudioClip& clip, bool loop) {
    // Replacing the music frees the old piece, which stops it, even if the new one cannot be
    // loaded.
    sounds->music.reset(Mix_LoadMUS(clip.file.c_str()));
    if (!sounds->music || Mix_PlayMusic(sounds->music.get(), loop ? -1 : 1) != 0) {
        WarnUnplayable(clip);
    }
    // Clears a pause meant for the previous piece; while the device is suspended, the new one
    // still waits.
    SetMusicPaused(false);
}

void AudioDevice::StopMusic() {
    sounds->music.reset();
}

void AudioDevice::SetMusicPaused(bool paused) {
    isMusicPaused = paused;
    UpdateMusicPause();
}

void AudioDevice::SetMusicVolume(float volume) {
    Mix_VolumeMusic(MixerVolume(volume));
}

bool AudioDevice::HasMusic() const {
    return Mix_PlayingMusic() != 0;
}

void AudioDevice::SetSuspended(bool suspended) {
    isSuspended = suspended;
    (suspended ? Mix_Pause : Mix_Resume)(kAnyVoice);
    // Music that was paused on its own stays paused when the suspension ends.
    UpdateMusicPause();
}

void AudioDevice::UpdateMusicPause() const {
    (isMusicPaused || isSuspended ? Mix_PauseMusic : Mix_ResumeMusic)();
}

}  // namespace engine
