/*
 * Gives the two wheels their prizes, their look and the angle at which each prize stops, while
 * LotteryWindow runs the spin and the payment. One wheel reads its prizes from table rows and
 * fills icons and labels into sectors that already exist. The other copies its pools from a
 * settings asset and builds one equal sector for each. In both, a prize is known by its index, so
 * the order of the rows or pools must match that of the sectors.
 */
#include "home/screens/rewards/lottery_view.h"

#include "app/config/reward_tables.h"
#include "app/events/task_event.h"
#include "engine/localization/localization.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/core/maths/rand_util.h"
#include "shop/presentation/sprite_config.h"

namespace fendrake {

void LotteryItem::Describe(Type<LotteryItem>& type) {
    type.Extends<Component>().Field("lorreryImage", &LotteryItem::lorreryImage);
    type.Field("itemImage", &LotteryItem::itemImage).Field("Obj", &LotteryItem::Obj).Field("text", &LotteryItem::text);
}

void LotteryItem::Init(Ref<Sprite> lorrerySprite, Ref<Sprite> itemSprite, float Amount, float itemEulerAngleZ,
                       float lorreryEulerAngleZ, std::string_view term) {
    lorreryImage->sprite = lorrerySprite;
    lorreryImage->fillAmount = Amount;
    itemImage->sprite = itemSprite;
    Obj->SetLocalEulerAngles({0, 0, itemEulerAngleZ});
    Owner().SetLocalEulerAngles({0, 0, lorreryEulerAngleZ});
    Owner().SetLocalPosition({});
    // A known term is translated; other text is shown as it stands.
    Localization::Has(term) ? text->SetTerm(term) : text->SetText(std::string(term));
}

void LotteryView::Describe(engine::Type<LotteryView>& type) {
    type.Extends<LotteryWindow>().Field("idMap", &LotteryView::idMap).Field("items", &LotteryView::items);
}

void LotteryView::OnCreate() {
    LotteryWindow::OnCreate();
    const std::vector<Prize> prizes = Prizes();
    for (std::size_t index = 0; index < prizes.size(); ++index) {
        const Prize& prize = prizes[index];
        // at() throws if there are fewer items than rows.
        const LotteryItem& item = *items.at(index);
        // This reward only selects the sprite and is not granted.
        RewardTypeConfig::Instance().SetRewardSprite(
            *item.itemImage, *RewardData::Make(RewardSource::Lottery, prize.type, prize.amount));
        item.text->SetTerm(fmt::format("Wheel/{}", prize.type), {{"value", prize.amount}});
    }
}

std::vector<LotteryWindow::Prize> LotteryView::Prizes() const {
    std::vector<Prize> prizes;
    // Keeps the order of the rows, since items and idMap are read by the same index.
    for (const Lottery& row : GetConfig<LotteryCfg>()->Rows()) {
        prizes.push_back({static_cast<RewardType>(row.type), row.value, row.probability, row.des});
    }
    return prizes;
}

void LotteryView::OnPrizeGranted() {
    // LotteryWindow calls this last, after the spin is paid for and the prize added.
    Dispatch(TaskEvent::UseTurntable);
}

void RewardPoolData::Describe(Type<RewardPoolData>& description) {
    using Self = RewardPoolData;
    description.Field("type", &Self::type).Field("Weight", &Self::Weight).Field("Count", &Self::Count);
    description.Field("lotterySprite", &Self::lotterySprite).Field("rewardSprite", &Self::rewardSprite);
    description.Field("Text", &Self::Text);
}

void LotteryView_B::Describe(engine::Type<LotteryView_B>& type) {
    type.Extends<LotteryWindow>().Field("LotteryItem", &LotteryView_B::LotteryItem);
    type.Field("Lotterypartent", &LotteryView_B::Lotterypartent).Field("Itempartent", &LotteryView_B::Itempartent);
}

void LotteryView_B::OnCreate() {
    LotteryWindow::OnCreate();
    // Must come before BuildLottery, which spawns one sector per pool. Prizes and StopAngle read
    // the same copy, so the drawn index always fits the sectors built here.
    Pools = LotterySetting::Ins()->rewardsPools;
    BuildLottery();
}

void LotteryView_B::BuildLottery() {
    const float share = 1 / static_cast<float>(Pools.size());
    for (float angle = 0; const RewardPoolData& entry : Pools) {
        const auto item = Spawn<fendrake::LotteryItem>(LotteryItem, Lotterypartent);
        // With 8 pools the share is 0.125: each sector fills 45 degrees, they start at 0, 45, 90
        // and so on, and the icon is turned by 22.5 to sit in the middle of its sector.
        item->Init(entry.lotterySprite, entry.rewardSprite, share, 180 * share, angle, entry.Text);
        // Above all the sectors, so that the next one does not cover it.
        item->Obj->SetParent(Itempartent);
        angle += 360 * share;
    }
}

std::vector<LotteryWindow::Prize> LotteryView_B::Prizes() const {
    std::vector<Prize> prizes;
    for (const RewardPoolData& entry : Pools) {
        // The weight sets only the odds; all sectors are equally wide, whatever their weight. The
        // name is for the log.
        prizes.push_back({entry.type, entry.Count, static_cast<float>(entry.Weight), EnumName(entry.type)});
    }
    return prizes;
}

float LotteryView_B::StopAngle(int prize) const {
    const int count = static_cast<int>(Pools.size());
    // With 8 pools, prize 2 stops between 90 and 135 degrees, negated to turn the wheel back by as
    // much as the sector lies ahead. The multiplication comes first because prize / count would be
    // 0 in integers.
    return static_cast<float>(-Zanvo::RandUtil::RandInt(prize * 360 / count, (prize + 1) * 360 / count));
}

}  // namespace fendrake
