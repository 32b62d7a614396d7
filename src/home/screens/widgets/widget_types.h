/*
 * Declares the call that adds the widget classes to a registry.
 */
#pragma once

#include "app/app.h"

namespace engine {
class TypeRegistry;
}

namespace fendrake {

void RegisterWidgetTypes(TypeRegistry& registry);

}  // namespace fendrake
