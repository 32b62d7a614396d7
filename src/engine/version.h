#pragma once

#include <string_view>

namespace engine {

/// The version that the engine was built as. It is released with the game, and so numbered like it.
std::string_view EngineVersion();

}  // namespace engine
