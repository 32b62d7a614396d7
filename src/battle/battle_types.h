/*
 * Declares the call that enters the battle's classes into a type registry.
 */
#pragma once

#include "app/app.h"

namespace engine {
class TypeRegistry;
}

namespace fendrake::Volleron {

void RegisterBattleTypes(TypeRegistry& registry);

}  // namespace fendrake::Volleron
