#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/math.h"

namespace engine {

/// Rect::Overlaps without its branches, which the processor cannot predict for bullets scattered over the field.
inline bool Overlap(const Rect& first, const Rect& second) {
    const Vec2 gap = glm::max(first.min, second.min) - glm::min(first.max, second.max);
    return std::max(gap.x, gap.y) <= 0;
}

/// Finds which of many rectangles overlap another without comparing it with each: a grid over them lists every
/// rectangle in each cell that it covers. It finds exactly the rectangles that Overlap accepts.
class BoundsGrid {
public:
    /// The rectangles must stay in place until the next Build.
    void Build(std::span<const Rect> rectangles);
    /// Replaces `found` by the indices of the rectangles that overlap `rectangle`, in increasing order.
    void FindOverlapping(const Rect& rectangle, std::vector<std::uint32_t>& found) const;

private:
    struct Cells {
        int left;
        int bottom;
        int right;
        int top;
    };

    /// The cells that a rectangle covers; all of them for one that is crossed or has a bound that is not finite.
    Cells Covered(const Rect& rectangle) const;
    /// A grid column or row. Since it never decreases as the coordinate grows, two rectangles that overlap always
    /// share a cell, however the arithmetic rounds.
    static int Cell(float coordinate, float origin, float cellsPerUnit, int count);
    int CellIndex(int column, int row) const { return row * columns + column; }

    std::span<const Rect> rects;
    Vec2 origin{};
    Vec2 cellsPerUnit{};
    int columns = 1;
    int rows = 1;
    /// Where each cell's entries start in `entries`, and one past the last.
    std::vector<std::uint32_t> cellStarts;
    std::vector<std::uint32_t> entries;
    std::vector<Cells> covered;
};

}  // namespace engine
