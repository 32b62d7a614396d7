#pragma once

#include "app/windows/view.h"
#include "battle/behaviours/buffs/buff_base.h"
#include "engine/ui/forward.h"

namespace fendrake {

namespace Volleron {
class BuffChoice;
}

/// The icon of a buff on the tank, with its stacks or the time that it has left. It hides when the buff ends.
class UIBallBuffItem : public Component {
public:
    static void Describe(Type<UIBallBuffItem>& type);
    /// "01:05".
    static std::string ToTimeStrings(float seconds);

    void BuffView(Ref<Volleron::BuffBase> shown);
    void SetIcon(Ref<Sprite> sprite);

private:
    void Update() override;
    void DrainFill();

    Ref<ui::Image> icon;
    Ref<ui::Text> text;
    Ref<ui::Image> TimeImage;
    Ref<Volleron::BuffBase> buff;
};

/// The strip of the tank's buffs. One that is taken from a panel flies to its place.
class UIVolleronBuff : public View {
public:
    static void Describe(Type<UIVolleronBuff>& type);

    /// Hides every icon.
    void AllActive();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    /// Every start and restart brings a new tank.
    void FollowTank();
    void AddBuff(Volleron::BuffBase& buff);
    void RemoveBuff(Volleron::BuffBase& buff);
    void BuffMove(SceneObject& source, Volleron::BuffDataSetting& buff);

    Ref<UIBallBuffItem> BuffObj;
    /// The flying icon.
    Ref<SceneObject> BuffEffect;
    std::vector<Ref<Volleron::BuffChoice>> panels;
    /// By the buffs' keys.
    StringMap<Ref<UIBallBuffItem>> buffIcons;
};

}  // namespace fendrake
