/*
 * Draws a pooled line for a caller. Spawn puts a looping effect into the caller's holder and
 * styles it through Init; the caller then sets its ends with SetPos and may mark a spot with
 * SetFx.
 */
#include "battle/behaviours/tasks/line_manager.h"

namespace fendrake::Volleron {

void LineManager::Describe(Type<LineManager>& type) {
    type.Extends<Component>().Field("Line", &LineManager::Line);
}

Ref<LineManager> LineManager::Spawn(std::string_view styleKey, HeldFx& holder) {
    const LineSetting& setting = *LineSetting::Ins();
    holder.Hold(FxBoard::Ins()->SpawnLoopFx(setting.LineTemplate, FxBoard::Ins()->Owner()));
    const Ref<LineManager> line = holder.Get() ? holder.Get()->GetComponent<LineManager>() : nullptr;
    if (line) {
        line->Init(setting.DataDic.at(styleKey));
    }
    return line;
}

void LineManager::Init(const Volleron::Line& style) {
    markerTemplate = style.TargetFx;
    // A reused line may still hold its last user's points, which would show until SetPos is
    // called.
    Line->points.clear();
    SetParam(style.Length, style.mat);
}

void LineManager::SetParam(float width, const LineMaterial& material) {
    Line->width = width;
    Line->sprite = material.sprite;
    Line->color = material.color;
}

void LineManager::SetFx(Vec3 pos) {
    // The marker is spawned on the first call and only moved by later ones.
    if (!_targetFx.Get()) {
        _targetFx.Hold(FxBoard::Ins()->SpawnLoopFx(markerTemplate, Owner()));
    }
    if (const Ref<SceneObject> marker = _targetFx.Get()) {
        marker->SetPosition({pos.x, GeneralSetting::Ins()->GroundHeight, pos.z});
    }
}

}  // namespace fendrake::Volleron
