/*
 * Finds a path by repeatedly expanding the open cell with the lowest f until the end is opened,
 * then follows the parent links back. Scores, pass counts and parents live in the cells
 * themselves, so two searches must not run over the same cells at once, and a later search wipes
 * what an earlier one left.
 */
#include "framework/core/maths/a_star.h"

#include <algorithm>
#include <stdexcept>
#include <unordered_set>

namespace Zanvo::AStar {
namespace {

class PathSearch {
public:
    PathSearch(IAStartItem& start, IAStartItem* end) : start(start), end(end), openList{&start} {}

    /// Whether the end was reached.
    bool SearchPath() {
        while (!openList.empty()) {
            IAStartItem& current = TakeBest();
            for (IAStartItem* neighbor : current.GetNeighbors(preview)) {
                Reach(*neighbor, current);
            }
            // The search ends once the end is opened, not when it is expanded. A null end is never
            // open, so everything reachable is expanded and the result is no path.
            if (IsOpen(end)) {
                return true;
            }
        }
        return false;
    }

    Path TraceBack() const {
        Path path;
        for (IAStartItem* cell = end; cell != &start; cell = cell->parent) {
            // Parents are expanded cells, so a chain without a loop has no more cells than
            // closeList plus the end.
            if (path.size() > closeList.size()) {
                throw std::logic_error("the cells' costs lead round in a circle");
            }
            path.push_back(cell);
        }
        path.push_back(&start);
        std::ranges::reverse(path);
        return path;
    }

private:
    bool IsOpen(const IAStartItem* cell) const { return std::ranges::find(openList, cell) != openList.end(); }

    IAStartItem& TakeBest() {
        // Among equal scores the cell that was opened earliest wins.
        const auto best = std::ranges::min_element(openList, {}, &IAStartItem::f);
        IAStartItem& cell = **best;
        ++cell.passCount;
        // With a passLimit of 2, the first expansion leaves the cell open and the second removes
        // it.
        if (cell.passCount >= cell.passLimit) {
            openList.erase(best);
        }
        closeList.insert(&cell);
        return cell;
    }

    void Reach(IAStartItem& cell, IAStartItem& from) {
        const bool spent = closeList.contains(&cell) && cell.passCount >= cell.passLimit;
        if (spent || cell.GetAStarItemType() == AStarItemType::Obstacle) {
            return;
        }
        if (!IsOpen(&cell)) {
            openList.push_back(&cell);
            // The parent is set before CalcG, so a cost that is measured along the parents already
            // includes this step.
            cell.parent = &from;
            cell.g = cell.CalcG(start);
            cell.h = cell.CalcH(end);
            cell.f = cell.CalcF();
            preview = &cell;
        } else if (const int g = cell.CalcG(start); g < cell.g) {
            cell.parent = &from;
            cell.g = g;
            cell.f = cell.CalcF();
        }
    }

    IAStartItem& start;
    IAStartItem* end;
    std::vector<IAStartItem*> openList;
    std::unordered_set<const IAStartItem*> closeList;
    const IAStartItem* preview = nullptr;
};

IAStartItem* FirstOfType(std::span<IAStartItem* const> map, AStarItemType type) {
    const auto found = std::ranges::find(map, type, &IAStartItem::GetAStarItemType);
    return found == map.end() ? nullptr : *found;
}

}  // namespace

Path Search(std::span<IAStartItem* const> map, IAStartItem& start, IAStartItem* end) {
    // Cells that neighbors lead to must be in the map too, or they would start with old pass
    // counts.
    for (IAStartItem* cell : map) {
        cell->parent = nullptr;
        cell->f = 0;
        cell->g = 0;
        cell->h = 0;
        cell->passCount = 0;
    }
    PathSearch search(start, end);
    return search.SearchPath() ? search.TraceBack() : Path{};
}

Path Search(std::span<IAStartItem* const> map) {
    IAStartItem* start = FirstOfType(map, AStarItemType::Start);
    if (!start) {
        throw std::invalid_argument("the map has no start");
    }
    return Search(map, *start, FirstOfType(map, AStarItemType::End));
}

}  // namespace Zanvo::AStar
