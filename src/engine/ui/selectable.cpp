/*
 * Keeps the pressed and hovered state that controls share and turns it into their looks. The
 * pointer handlers set `held` and `hovered`, Update makes a depth of them, and Affect applies that
 * depth and the state's colour to the surroundings it is given. Accepts is the test for whether a
 * pointer event may work the control.
 */
#include "engine/ui/selectable.h"

#include "engine/core/per_engine.h"
#include "engine/routine/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"

namespace engine::ui {
namespace {

constexpr float kRiseSeconds = 0.12f;
// A held control drops by some pixels, and shrinks by a share of its size but never by many pixels.
constexpr float kDrop = 5;
constexpr float kShrinkShare = 0.08f;
constexpr float kMostShrink = 22;

struct ClickSound {
    Multicast<> play;
};

}  // namespace

void ColorBlock::Describe(Type<ColorBlock>& type) {
    type.Field("normalColor", &ColorBlock::normalColor).Field("highlightedColor", &ColorBlock::highlightedColor);
    type.Field("pressedColor", &ColorBlock::pressedColor).Field("disabledColor", &ColorBlock::disabledColor);
}

void Selectable::Describe(Type<Selectable>& type) {
    type.Extends<Component>().Field("interactable", &Selectable::interactable).Field("sinks", &Selectable::sinks);
    type.Field("silent", &Selectable::silent).Field("colors", &Selectable::colors);
    type.Action("SetInteractable", &Selectable::SetInteractable);
}

Multicast<>& Selectable::OnClickSound() {
    return PerEngine<ClickSound>().play;
}

bool Selectable::IsInteractable() const {
    // Walks from the control itself up to the root. One enabled group that is switched off is
    // enough to refuse; a disabled group has no say.
    for (const SceneObject* object = &Owner(); object && interactable; object = object->Parent().Get()) {
        const Ref<CanvasGroup> group = object->GetComponent<CanvasGroup>();
        if (group && group->IsEnabled() && !group->interactable) {
            return false;
        }
    }
    return interactable;
}

Rect Selectable::HitRect() const {
    if (const Ref<Graphic> graphic = GetComponent<Graphic>(); graphic && !graphic->IsEnabled()) {
        return {};
    }
    const Rect own = Owner().LocalRect();
    // Each side grows by itself about the centre: 200 by 60 becomes 200 by 144.
    return Rect::Around(own.Center(), glm::max(own.Size(), kSmallestTarget));
}

void Selectable::Affect(Surroundings& around) const {
    if (!IsInteractable()) {
        around.grey = true;
        around.tint = around.tint * colors.disabledColor;
        // Leaving here keeps a control that cannot be used from showing hover or sinking.
        return;
    }
    around.tint =
        around.tint * Lerp(hovered ? colors.highlightedColor : colors.normalColor, colors.pressedColor, depth);
    if (depth > 0) {
        const float longSide = std::max({Owner().Size().x, Owner().Size().y, 1.0f});
        // The offset is in the world, hence the scale; its absolute value keeps a flipped control
        // dropping downwards.
        around.ShowMoved({0, -kDrop * depth * std::abs(Owner().WorldScale().y)});
        // A long side of 100 shrinks by the full 8%, one of 1100 by 22 / 1100, or 2%.
        around.ShowScaled(Owner().WorldRect().Center(), 1 - depth * std::min(kShrinkShare, kMostShrink / longSide));
    }
}

void Selectable::OnPointerDown(PointerEventData& event) {
    // Counts as hovering too, so the control sinks even if no enter event came first. A refused
    // press clears both.
    held = hovered = Accepts(event);
}

// Sliding off a held control lets it rise, and sliding back sinks it again, since `held` lasts
// until the pointer is released.
void Selectable::Update() {
    // Down at once, so that the quickest tap shows; up gently.
    depth = sinks && held && hovered ? 1 : MoveTowards(depth, 0.0f, Time::UnscaledDelta() / kRiseSeconds);
}

void Selectable::OnDisable() {
    // A control disabled while held would otherwise come back sunk.
    held = hovered = false;
    depth = 0;
}

bool Selectable::Accepts(const PointerEventData& event) const {
    return event.button == PointerButton::Primary && IsActiveAndEnabled() && IsInteractable();
}

void Selectable::PlayClickSound() const {
    if (!silent) {
        OnClickSound()();
    }
}

}  // namespace engine::ui
