/*
 * Plays effects through one audio source and music through another, both owned by the single
 * manager that OnCreate registers for the engine. The static calls look up a clip, by type through
 * AudioConfig's file names or directly by name, and pass it to PlayEffect or SwitchMusic. Both ask
 * CanPlay first, which is what lets callers play sounds before a manager exists or when a clip is
 * missing.
 */
#include "app/audio/audio_manager.h"

#include "engine/core/log.h"

namespace fendrake {
namespace {

Ref<AudioClip> LoadClip(std::string_view name) {
    return Resources::Load<AudioClip>(fmt::format("AudioClips/clips/{}", Trim(name)));
}

Ref<AudioClip> LoadMusic(std::string_view name) {
    return Resources::Load<AudioClip>(fmt::format("AudioClips/bgms/{}", Trim(name)));
}

/// Whether there is a manager, and a clip for it to play.
bool CanPlay(Ref<AudioClip> clip, std::string_view name) {
    // A missing clip is worth a warning only when something could have played it; without a
    // manager the call stays silent.
    if (AudioManager::Instance() && !clip) {
        Log::Warning("not find clip :{0} ", name);
    }
    return AudioManager::Instance() && clip;
}

}  // namespace

void AudioManager::Describe(Type<AudioManager>& type) {
    type.Extends<GameBehaviour>().Field("bgm_audio", &AudioManager::bgm_audio);
    type.Field("clip_audio", &AudioManager::clip_audio);
}

void AudioManager::OnCreate() {
    GameBehaviour::OnCreate();
    // Instance() reads this slot, so sounds work from here on. The owner is then kept across
    // scenes, so that a change of scene does not take the manager and its music away.
    PerEngine<Ref<AudioManager>>() = this;
    Owner().KeepAcrossScenes();
}

Ref<AudioClip> AudioManager::GetClip(Clip type) {
    const auto& names = AudioConfig::Instance().clipNames;
    // A type without a file name gives an empty reference, which CanPlay later reports and turns
    // down.
    return names.contains(type) ? LoadClip(names.at(type)) : Ref<AudioClip>();
}

Ref<AudioClip> AudioManager::GetBGM(BGM type) {
    const auto& names = AudioConfig::Instance().bgmNames;
    return names.contains(type) ? LoadMusic(names.at(type)) : Ref<AudioClip>();
}

void AudioManager::PlayClip(Clip type) {
    // This type is left silent on purpose here, before any lookup, so it causes no warning either.
    // GetClip still returns its clip if one is configured.
    if (type != Clip::获得物品) {
        PlayEffect(GetClip(type), EnumName(type), 1);
    }
}

void AudioManager::PlayClip(Ref<AudioClip> clip, float volume) {
    PlayEffect(clip, {}, volume);
}

void AudioManager::PlayClip(std::string_view name, float volume) {
    if (PlayEffect(LoadClip(name), name, volume)) {
        Log::Info("Play clip {}", name);
    }
}

bool AudioManager::PlayEffect(Ref<AudioClip> clip, std::string_view name, float volume) {
    const bool plays = CanPlay(clip, name);
    // Instance() may be followed here only because CanPlay has found both the manager and the
    // clip.
    if (plays) {
        Instance()->clip_audio->PlayOneShot(*clip, volume);
    }
    return plays;
}

void AudioManager::PlayBGM(BGM type) {
    SwitchMusic(GetBGM(type), EnumName(type));
}

void AudioManager::PlayBGM(std::string_view name) {
    SwitchMusic(LoadMusic(name), name);
}

void AudioManager::SwitchMusic(Ref<AudioClip> clip, std::string_view name) {
    // Asking again for the current music must not restart it, so only a different clip gets
    // through. The old one is stopped before the clip is replaced, and Play then starts the new
    // one.
    if (CanPlay(clip, name) && Instance()->bgm_audio->clip != clip) {
        Stop();
        Instance()->bgm_audio->clip = clip;
        Play();
    }
}

void AudioManager::Pause(bool isPause) {
    if (!Instance()) {
        return;
    }
    if (isPause) {
        Instance()->bgm_audio->Pause();
    } else {
        Instance()->bgm_audio->UnPause();
    }
}

void AudioManager::Play() {
    if (Instance()) {
        Instance()->bgm_audio->Play();
    }
}

void AudioManager::Stop() {
    if (Instance()) {
        Instance()->bgm_audio->Stop();
    }
}

void AudioConfig::Describe(Type<AudioConfig>& type) {
    type.Extends<Asset>().Field("clipNames", &AudioConfig::clipNames).Field("bgmNames", &AudioConfig::bgmNames);
}

void AnimationEvent::Describe(Type<AnimationEvent>& type) {
    type.Extends<Component>().Action("Play", &AnimationEvent::Play);
}

}  // namespace fendrake
