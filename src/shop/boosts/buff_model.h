#pragma once

#include "app/config/shop_tables.h"
#include "app/model/model.h"

namespace fendrake {

NAMED_ENUM(BuffType, EarningsMultiplied = 1, SpeedMultiplied, AutoMerge, Heart);

/// The rows of the boosts' table that the rules name.
namespace BuffId {
inline constexpr int kEarnings = 1;
inline constexpr int kSpeed = 2;
inline constexpr int kAutoMerge = 3;
inline constexpr int kLinkWin = 4;
inline constexpr int kHeart = 5;
}  // namespace BuffId

/// A running boost of the shop.
class BuffData : public Base {
public:
    static void Describe(Type<BuffData>& type) {
        type.SavedAs("BuffData");
        type.Extends<Base>().Saved("id", &BuffData::id).Saved("timer", &BuffData::timer);
    }

    BuffData() = default;
    BuffData(int id, float timer) : id(id), timer(timer) {}

    Ref<const BuffInfoEx> Vo() const { return GetRow<BuffVauleCfg>(id); }
    /// None of the named kinds when the table has no such row.
    fendrake::BuffType BuffType() const { return static_cast<fendrake::BuffType>(Vo() ? Vo()->BuffKind : 0); }

    int id = 0;
    /// Seconds left. They run down only while the game does.
    float timer = 0;
};

class BuffModel : public Model {
public:
    static void Describe(Type<BuffModel>& type) {
        type.SavedAs("BuffModel");
        type.Extends<Model>().Saved("buffs", &BuffModel::buffs);
    }

    /// By id; at most one of each kind.
    OrderedMap<int, std::shared_ptr<BuffData>> buffs;
};

}  // namespace fendrake
