/*
 * Keeps the bought level of each technology in curLevels and derives the rest from it: the current
 * row, its rate, and whether a given row is owned, next or locked.
 */
#pragma once

#include "app/config/shop_tables.h"
#include "app/model/model.h"

namespace fendrake {

// The numbers are those of BuffName1 in the table, which TypeOf casts without a check.
NAMED_ENUM(TechnologyType, Earnings = 1, Discount);

inline TechnologyType TypeOf(const TechnologyValue& row) {
    return static_cast<TechnologyType>(row.BuffName1);
}

/// How far each technology has been bought. A row's effect is the total at its level.
class TechnologyModel : public Model {
public:
    using Row = Ref<const TechnologyValueEx>;

    static void Describe(Type<TechnologyModel>& type);

    /// Empty at level 0, and beyond the last.
    static Row GetTechnologyVo(TechnologyType type, int level);
    /// 0 without a row.
    static float EffectOf(Row row) { return row ? row->BuffEffect : 0; }

    // A type that the map lacks counts as level 0, where at() alone would throw.
    int LevelOf(TechnologyType type) const { return curLevels.contains(type) ? curLevels.at(type) : 0; }
    Row GetCurTechnologyVo(TechnologyType type) const { return GetTechnologyVo(type, LevelOf(type)); }
    std::vector<Row> GetCurTechnologys() const;
    float GetCurEarningsRate() const { return EffectOf(GetCurTechnologyVo(TechnologyType::Earnings)); }
    float GetCurDiscountRate() const { return EffectOf(GetCurTechnologyVo(TechnologyType::Discount)); }

    // With level 2 bought, rows 1 and 2 are owned, 3 can be bought, and 4 and up are locked.
    bool IsOwned(const TechnologyValue& row) const { return row.Level <= LevelOf(TypeOf(row)); }
    bool IsCanBuy(const TechnologyValue& row) const { return row.Level == LevelOf(TypeOf(row)) + 1; }
    bool IsLock(const TechnologyValue& row) const { return row.Level > LevelOf(TypeOf(row)) + 1; }

    OrderedMap<TechnologyType, int> curLevels{{TechnologyType::Discount, 0}, {TechnologyType::Earnings, 0}};
};

}  // namespace fendrake
