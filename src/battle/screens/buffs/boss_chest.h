#pragma once

#include "battle/screens/buffs/buff_choice.h"
#include "engine/ui/forward.h"

namespace fendrake::Volleron {

/// The chest before a boss. It shows a few buffs, and a video wins one of them by chance.
class UIBossBuffSelector : public BuffChoice {
public:
    static void Describe(Type<UIBossBuffSelector>& type);

    void Open(float timeScale);

private:
    void SetBuff();
    void WatchVideo();
    void BuffSelect();

    Ref<ui::Button> SelectBtn;
    Ref<ui::Image> Box;
    Ref<Sprite> BoxClosed;
    Ref<Sprite> BoxOpen;
    /// Each on a card of its own, which is its parent.
    std::vector<Ref<ui::Image>> BuffImages;
    std::vector<Ref<BuffDataSetting>> BuffList;
};

}  // namespace fendrake::Volleron
