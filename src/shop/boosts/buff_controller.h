#pragma once

#include "app/model/controller.h"
#include "shop/boosts/buff_model.h"

namespace fendrake {

/// Starts, extends and runs down the shop's boosts. Each change is a BuffEvent that carries the boost.
class BuffController : public Controller<BuffController> {
public:
    /// For as long as its row says.
    void AddBuff(int id);
    /// A running boost of the same kind is extended instead, up to the row's limit, and keeps its own strength.
    void AddBuff(const BuffData& buff);
    void RemoveBuff(int id);
    void Update(float deltaTime) override;

    Ref<BuffData> GetBuff(int id) const;
    bool HasBuff(int id) const { return static_cast<bool>(GetBuff(id)); }
    bool HasBuff(BuffType type) const { return GetBuffCountByType(type) > 0; }
    int GetBuffCountByType(BuffType type) const;
    std::vector<Ref<BuffData>> GetBuffsByType(BuffType type) const;
    /// -1 when none of the kind is running.
    float GetBuffTimeByType(BuffType type) const;
    /// Includes what is always on: a little speed, and the shop level's earning rate.
    float GetValueByType(BuffType type) const;

private:
    std::vector<int> removeList;
};

}  // namespace fendrake
