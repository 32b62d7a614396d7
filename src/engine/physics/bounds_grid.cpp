#include "engine/physics/bounds_grid.h"

#include <numeric>

namespace engine {
namespace {

constexpr int kMostCellsASide = 32;

/// Finite and not crossed. Overlap may still accept a pair that includes another rectangle, so those cover every cell.
bool IsWellFormed(const Rect& rect) {
    return std::isfinite(rect.min.x) && std::isfinite(rect.min.y) && std::isfinite(rect.max.x) &&
           std::isfinite(rect.max.y) && rect.min.x <= rect.max.x && rect.min.y <= rect.max.y;
}

}  // namespace

void BoundsGrid::Build(std::span<const Rect> rectangles) {
    rects = rectangles;
    std::optional<Rect> extent;
    for (const Rect& rect : rects) {
        if (IsWellFormed(rect)) {
            extent = extent ? extent->Union(rect) : rect;
        }
    }
    // About one rectangle a cell.
    const int side = std::clamp(static_cast<int>(std::sqrt(static_cast<float>(rects.size()))), 1, kMostCellsASide);
    columns = rows = extent ? side : 1;
    origin = extent ? extent->min : Vec2{};
    cellsPerUnit = extent ? Vec2(static_cast<float>(side)) / extent->Size() : Vec2{};

    const int cellCount = columns * rows;
    cellStarts.assign(cellCount + 1, 0);
    covered.clear();
    for (const Rect& rect : rects) {
        const Cells cells = covered.emplace_back(Covered(rect));
        for (int row = cells.bottom; row <= cells.top; ++row) {
            for (int column = cells.left; column <= cells.right; ++column) {
                ++cellStarts[CellIndex(column, row)];
            }
        }
    }
    // Each cell's end, then filled from the back, which leaves each cell's start and its entries in increasing order.
    std::partial_sum(cellStarts.begin(), cellStarts.end(), cellStarts.begin());
    entries.resize(cellStarts.back());
    for (auto index = static_cast<std::uint32_t>(rects.size()); index-- > 0;) {
        const Cells& cells = covered[index];
        for (int row = cells.bottom; row <= cells.top; ++row) {
            for (int column = cells.left; column <= cells.right; ++column) {
                entries[--cellStarts[CellIndex(column, row)]] = index;
            }
        }
    }
}

void BoundsGrid::FindOverlapping(const Rect& rectangle, std::vector<std::uint32_t>& found) const {
    found.clear();
    const Cells cells = Covered(rectangle);
    for (int row = cells.bottom; row <= cells.top; ++row) {
        for (int column = cells.left; column <= cells.right; ++column) {
            const int cell = CellIndex(column, row);
            for (std::uint32_t entry = cellStarts[cell]; entry < cellStarts[cell + 1]; ++entry) {
                const std::uint32_t index = entries[entry];
                const Cells& other = covered[index];
                // Only in the first cell that both cover, so that each is found once.
                const bool isFirstShared =
                    column == std::max(cells.left, other.left) && row == std::max(cells.bottom, other.bottom);
                if (isFirstShared && Overlap(rectangle, rects[index])) {
                    found.push_back(index);
                }
            }
        }
    }
    std::ranges::sort(found);
}

BoundsGrid::Cells BoundsGrid::Covered(const Rect& rectangle) const {
    if (!IsWellFormed(rectangle)) {
        return {0, 0, columns - 1, rows - 1};
    }
    return {Cell(rectangle.min.x, origin.x, cellsPerUnit.x, columns),
            Cell(rectangle.min.y, origin.y, cellsPerUnit.y, rows),
            Cell(rectangle.max.x, origin.x, cellsPerUnit.x, columns),
            Cell(rectangle.max.y, origin.y, cellsPerUnit.y, rows)};
}

int BoundsGrid::Cell(float coordinate, float origin, float cellsPerUnit, int count) {
    const float cell = (coordinate - origin) * cellsPerUnit;
    // Before the first cell, and NaN where the extent has no width and the scale is infinite.
    if (!(cell > 0)) {
        return 0;
    }
    return cell < static_cast<float>(count) ? std::min(static_cast<int>(cell), count - 1) : count - 1;
}

}  // namespace engine
