/*
 * Describes how clips load: the loader only records the path, and the format is static because
 * Resources keys its cache by the format's address.
 */
#include "engine/audio/audio_clip.h"

namespace engine {

const FileFormat& AudioClip::OwnFormat() {
    static const FileFormat format{{".ogg", ".wav"}, [](const std::filesystem::path& file) -> std::unique_ptr<Asset> {
                                       auto clip = std::make_unique<AudioClip>();
                                       clip->file = file;
                                       return clip;
                                   }};
    return format;
}

}  // namespace engine
