#include "framework/core/maths/a_star.h"

#include <gmock/gmock.h>

namespace Zanvo {
namespace {

/// A cell named by a letter. S is the start, E the end and X an obstacle.
struct Cell : IAStartItem {
    int CalcG(const IAStartItem&) override { return parent->g + (name == 'h' ? 10 : 1); }
    int CalcH(const IAStartItem*) override { return 0; }
    int CalcF() override { return g + h; }
    std::vector<IAStartItem*> GetNeighbors(const IAStartItem*) override { return neighbors; }
    AStarItemType GetAStarItemType() const override {
        using enum AStarItemType;
        return name == 'S' ? Start : name == 'E' ? End : name == 'X' ? Obstacle : Normal;
    }

    char name = 0;
    std::vector<IAStartItem*> neighbors;
};

/// Searches cells joined along the given roads, twice, to show that nothing is left over from the first time.
std::string Route(std::initializer_list<std::string_view> roads, int passLimit = 1) {
    std::map<char, Cell> cells;
    for (const std::string_view road : roads) {
        for (std::size_t step = 1; step < road.size(); ++step) {
            cells[road[step]].neighbors.push_back(&cells[road[step - 1]]);
            cells[road[step - 1]].neighbors.push_back(&cells[road[step]]);
        }
    }
    std::vector<IAStartItem*> map;
    for (auto& [name, cell] : cells) {
        cell.name = name;
        cell.passLimit = passLimit;
        map.push_back(&cell);
    }
    AStar::Search(map);
    std::string route;
    for (IAStartItem* cell : AStar::Search(map)) {
        route += static_cast<Cell*>(cell)->name;
    }
    return route;
}

TEST(AStar, FindsTheCheapWayRoundObstacles) {
    EXPECT_EQ(Route({"SE"}), "SE");
    EXPECT_EQ(Route({"SXE", "ShE", "SabcE"}), "SabcE");
    EXPECT_EQ(Route({"SabE", "Sc"}, 2), "SabE");
    EXPECT_EQ(Route({"SaXE"}), "");
    EXPECT_EQ(Route({"SabS"}), "");
    EXPECT_THROW(Route({"aE"}), std::invalid_argument);
}

}  // namespace
}  // namespace Zanvo
