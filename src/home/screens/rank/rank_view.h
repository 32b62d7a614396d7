#pragma once

#include "app/model/money.h"
#include "app/windows/ui_window.h"
#include "engine/ui/forward.h"

namespace fendrake {

class ScrollLoop;

/// One look of an entry of the ranking. It may lack any of its parts.
class RankItemView : public Component {
public:
    /// The place of a player who is behind every row.
    static constexpr int kUnranked = -1;

    static void Describe(Type<RankItemView>& type);

    void SetData(int place, std::string_view name, const std::string& earnings, bool isSelf);

private:
    Ref<ui::Image> rankImage;
    Ref<ui::Image> text_bg;
    Ref<ui::Image> bgImage;
    /// The medals of the first three places.
    std::vector<Ref<Sprite>> rankSprite;
    Ref<ui::Text> rank;
    Ref<ui::Text> nameText;
    Ref<ui::Text> numText;
};

/// An entry of the ranking, which shows the look that suits its place.
class RankItemSwitcherView : public Component {
public:
    static void Describe(Type<RankItemSwitcherView>& type);

    void SetItem(int place, std::string_view name, const Money& earnings, bool isSelf);

private:
    /// The player's, the winner's, that of the next two, and everyone else's.
    std::vector<Ref<RankItemView>> items;
};

/// Ranks the player among other shops by all that they have ever earned.
class RankView : public UIWindow {
public:
    static void Describe(engine::Type<RankView>& type);

    void UpdateView();

private:
    void OnEnable() override;
    void Update() override;

    void SetItem(int index, SceneObject& entry);
    bool IsListed() const;

    Ref<ScrollLoop> scrollLoop;
    /// Stands in for the player's row while that is out of view. The list's entries are copies of it.
    Ref<RankItemSwitcherView> self_item;

    /// Counted from 0.
    int m_rank = 0;
    Money m_earning;
};

}  // namespace fendrake
