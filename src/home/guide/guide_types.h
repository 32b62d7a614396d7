#pragma once

#include "app/app.h"

namespace engine {
class TypeRegistry;
}

namespace fendrake {

void RegisterGuideTypes(TypeRegistry& registry);
/// Fills in the hooks through which the windows start the tutorial and the battle asks after it.
void ConnectGuide();

}  // namespace fendrake
