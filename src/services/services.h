#pragma once

#include "app/app.h"

namespace engine {
class TypeRegistry;
}

namespace fendrake {

void RegisterServiceTypes(TypeRegistry& registry);

/// Installs the notification plugin, and fills the application's hooks for analytics, crash reports and banners. The
/// services themselves start with the template "Prefabs/Services".
void ConnectServices();

}  // namespace fendrake
