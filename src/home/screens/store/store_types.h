#pragma once

namespace engine {
class TypeRegistry;
}

namespace fendrake {

/// The store, and the windows in which the shop's progress is bought, announced and paid.
void RegisterStoreTypes(engine::TypeRegistry& registry);

}  // namespace fendrake
