/*
 * Finds links between equal tiles. checkLink tries a straight line, then one corner, then two, and
 * stops at the first that works; bent paths are built by Through, and IsClear judges each stretch.
 * CheckIsAnyLink runs the same search over pairs of equal tiles. The search leaves the board as it
 * is, while RandomPos rearranges it.
 */
#include "shop/linkgame/link_helper.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/ordered_map.h"
#include "engine/platform/clock.h"

namespace fendrake::LinkGame {

std::string Point::ToString() const {
    return fmt::format("({},{})", X, Y);
}

LinkHelper::LinkHelper() : random(static_cast<std::uint32_t>(engine::Clock::Now().Ticks())) {}

std::vector<Point> LinkHelper::Tiles() const {
    std::vector<Point> tiles;
    for (int x = 1; x < row - 1; ++x) {
        for (int y = 1; y < col - 1; ++y) {
            if (At({x, y}) > 0) {
                tiles.push_back({x, y});
            }
        }
    }
    return tiles;
}

std::vector<int> LinkHelper::GetAllPoint() const {
    std::vector<int> levels;
    for (const Point tile : Tiles()) {
        levels.push_back(At(tile));
    }
    return levels;
}

// Looks only at the cells strictly between: from Y 1 to Y 4 it checks 2 and 3, and neighbours have
// none to check. A line of no length is refused, which also discards a middle line from scan whose
// two corners coincide.
bool LinkHelper::CheckVertical(Point a, Point b) const {
    for (int y = std::min(a.Y, b.Y) + 1; y < std::max(a.Y, b.Y); ++y) {
        if (At({a.X, y}) != 0) {
            return false;
        }
    }
    return a != b;
}

bool LinkHelper::CheckHorizonal(Point a, Point b) const {
    for (int x = std::min(a.X, b.X) + 1; x < std::max(a.X, b.X); ++x) {
        if (At({x, a.Y}) != 0) {
            return false;
        }
    }
    return a != b;
}

bool LinkHelper::IsClear(Line line) const {
    const auto [a, b] = line;
    return (a.X == b.X && CheckVertical(a, b)) || (a.Y == b.Y && CheckHorizonal(a, b));
}

std::optional<Path> LinkHelper::Through(Point a, std::initializer_list<Point> corners, Point b) const {
    Path path;
    Point from = a;
    for (const Point corner : corners) {
        // IsClear leaves out the ends of a stretch, so the corners are tested here.
        if (At(corner) != 0) {
            return {};
        }
        path.push_back({from, corner});
        from = corner;
    }
    path.push_back({from, b});
    if (!std::ranges::all_of(path, [this](Line line) { return IsClear(line); })) {
        return {};
    }
    return path;
}

std::optional<Path> LinkHelper::oneCorner(Point a, Point b) const {
    // From (1,1) to (3,2) the corner is (3,1) first, then (1,2).
    const std::optional<Path> acrossFirst = Through(a, {{b.X, a.Y}}, b);
    return acrossFirst ? acrossFirst : Through(a, {{a.X, b.Y}}, b);
}

// For a at (2,3) and b at (4,1) the first middle runs from (2,2) to (4,2), and the last from (5,3)
// to (5,1), along the border.
std::vector<Line> LinkHelper::scan(Point a, Point b) {
    std::vector<Line> middles;
    for (const int step : {-1, 1}) {
        for (int y = a.Y + step; y >= 0 && y < col; y += step) {
            middles.push_back({{a.X, y}, {b.X, y}});
        }
    }
    for (const int step : {-1, 1}) {
        for (int x = a.X + step; x >= 0 && x < row; x += step) {
            middles.push_back({{x, a.Y}, {x, b.Y}});
        }
    }
    return middles;
}

std::optional<Path> LinkHelper::twoCorner(Point a, Point b) const {
    for (const Line middle : scan(a, b)) {
        if (std::optional<Path> path = Through(a, {middle.a, middle.b}, b)) {
            return path;
        }
    }
    return {};
}

std::optional<Path> LinkHelper::checkLink(Point a, Point b) const {
    if (a == b || At(a) != At(b)) {
        return {};
    }
    if (IsClear({a, b})) {
        return Path{{a, b}};
    }
    const std::optional<Path> bent = oneCorner(a, b);
    return bent ? bent : twoCorner(a, b);
}

std::optional<Path> LinkHelper::CheckIsAnyLink() const {
    engine::OrderedMap<int, std::vector<Point>> byLevel;
    for (const Point tile : Tiles()) {
        byLevel[At(tile)].push_back(tile);
    }
    for (const auto& [level, tiles] : byLevel) {
        for (auto first = tiles.begin(); first != tiles.end(); ++first) {
            // Linking works the same both ways, so each pair needs only one try.
            for (auto second = first + 1; second != tiles.end(); ++second) {
                if (std::optional<Path> path = checkLink(*first, *second)) {
                    return path;
                }
            }
        }
    }
    return {};
}

void LinkHelper::RandomPos() {
    for (int x = 1; x < row - 1; ++x) {
        for (int y = 1; y < col - 1; ++y) {
            if (At({x, y}) > 0) {
                // A swap keeps the same set of tiles, and the index lands inside the border: 0
                // gives (1,1) and 15 gives (4,4). The new order may still hold no link, which
                // CheckIsAnyLink can tell.
                std::swap(At({x, y}), At(GetPointByIndex(static_cast<int>(random() % kTileCount))));
            }
        }
    }
}

}  // namespace fendrake::LinkGame
