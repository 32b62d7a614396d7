/*
 * Walks the objects on and below a canvas and draws the graphics and renderers it meets. Tint,
 * clip, grey and pointer catching travel down the tree as Surroundings, which influences such as
 * CanvasGroup and Clip change on the way. Draw is one visitor of that walk, and others can use it
 * through Walk. Apart from this, a root canvas fits itself to its camera whenever layout begins.
 */
#include "engine/ui/canvas.h"

#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"
#include "engine/ui/screen_space.h"

namespace engine::ui {
namespace {

void ApplyInfluences(const SceneObject& object, Surroundings& around) {
    for (const auto& component : object.ComponentList()) {
        const auto* influence = dynamic_cast<const Influence*>(component.get());
        if (influence && component->IsEnabled()) {
            influence->Affect(around);
        }
    }
}

// Recurses to the root first, so influences apply from the outside in. The object's own are left
// out because WalkFrom adds them; otherwise its alpha of 0.5 would count twice, as 0.25.
Surroundings SurroundingsAbove(const SceneObject& object) {
    const Ref<SceneObject> parent = object.Parent();
    if (!parent) {
        return {};
    }
    Surroundings around = SurroundingsAbove(*parent);
    ApplyInfluences(*parent, around);
    return around;
}

/// A disabled canvas counts too: it hides what is below it.
bool IsLeftToAnotherCanvas(const SceneObject& object) {
    const Ref<Canvas> canvas = object.GetComponent<Canvas>();
    return canvas && (canvas->overrideSorting || !canvas->IsEnabled());
}

// The surroundings come by value, so what one child changes never reaches its siblings. Influences
// apply before the first visit, so a component's place in the list does not matter and an object
// is affected by its own.
void WalkFrom(const SceneObject& object, Surroundings around, const Canvas::Visitor& visit) {
    ApplyInfluences(object, around);
    for (const auto& component : object.ComponentList()) {
        if (component->IsEnabled()) {
            visit(*component, around);
        }
    }
    for (const auto& child : object.ChildList()) {
        if (child->IsActive() && !IsLeftToAnotherCanvas(*child)) {
            WalkFrom(*child, around, visit);
        }
    }
}

void Prepare(Painter& painter, const SceneObject& object, const Surroundings& around) {
    painter.context = {around.shownClip, around.tint.a, around.grey};
    painter.SetTransform(around.Shown(object.WorldMatrix()));
}

bool IsClippedAway(const SceneObject& object, const Surroundings& around) {
    // Only what lies wholly outside is skipped; a partial overlap is left to the clip in the
    // painter's context.
    return around.clip && !around.clip->Overlaps(object.WorldRect());
}

}  // namespace

void Canvas::Describe(Type<Canvas>& type) {
    type.Extends<Renderer>().Field("camera", &Canvas::camera).Field("overrideSorting", &Canvas::overrideSorting);
    type.Field("worldSpace", &Canvas::worldSpace);
}

Ref<Canvas> Canvas::RootOf(const SceneObject& object) {
    // Asks the ancestors first, so the object's own canvas is the answer only when there is none
    // above. Disabled canvases count as well.
    const Ref<Canvas> above = object.Parent() ? RootOf(*object.Parent()) : nullptr;
    return above ? above : object.GetComponent<Canvas>();
}

void Canvas::Draw(Painter& painter) {
    Walk([&painter](Component& component, const Surroundings& around) {
        if (around.tint.a <= 0) {
            return;
        }
        if (auto* graphic = dynamic_cast<Graphic*>(&component)) {
            if (!IsClippedAway(component.Owner(), around)) {
                Prepare(painter, component.Owner(), around);
                // The alpha is already in the painter's context, so it is taken out of the tint
                // here.
                graphic->Render(painter, around.tint.WithAlpha(1));
            }
        } else if (auto* renderer = dynamic_cast<Renderer*>(&component); renderer && renderer->inCanvas) {
            // The walk also meets the canvas itself, which is a Renderer. Its inCanvas must stay
            // false, or Draw would call itself without end.
            Prepare(painter, component.Owner(), around);
            renderer->Draw(painter);
        }
    });
    // Keeps the last object's clip, alpha and grey from leaking into whatever is drawn next.
    painter.context = {};
}

void Canvas::Walk(const Visitor& visit) const {
    Surroundings around = SurroundingsAbove(Owner());
    // Drops only the clips from above; inherited tint and grey remain, and clips on or below this
    // object are still added by WalkFrom.
    around.clip = around.shownClip = std::nullopt;
    WalkFrom(Owner(), around, visit);
}

void Canvas::OnEnable() {
    // Fits at once, since the next layout may come later than the first use of the size.
    FitToCamera();
    Layout::OnBegin() += {this, &Canvas::FitToCamera};
}

void Canvas::OnDisable() {
    Layout::OnBegin() -= {this, &Canvas::FitToCamera};
}

void Canvas::FitToCamera() {
    if (worldSpace || overrideSorting || !IsRoot()) {
        return;
    }
    const Rect view = ViewOf(Owner());
    // A view of 10.8 by 19.2 units gives a scale of 0.01 and a size of 1080 by 1920.
    const float scale = view.Width() / Screen::kCanvasWidth;
    Owner().SetWorldScale(Vec3(scale));
    // Rounded, so that a moving camera's last digits do not make every layout start over.
    Owner().SetSize(glm::round(view.Size() / scale));
    // The pivot goes to the same fraction of the view, so the rectangle covers it whatever the
    // pivot is. The depth is kept.
    Owner().SetPosition(Vec3(view.At(Owner().Pivot()), Owner().Position().z));
}

void CanvasGroup::Describe(Type<CanvasGroup>& type) {
    type.Extends<Component>().Field("alpha", &CanvasGroup::alpha).Field("interactable", &CanvasGroup::interactable);
    type.Field("blocksRaycasts", &CanvasGroup::blocksRaycasts).Field("grey", &CanvasGroup::grey);
}

void CanvasGroup::Affect(Surroundings& around) const {
    // Groups add up: 0.5 inside 0.5 gives 0.25. A group inside can neither restore pointer
    // catching nor undo grey set further out.
    around.tint.a *= Clamp01(alpha);
    around.catchesPointer &= blocksRaycasts;
    around.grey |= grey;
}

void Clip::Affect(Surroundings& around) const {
    around.ClipTo(Owner().WorldRect());
}

}  // namespace engine::ui
