#pragma once

#include "app/config/setting_base.h"
#include "framework/core/maths/rand_util.h"

namespace fendrake::Volleron {

/// An entry of a weighted pool, which can be drawn `Count` times.
template <class TData>
struct WeightData {
    bool operator==(const WeightData&) const = default;

    Ref<TData> GetData() const { return data; }
    int GetWeight() const { return Weight; }
    /// The uses left.
    int GetCount() const { return Count; }
    /// Gives the uses left after the change.
    int ChangeCount(int delta) {
        Count += delta;
        return Count;
    }

    Ref<TData> data;
    int Weight = 0;
    int Count = 0;
};

/// Draws from pools of WeightData. The draw leans towards the first entry by one point, so weights should be large.
struct WeightedDraw {
    /// Empty when nothing is left to draw. With `remove`, the drawn entry loses one use.
    template <class Entry>
    decltype(Entry::data) GetData(std::vector<Entry>& pool, bool remove) const {
        int sum = 0;
        for (const Entry& entry : pool) {
            sum += ShareOf(entry);
        }
        int left = sum > 0 ? Zanvo::RandUtil::RandInt(0, sum) : std::numeric_limits<int>::max();
        for (const Entry entry : pool) {
            if (entry.GetCount() <= 0) {
                continue;
            }
            left -= ShareOf(entry);
            if (left <= 0) {
                if (remove) {
                    RemoveData(pool, entry);
                }
                return entry.GetData();
            }
        }
        return {};
    }

    template <class Entry>
    std::vector<decltype(Entry::data)> GetDatas(std::vector<Entry>& pool, int count, bool remove) const {
        std::vector<decltype(Entry::data)> drawn;
        for (int draw = 0; draw < count; ++draw) {
            drawn.push_back(GetData(pool, remove));
        }
        std::erase(drawn, nullptr);
        return drawn;
    }

    template <class Entry>
    static void RemoveData(std::vector<Entry>& pool, const Entry& entry) {
        if (const auto found = std::find(pool.rbegin(), pool.rend(), entry);
            found != pool.rend() && found->ChangeCount(-1) <= 0) {
            pool.erase(std::next(found).base());
        }
    }

    /// Whether an entry weighs as many times more as it has uses left.
    bool CalcCount = false;

private:
    template <class Entry>
    int ShareOf(const Entry& entry) const {
        return entry.GetCount() <= 0 ? 0 : entry.GetWeight() * (CalcCount ? entry.GetCount() : 1);
    }
};

/// A settings asset that holds weighted pools.
template <class TSetting>
class WeightDataSetting : public SettingBase<TSetting>, public WeightedDraw {};

/// One pool on its own.
template <class Entry>
struct WeightList : WeightedDraw {
    auto GetData(bool remove) { return WeightedDraw::GetData(Datas, remove); }
    auto GetDatas(int count, bool remove) { return WeightedDraw::GetDatas(Datas, count, remove); }
    void RemoveData(const Entry& entry) { WeightedDraw::RemoveData(Datas, entry); }

    std::vector<Entry> Datas;
};

}  // namespace fendrake::Volleron
