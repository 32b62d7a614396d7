#pragma once

#include "battle/core/effects/fx_board.h"
#include "battle/core/settings/battle_settings.h"
#include "engine/render/line_renderer.h"

namespace fendrake::Volleron {

/// A pooled line that shows where an enemy is about to strike, or whom it drains.
class LineManager : public Component {
public:
    static void Describe(Type<LineManager>& type);

    /// A line in the style of that key, given to `holder` to release. Empty while effects are switched off.
    static Ref<LineManager> Spawn(std::string_view styleKey, HeldFx& holder);

    void Init(const Volleron::Line& style);
    void SetParam(float width, const LineMaterial& material);
    /// Puts the style's marker, if it has one, on the ground below that point.
    void SetFx(Vec3 pos);
    void SetPos(Vec3 start, Vec3 end) { Line->points = {start, end}; }

    Ref<LineRenderer> Line;

private:
    void OnDisable() override { _targetFx.Release(); }

    Ref<SceneObject> markerTemplate;
    HeldFx _targetFx;
};

}  // namespace fendrake::Volleron
