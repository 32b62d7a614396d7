#pragma once

#include "app/app.h"
#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"

namespace fendrake {

/// Swallows every touch outside its holes, and during a drag those inside them too. The framework's Zanvo::GuideMask
/// has holes too but knows nothing of dragging; the game's tutorial uses this one.
class GuideMask : public ui::HitArea {
public:
    /// Empty until it has first been shown.
    static Ref<GuideMask> Instance();

    void AddMask(SceneObject& rect);
    void RemoveMask(SceneObject& rect) { std::erase(masks, &rect); }

    bool AcceptsHit(Vec2 screenPoint) const override;

private:
    void OnCreate() override;

    std::vector<Ref<SceneObject>> masks;
};

/// Makes its object's rectangle a hole in the game's mask while it is enabled (Zanvo::GuideMaskItem serves the
/// framework's).
class GuideMaskItem : public Component {
    void OnEnable() override;
    void OnDisable() override;
};

/// Dims its whole rectangle, except for that of `hole` while that is active.
class Spotlight : public ui::Graphic {
public:
    static void Describe(Type<Spotlight>& type);

    Spotlight() { raycastTarget = false; }

    Ref<SceneObject> hole;
    /// Sliced round the hole: opaque at its edges, and clear where the light falls.
    Ref<Sprite> rim;
    /// How far that reaches beyond the hole's rectangle.
    float margin = 0;

private:
    void Draw(const Painter& painter, const Paint& paint) override;
};

}  // namespace fendrake
