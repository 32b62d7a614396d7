#pragma once

#include <filesystem>

#include "sound/samples.h"

namespace sound {

/// Writes stereo Ogg Vorbis. The same samples always give the same bytes.
void WriteOgg(const std::filesystem::path& path, const Samples& samples);

/// Reads a file that `WriteOgg` wrote.
Samples ReadOgg(const std::filesystem::path& path);

}  // namespace sound
