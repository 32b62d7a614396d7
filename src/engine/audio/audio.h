#pragma once

#include "engine/audio/audio_clip.h"

namespace engine {

class AudioDevice;

namespace Audio {

/// Plays the clip once, over whatever else sounds. The same clip again within a few hundredths of a second is dropped,
/// since it would only be heard as louder.
void PlayOneShot(const AudioClip& clip, float volume = 1);

/// Raised with the volume for every one-shot that is not muted and all music that starts, with or without a device.
Multicast<const AudioClip&, float>& OnPlayed();

/// Opens the machine's sound output for this engine. Until then, and if there is none, the game is silent.
void OpenDevice();
Ref<AudioDevice> Device();

}  // namespace Audio
}  // namespace engine
