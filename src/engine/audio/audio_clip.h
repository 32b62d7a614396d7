#pragma once

#include "engine/assets/asset.h"

namespace engine {

/// An .ogg or .wav file. Loading only finds it; it is decoded when a sound device first has to play it.
class AudioClip : public Asset {
public:
    static const FileFormat& OwnFormat();

    std::filesystem::path file;
};

}  // namespace engine
