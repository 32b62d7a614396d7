/*
 * Keeps the shop's running boosts in BuffModel and tells listeners when one starts, is extended or
 * ends, after the model already shows it. AddBuff folds a new boost into a running one of its
 * kind, Update counts the timers down and hands spent boosts to RemoveBuff, and the queries by
 * kind filter the same model afresh on each call.
 */
#include "shop/boosts/buff_controller.h"

#include <ranges>

#include "app/events/events.h"
#include "shop/store/shop_controller.h"

namespace fendrake {
namespace {

constexpr float kStandingSpeed = 0.5f;

// A lazy view into the model's own map, so use it up before boosts are added or removed.
auto RunningOfKind(BuffType type) {
    return GetModel<BuffModel>().buffs | std::views::values |
           std::views::filter([type](const auto& buff) { return buff->BuffType() == type; });
}

}  // namespace

// An id that the table lacks makes a boost of no kind, no strength and no time, which the next tick ends.
void BuffController::AddBuff(int id) {
    const Ref<const BuffInfoEx> row = GetRow<BuffVauleCfg>(id);
    AddBuff(BuffData(id, row ? static_cast<float>(row->BuffTime) : 0));
}

void BuffController::AddBuff(const BuffData& buff) {
    if (auto sameKind = RunningOfKind(buff.BuffType()); !sameKind.empty()) {
        const std::shared_ptr<BuffData> running = sameKind.front();
        const float longest = buff.Vo() ? static_cast<float>(buff.Vo()->BuffMaxTime) : 0;
        // The limit is that of the added boost's row: 50 seconds left plus 30 under a limit of 60
        // gives 60. Without a row the limit is 0, and the next tick ends the boost.
        running->timer = std::min(running->timer + buff.timer, longest);
        Dispatch(BuffEvent::OnBuffUpdate, running);
    } else {
        const auto started = std::make_shared<BuffData>(buff);
        GetModel<BuffModel>().buffs[buff.id] = started;
        Dispatch(BuffEvent::OnAddBuff, started);
    }
}

void BuffController::RemoveBuff(int id) {
    auto& buffs = GetModel<BuffModel>().buffs;
    if (buffs.contains(id)) {
        // Shares ownership past the erase, so that listeners still get the boost that has already
        // left the model.
        const std::shared_ptr<BuffData> ended = buffs.at(id);
        buffs.erase(id);
        Dispatch(BuffEvent::OnRemoveBuff, ended);
    }
}

void BuffController::Update(float deltaTime) {
    removeList.clear();
    for (const auto& [id, buff] : GetModel<BuffModel>().buffs) {
        buff->timer -= deltaTime;
        if (buff->timer <= 0) {
            removeList.push_back(id);
        }
    }
    // Removal waits until the walk is over, since erasing inside it would disturb the map being
    // walked.
    for (const int id : removeList) {
        RemoveBuff(id);
    }
}

Ref<BuffData> BuffController::GetBuff(int id) const {
    const auto& buffs = GetModel<BuffModel>().buffs;
    return buffs.contains(id) ? buffs.at(id).get() : nullptr;
}

int BuffController::GetBuffCountByType(BuffType type) const {
    return static_cast<int>(std::ranges::distance(RunningOfKind(type)));
}

std::vector<Ref<BuffData>> BuffController::GetBuffsByType(BuffType type) const {
    std::vector<Ref<BuffData>> found;
    for (const auto& buff : RunningOfKind(type)) {
        found.emplace_back(*buff);
    }
    return found;
}

float BuffController::GetBuffTimeByType(BuffType type) const {
    float longest = -1;
    for (const auto& buff : RunningOfKind(type)) {
        longest = std::max(longest, buff->timer);
    }
    return longest;
}

float BuffController::GetValueByType(BuffType type) const {
    float value = 0;
    for (const auto& buff : RunningOfKind(type)) {
        value += buff->Vo()->Vaule;
    }
    // With no boost running, speed is 0.5; one boost of value 1 makes it 1.5. A negative earning
    // rate counts as 0.
    if (type == BuffType::SpeedMultiplied) {
        value += kStandingSpeed;
    } else if (type == BuffType::EarningsMultiplied) {
        value += std::max(0.0f, ShopController::Ins().CurrentInfo().EarningRate());
    }
    return value;
}

}  // namespace fendrake
