#pragma once

#include "engine/physics/shape.h"

namespace engine {

/// Cuts outlines into convex pieces. It keeps its storage from one cut to the next, so that once it has grown to the
/// outlines it is given, cutting allocates nothing: a collider that turns on its body is cut again at every step.
class ConvexPieces {
public:
    /// Cuts an outline into pieces of at most `mostCorners`, in place of the last cut's. What crosses itself is left
    /// out.
    void Cut(std::span<const Vec2> outline, std::size_t mostCorners);

    std::size_t Count() const { return ends.size(); }
    /// Anticlockwise.
    std::span<const Vec2> operator[](std::size_t index) const;

private:
    void Add(std::span<const Vec2> piece);

    std::vector<Vec2> rest;
    std::vector<Vec2> corners;
    /// Where each piece's corners end.
    std::vector<std::size_t> ends;
};

/// Positive for an outline that runs anticlockwise.
float SignedArea(std::span<const Vec2> outline);

}  // namespace engine
