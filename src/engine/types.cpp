#include "engine/types.h"

#include "engine/reflect/type_registry.h"
#include "engine/scene/scene_object.h"

namespace engine {

void RegisterEngineTypes(TypeRegistry& registry) {
    registry.AddAs<SceneObject>("Object");
}

}  // namespace engine
