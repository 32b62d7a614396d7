#pragma once

#include "engine/core/named_enum.h"

namespace engine {

/// How a picture's colours meet what is behind it. All of them share one batch.
NAMED_ENUM(Shader, Plain, Additive, Grey);

}  // namespace engine
