/*
 * Compares BoundsGrid with a plain loop over all rectangles, which serves as the reference. Each
 * case builds a grid from scattered rectangles, puts the same queries to both, and expects equal
 * indices in equal order. Infinite, crossed, NaN and very distant bounds appear among the stored
 * rectangles of one case and among the queries of all.
 */
#include "engine/physics/bounds_grid.h"

#include <random>

#include <gtest/gtest.h>

namespace engine {
namespace {

constexpr float kInfinity = std::numeric_limits<float>::infinity();
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// Gives the indices in ascending order, which is therefore the order the grid has to keep.
std::vector<std::uint32_t> OverlappingOneByOne(std::span<const Rect> rects, const Rect& rectangle) {
    std::vector<std::uint32_t> found;
    for (std::uint32_t index = 0; index < rects.size(); ++index) {
        if (Overlap(rectangle, rects[index])) {
            found.push_back(index);
        }
    }
    return found;
}

/// Rectangles scattered over `area`, after the `odd` ones; one in four is ten times as large as the rest.
std::vector<Rect> Scatter(std::vector<Rect> odd, const Rect& area, Vec2 largest, int count, std::mt19937& random) {
    // Equal limits give that very value, so an area and a size of zero put all sixty rectangles on
    // one point.
    const auto between = [&](float low, float high) { return std::uniform_real_distribution(low, high)(random); };
    for (int index = 0; index < count; ++index) {
        const Vec2 corner{between(area.min.x, area.max.x), between(area.min.y, area.max.y)};
        const Vec2 size = Vec2(between(0, largest.x), between(0, largest.y)) * (index % 4 == 0 ? 10.0f : 1.0f);
        odd.push_back({corner, corner + size});
    }
    return odd;
}

TEST(BoundsGridTest, FindsWhatComparingEveryPairFindsInTheSameOrder) {
    const Rect field{{-5.4f, -9.6f}, {5.4f, 9.6f}};
    const Rect point{{1, 2}, {1, 2}};
    const Rect crossed{{1, 1}, {-1, -1}};
    const Rect everywhere{{-kInfinity, -kInfinity}, {kInfinity, kInfinity}};
    const Rect halfUnknown{{-1, kNaN}, {1, kNaN}};
    const Rect farAway{{1e30f, 1e30f}, {3e38f, 3e38f}};
    const struct {
        const char* name;
        std::vector<Rect> odd;
        Rect area;
        Vec2 largest;
    } cases[] = {
        {"scattered", {}, field, {0.3f, 0.3f}},
        {"in one point", {}, point, {0, 0}},
        {"on one line", {}, {{0, -9.6f}, {0, 9.6f}}, {0, 0.3f}},
        {"with odd bounds", {everywhere, crossed, halfUnknown, farAway, point}, field, {0.3f, 0.3f}},
    };
    // One seeded generator runs through all cases, so changing the count in one case also changes
    // the rectangles of those after it.
    std::mt19937 random(7);
    for (const auto& [name, odd, area, largest] : cases) {
        SCOPED_TRACE(name);
        const std::vector<Rect> rects = Scatter(odd, area, largest, 60, random);
        const std::vector<Rect> queries =
            Scatter({everywhere, crossed, halfUnknown, farAway, point}, field, {0.5f, 0.5f}, 300, random);
        BoundsGrid grid;
        grid.Build(rects);
        std::vector<std::uint32_t> found;
        std::size_t hits = 0;
        for (const Rect& query : queries) {
            // `found` is reused between queries, so the grid has to replace its contents and not
            // append to them.
            grid.FindOverlapping(query, found);
            EXPECT_EQ(found, OverlappingOneByOne(rects, query));
            hits += found.size();
        }
        // Guards against a test that passes because both sides find nothing.
        EXPECT_GT(hits, 20u);
    }
}

TEST(BoundsGridTest, AnEmptyGridFindsNothing) {
    BoundsGrid grid;
    grid.Build({});
    std::vector<std::uint32_t> found{1, 2};
    grid.FindOverlapping({{0, 0}, {1, 1}}, found);
    EXPECT_TRUE(found.empty());
}

}  // namespace
}  // namespace engine
