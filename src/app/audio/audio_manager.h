#pragma once

#include "app/config/script_config.h"
#include "app/scene/game_behaviour.h"
#include "engine/audio/audio_source.h"

namespace fendrake {

/// Plays the game's music and effects. Until it exists, everything here does nothing.
class AudioManager : public GameBehaviour {
public:
    NAMED_MEMBER_ENUM(BGM, Normal, Charm, Heart, Frght);
    /// assets/ScriptableConfigs/AudioConfig.xml gives each its English file name.
    NAMED_MEMBER_ENUM(Clip, 暴击, 下架, 上架, 箱子出现, 开箱子, 开门, 垃圾桶, 时光机, 合成, 抽奖, 引导结束, 玩家升级,
                      获得Buff, 获得物品, 获得钻石, 获得金币, 垃圾桶打开 = 17, 按钮, 切页, 点击客人, 小游戏失败,
                      小游戏胜利, 大热卖提示, 小游戏开始, 拍照分享, 漫画音效, 战斗开始 = 1001, 战斗胜利, 战斗失败,
                      Boss战斗, 射击, 导弹发射, 目标爆炸, 拾取, 坦克被命中, 装备道具);

    static void Describe(Type<AudioManager>& type);
    static Ref<AudioManager> Instance() { return PerEngine<Ref<AudioManager>>(); }

    static void PlayClip(Clip type);
    static void PlayClip(Ref<AudioClip> clip, float volume = 1);
    static void PlayClip(std::string_view name, float volume = 1);
    /// The music that is set already goes on as it is, even when it has been stopped.
    static void PlayBGM(BGM type);
    static void PlayBGM(std::string_view name);

    static Ref<AudioClip> GetClip(Clip type);
    static Ref<AudioClip> GetBGM(BGM type);

    // Of the music.
    static void Pause(bool isPause);
    static void Play();
    static void Stop();

    float bgmVolume() const { return bgm_audio->Volume(); }
    void SetBgmVolume(float volume) { bgm_audio->SetVolume(volume); }
    float clipVolume() const { return clip_audio->Volume(); }
    void SetClipVolume(float volume) { clip_audio->SetVolume(volume); }

private:
    void OnCreate() override;

    /// Whether it played.
    static bool PlayEffect(Ref<AudioClip> clip, std::string_view name, float volume);
    static void SwitchMusic(Ref<AudioClip> clip, std::string_view name);

    Ref<AudioSource> bgm_audio;
    Ref<AudioSource> clip_audio;
};

/// The file names of the sounds.
class AudioConfig : public BaseScriptConfig<AudioConfig> {
public:
    static void Describe(Type<AudioConfig>& type);

    OrderedMap<AudioManager::Clip, std::string> clipNames;
    OrderedMap<AudioManager::BGM, std::string> bgmNames;
};

/// Lets an animation sound the start of a battle.
class AnimationEvent : public Component {
public:
    static void Describe(Type<AnimationEvent>& type);

    void Play() { AudioManager::PlayClip(AudioManager::Clip::战斗开始); }
};

}  // namespace fendrake
