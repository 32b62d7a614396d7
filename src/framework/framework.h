#pragma once

namespace engine {}

/// The reusable framework. It is written in the engine's terms and knows nothing of the game.
namespace Zanvo {
using namespace engine;
}
