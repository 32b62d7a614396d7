#pragma once

#include "app/app.h"

namespace engine {
class TypeRegistry;
}

namespace fendrake {

/// The settings, the ranking, the photo, the decorations and the testers' panel.
void RegisterMenuWindowTypes(TypeRegistry& registry);

}  // namespace fendrake
