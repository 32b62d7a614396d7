/*
 * A reference parameter lets the registry stay a mere forward declaration here.
 */
#pragma once

namespace engine {

class TypeRegistry;

void RegisterUiTypes(TypeRegistry& registry);

}  // namespace engine
