#include "engine/types.h"

#include "engine/audio/audio_types.h"
#include "engine/physics/physics_types.h"
#include "engine/reflect/type_registry.h"
#include "engine/scene/scene_object.h"

namespace engine {

void RegisterEngineTypes(TypeRegistry& registry) {
    registry.AddAs<SceneObject>("Object");
    RegisterAudioTypes(registry);
    RegisterPhysicsTypes(registry);
}

}  // namespace engine
