/*
 * Checks which sounds are reported as played, how music pauses and stops, and how effects share
 * the device's voices. The fixture logs each OnPlayed notice as a clip name and volume. Tests that
 * ask about music or voices open a device first and use a real wave; the others get by with
 * content that cannot be decoded.
 */
#include "engine/audio/audio.h"

#include "engine/assets/resources.h"
#include "engine/audio/audio_device.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/scene_object.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;

/// A minute of 8-bit mono silence at 8 kHz.
std::string SilentWave() {
    // The s suffix keeps the zero bytes, at which a plain C string would end. 480000 samples at
    // 8000 a second last 60 s, and 0x80 is the middle level of unsigned 8-bit sound.
    return "RIFF\x24\x53\x07\0WAVEfmt \x10\0\0\0\1\0\1\0\x40\x1f\0\0\x40\x1f\0\0\1\0\x08\0data\0\x53\x07\0"s +
           std::string(480000, '\x80');
}

class AudioTest : public EngineTest {
protected:
    AudioTest() {
        Audio::OnPlayed() += [this](const AudioClip& clip, float volume) {
            played.push_back(fmt::format("{} {}", clip.AssetName(), volume));
        };
    }

    Ref<AudioClip> Clip(const std::string& name, std::string_view content = "never decoded") {
        WriteAsset(name + ".wav", content);
        return Resources::Load<AudioClip>(name);
    }

    Ref<AudioSource> source = SceneObject::Create("Speaker")->AddComponent<AudioSource>();
    std::vector<std::string> played;
};

TEST_F(AudioTest, OneShotsFollowTheSourcesVolumeAndDoNotPileUp) {
    const Ref<AudioClip> pop = Clip("pop");
    source->SetVolume(0.5f);
    source->PlayOneShot(*pop, 0.5f);
    source->PlayOneShot(*pop);
    RunSeconds(0.1f);
    source->PlayOneShot(*pop);
    source->SetVolume(0);
    source->PlayOneShot(*Clip("muted"));

    // The source's 0.5 times the shot's 0.5 gives 0.25. Three pops were asked for and two are
    // reported; at volume 0 nothing is.
    EXPECT_THAT(played, ElementsAre("pop 0.25", "pop 0.5"));
}

TEST_F(AudioTest, MusicGoesOnAfterAPauseAndStartsOverAfterAStop) {
    Audio::OpenDevice();
    source->clip = Clip("tune", SilentWave());
    source->Play();
    source->Pause();
    EXPECT_FALSE(source->IsPlaying());
    source->Play();
    EXPECT_TRUE(source->IsPlaying());
    // Going on after a pause is not reported as a new play.
    EXPECT_EQ(played.size(), 1u);

    source->Stop();
    // UnPause must not revive music that was stopped; it takes a new Play, which is reported
    // again.
    source->UnPause();
    EXPECT_FALSE(source->IsPlaying());
    source->Play();
    EXPECT_EQ(played.size(), 2u);
    source->Owner().SetActive(false);
    EXPECT_FALSE(Audio::Device()->HasMusic());
}

TEST_F(AudioTest, OneClipCannotTakeAllTheVoices) {
    Audio::OpenDevice();
    const Ref<AudioClip> shot = Clip("shot", SilentWave());
    for (int count = 0; count < 50; ++count) {
        Audio::Device()->PlayEffect(*shot, 1);
    }
    Audio::PlayOneShot(*Clip("coin", SilentWave()));
    Audio::PlayOneShot(*Clip("broken"));

    // The shots last a minute, so none ends early, and they stop at the limit for one clip. The
    // coin adds one voice, and the broken clip gets none.
    EXPECT_EQ(Audio::Device()->SoundingEffects(), AudioDevice::kVoicesPerClip + 1);
}

}  // namespace
}  // namespace engine
