/*
 * Clips outlines into convex pieces by cutting off ears, triangles that no other corner lies in,
 * until what is left is convex and small enough. Cut works on its own copy in `rest`, turned
 * anticlockwise because the corner tests depend on that direction. Add stores the pieces end to
 * end in `corners` with their limits in `ends`, so a span from the index operator holds only until
 * the next Cut.
 */
#include "engine/physics/convex_pieces.h"

#include <array>

namespace engine {
namespace {

/// A corner of an anticlockwise outline, with its two neighbours.
struct Corner {
    Corner(std::span<const Vec2> outline, std::size_t index)
        : before(outline[(index + outline.size() - 1) % outline.size()]),
          tip(outline[index]),
          after(outline[(index + 1) % outline.size()]) {}

    bool IsConvex() const { return Cross(tip - before, after - tip) >= 0; }
    // The strict tests keep the triangle's own corners from counting as enclosed, while a point on
    // the closing edge does count, since the cut would run through it.
    bool Encloses(Vec2 point) const {
        return Cross(tip - before, point - before) > 0 && Cross(after - tip, point - tip) > 0 &&
               Cross(before - after, point - after) >= 0;
    }

    Vec2 before;
    Vec2 tip;
    Vec2 after;
};

bool IsConvex(std::span<const Vec2> outline) {
    for (std::size_t index = 0; index < outline.size(); ++index) {
        if (!Corner(outline, index).IsConvex()) {
            return false;
        }
    }
    return true;
}

std::optional<std::size_t> FindEar(std::span<const Vec2> outline) {
    for (std::size_t index = 0; index < outline.size(); ++index) {
        const Corner corner(outline, index);
        if (corner.IsConvex() && std::ranges::none_of(outline, [&](Vec2 point) { return corner.Encloses(point); })) {
            return index;
        }
    }
    return std::nullopt;
}

}  // namespace

void ConvexPieces::Cut(std::span<const Vec2> outline, std::size_t mostCorners) {
    corners.clear();
    ends.clear();
    rest.assign(outline.begin(), outline.end());
    if (SignedArea(rest) < 0) {
        std::ranges::reverse(rest);
    }
    // A convex outline of 10 corners with a limit of 8 loses two ears, giving two triangles and an
    // octagon. Each round removes one corner, so the loop ends.
    while (rest.size() > mostCorners || !IsConvex(rest)) {
        const std::optional<std::size_t> ear = FindEar(rest);
        // With no ear left, the pieces already cut stay and the rest is dropped.
        if (!ear) {
            return;
        }
        const Corner corner(rest, *ear);
        Add(std::array{corner.before, corner.tip, corner.after});
        rest.erase(rest.begin() + static_cast<std::ptrdiff_t>(*ear));
    }
    Add(rest);
}

std::span<const Vec2> ConvexPieces::operator[](std::size_t index) const {
    // Pieces of 3 and 4 corners give ends of 3 and 7, so piece 1 covers corners 3 to 6.
    const std::size_t begin = index == 0 ? 0 : ends[index - 1];
    return std::span(corners).subspan(begin, ends[index] - begin);
}

void ConvexPieces::Add(std::span<const Vec2> piece) {
    corners.insert(corners.end(), piece.begin(), piece.end());
    ends.push_back(corners.size());
}

float SignedArea(std::span<const Vec2> outline) {
    float doubled = 0;
    for (std::size_t index = 2; index < outline.size(); ++index) {
        doubled += Cross(outline[index - 1] - outline.front(), outline[index] - outline.front());
    }
    return doubled / 2;
}

}  // namespace engine
