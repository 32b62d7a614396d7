#pragma once

#include "engine/ui/graphic.h"
#include "framework/core/pool/pool.h"
#include "framework/core/runtime/scene_singleton.h"

namespace Zanvo {

/// Catches every touch but those inside the rectangles given to it, and draws nothing. It serves the framework's own
/// tutorial steps (UIGuideMask). The game's tutorial has a mask of its own, fendrake::GuideMask, which also catches the
/// touches inside its holes while something is dragged: a rule about the game's dragging, which the framework cannot
/// know.
class GuideMask : public ui::HitArea {
public:
    /// The last that was created.
    static Ref<GuideMask> Ins();

    void AddMask(SceneObject& rect);
    void RemoveMask(SceneObject& rect);
    void ClearMask() { masks.clear(); }

    bool AcceptsHit(Vec2 screenPoint) const override;

private:
    void OnCreate() override;

    std::vector<Ref<SceneObject>> masks;
};

/// Lets touches through the mask over its object's rectangle while it is enabled. It opens holes in this mask only;
/// fendrake::GuideMaskItem opens them in the game's.
class GuideMaskItem : public Component {
    void OnEnable() override;
    void OnDisable() override;
};

/// The tutorial's overlay: a dark backdrop, and marks over what the player should touch.
class UIGuideMask : public SceneSingleton<UIGuideMask> {
public:
    static void Describe(Type<UIGuideMask>& type);

    void ShowGuideMask(bool show);
    /// A mark of the target's size at its place.
    void AddHighlightCircle(SceneObject& target);
    void AddHighlightRect(SceneObject& target);
    /// Gives the marks back, and closes the mask's holes.
    void ClearHighlight();

    Ref<SceneObject> blackBack;
    Ref<SceneObject> highlightCircle;
    Ref<SceneObject> highlightRect;
    /// Where the marks are put.
    Ref<SceneObject> heighlightTrans;

private:
    void OnCreate() override;

    void AddHighlight(Ref<SceneObject> prefab, const SceneObject& target);

    Ref<Pool> guidePool;
    std::vector<Ref<SceneObject>> guideMaskItems;
};

}  // namespace Zanvo
