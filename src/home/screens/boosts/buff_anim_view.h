#pragma once

#include <deque>

#include "app/windows/view.h"
#include "engine/ui/forward.h"

namespace fendrake {

class BuffData;
class RewardData;

/// The banner that announces gift boxes and boosts, one after another, while the home screen shows.
class BuffAnimView : public UIBehaviour {
public:
    static void Describe(Type<BuffAnimView>& type);

private:
    void OnGetBuff(const BuffData& buff);
    void OnGetReward(const RewardData& reward);
    void ShowAnim();
    Routine StartAnim();
    Routine PlayAnim(int picture, std::string term, double times);

    Ref<Animator> animator;
    Ref<ui::Image> sprite1;
    /// For gifts, then by the boost's kind.
    std::vector<Ref<Sprite>> sprites1;
    Ref<ui::Text> count_text;
    Ref<ui::Text> name_text;

    std::deque<int> buffList;
    std::optional<double> giftCount;
    bool isplaying = false;
};

}  // namespace fendrake
