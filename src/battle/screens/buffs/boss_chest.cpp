/*
 * Runs the chest panel: Open draws the buffs and shows them on the cards, WatchVideo asks for the
 * video, and BuffSelect, its callback, picks one of the drawn buffs at random and hands it to the
 * base class.
 */
#include "battle/screens/buffs/boss_chest.h"

#include "battle/behaviours/buffs/buff_setting.h"
#include "battle/screens/battle_reports.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/core/util/list_extension.h"
#include "services/ads/ad_interface.h"

namespace fendrake::Volleron {

void UIBossBuffSelector::Describe(Type<UIBossBuffSelector>& type) {
    using Self = UIBossBuffSelector;
    type.Extends<BuffChoice>().Field("SelectBtn", &Self::SelectBtn).Action("WatchVideo", &Self::WatchVideo);
    type.Field("Box", &Self::Box).Field("BoxClosed", &Self::BoxClosed).Field("BoxOpen", &Self::BoxOpen);
    type.Field("BuffImages", &Self::BuffImages);
}

void UIBossBuffSelector::Open(float timeScale) {
    Box->sprite = BoxClosed;
    SetBuff();
    AppearWay(timeScale);
}

void UIBossBuffSelector::SetBuff() {
    // A copy, so that whatever the draw does to the list stays out of the shared settings.
    std::vector<BuffPoolData> pool = BuffSetting::Ins()->BossBuffPool;
    BuffList = BuffSetting::Ins()->GetDatas(pool, static_cast<int>(BuffImages.size()), true);
    // With nothing drawn there is nothing to win, and BuffSelect could not dereference its pick.
    SelectBtn->interactable = !BuffList.empty();
    for (std::size_t place = 0; place < BuffImages.size(); ++place) {
        SceneObject& card = *BuffImages[place]->Owner().Parent();
        // Set both ways, because an earlier opening may have hidden the card. With three cards and
        // two buffs, the third is hidden.
        card.SetActive(place < BuffList.size());
        if (place < BuffList.size()) {
            BuffImages[place]->sprite = BuffList[place]->Icon;
            card.GetComponentInChildren<ui::Text>(Search::IncludeInactive)->SetTerm(BuffList[place]->Name);
        }
    }
}

void UIBossBuffSelector::WatchVideo() {
    ReportBattleVideo("BossBuff", ADInterface::IsRewardedVideoReady() ? "Click" : "UNClick", 0);
    ADInterface::ShowRewardedVideo("BossBuff", {this, &UIBossBuffSelector::BuffSelect});
}

void UIBossBuffSelector::BuffSelect() {
    Box->sprite = BoxOpen;
    OnSelectBuffCallback(*Zanvo::IListExtension::Random(BuffList), Box->Owner());
}

}  // namespace fendrake::Volleron
