#pragma once

#include "battle/behaviours/buffs/buff_setting.h"
#include "battle/screens/buffs/buff_choice.h"
#include "engine/ui/forward.h"
#include "engine/ui/reel_view.h"

namespace fendrake::Volleron {

/// A cell of a reel.
class UIBuffSelectableItem : public Component {
public:
    static void Describe(Type<UIBuffSelectableItem>& type);

    void SetData(const BuffDataSetting& buff);

private:
    Ref<ui::Image> Image;
};

/// A column of the slot machine. It spins through its picks and stops on the first, which its button takes.
class UIBuffScroller : public Component, public ui::ReelSource {
public:
    static void Describe(Type<UIBuffScroller>& type);

    /// Shows the last of them, ready to spin.
    void Load(std::vector<Ref<BuffDataSetting>> picks, bool needsVideo);
    /// After `delay` real seconds.
    void StartScrolling(float delay);
    Ref<BuffDataSetting> CurrentBuff() const { return Buffs.empty() ? nullptr : Buffs.front(); }
    /// Whether the reel has come to rest, so that its button takes the buff.
    bool IsAtRest() const { return CanClick; }

private:
    void OnCreate() override;
    void OnDisable() override;

    int CellCount() const override { return static_cast<int>(Buffs.size()); }
    float CellSize() const override { return Size; }
    Ref<SceneObject> CellTemplate() const override { return ItemPrefab; }
    void FillCell(SceneObject& cell, int index) override;

    void Spin();
    void Turn(float position);
    void ShowTitle(int index);
    void AddBuffs();

    Ref<SceneObject> ItemPrefab;
    Ref<ui::ReelView> Scroller;
    Ref<ui::Text> Title;
    Ref<ui::Button> Btn;
    Ref<SceneObject> adIcon;
    float ScrollDuration = 0;
    float BounceDuration = 0;
    /// How far it runs past its stop, as a share of the reel for each pick.
    float BounceValue = 0;
    float Size = 0;
    std::vector<Ref<BuffDataSetting>> Buffs;
    /// Only once the reel has come to rest.
    bool CanClick = false;
    /// Of the pick that the title names.
    std::optional<int> shownIndex;
};

/// The slot machine. A buff costs a video, except in the challenge.
class UIBuffSelector : public BuffChoice {
public:
    static void Describe(Type<UIBuffSelector>& type);

    /// Without a pool it takes the endless mode's, and offers no second spin.
    void Open(std::vector<BuffPoolData>* pool, float timeScale);

private:
    void RandomData();
    void StartScrolling();
    void Reroll();

    std::vector<Ref<UIBuffScroller>> BuffScrollers;
    Ref<SceneObject> rerollBtn;
    Ref<SceneObject> MesText;
    std::vector<BuffPoolData> _poll;
};

/// The picks of that many reels. Their first ones differ, as far as the pool allows.
std::vector<std::vector<Ref<BuffDataSetting>>> DrawReels(const WeightedDraw& draw, std::vector<BuffPoolData>& pool,
                                                         std::size_t reelCount);

}  // namespace fendrake::Volleron
