/*
 * Collects gift box counts and boost ids as events report them, and shows them one by one on a
 * single banner. The two event handlers store what is to be shown and call ShowAnim, which hands
 * StartAnim to the task queue. That routine empties both stores through PlayAnim, gifts first.
 * What arrives during a run needs no new task, because the running loop picks it up.
 */
#include "home/screens/boosts/buff_anim_view.h"

#include "app/audio/audio_manager.h"
#include "app/time/task_queue_manager.h"
#include "engine/animation/animator.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/core/util/value_text.h"
#include "shop/boosts/buff_model.h"
#include "shop/rewards/reward_model.h"

namespace fendrake {

void BuffAnimView::Describe(Type<BuffAnimView>& type) {
    using Self = BuffAnimView;
    type.Extends<UIBehaviour>().Field("animator", &Self::animator).Field("sprite1", &Self::sprite1);
    type.Field("sprites1", &Self::sprites1).Field("count_text", &Self::count_text).Field("name_text", &Self::name_text);
    // An added boost and an updated one share a handler, so prolonging a boost announces it again.
    type.Listen(BuffEvent::OnAddBuff, "OnGetBuff", &Self::OnGetBuff)
        .Listen(BuffEvent::OnBuffUpdate, "OnGetBuff", &Self::OnGetBuff);
    type.Listen(RewardEvent::OnHandleReward, "OnGetReward", &Self::OnGetReward);
}

void BuffAnimView::OnGetBuff(const BuffData& buff) {
    const bool multiplies =
        buff.BuffType() == BuffType::EarningsMultiplied || buff.BuffType() == BuffType::SpeedMultiplied;
    // An id that still waits is not queued twice; other kinds of boost get no banner.
    if (multiplies && std::ranges::find(buffList, buff.id) == buffList.end()) {
        buffList.push_back(buff.id);
        ShowAnim();
    }
}

void BuffAnimView::OnGetReward(const RewardData& reward) {
    if (reward.type == RewardType::Box) {
        giftCount = reward.value;
        ShowAnim();
    }
}

void BuffAnimView::ShowAnim() {
    if (!isplaying) {
        TaskQueueManager::Instance().Enqueue("BuffAnim", {this, &BuffAnimView::StartAnim}, true);
    }
}

Routine BuffAnimView::StartAnim() {
    isplaying = true;
    while (giftCount || !buffList.empty()) {
        // Taken out before the wait, so that a count arriving while this banner shows is kept for
        // the next round.
        if (const std::optional<double> gifts = std::exchange(giftCount, {})) {
            co_await PlayAnim(0, "UI/Gifts", *gifts);
        } else {
            const BuffVaule& row = *GetRow<BuffVauleCfg>(buffList.front());
            // Removed before the banner plays, so the same boost can queue again during it.
            buffList.pop_front();
            // The table holds the increase, and the banner shows the whole factor: 1 becomes x2,
            // and 2.5 becomes trunc(2.5) + 1 = x3.
            co_await PlayAnim(row.BuffKind, row.name_keys, std::trunc(row.Vaule) + 1);
        }
    }
    isplaying = false;
}

Routine BuffAnimView::PlayAnim(int picture, std::string term, double times) {
    sprite1->sprite = sprites1.at(picture);
    name_text->SetTerm(term);
    count_text->SetText(fmt::format("x{}!", Zanvo::ValueText(times)));
    animator->Owner().SetActive(true);
    AudioManager::PlayClip(AudioManager::Clip::获得Buff);
    // Waits in real time for the length of the current animation, which is why the object must be
    // active first.
    co_await RealSeconds{animator->CurrentLength()};
    animator->Owner().SetActive(false);
    co_await RealSeconds{0.1f};
}

}  // namespace fendrake
