#pragma once

#include "engine/physics/shape.h"

namespace engine {

/// Cuts an outline into convex pieces of at most `mostCorners`. What crosses itself is left out.
std::vector<std::vector<Vec2>> ConvexPieces(std::span<const Vec2> outline, std::size_t mostCorners);

/// Positive for an outline that runs anticlockwise.
float SignedArea(std::span<const Vec2> outline);

}  // namespace engine
