#pragma once

#include <array>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace fendrake::LinkGame {

/// A cell of the board: its column from the left and its row from the top.
struct Point {
    static const Point Null;

    bool operator==(const Point&) const = default;
    bool IsNull() const { return X < 0 && Y < 0; }
    std::string ToString() const;

    int X = 0;
    int Y = 0;
};

inline constexpr Point Point::Null{-1, -1};

/// A straight stretch of a link.
struct Line {
    /// 1 for a horizontal line, 0 for a vertical one.
    int direct() const { return a.X != b.X; }

    Point a;
    Point b;
};

/// One to three lines, each starting where the one before ends.
using Path = std::vector<Line>;

/// The levels on the link-the-pairs board, and the search for links between them. An empty border runs round the
/// tiles, so that a link can pass outside them.
class LinkHelper {
public:
    static constexpr int row = 6;
    static constexpr int col = 6;
    static constexpr int kTilesAcross = row - 2;
    static constexpr int kTileCount = kTilesAcross * (col - 2);

    LinkHelper();

    /// Tiles are numbered in reading order.
    static Point GetPointByIndex(int index) { return {index % kTilesAcross + 1, index / kTilesAcross + 1}; }
    static int GetIndexByPoint(Point point) { return (point.Y - 1) * kTilesAcross + point.X - 1; }
    static bool IsChecked(Point point) { return point.X != -1 && point.Y != -1; }

    /// A tile's level, or 0 for an empty cell.
    int& At(Point point) { return LinkBoard.at(point.X).at(point.Y); }
    int At(Point point) const { return LinkBoard.at(point.X).at(point.Y); }
    void Clear() { LinkBoard = {}; }
    int GetLeftCount() const { return static_cast<int>(Tiles().size()); }
    /// The tiles' levels, column by column.
    std::vector<int> GetAllPoint() const;

    /// The way from `a` to an equal tile at `b`, through empty cells and round at most two corners.
    std::optional<Path> checkLink(Point a, Point b) const;
    std::optional<Path> LinkLine(Point a, Point b) const { return checkLink(a, b); }
    /// The first link there is, trying the levels in the order in which they first occur.
    std::optional<Path> CheckIsAnyLink() const;
    /// Scatters the tiles over the board, empty cells included.
    void RandomPos();

private:
    /// Column by column.
    std::vector<Point> Tiles() const;
    bool CheckVertical(Point a, Point b) const;
    bool CheckHorizonal(Point a, Point b) const;
    bool IsClear(Line line) const;
    /// The path through those corners, if they and all the cells between are empty.
    std::optional<Path> Through(Point a, std::initializer_list<Point> corners, Point b) const;
    std::optional<Path> oneCorner(Point a, Point b) const;
    std::optional<Path> twoCorner(Point a, Point b) const;
    /// Where the middle of three lines could lie: above `a`, below it, to its left and to its right, nearest first.
    static std::vector<Line> scan(Point a, Point b);

    std::array<std::array<int, col>, row> LinkBoard{};
    std::mt19937 random;
};

}  // namespace fendrake::LinkGame
