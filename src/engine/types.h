#pragma once

namespace engine {

class TypeRegistry;

/// Adds the engine's own components and assets. A new Engine does this for itself.
void RegisterEngineTypes(TypeRegistry& registry);

}  // namespace engine
