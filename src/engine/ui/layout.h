#pragma once

#include "engine/scene/component.h"

namespace engine::ui {

/// A component that knows how much room its content wants.
class Measurable {
public:
    /// A limit of 0 is none. It must be cheap while nothing has changed.
    virtual Vec2 PreferredSize(Vec2 limit) = 0;

protected:
    ~Measurable() = default;
};

/// A component that places or sizes rectangles at the end of each frame.
class LayoutController : public Component {
public:
    /// Does its work if anything that it depends on has changed, and returns whether it did.
    virtual bool Refresh() = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

NAMED_ENUM(Fit, Width, Height, Both);

/// Sizes its object to the text or the layout on it.
class ContentFitter : public LayoutController {
public:
    static void Describe(Type<ContentFitter>& type);

    bool Refresh() override;

    Fit fit = Fit::Width;
    Vec2 minSize{};
    /// 0 is no limit; a negative one counts back from the parent's size.
    Vec2 maxSize{};
};

namespace Layout {

/// Lays out the object and all below it now, without waiting for the end of the frame.
void Rebuild(const SceneObject& object);
/// Raised each frame before the controllers run.
Multicast<>& OnBegin();
/// How often a controller has had work to do in this engine.
int WorkCount();

}  // namespace Layout
}  // namespace engine::ui
