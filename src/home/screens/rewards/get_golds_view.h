#pragma once

#include <deque>

#include "app/windows/ui_window.h"
#include "engine/ui/forward.h"

namespace fendrake {

NAMED_ENUM(ButtonType, WatchBtn, StartGameBtn, OnlineBtn = 3, LotteryBtn, TimeBtn, SpeedBuffBtn);

/// One way to get gold: a video, a battle, or another window.
class GetGoldsItem : public View {
public:
    static void Describe(engine::Type<GetGoldsItem>& type);
    /// What the video pays.
    static double GetBoostsValue();

    void Click(ButtonType type);

private:
    void OnCreate() override;
    void OnEnable() override;

    ButtonType Type = ButtonType::WatchBtn;
    /// The amount, for the entries that have one.
    Ref<ui::Text> mes;
};

/// Suggests three ways to get gold: the video while there is one, and the others in turn.
class GetGoldsView : public UIWindow {
public:
    static void Describe(engine::Type<GetGoldsView>& type);

private:
    void OnCreate() override;
    void OnEnable() override;

    /// Its first child is the video.
    Ref<SceneObject> Grid;
    std::vector<Ref<GetGoldsItem>> getgoldstype;
    /// The other entries, the one whose turn it is first.
    std::deque<int> GetGolds;
};

}  // namespace fendrake
