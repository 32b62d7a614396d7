#pragma once

#include "app/scene/game_behaviour.h"
#include "engine/ui/forward.h"
#include "shop/boosts/buff_model.h"

namespace fendrake {

/// Shows how strong one kind of boost is, and for how long.
class BuffIconView : public GameBehaviour {
public:
    static void Describe(Type<BuffIconView>& description);

private:
    void Start() override { UpdateView(); }
    void UpdateView();
    void UpdateTime();

    BuffType type{};
    Ref<ui::Image> icon;
    Ref<ui::Text> valueText;
    /// Its parent hides with it.
    Ref<ui::Text> timerText;
};

/// Shows its object while a boost of one kind runs.
class BuffToggle : public GameBehaviour {
public:
    static void Describe(Type<BuffToggle>& type);

private:
    void OnEnable() override;
    void UpdateView();

    BuffType buffType{};
};

/// The speed boost's button, which shows the time that is left of it.
class IncomeBtn : public GameBehaviour {
public:
    static void Describe(Type<IncomeBtn>& type);

private:
    void Start() override { InvokeRepeating({this, &IncomeBtn::UpdateView}, 0, 1); }
    void UpdateView();

    Ref<SceneObject> maskBg;
    Ref<ui::Image> maskImg;
    Ref<ui::Image> tagImg;
    Ref<ui::Text> timerText;
};

/// The energy gathered by linking pairs, and the time left of the heart boost.
class EnergyIcon : public GameBehaviour {
public:
    static void Describe(Type<EnergyIcon>& type);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void UpdateView();
    void UpdateState();
    void UpdateBuff();
    void OnLinkGameWin() { group->SetActive(true); }

    Ref<ui::Image> icon;
    /// By the energy; the fourth is for a full one.
    std::vector<Ref<Sprite>> sprites;
    Ref<ui::Text> time_text;
    Ref<SceneObject> effect;
    Ref<SceneObject> group;
    /// Optional.
    Ref<SceneObject> bg0;
    Ref<SceneObject> bg1;
};

}  // namespace fendrake
