/*
 * Places the player among configured rivals by total earnings and fills a scrolling list.
 * UpdateView works out m_rank and m_earning first, because SetItem reads both when the list asks
 * for a row. Each row picks one of several looks by place and passes its data to that look. A
 * separate entry for the player is switched on in Update whenever the player's own row cannot be
 * seen.
 */
#include "home/screens/rank/rank_view.h"

#include "app/config/reward_tables.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "home/screens/widgets/scroll_loop.h"
#include "shop/presentation/extend.h"
#include "shop/purse/state_model.h"

namespace fendrake {
namespace {

constexpr int kMedals = 3;

// These values index RankItemSwitcherView::items, so their order must match the order of that
// list.
enum Look { kPlayer, kWinner, kMedallist, kOther };

void Show(const Ref<ui::Image>& image, bool shown) {
    if (image) {
        image->Owner().SetActive(shown);
    }
}

void Write(const Ref<ui::Text>& text, std::string words) {
    if (text) {
        text->SetText(std::move(words));
    }
}

bool HasMedal(int place) {
    return place >= 1 && place <= kMedals;
}

auto Rivals() {
    return GetConfig<RankCfg>()->Rows();
}

}  // namespace

void RankItemView::Describe(Type<RankItemView>& type) {
    type.Extends<Component>().Field("rankImage", &RankItemView::rankImage).Field("text_bg", &RankItemView::text_bg);
    type.Field("bgImage", &RankItemView::bgImage).Field("rankSprite", &RankItemView::rankSprite);
    type.Field("rank", &RankItemView::rank).Field("nameText", &RankItemView::nameText);
    type.Field("numText", &RankItemView::numText);
}

void RankItemView::SetData(int place, std::string_view name, const std::string& earnings, bool isSelf) {
    // Hides the optional parts first, so that a reused row keeps nothing from the place it showed
    // before.
    Show(text_bg, false);
    Show(rankImage, false);
    Show(bgImage, false);
    if (place == 1) {
        // The winner's look has a medal of its own.
        Show(rankImage, true);
        Show(bgImage, true);
    } else if (HasMedal(place)) {
        Show(rankImage, true);
        if (rankImage) {
            // Places count from 1 and sprites from 0, so place 2 takes sprite 1.
            rankImage->sprite = rankSprite.at(place - 1);
        }
    } else {
        Write(rank, place == kUnranked ? "100+" : std::to_string(place));
        Show(text_bg, true);
    }
    Write(numText, earnings);
    if (!nameText) {
        return;
    }
    if (isSelf) {
        nameText->SetTerm("You");
    } else {
        nameText->SetText(fmt::format("ID:{}", name));
    }
}

void RankItemSwitcherView::Describe(Type<RankItemSwitcherView>& type) {
    type.Extends<Component>().Field("items", &RankItemSwitcherView::items);
}

void RankItemSwitcherView::SetItem(int place, std::string_view name, const Money& earnings, bool isSelf) {
    // First place wins over being the player: a player in place 1 gets the winner's look, and one
    // in place 2 gets the player's look, not the medallist's.
    const Look look = place == 1 ? kWinner : (isSelf ? kPlayer : (HasMedal(place) ? kMedallist : kOther));
    for (const Ref<RankItemView>& item : items) {
        item->Owner().SetActive(item == items.at(look));
    }
    items.at(look)->SetData(place, name, Extend::NumberToString(earnings), isSelf);
}

void RankView::Describe(engine::Type<RankView>& type) {
    type.Extends<UIWindow>().Field("scrollLoop", &RankView::scrollLoop).Field("self_item", &RankView::self_item);
}

void RankView::UpdateView() {
    m_earning = GetModel<StateModel>().TotleMoney;
    const auto rivals = Rivals();
    m_rank = static_cast<int>(rivals.size());
    // Walks up from the bottom, which needs rows sorted from highest to lowest earnings. With
    // rivals at 500, 300 and 100 and the player at 300, m_rank goes from 3 to 1, which is place 2;
    // a tie goes to the player.
    while (m_rank > 0 && ToMoney(rivals[m_rank - 1].TotalEarnings) <= m_earning) {
        --m_rank;
    }
    // The row count stays that of the rivals even when the player takes a row, so the last rival
    // then drops off the list.
    scrollLoop->InitChilds(static_cast<int>(rivals.size()), self_item->Owner(), {this, &RankView::SetItem});
    self_item->SetItem(IsListed() ? m_rank + 1 : RankItemView::kUnranked, "", m_earning, true);
    scrollLoop->SetIndex(IsListed() ? m_rank : 0);
}

void RankView::OnEnable() {
    UIWindow::OnEnable();
    UpdateView();
}

void RankView::Update() {
    self_item->Owner().SetActive(!IsListed() || !scrollLoop->IsInner(m_rank));
}

void RankView::SetItem(int index, SceneObject& entry) {
    RankItemSwitcherView& item = *entry.GetComponent<RankItemSwitcherView>();
    if (index == m_rank) {
        item.SetItem(index + 1, "", m_earning, true);
        return;
    }
    // Rivals below the player shift down by one. With m_rank at 1, row 0 shows rival 0, row 1 the
    // player and row 2 rival 1.
    const Rank& rival = Rivals()[index > m_rank ? index - 1 : index];
    item.SetItem(index + 1, std::to_string(rival.PlayID), ToMoney(rival.TotalEarnings), false);
}

bool RankView::IsListed() const {
    // An m_rank equal to the count means that every rival has earned more.
    return m_rank < GetConfig<RankCfg>()->Count();
}

}  // namespace fendrake
