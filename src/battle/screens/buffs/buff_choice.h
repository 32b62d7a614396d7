#pragma once

#include "app/windows/view.h"
#include "battle/behaviours/buffs/buff_data_setting.h"
#include "battle/core/effects/fx_board.h"

namespace fendrake::Volleron {

/// A panel of the battle window on which the player takes one buff, or none. The battle waits for the battlefield's
/// OnSelectBuff, which it raises as it closes.
class BuffChoice : public View {
public:
    static void Describe(Type<BuffChoice>& type);

    /// Gives the buff to the tank, and closes a moment later. `source` is where it was shown.
    void OnSelectBuffCallback(BuffDataSetting& buff, SceneObject& source);
    /// Without a buff.
    void Close() { BuffSelectSetActive({}); }

    Multicast<SceneObject&, BuffDataSetting&> OnBuffGet;

protected:
    void AppearWay(float timeScale, const Action& onAppeared = {});
    void OnDisable() override;

private:
    void BuffSelectSetActive(Ref<BuffDataSetting> buff);

    Ref<SceneObject> panel;
    /// Where the panel grows from, and where it comes to rest.
    Vec2 startPosition{};
    Vec2 restPosition{};
    /// Keeps a second buff from being taken while the first is on its way.
    Ref<SceneObject> Bg;
    Ref<SceneObject> Effect;
    HeldFx _nowEffect;
};

}  // namespace fendrake::Volleron
