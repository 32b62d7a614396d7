#include "engine/audio/audio_types.h"

#include "engine/audio/audio_source.h"
#include "engine/reflect/type_registry.h"

namespace engine {

void RegisterAudioTypes(TypeRegistry& registry) {
    registry.Add<AudioSource>();
}

}  // namespace engine
