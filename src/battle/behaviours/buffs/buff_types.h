#pragma once

#include "app/app.h"

namespace engine {
class TypeRegistry;
}

namespace fendrake::Volleron {

/// A class for each BuffType.
void RegisterBuffKinds(TypeRegistry& registry);

}  // namespace fendrake::Volleron
