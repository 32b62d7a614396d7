#pragma once

#include "battle/core/tables/csv_table.h"

namespace fendrake::Volleron {

/// The random factor on a ball's hit points, from "Equipment/CreateBall": a weight in the first column, then one column
/// of factors for each bracket of levels, headed by the bracket's highest level.
class BallData {
public:
    /// 0 without the table, which is looked for again at each call until it is found.
    static float GetData(int level);

private:
    void Load();
    int GetNum(std::size_t column) const;
    /// A level above the last bracket falls into the first.
    std::size_t SelectLevel(int level) const;
    float GetMod(std::size_t column) const;

    std::optional<CsvTable> table;
};

}  // namespace fendrake::Volleron
