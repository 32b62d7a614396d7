#pragma once

#include <span>
#include <vector>

#include "framework/framework.h"

namespace Zanvo {

enum class AStarItemType { Start, End, Normal, Obstacle };

/// A cell of a map. It supplies all the geometry; the search keeps its scores in it.
class IAStartItem {
public:
    virtual ~IAStartItem() = default;

    /// For a cell that is waiting already, this is asked before its parent changes.
    virtual int CalcG(const IAStartItem& start) = 0;
    /// `end` is null when the map has none.
    virtual int CalcH(const IAStartItem* end) = 0;
    virtual int CalcF() = 0;
    virtual AStarItemType GetAStarItemType() const = 0;
    /// `preview` is the cell that was found last; null at first.
    virtual std::vector<IAStartItem*> GetNeighbors(const IAStartItem* preview) = 0;

    /// The total score, the cost from the start and the estimate to the end.
    int f = 0;
    int g = 0;
    int h = 0;
    /// How often the cell has been expanded, and may be.
    int passCount = 0;
    int passLimit = 1;
    IAStartItem* parent = nullptr;
};

/// A best-first search that stops as soon as it sees the end. Paths include both ends, and are empty when there is
/// none.
namespace AStar {

using Path = std::vector<IAStartItem*>;

Path Search(std::span<IAStartItem* const> map, IAStartItem& start, IAStartItem* end);
/// Between the first Start cell and the first End cell. Throws std::invalid_argument without a Start cell.
Path Search(std::span<IAStartItem* const> map);

}  // namespace AStar

}  // namespace Zanvo
