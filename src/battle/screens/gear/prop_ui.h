#pragma once

#include "app/scene/game_behaviour.h"
#include "battle/loadout/prop_info.h"
#include "engine/ui/forward.h"
#include "framework/core/runtime/scene_singleton.h"

namespace fendrake {

/// On the home screen: what one slot holds, or the current bullet. It opens the equipment window.
class PropUI : public GameBehaviour {
public:
    /// Unlock is an open, empty slot.
    NAMED_MEMBER_ENUM(state, Unlock, Lock, Use);
    /// The `id` that stands for the bullet.
    static constexpr int kBullet = 3;

    static void Describe(Type<PropUI>& type);

    void UpdateState();
    void Click();
    // The hint.
    void Open() { ShowHint(true); }
    void Close() { ShowHint(false); }

private:
    void Start() override;
    void ViewShow(state shown);
    void ShowHint(bool shown);

    int id = 0;
    Ref<SceneObject> UnLock;
    Ref<SceneObject> Lock;
    Ref<ui::Image> Use;
    Ref<SceneObject> Des;
    state propstate = state::Unlock;
};

/// Shows and hides the hints of all the home screen's loadout icons.
class MainPropUIManager : public Zanvo::SceneSingleton<MainPropUIManager> {
public:
    static void Describe(Type<MainPropUIManager>& type);

    void OpenUI() const;
    void CloseUI() const;

private:
    std::vector<Ref<PropUI>> propsUI;
};

}  // namespace fendrake
