/*
 * Holds the picture and text of one reward line. LevelUpView::SetRewards fills them in, and
 * switches the whole object off when there is nothing to pay.
 */
#pragma once

#include "app/scene/game_behaviour.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace fendrake {

/// One line of a list of rewards.
class LevelUpRewardItemView : public GameBehaviour {
public:
    static void Describe(Type<LevelUpRewardItemView>& type) {
        type.Extends<GameBehaviour>()
            .Field("image", &LevelUpRewardItemView::image)
            .Field("des", &LevelUpRewardItemView::des);
    }

    Ref<ui::Image> image;
    Ref<ui::Text> des;
};

}  // namespace fendrake
