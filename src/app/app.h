#pragma once

namespace engine {}

/// The game, from its application layer upwards.
namespace fendrake {
using namespace engine;
}
